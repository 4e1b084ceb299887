// The textbook's result definitions, from the whole schedule of a run:
// response = first start − arrival, turnaround = end − arrival,
// wait = turnaround − CPU time. The run's own figures (TResp, TEsp, TRet)
// follow each criterion's rules instead; the two are never mixed.
#pragma once

#include <array>
#include <optional>

#include "core/resultados.h"
#include "core/simulacao.h"

struct FigurasPadrao {
  bool Executou = false;  // the schedule holds a bar of the process
  double TResp = 0, TEsp = 0, TRet = 0;
};

// Entry k for process k (1 .. 6), from Cronograma and the table's times.
std::array<FigurasPadrao, NumeroProcessos + 1> ResultadosPadrao(const Simulacao& s);

// Their averages over the six processes; none when a process has no bar in
// the schedule (no run finished since the slots were hidden).
std::optional<MediasTempos> MediasPadrao(const Simulacao& s);
