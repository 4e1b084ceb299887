/*
 * Writes numbers and strings as JSON and reads back one shape of it, an array of strings. The
 * reader is a cursor over a view of the input: each step takes from the front of `resto` what it
 * recognised, and a text that cannot be read makes TextosJson give up the whole input.
 */
#include "linha/json.h"

#include <cmath>
#include <cstdio>

#include "core/conversoes.h"
#include "core/texto_escapado.h"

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

namespace {

// Reads JSON from the start of `resto`, each function taking what it read.
struct LeitorJson {
  std::string_view resto;

  void Brancos() {
    while (!resto.empty() && (resto[0] == ' ' || resto[0] == '\t' || resto[0] == '\n' || resto[0] == '\r'))
      resto.remove_prefix(1);
  }

  bool Le(char c) {
    // Blanks are taken even when `c` is not there, but no other character is, so the caller can
    // try another one next.
    Brancos();
    if (resto.empty() || resto[0] != c) return false;
    resto.remove_prefix(1);
    return true;
  }

  // The four hex digits after "\u"; none when they are not.
  std::optional<char32_t> Hex4() {
    if (resto.size() < 4) return std::nullopt;
    char32_t u = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = resto[static_cast<size_t>(i)];
      const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
      if (d < 0) return std::nullopt;
      u = u * 16 + static_cast<char32_t>(d);
    }
    resto.remove_prefix(4);
    return u;
  }

  // The character of a "\u" escape, its low surrogate's escape read too.
  std::optional<char32_t> Unicode() {
    const std::optional<char32_t> u = Hex4();
    if (!u || *u < 0xD800 || *u > 0xDFFF) return u;
    if (*u <= 0xDBFF && resto.substr(0, 2) == "\\u") {
      // Tried on a copy: if the second escape is no low surrogate, `resto` still stands before it
      // and it is read as a character of its own.
      LeitorJson adiante{resto.substr(2)};
      if (const std::optional<char32_t> baixo = adiante.Hex4(); baixo && *baixo >= 0xDC00 && *baixo <= 0xDFFF) {
        resto = adiante.resto;
        return 0x10000 + ((*u - 0xD800) << 10) + (*baixo - 0xDC00);
      }
    }
    return 0xFFFD;
  }

  std::optional<std::string> Texto() {
    if (!Le('"')) return std::nullopt;
    std::string texto;
    while (!resto.empty() && resto[0] != '"') {
      const char c = resto[0];
      resto.remove_prefix(1);
      if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
      if (c != '\\') {
        texto += c;
        continue;
      }
      if (resto.empty()) return std::nullopt;
      const char e = resto[0];
      resto.remove_prefix(1);
      // The two strings match by position: `n`, sixth in the first, gives the line feed, sixth in
      // the second.
      const std::string_view simples = "\"\\/bfnrt", valores = "\"\\/\b\f\n\r\t";
      if (const size_t i = simples.find(e); i != std::string_view::npos) {
        texto += valores[i];
      } else if (e == 'u') {
        const std::optional<char32_t> u = Unicode();
        if (!u) return std::nullopt;
        texto += Utf8DoPonto(*u);
      } else {
        return std::nullopt;
      }
    }
    if (resto.empty()) return std::nullopt;
    resto.remove_prefix(1);
    return texto;
  }
};

}  // namespace

std::optional<std::vector<std::string>> TextosJson(std::string_view json) {
  LeitorJson leitor{json};
  if (!leitor.Le('[')) return std::nullopt;
  std::vector<std::string> textos;
  if (!leitor.Le(']')) {
    // A comma must be followed by another text, so ["a",] is refused.
    do {
      std::optional<std::string> texto = leitor.Texto();
      if (!texto) return std::nullopt;
      textos.push_back(std::move(*texto));
    } while (leitor.Le(','));
    if (!leitor.Le(']')) return std::nullopt;
  }
  leitor.Brancos();
  // Anything but blanks after the closing bracket refuses the whole text.
  if (!leitor.resto.empty()) return std::nullopt;
  return textos;
}
