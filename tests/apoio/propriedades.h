// What every action on the table must keep, whatever was typed into the combo
// boxes: checked by the random-table tests and by the fuzz targets alike. A
// check gives the faults it found as readable lines; none means the action
// behaved as the rules say.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/execucao.h"
#include "core/simulacao.h"

using Falhas = std::vector<std::string>;

// A number in a fault's message, with all 17 significant digits.
std::string Num(double x);

// Records a failed check. The message is a callable, built only when the check
// fails: most checks pass, and their messages would cost more than the checks.
class Relato {
 public:
  explicit Relato(Falhas& f) : falhas_(f) {}
  template <class Mensagem>
  void operator()(bool ok, Mensagem&& o_que) {
    if (!ok) falhas_.emplace_back(std::forward<Mensagem>(o_que)());
  }

 private:
  Falhas& falhas_;
};

inline constexpr std::array<Criterio, NumeroCriterios> CincoCriterios{
    Criterio::FCFS, Criterio::SJF, Criterio::SJFPreemptivo, Criterio::RoundRobin,
    Criterio::Prioridades};

// "fcfs", "sjf", "sjf_preemptivo", "round_robin", "prioridades".
std::string NomeDoCriterio(Criterio c);

// A bound on the loop passes of any procedure for a table the run accepts:
// 8 x (sum of the CPU times + 6) + 7 x (latest arrival + sum of the CPU
// times + 2). Every procedure walks the clock at most from 0 to its end: it
// makes at most one pass per unit of CPU time (or per process), meeting each
// process at most once in it, and scans the instants up to the end at most
// once per process. A scan that went back over every instant at every unit
// would pass it by far on long tables.
uint64_t LimiteVoltas(const Simulacao& s);

// When process k finished, read from its results: arrival + TRet, or arrival +
// TEsp for the priority criterion, whose TRet is TCPU + TResp.
double Conclusao(const Simulacao& depois, Criterio criterio, int k);

// Faults of one run that went from `antes` to `depois` with outcome `r`:
//  - a zero CPU time, and only that, stops the run with its message and
//    resets only the processes before it;
//  - a rejected table changes nothing, the whole schedule included, and gets
//    one message, about one process (the exact texts are the rows of
//    tests/apoio/entradas_recusadas.h);
//  - a simulated table gets no message;
//  - a simulated table: a bounded number of loop passes, every process
//    finished with finite numeric results of its criterion's form, the input
//    fields and the quantum as the run leaves them, the slots of the
//    criterion's range and no other shown, hidden slots keeping their
//    properties, the whole schedule's first 60 entries equal to the visible
//    slots and the rest without gaps, and the whole schedule a
//    single-processor schedule (no overlap, nothing before its arrival, each
//    process's bars its CPU time, no idle time while a process waits).
Falhas ConfereExecucao(const Simulacao& antes, const Simulacao& depois, Criterio c,
                       const ResultadoExecucao& r);

// Faults across the five criteria run on one table that all of them accepted
// (`depois` in the order of CincoCriterios): every criterion keeps the
// processor busy while a process waits, so all end at the same time; and
// shortest remaining time first gives the smallest sum of completion minus
// arrival.
Falhas ConfereCincoCriterios(const Simulacao& antes, const std::array<Simulacao, 5>& depois);
