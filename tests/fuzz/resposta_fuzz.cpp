// A student's typed answers on any bytes, marked against right values made
// from the input's first two bytes (a whole number over 1, 2, 3, 4, 6 or 8):
//  - a text is a number exactly when an independent reading of the grammar
//    (blanks, a sign, digits with one "." or ",", an exponent) says so;
//  - a number is past the range exactly when strtod overflows, away from the
//    few values just above the largest double that strtod rounds down;
//  - with 2 to 12 decimals typed, a number is right when it lies within half
//    a unit of its last decimal of the right value, wrong when beyond (ties
//    aside); with fewer, right only when it equals the right value;
//  - the whole check of six answers counts every text not blank, right ones
//    and wrong ones adding up, and its hints are bounded and escaped.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/texto_escapado.h"
#include "linha/resposta.h"
#include "pratica/conferencia.h"
#include "pratica/marcacao.h"

namespace {

[[noreturn]] void Falha(const char* o_que, std::string_view texto, double certo) {
  std::fprintf(stderr, "%s\n  typed: \"%.*s\"\n  right: %.17g\n", o_que,
               static_cast<int>(std::min<size_t>(texto.size(), 400)), texto.data(), certo);
  std::abort();
}

bool Digito(char c) { return c >= '0' && c <= '9'; }

// The grammar read again, apart from the code under test: the text as strtod
// takes it ("," made "."), and the decimals typed; none for no number.
struct Leitura {
  std::string Texto;
  long Casas = 0;
  bool Expoente = false;
};

bool Le(std::string_view t, Leitura& l) {
  size_t a = t.find_first_not_of(" \t"), b = t.find_last_not_of(" \t");
  if (a == std::string_view::npos) return false;
  t = t.substr(a, b - a + 1);
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) l.Texto += t[i++];
  size_t digitos = 0;
  while (i < t.size() && Digito(t[i])) l.Texto += t[i++], ++digitos;
  if (i < t.size() && (t[i] == '.' || t[i] == ',')) {
    l.Texto += '.';
    ++i;
    while (i < t.size() && Digito(t[i])) l.Texto += t[i++], ++digitos, ++l.Casas;
  }
  if (digitos == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    l.Texto += t[i++];
    l.Expoente = true;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) l.Texto += t[i++];
    const size_t antes = i;
    while (i < t.size() && Digito(t[i])) l.Texto += t[i++];
    if (i == antes) return false;
  }
  return i == t.size();
}

void ConfereMarca(std::string_view texto, double certo) {
  const Marcacao m = MarcaFigura(texto, certo, ',');
  Leitura l;
  const bool numero = Le(texto, l);
  if (numero != (m.Veredito != Marca::NaoNumero)) Falha("a number told from a text that is none", texto, certo);
  if (!numero) return;
  errno = 0;
  const double x = std::strtod(l.Texto.c_str(), nullptr);
  const bool estourou = errno == ERANGE && std::isinf(x);
  const bool borda = std::fabs(x) >= 1.79769313486231e308;
  if (!borda && estourou != (m.Veredito == Marca::ForaDoAlcance))
    Falha("past the range told wrong", texto, certo);
  if (estourou || borda || l.Expoente || l.Casas > 12) return;
  if (std::fabs(m.Digitado - x) > 1e-15 * std::max(1.0, std::fabs(x)))
    Falha("the typed number is not the one read", texto, certo);
  const bool certa = m.Veredito == Marca::Certa;
  if (l.Casas >= 2) {
    const double erro = std::fabs(x - certo) * std::pow(10.0, static_cast<double>(l.Casas));
    if (erro < 0.5 - 1e-6 && !certa) Falha("a rounded right value marked wrong", texto, certo);
    if (erro > 0.5 + 1e-6 && certa) Falha("a value off by more than half a unit marked right", texto, certo);
  } else if (certa != (x == certo)) {
    Falha("a value with fewer than two decimals marked by rounding", texto, certo);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  if (tamanho < 2) return 0;
  const int n = static_cast<int>(dados[0] | (dados[1] << 8)) - 32768;
  const int divisores[] = {1, 2, 3, 4, 6, 8};
  const double certo = static_cast<double>(n % 2000) / divisores[(dados[1] >> 2) % 6];
  const std::string_view texto(reinterpret_cast<const char*>(dados) + 2, tamanho - 2);
  ConfereMarca(texto, certo);

  // The same text split into six answers, checked against a fixed run.
  static const Resposta r = Responde({"rr", "3,2,1,4,2,1", "0,1,2,3,12,12", std::nullopt, "2"},
                                     NomesDasOpcoes(), true);
  RespostasAluno respostas;
  RespostasCampo campo;
  std::string_view resto = texto;
  int naoBrancos = 0;
  for (std::string& t : campo) {
    const size_t fim = resto.find(';');
    t = std::string(resto.substr(0, fim));
    resto.remove_prefix(fim == std::string_view::npos ? resto.size() : fim + 1);
    if (t.find_first_not_of(" \t") != std::string::npos) ++naoBrancos;
  }
  respostas.Campos[1] = campo;
  const Conferencia c = Confere({r.Estado, Criterio::RoundRobin, *r.Passos}, Definicoes::Padrao, respostas, ',');
  if (c.Conferidos != naoBrancos) Falha("a text not blank left unchecked", texto, certo);
  if (c.Certos + static_cast<int>(c.Erradas.size()) != c.Conferidos)
    Falha("right and wrong do not add up", texto, certo);
  for (const FiguraErrada& e : c.Erradas)
    if (e.Dica.size() > 400 || Escapado(e.Dica) != e.Dica) Falha("a hint unbounded or raw", texto, certo);
  if (c.Recusa.size() > 400 || Escapado(c.Recusa) != c.Recusa) Falha("a refusal unbounded or raw", texto, certo);
  return 0;
}
