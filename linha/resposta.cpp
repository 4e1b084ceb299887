#include "linha/resposta.h"

#include <algorithm>

#include "core/entrada.h"
#include "escalonamento/escalonamento.h"

namespace {

Resposta Recusa(std::string mensagem) {
  Resposta r;
  r.Mensagem = std::move(mensagem);
  return r;
}

std::string MensagemLista(const std::string& nome, std::string_view lista) {
  const auto itens = std::count(lista.begin(), lista.end(), ',') + 1;
  return nome + ": são esperados 6 números separados por vírgulas, não " + std::to_string(itens) +
         ".";
}

// The quantum box's items.
bool ItemDoQuantum(std::string_view texto) {
  texto = SemBrancos(texto);
  static_assert(QuantumMinimo >= 0 && QuantumMaximo <= 9, "every item is one digit");
  return texto.size() == 1 && texto[0] >= '0' + QuantumMinimo && texto[0] <= '0' + QuantumMaximo;
}

}  // namespace

TabelaPedida PreencheTabela(const Pedido& pedido, const NomesCampos& nomes) {
  TabelaPedida t;
  const auto cpu = SeparaSeis(pedido.CPU);
  if (!cpu) return {MensagemLista(nomes.CPU, pedido.CPU), {}};
  const auto chegada = SeparaSeis(pedido.Chegada);
  if (!chegada) return {MensagemLista(nomes.Chegada, pedido.Chegada), {}};
  std::optional<std::array<std::string, NumeroProcessos>> prioridade;
  if (pedido.Prioridade) {
    prioridade = SeparaSeis(*pedido.Prioridade);
    if (!prioridade) return {MensagemLista(nomes.Prioridade, *pedido.Prioridade), {}};
  }
  const bool comQuantum = pedido.Quantum && !SemBrancos(*pedido.Quantum).empty();
  if (comQuantum && !ItemDoQuantum(*pedido.Quantum)) return {MensagemQuantum, {}};

  Simulacao& s = t.Estado;
  CarregaTabela(s);
  // The separator only shapes the rows of the input lists, which nobody reads here.
  Preenche(s, ModoPreenchimento::TempoCPU, *cpu, '.');
  Preenche(s, ModoPreenchimento::TempoChegada, *chegada, '.');
  if (prioridade) {
    const ResultadoPreenchimento p = Preenche(s, ModoPreenchimento::Prioridades, *prioridade, '.');
    if (!p.Aceito) return {p.Mensagem, {}};
  }
  if (comQuantum) DefineQuantum(s, *pedido.Quantum);
  return t;
}

Resposta Responde(const Pedido& pedido, const NomesCampos& nomes, bool comPassos) {
  const auto criterio = CriterioDoNome(pedido.Criterio);
  if (!criterio)
    return Recusa(nomes.Criterio + ": \"" + pedido.Criterio +
                  "\" não é um critério; use fcfs, sjf, srtf, rr ou prioridades.");
  TabelaPedida tabela = PreencheTabela(pedido, nomes);
  if (!tabela.Mensagem.empty()) return Recusa(tabela.Mensagem);

  Resposta r;
  r.Criterio = *criterio;
  r.Estado = std::move(tabela.Estado);
  ColetorPassos passos;
  const ResultadoExecucao execucao =
      MostraGrafico(r.Estado, criterio->criterio, comPassos ? &passos : nullptr);
  if (execucao.Resultado != ResultadoExecucao::Tipo::Executou) return Recusa(execucao.Mensagem);
  r.Aceita = true;
  if (comPassos) r.Passos = std::move(passos.Passos);
  return r;
}
