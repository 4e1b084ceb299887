// The dispatch shared by the criteria without preemption.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/simulacao.h"
#include "escalonamento/relato_passos.h"

// Process k runs from `Relogio` to its end: TEsp and TResp = start − arrival,
// TRet = end − arrival, and slot `barra` shows it with its width rounded to
// 16 bits. Gives the clock at its end. TC is the caller's, and so are the
// choice of k, its Situacao and any idle time before the start. The clock is a
// double for FCFS's fractional times; SJF's whole clock passes through exactly.
double ExecutaAteOFim(Simulacao& s, int k, double Relogio, int barra);

// The processes waiting at an instant, without the one that runs, in the
// order the criterion takes them next; each has all of its CPU time left.
using EsperaNoInstante = std::function<std::vector<int>(double instante)>;

// The steps of the run of k that ExecutaAteOFim made from `inicio` to `fim`,
// told from the results it wrote: at `inicio` k runs, for the reason
// `escolha`, and its start fixes its response and wait times; each arrival
// during the run waits, as nothing preempts k; at `fim` k finishes, which
// fixes its turnaround. `extra` follows the start's sentence (what else the
// dispatch fixed).
void RelataAteOFim(RelatoPassos& relato, const Simulacao& s, int k, double inicio, double fim,
                   const std::string& escolha, const std::string& extra,
                   const EsperaNoInstante& espera);
