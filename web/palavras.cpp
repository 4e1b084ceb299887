// Sentences the page shows beside the command line's answers, built by the
// same C++ as the window's: the comparison in words for screen readers, the
// figures as the window writes them, and the rule a typed figure is marked by.
#include <emscripten/emscripten.h>

#include <optional>
#include <string>
#include <vector>

#include "comparacao/execucao_comparada.h"
#include "core/conversoes.h"
#include "linha/json.h"
#include "linha/resposta_comparacao.h"
#include "pratica/marcacao.h"

extern "C" {

// The comparison of one table in words, with a decimal comma, as
// "Comparar critérios" tells a screen reader. `opcoes` is a JSON array of the
// table's options as --compara takes them (`["--cpu", "3,2,1,4,2,1",
// "--chegada", "0,1,2,3,12,12", "--quantum", "2"]`; --prioridade and
// --quantum may be left out); empty when the comparison refuses the table.
// The text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* SimuladorPalavrasDaComparacao(const char* opcoes) {
  static std::string palavras;
  palavras.clear();
  const std::optional<std::vector<std::string>> lista = TextosJson(opcoes ? opcoes : "");
  if (!lista || lista->size() % 2 != 0) return palavras.c_str();
  Pedido pedido;
  for (size_t i = 0; i < lista->size(); i += 2) {
    const std::string& nome = (*lista)[i];
    const std::string& valor = (*lista)[i + 1];
    if (nome == "--cpu") pedido.CPU = valor;
    else if (nome == "--chegada") pedido.Chegada = valor;
    else if (nome == "--prioridade") pedido.Prioridade = valor;
    else if (nome == "--quantum") pedido.Quantum = valor;
    else return palavras.c_str();
  }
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

// A figure as the window's lists write it, with a decimal comma ("1,83333333333333").
// The text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* SimuladorNumero(double x) {
  static std::string texto;
  texto = TextoNumero(x, ',');
  return texto.c_str();
}

// How a typed figure is marked, as "Praticar" says it under its grid.
EMSCRIPTEN_KEEPALIVE const char* SimuladorRegraDaMarcacao() { return RegraDaMarcacao; }

}  // extern "C"
