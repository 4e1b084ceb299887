// The five scheduling procedures. Each works in place on the state after the
// run's reset (every TCPU non-zero, every Situacao the arrival time as text,
// TResp and TEsp "", TRestante = TCPU, MarcaTC 0, every slot hidden), writes
// the four results of every process and shows the chart's bars. None keeps
// anything between calls.
#pragma once

#include "core/execucao.h"
#include "core/simulacao.h"

void EscalonaFCFS(Simulacao& s);
void EscalonaSJF(Simulacao& s);
void EscalonaSJFPreemptivo(Simulacao& s);
void EscalonaRoundRobin(Simulacao& s);
void EscalonaPrioridades(Simulacao& s);

// The five procedures, for the run.
const Escalonadores& ProcedimentosEscalonamento();

// "MOSTRAR GRAFICO": the run with the five procedures above.
ResultadoExecucao MostraGrafico(Simulacao& s, Criterio criterio, bool naoPreemptivo);
