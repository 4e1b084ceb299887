#include "linha/json.h"

#include <cmath>
#include <cstdio>

#include "core/conversoes.h"

std::string NumeroJson(double x) {
  if (!std::isfinite(x)) return "null";
  return Texto15Algarismos(x);
}

std::string TextoJson(const std::string& texto) {
  std::string j = "\"";
  for (const char c : texto) {
    if (c == '"' || c == '\\') {
      j += '\\';
      j += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
      j += escape;
    } else {
      j += c;
    }
  }
  return j + "\"";
}
