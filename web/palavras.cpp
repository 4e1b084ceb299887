// Sentences the page shows beside the command line's answers, built by the
// same C++ as the window's: the comparison in words for screen readers, its
// figures as the window writes them, and the rule a typed figure is marked by.
#include <emscripten/emscripten.h>

#include <string>

#include "comparacao/execucao_comparada.h"
#include "linha/resposta_comparacao.h"
#include "pratica/marcacao.h"

extern "C" {

// The comparison of one table (the texts of --cpu, --chegada, --prioridade
// and --quantum, the last two left out when null) in words, with a decimal
// comma, as "Comparar critérios" tells a screen reader; empty when the
// comparison refuses the table. The text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* SimuladorPalavrasDaComparacao(const char* cpu, const char* chegada,
                                                              const char* prioridade,
                                                              const char* quantum) {
  static std::string palavras;
  Pedido pedido;
  pedido.CPU = cpu ? cpu : "";
  pedido.Chegada = chegada ? chegada : "";
  if (prioridade) pedido.Prioridade = std::string(prioridade);
  if (quantum) pedido.Quantum = std::string(quantum);
  palavras = PalavrasDaComparacao(pedido, ',');
  return palavras.c_str();
}

// A figure as the comparison shows it: two decimals at most, a decimal comma
// ("2,33"). The text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* SimuladorNumeroCurto(double x) {
  static std::string texto;
  texto = NumeroCurto(x, ',');
  return texto.c_str();
}

// How a typed figure is marked, as "Praticar" says it under its grid.
EMSCRIPTEN_KEEPALIVE const char* SimuladorRegraDaMarcacao() { return RegraDaMarcacao; }

}  // extern "C"
