// The simulation run behind "MOSTRAR GRAFICO".
#pragma once

#include <array>
#include <string>

#include "core/passo.h"
#include "core/simulacao.h"

// The five criteria, one per scheduling procedure. SJF is shortest job first
// without preemption, SJFPreemptivo with it (shortest remaining time).
enum class Criterio { FCFS, SJF, SJFPreemptivo, RoundRobin, Prioridades };
inline constexpr int NumeroCriterios = 5;

// The criterion the window's options choose: `opcao` is the criterion option
// selected (FCFS, SJF for the shortest-job option, RoundRobin or Prioridades),
// and the preemption option matters for the shortest-job option alone, which
// without "Não Preemptivo" gives SJFPreemptivo.
constexpr Criterio CriterioDaJanela(Criterio opcao, bool naoPreemptivo) {
  return opcao == Criterio::SJF && !naoPreemptivo ? Criterio::SJFPreemptivo : opcao;
}

// How the program names a criterion to its users: "FCFS", "SJF não
// preemptivo", "SJF preemptivo", "Round Robin", "Prioridades".
const char* TituloDoCriterio(Criterio criterio);

// A scheduling procedure: works in place on the state, keeps nothing between
// calls. A non-null observer is told every step of the schedule as the
// procedure decides it; without one nothing is built for it.
using Escalonador = void (*)(Simulacao&, ObservadorPassos*);

// The procedures indexed by their criterion.
using Escalonadores = std::array<Escalonador, NumeroCriterios>;

// What the window must do after a run.
struct ResultadoExecucao {
  enum class Tipo {
    Executou,         // the chart and the results are new: empty the result columns
    CPUZero,          // show Mensagem; the processes before the first zero were reset
    EntradaInvalida,  // show Mensagem; nothing changed
  };
  Tipo Resultado = Tipo::Executou;
  std::string Mensagem;
};

inline constexpr const char* MensagemCPUZero =
    "Os tempos de CPUS estão com valores zeros. Favor preenche-lo";

// The message for the first process, A to F and CPU time before arrival time,
// whose times the criterion cannot simulate; empty when every time fits.
// FCFS takes a CPU time above 0 up to 136.5 and an arrival time whose 16-bit
// rounding fits; the other criteria whole CPU times 1 .. 136 and whole arrival
// times 0 .. 999. The decimal of a limit is written with `separador`: the
// window's "136,5", the command line's "136.5".
std::string VerificaEntrada(const Simulacao& s, Criterio criterio, char separador = ',');

// The run's reset of one process: TResp and TEsp "", TRet, TC and MarcaTC 0,
// Situacao the arrival time as TextoComSinal, TRestante = TCPU.
void ReiniciaProcesso(Processo& p);

// The run (its observer, if any, is handed to the procedure):
//  1. A CPU time equal to 0: the processes before it are reset
//     (ReiniciaProcesso), nothing else changes, CPUZero.
//  2. Times the criterion cannot simulate: nothing changes, EntradaInvalida.
//  3. Otherwise every process is reset, every slot hidden, Voltas 0, Quantum
//     QuantumPadrao for round robin when it is 0 (or below 0), and the
//     criterion's procedure called.
ResultadoExecucao ExecutaSimulacao(Simulacao& s, Criterio criterio,
                                   const Escalonadores& procedimentos,
                                   ObservadorPassos* observador = nullptr);
