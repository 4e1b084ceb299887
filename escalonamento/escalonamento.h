// The five scheduling procedures. Each works in place on the state after the
// run's reset (every TCPU non-zero, every Situacao the arrival time as text,
// TResp and TEsp "", TRestante = TCPU, MarcaTC 0, every slot hidden), writes
// the four results of every process and shows the chart's bars. None keeps
// anything between calls. A non-null observer is told every step of the
// schedule as the procedure decides it (core/passo.h); without one the
// procedure builds nothing for it and does exactly the same.
#pragma once

#include "core/execucao.h"
#include "core/passo.h"
#include "core/simulacao.h"

void EscalonaFCFS(Simulacao& s, ObservadorPassos* observador = nullptr);
void EscalonaSJF(Simulacao& s, ObservadorPassos* observador = nullptr);
void EscalonaSJFPreemptivo(Simulacao& s, ObservadorPassos* observador = nullptr);
void EscalonaRoundRobin(Simulacao& s, ObservadorPassos* observador = nullptr);
void EscalonaPrioridades(Simulacao& s, ObservadorPassos* observador = nullptr);

// The five procedures indexed by their criterion, for the run.
const Escalonadores& ProcedimentosEscalonamento();

// "MOSTRAR GRAFICO": the run with the five procedures above.
ResultadoExecucao MostraGrafico(Simulacao& s, Criterio criterio,
                                ObservadorPassos* observador = nullptr);
