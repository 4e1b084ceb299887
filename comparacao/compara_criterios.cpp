/*
 * Runs one table under several criteria, in a fixed order. Each run works on its own copy, so one
 * Round Robin quantum never reaches the next run.
 */
#include "comparacao/compara_criterios.h"

#include "escalonamento/escalonamento.h"

namespace {

ExecucaoComparada Executa(const Simulacao& tabela, Criterio criterio, std::optional<int> quantum) {
  Simulacao copia = tabela;
  // Round Robin alone overrides the table's quantum, so `quantum` must hold a value here.
  if (criterio == Criterio::RoundRobin) copia.Quantum = static_cast<int16_t>(*quantum);
  const ResultadoExecucao r = MostraGrafico(copia, criterio);
  if (r.Resultado != ResultadoExecucao::Tipo::Executou) {
    // A refused run keeps its place in the list, carrying its message.
    ExecucaoComparada recusada;
    recusada.criterio = criterio;
    recusada.Quantum = quantum;
    recusada.Mensagem = r.Mensagem;
    return recusada;
  }
  return MedeExecucao(copia, criterio, quantum);
}

}  // namespace

std::vector<ExecucaoComparada> ComparaCriterios(const Simulacao& tabela) {
  std::vector<ExecucaoComparada> execucoes;
  execucoes.reserve(NumeroExecucoesComparadas);
  for (Criterio c : {Criterio::FCFS, Criterio::SJF, Criterio::SJFPreemptivo})
    execucoes.push_back(Executa(tabela, c, std::nullopt));
  // The copy already has this quantum; passing it only records it.
  execucoes.push_back(Executa(tabela, Criterio::Prioridades, tabela.Quantum));
  for (int q = QuantumMinimo; q <= QuantumMaximo; ++q)
    execucoes.push_back(Executa(tabela, Criterio::RoundRobin, q));
  return execucoes;
}
