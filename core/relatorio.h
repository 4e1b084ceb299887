// What a copy or a printout of the window says: the table and the results of
// one run, named by its criterion, never a mix of two. The window's lists may
// keep lines of an earlier run (the averages list does until "Medias" is
// pressed again); a report is made from the state alone.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/execucao.h"
#include "core/simulacao.h"

// A run that scheduled: its criterion, the quantum it read (22 for a round
// robin that found none) and the table it ran, to tell later whether the
// table's results are still its own.
struct ExecucaoFeita {
  Criterio criterio = Criterio::FCFS;
  int16_t Quantum = 0;
  std::array<Valor, NumeroProcessos> TCPU, TCheg;
  std::array<int16_t, NumeroProcessos> Prior{};
};

// Taken right after a run that scheduled, from its state.
ExecucaoFeita RegistraExecucao(const Simulacao& s, Criterio criterio);

// The table still holds the CPU times, arrival times and priorities that the
// run scheduled (a "Preencher" since may have changed them; a run stopped at a
// CPU time of 0 always has).
bool MesmaTabela(const ExecucaoFeita& execucao, const Simulacao& s);

// A run's name: "FCFS", "SJF não preemptivo", "SJF preemptivo", "Round Robin,
// quantum 2", "Prioridades, quantum 2". The preemption choice is named only
// where it decides the procedure, the quantum only where it is read;
// priorities without a quantum take turns of one unit.
std::string NomeDaExecucao(Criterio criterio, int16_t quantum);

inline constexpr const char* TituloSemExecucao = "Nenhuma execução";
inline constexpr const char* TituloTabelaAlterada =
    "Tabela alterada depois da última execução: sem resultados";

struct Relatorio {
  std::string Titulo;
  bool ComResultados = false;  // the results below are those of the run named
  // Per process A to F: Prior, TCPU, TCheg, TResp, TEsp, TRet, TC, as the
  // lists write them; the four results empty without a run.
  std::array<std::array<std::string, 7>, NumeroProcessos> Celulas;
  // TResp, TEsp and TRet averaged as "Medias" writes them, without the
  // leading blanks; none without a run.
  std::optional<std::array<std::string, 3>> Medias;
};

// The table of `s` with the results of `ultima` when the table is still the
// one it ran; otherwise the table alone, titled TituloSemExecucao (no run since
// the last "Limpar") or TituloTabelaAlterada. Numbers of the columns are
// written with `separador`, the averages with ".".
Relatorio RelatorioDaTabela(const Simulacao& s, const std::optional<ExecucaoFeita>& ultima,
                            char separador);
