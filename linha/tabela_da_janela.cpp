/*
 * Writes a simulation's table as a request, and uses that to turn the lines of a file into texts
 * ready for typing. ParaDigitar first has Responde judge the request, then fills the table again
 * and writes it with PedidoDoEstado, so the texts come from stored numbers and not from what was
 * typed.
 */
#include "linha/tabela_da_janela.h"

#include "core/conversoes.h"
#include "linha/linha_sorteada.h"
#include "linha/resposta.h"

namespace {

// Calls `texto` with 1 to 6, as the process table is indexed from 1, not 0.
template <class F>
std::string Seis(F texto) {
  std::string lista;
  for (int k = 1; k <= NumeroProcessos; ++k) lista += (k > 1 ? "," : "") + texto(k);
  return lista;
}

}  // namespace

Pedido PedidoDoEstado(const Simulacao& s, Criterio criterio) {
  const auto& t = s.TabelaProcessos;
  Pedido p;
  p.Criterio = NomeNaLinha(criterio);
  p.CPU = Seis([&](int k) { return TextoExato(t[k].TCPU.Numero()); });
  p.Chegada = Seis([&](int k) { return TextoExato(t[k].TCheg.Numero()); });
  // One priority other than 0 brings all six into the text: 0,0,2,0,0,0 is written whole.
  bool prioridades = false;
  for (int k = 1; k <= NumeroProcessos; ++k) prioridades = prioridades || t[k].Prior != 0;
  if (prioridades) p.Prioridade = Seis([&](int k) { return std::to_string(t[k].Prior); });
  if (s.Quantum != 0) p.Quantum = std::to_string(s.Quantum);
  return p;
}

TabelaParaDigitar ParaDigitar(const Pedido& pedido) {
  TabelaParaDigitar t;
  const Resposta r = Responde(pedido, NomesDosCampos());
  if (!r.Aceita) {
    t.Erro = r.Mensagem;
    return t;
  }
  // Filled anew because r.Estado has already been through a run.
  t.Tabela = PedidoDoEstado(PreencheTabela(pedido, NomesDosCampos()).Estado, r.Criterio.criterio);
  return t;
}

std::vector<TabelaParaDigitar> TabelasParaDigitar(const ArquivoTabela& arquivo,
                                                  const std::string& nome) {
  std::vector<TabelaParaDigitar> tabelas;
  for (const LinhaTabela& linha : arquivo.Linhas) {
    // A line that already has an error is not answered; its own error is kept.
    TabelaParaDigitar t = linha.Erro.empty() ? ParaDigitar(linha.Tabela) : TabelaParaDigitar{};
    t.Numero = linha.Numero;
    if (!linha.Erro.empty()) t.Erro = linha.Erro;
    // Copied before Erro gains the file and line in front.
    t.Motivo = t.Erro;
    if (!t.Erro.empty()) t.Erro = nome + ", linha " + std::to_string(linha.Numero) + ": " + t.Motivo;
    tabelas.push_back(std::move(t));
  }
  return tabelas;
}

std::string ArquivoDaTabela(const Pedido& tabela) {
  return std::string(CabecalhoTabela) + "\n" + LinhaDoPedido(tabela) + "\n";
}
