// One table run by every criterion, each run measured on the textbook's
// yardstick ("padrão") beside the simulator's own averages: the rows the
// command line, the comparison window and its charts show.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/execucao.h"
#include "core/resultados.h"

// One run of the comparison.
struct ExecucaoComparada {
  Criterio criterio = Criterio::FCFS;
  // The quantum the run used: 1 .. 8 for round robin, the table's own for
  // priorities (0 while none is chosen, which it takes as 1); none for the
  // criteria that use no quantum.
  std::optional<int> Quantum;
  // Why the run refused the table (a CPU time of 0, a time the criterion
  // cannot simulate): the run's own message, and then no figures below.
  std::string Mensagem;
  MediasTempos Padrao;       // textbook averages, from the whole schedule
  MediasTempos DoSimulador;  // what "Medias" lists after this run
  double SomaTC = 0;         // the sum of TC over A to F, as the criterion counts
  int Trocas = 0;            // TrocasDoCronograma: counted alike for every run
  double Fim = 0;            // when the last bar ends
  double Ocioso = 0;         // time from 0 to Fim with no bar

  bool Executou() const { return Mensagem.empty(); }
};

// The runs, in this order: FCFS, SJF without and with preemption, priorities
// with the table's quantum, round robin with each quantum from QuantumMinimo
// to QuantumMaximo.
inline constexpr int NumeroExecucoesComparadas = 4 + (QuantumMaximo - QuantumMinimo + 1);

// How many times the processor passed from one process to another in the
// whole schedule, idleness counting as one: each bar, in slot order, whose
// process is not that of the bar before it, and twice each idle gap between
// two bars (into idleness and out of it); the first bar, and the idle time
// before it, are none. The same count for every criterion, unlike the sum
// of TC.
int TrocasDoCronograma(const Simulacao& s);

// The figures of a run that ended, from its state after the run.
ExecucaoComparada MedeExecucao(const Simulacao& depois, Criterio criterio,
                               std::optional<int> quantum);

// The row's name with its quantum where it has one: "Round Robin (quantum 3)".
std::string NomeDaExecucao(const ExecucaoComparada& e);

// The yardstick columns a comparison marks the best (smallest) value of.
enum class ColunaPadrao { TResp, TEsp, TRet };
double ValorPadrao(const ExecucaoComparada& e, ColunaPadrao coluna);

// Whether a run's value in the column is the smallest among the runs that
// ended (ties are all best; a refused run is never best).
bool MelhorValor(const std::vector<ExecucaoComparada>& execucoes, size_t indice,
                 ColunaPadrao coluna);

// A figure as the comparison shows it to people: rounded to 2 decimals, no
// trailing zeros, with `separador` (2.3333 gives "2,33" with ',').
std::string NumeroCurto(double x, char separador);

// The comparison in words, for screen readers and as the charts' text: the
// smallest of each yardstick average and which runs reach it ("Menor espera
// média: SJF preemptivo, 2,33."), then each line of round robin's chart,
// its three averages and its switches (by TrocasDoCronograma), quantum by
// quantum, and the runs that refused the table.
std::string DescricaoComparacao(const std::vector<ExecucaoComparada>& execucoes, char separador);
