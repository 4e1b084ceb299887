// The dispatch shared by the criteria without preemption.
#pragma once

#include "core/simulacao.h"

// Process k runs from `Relogio` to its end: TEsp and TResp = start − arrival,
// TRet = end − arrival, and slot `barra` shows it with its width rounded to
// 16 bits. Gives the clock at its end. TC is the caller's, and so are the
// choice of k, its Situacao and any idle time before the start. The clock is a
// double for FCFS's fractional times; SJF's whole clock passes through exactly.
double ExecutaAteOFim(Simulacao& s, int k, double Relogio, int barra);
