// What the steps a procedure tells its observer must keep, checked on every
// run of the random tables and of the fuzz corpus beside the checks of
// tests/apoio/propriedades.h.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "core/execucao.h"
#include "core/passo.h"
#include "tests/apoio/propriedades.h"

// The criteria whose procedures tell their steps; the steps' properties are
// checked for these alone, the observer's harmlessness for all five.
inline constexpr std::array<Criterio, 5> CriteriosComPassos{
    Criterio::FCFS, Criterio::SJF, Criterio::SJFPreemptivo, Criterio::RoundRobin,
    Criterio::Prioridades};

inline bool ContaPassos(Criterio c) {
  return std::find(CriteriosComPassos.begin(), CriteriosComPassos.end(), c) !=
         CriteriosComPassos.end();
}

// Faults of the steps told by a run that simulated the table and left
// `depois`:
//  - the instants only grow; each step's `chegam` is exactly the processes
//    whose arrival time is its instant, and every arrival has its step,
//    those before 0 (FCFS) included;
//  - every finish in the results has its step (`termina`), and only those;
//    the last step is the finish of the last process, with nothing to run;
//  - `fila` is exactly the set of arrived, unfinished processes, each with
//    its arrival, its priority and its true remaining time (its CPU time
//    less what the whole schedule ran of it before the instant), and
//    `executa` is its first; none runs only while none waits (FCFS with
//    fractional arrivals aside, which may wait for a later arrival, and
//    before 0, when the processor starts);
//  - the steps rebuild exactly the whole schedule: their stretches of one
//    process (from a step to the next whose `executa` differs) are the
//    stretches of the bars, and every bar starts at a step whose `executa`
//    is its process.
Falhas ConferePassos(const Simulacao& depois, Criterio c, const std::vector<Passo>& passos);

// The run of `antes` with an observer against the run without it that left
// `depois` with `r`: the same outcome and the same state, the whole schedule
// and the loop passes included; nothing told for a table not simulated; for
// a criterion of CriteriosComPassos, the steps' faults above.
Falhas ConfereObservador(const Simulacao& antes, const Simulacao& depois, Criterio c,
                         const ResultadoExecucao& r);
