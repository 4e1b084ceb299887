#include "core/texto_escapado.h"

#include <algorithm>
#include <cstdio>

namespace {

bool Invisivel(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x2028 ||
         c == 0x2029;
}

}  // namespace

// The text must not be empty: its first byte is read before the size is looked at.
SequenciaUtf8 LeSequenciaUtf8(std::string_view texto) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(texto[i]); };
  const unsigned char c = byte(0);
  if (c < 0x80) return {c, 1};
  size_t n;
  char32_t minimo;
  if (c >= 0xC2 && c <= 0xDF) n = 2, minimo = 0x80;
  else if (c >= 0xE0 && c <= 0xEF) n = 3, minimo = 0x800;
  else if (c >= 0xF0 && c <= 0xF4) n = 4, minimo = 0x10000;
  else return {};
  if (texto.size() < n) return {};
  // Keeps the lead byte's payload bits. For E2 80 AE, n is 3 and the mask 0x0F: 2, then 0x80, then
  // 0x202E.
  char32_t ponto = c & (0x7F >> n);
  for (size_t i = 1; i < n; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {};
    ponto = (ponto << 6) | (byte(i) & 0x3F);
  }
  // E0 80 80 is well formed but decodes to 0, below 0x800, so it is refused as overlong.
  if (ponto < minimo || ponto > 0x10FFFF || (ponto >= 0xD800 && ponto <= 0xDFFF)) return {};
  return {ponto, n};
}

std::string Escapado(std::string_view texto) {
  std::string r;
  r.reserve(texto.size());
  while (!texto.empty()) {
    const SequenciaUtf8 s = LeSequenciaUtf8(texto);
    char codigo[12];
    if (s.Tamanho == 0) {
      // Without the cast a negative char would widen and print as FFFFFFFF.
      std::snprintf(codigo, sizeof codigo, "\\x%02X", static_cast<unsigned char>(texto[0]));
      r += codigo;
      texto.remove_prefix(1);
      continue;
    }
    if (Invisivel(s.Ponto)) {
      std::snprintf(codigo, sizeof codigo, "\\u%04X", static_cast<unsigned>(s.Ponto));
      r += codigo;
    } else {
      r += texto.substr(0, s.Tamanho);
    }
    texto.remove_prefix(s.Tamanho);
  }
  return r;
}

std::string EscapadoCurto(std::string_view texto, size_t limite) {
  size_t bytes = 0;
  // An invalid byte has length 0; counting it as 1 keeps the loop advancing.
  for (size_t caracteres = 0; bytes < texto.size() && caracteres < limite; ++caracteres)
    bytes += std::max<size_t>(1, LeSequenciaUtf8(texto.substr(bytes)).Tamanho);
  const bool cortado = bytes < texto.size();
  return Escapado(texto.substr(0, bytes)) + (cortado ? "…" : "");
}

std::string Utf8DoPonto(char32_t ponto) {
  const auto byte = [](char32_t b) { return static_cast<char>(static_cast<unsigned char>(b)); };
  if (ponto < 0x80) return {byte(ponto)};
  if (ponto < 0x800) return {byte(0xC0 | (ponto >> 6)), byte(0x80 | (ponto & 0x3F))};
  if (ponto < 0x10000)
    return {byte(0xE0 | (ponto >> 12)), byte(0x80 | ((ponto >> 6) & 0x3F)), byte(0x80 | (ponto & 0x3F))};
  return {byte(0xF0 | (ponto >> 18)), byte(0x80 | ((ponto >> 12) & 0x3F)), byte(0x80 | ((ponto >> 6) & 0x3F)),
          byte(0x80 | (ponto & 0x3F))};
}
