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
#include "linha/resposta.h"
#include "linha/resposta_comparacao.h"
#include "pratica/marcacao.h"
#include "pratica/ordem_execucao.h"

namespace {

// The table of `opcoes`, a JSON array of a table's options as the command
// line takes them (`["--criterio", "rr", "--cpu", "3,2,1,4,2,1", "--chegada",
// "0,1,2,3,12,12", "--quantum", "2"]`; --prioridade and --quantum may be left
// out); none when it is not such an array.
std::optional<Pedido> PedidoDasOpcoes(const char* opcoes) {
  const std::optional<std::vector<std::string>> lista = TextosJson(opcoes ? opcoes : "");
  if (!lista || lista->size() % 2 != 0) return std::nullopt;
  Pedido pedido;
  for (size_t i = 0; i < lista->size(); i += 2) {
    const std::string& nome = (*lista)[i];
    const std::string& valor = (*lista)[i + 1];
    if (nome == "--criterio") pedido.Criterio = valor;
    else if (nome == "--cpu") pedido.CPU = valor;
    else if (nome == "--chegada") pedido.Chegada = valor;
    else if (nome == "--prioridade") pedido.Prioridade = valor;
    else if (nome == "--quantum") pedido.Quantum = valor;
    else return std::nullopt;
  }
  return pedido;
}

}  // namespace

extern "C" {

// The comparison of one table (its options, as PedidoDasOpcoes reads them;
// the criterion is not read) in words, with a decimal comma, as "Comparar
// critérios" tells a screen reader; empty when the comparison refuses the
// table. The text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* SimuladorPalavrasDaComparacao(const char* opcoes) {
  static std::string palavras;
  const std::optional<Pedido> pedido = PedidoDasOpcoes(opcoes);
  palavras = pedido ? PalavrasDaComparacao(*pedido, ',') : std::string();
  return palavras.c_str();
}

// The order of execution of one table's run (its options, criterion
// included, as PedidoDasOpcoes reads them), as "Mostrar respostas" writes it
// ("A2 B2 C1 A1 D4 -2 E2 F1", a point in a fraction as --confere reads it);
// empty when the table is refused. The text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* SimuladorOrdemDeExecucao(const char* opcoes) {
  static std::string ordem;
  ordem.clear();
  if (const std::optional<Pedido> pedido = PedidoDasOpcoes(opcoes)) {
    const Resposta r = Responde(*pedido, NomesDasOpcoes(), false);
    if (r.Aceita) ordem = OrdemDoCronograma(r.Estado, '.');
  }
  return ordem.c_str();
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
