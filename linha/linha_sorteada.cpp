#include "linha/linha_sorteada.h"

#include "linha/pedido.h"

namespace {

std::string Lista(const std::array<int, NumeroProcessos>& v) {
  std::string texto;
  for (int k = 0; k < NumeroProcessos; ++k) texto += (k ? "," : "") + std::to_string(v[k]);
  return texto;
}

}  // namespace

std::string LinhaDaTabela(const TabelaSorteada& t) {
  return std::string(NomeNaLinha(t.Escolhido)) + ";" + Lista(t.CPU) + ";" + Lista(t.Chegada) + ";" +
         (t.Prioridade ? Lista(*t.Prioridade) : "") + ";" +
         (t.Quantum ? std::to_string(*t.Quantum) : "");
}
