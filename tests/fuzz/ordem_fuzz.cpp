// The order of execution on any typed text, against a schedule made from the
// input's first bytes (up to 12 bars of half units, gaps between some):
//  - the text is refused exactly when an independent reading of the notation
//    refuses it (runs of a letter A to F or "-" and a length above 0, with at
//    most one "." or "," between digits; blanks, tabs and commas between runs);
//  - otherwise the first instant that differs is the one found by laying both
//    out in half units and comparing them, when every typed length is a whole
//    number of half units; any verdict lies within the schedule;
//  - the schedule's own order is right, with either decimal sign.
// Run with -malloc_limit_mb, no text may make the check allocate in
// proportion to its lengths (every run expanded into units).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pratica/ordem_execucao.h"

namespace {

[[noreturn]] void Falha(const char* o_que, std::string_view texto) {
  std::fprintf(stderr, "%s\n  order: \"%.*s\"\n", o_que, static_cast<int>(std::min<size_t>(texto.size(), 400)),
               texto.data());
  std::abort();
}

bool Digito(char c) { return c >= '0' && c <= '9'; }

struct Corrida {
  int Processo;
  double Duracao;
};

// The notation read again, apart from the code under test.
bool LeOrdem(std::string_view t, std::vector<Corrida>& corridas) {
  size_t i = 0;
  while (true) {
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == ',')) ++i;
    if (i == t.size()) return true;
    const char c = t[i];
    int processo;
    if (c == '-') processo = 0;
    else if (c >= 'A' && c <= 'F') processo = c - 'A' + 1;
    else if (c >= 'a' && c <= 'f') processo = c - 'a' + 1;
    else return false;
    ++i;
    std::string numero;
    while (i < t.size() && Digito(t[i])) numero += t[i++];
    if (numero.empty()) return false;
    if (i + 1 < t.size() && (t[i] == '.' || t[i] == ',') && Digito(t[i + 1])) {
      numero += '.';
      ++i;
      while (i < t.size() && Digito(t[i])) numero += t[i++];
    }
    const double d = std::strtod(numero.c_str(), nullptr);
    if (!(d > 0)) return false;
    corridas.push_back({processo, d});
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  if (tamanho < 1) return 0;
  const size_t barras = std::min<size_t>(1 + dados[0] % 12, (tamanho - 1) / 2);
  Simulacao s;
  std::vector<int> metades;  // the process in each half unit, 0 idle
  for (size_t b = 0; b < barras; ++b) {
    const uint8_t x = dados[1 + 2 * b], y = dados[2 + 2 * b];
    metades.insert(metades.end(), (x / 6) % 3, 0);
    const int processo = 1 + x % 6, duracao = 1 + y % 16;
    s.Cronograma.push_back({processo, metades.size() / 2.0, duracao / 2.0});
    metades.insert(metades.end(), duracao, processo);
  }
  const std::string_view texto(reinterpret_cast<const char*>(dados) + 1 + 2 * barras,
                               tamanho - 1 - 2 * barras);

  const ConferenciaOrdem o = ConfereOrdem(s, texto);
  std::vector<Corrida> corridas;
  const bool lida = LeOrdem(texto, corridas);
  if (lida == !o.Erro.empty()) Falha(lida ? "a right notation refused" : "a wrong notation read", texto);
  const double fim = metades.size() / 2.0;
  if (o.Diferenca && !(*o.Diferenca >= 0 && *o.Diferenca <= fim)) Falha("a difference outside the schedule", texto);
  if (lida && std::all_of(corridas.begin(), corridas.end(), [](const Corrida& c) {
        return c.Duracao <= 1e6 && c.Duracao * 2 == std::floor(c.Duracao * 2);
      })) {
    // Laid out in half units, no further than one past the schedule's end.
    std::vector<int> digitadas;
    for (const Corrida& c : corridas) {
      if (digitadas.size() > metades.size()) break;
      digitadas.insert(digitadas.end(), static_cast<size_t>(c.Duracao * 2), c.Processo);
    }
    std::optional<double> esperada;
    const size_t n = std::min(digitadas.size(), metades.size());
    for (size_t i = 0; i < n && !esperada; ++i)
      if (digitadas[i] != metades[i]) esperada = i / 2.0;
    if (!esperada && digitadas.size() != metades.size()) esperada = n / 2.0;
    if (o.Diferenca != esperada) Falha("the first difference is not where the half units differ", texto);
  }
  for (const char separador : {'.', ','})
    if (!ConfereOrdem(s, OrdemDoCronograma(s, separador)).Certa()) Falha("the schedule's own order wrong", texto);
  return 0;
}
