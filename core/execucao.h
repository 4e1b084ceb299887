// The simulation run behind "MOSTRAR GRAFICO".
#pragma once

#include <string>

#include "core/simulacao.h"

// The criterion chosen in the window; for SJF the preemption option decides
// between the two procedures.
enum class Criterio { FCFS, SJF, RoundRobin, Prioridades };

// A scheduling procedure: works in place on the state, keeps nothing between calls.
using Escalonador = void (*)(Simulacao&);

struct Escalonadores {
  Escalonador FCFS;
  Escalonador SJF;
  Escalonador SJFPreemptivo;
  Escalonador RoundRobin;
  Escalonador Prioridades;
};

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
// times 0 .. 999.
std::string VerificaEntrada(const Simulacao& s, Criterio criterio);

// The run's reset of one process: TResp and TEsp "", TRet, TC and MarcaTC 0,
// Situacao the arrival time as TextoComSinal, TRestante = TCPU.
void ReiniciaProcesso(Processo& p);

// The run:
//  1. A CPU time equal to 0: the processes before it are reset
//     (ReiniciaProcesso), nothing else changes, CPUZero.
//  2. Times the criterion cannot simulate: nothing changes, EntradaInvalida.
//  3. Otherwise every process is reset, every slot hidden, Passos 0, Quantum
//     22 for round robin when it is 0 (or below 0), and the criterion's
//     procedure called.
ResultadoExecucao ExecutaSimulacao(Simulacao& s, Criterio criterio, bool naoPreemptivo,
                                   const Escalonadores& procedimentos);
