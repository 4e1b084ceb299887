// The textbook's results of a run ("padrão"), read off its whole schedule,
// beside the results each criterion writes by its own rules ("do simulador").
// The two sets are never mixed: the lists and "Medias" show the simulator's;
// comparisons across criteria measure every run with these.
#pragma once

#include <array>
#include <optional>

#include "core/resultados.h"
#include "core/simulacao.h"

// Where a bar of the schedule lies on the time axis, in time units; Fim is
// exclusive.
struct TemposBarra {
  double Inicio = 0;
  double Fim = 0;
};

// The times of one schedule entry, from its Left and Width in twips.
TemposBarra TemposDaBarra(const BarraCronograma& barra);

// One process's results by the textbook's definitions, in time units.
struct ResultadoPadrao {
  double TResp = 0;  // first start - arrival
  double TEsp = 0;   // TRet - CPU time
  double TRet = 0;   // end of the last bar - arrival
};

// The results of A to F (index k - 1 for process k) from the schedule of the
// last run (Cronograma) and the table's CPU and arrival times; none when a
// process has no bar in it (no run finished since the slots were hidden).
std::optional<std::array<ResultadoPadrao, NumeroProcessos>> ResultadosPadrao(const Simulacao& s);

// Their averages over the six processes; none as for ResultadosPadrao.
std::optional<MediasTempos> MediasPadrao(const Simulacao& s);
