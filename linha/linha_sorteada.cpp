/*
 * Joins a drawn table's numbers with commas into the texts of a Pedido and hands that to
 * LinhaDoPedido, so the layout of the line is decided there and not here.
 */
#include "linha/linha_sorteada.h"

namespace {

std::string Lista(const std::array<int, NumeroProcessos>& v) {
  std::string texto;
  for (int k = 0; k < NumeroProcessos; ++k) texto += (k ? "," : "") + std::to_string(v[k]);
  return texto;
}

}  // namespace

Pedido PedidoDaSorteada(const TabelaSorteada& t) {
  Pedido p;
  p.Criterio = NomeNaLinha(t.Escolhido);
  p.CPU = Lista(t.CPU);
  p.Chegada = Lista(t.Chegada);
  if (t.Prioridade) p.Prioridade = Lista(*t.Prioridade);
  if (t.Quantum) p.Quantum = std::to_string(*t.Quantum);
  return p;
}

std::string LinhaDaTabela(const TabelaSorteada& t) { return LinhaDoPedido(PedidoDaSorteada(t)); }
