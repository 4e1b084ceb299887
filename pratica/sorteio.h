// Exercises drawn at random: tables a student computes by hand, of a chosen
// difficulty, reproducible from a seed on every machine and build. The
// generator is std::mt19937, whose output the C++ standard fixes, mapped to
// ranges by this file's own code (the standard library's distributions differ
// between implementations).
//
// Each level is a real difference a teacher chooses for:
//   1: CPU times 1 to 6, arrivals 0 to 8; no tie decides anything (distinct
//      CPU times, and priorities for the priority criterion; no two processes
//      whose order only their letters decide); no idle gap (a process arrives
//      at 0 and the processor never stops before the end); quantum 2 to 4.
//   2: CPU times 1 to 10, arrivals 0 to 15; at least one tie that the
//      criterion's tie rule decides (the schedule changes when the letters are
//      given in reverse order); quantum 1 to 4.
//   3: CPU times 1 to 8, arrivals 0 to 30; at least one idle gap between two
//      runs and an arrival at 15 or later; under priorities, two processes of
//      one priority taking turns (one runs, the other, then the first again);
//      under round robin, a newcomer arriving exactly when a slice is cut;
//      quantum 1 to 3.
// Every drawn table's schedule ends by time 54, so the whole chart shows in
// the window. Priorities are drawn only for the priority criterion, the
// quantum only for round robin and priorities.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "core/execucao.h"
#include "core/simulacao.h"

inline constexpr int NivelMinimo = 1;
inline constexpr int NivelMaximo = 3;
// The latest end a drawn schedule may have: the chart shows up to 54.5.
inline constexpr double FimMaximoSorteado = 54;

// A drawn table: what the boxes get, A to F, and the criterion's options.
struct TabelaSorteada {
  Criterio Escolhido = Criterio::FCFS;
  std::array<int, NumeroProcessos> CPU{}, Chegada{};
  std::optional<std::array<int, NumeroProcessos>> Prioridade;  // priorities only
  std::optional<int> Quantum;  // round robin and priorities only

  bool operator==(const TabelaSorteada&) const = default;
};

// A whole number from `minimo` to `maximo`, each equally likely: the
// generator's 32-bit outputs above the last whole multiple of the range are
// drawn again, so no value is favoured.
int Sorteia(std::mt19937& gerador, int minimo, int maximo);

// The table loaded, filled in and run as the window runs it.
Simulacao Executada(const TabelaSorteada& t);

// One table of the level for the criterion, drawn from `gerador` until one
// keeps every promise of the level.
TabelaSorteada SorteiaTabela(std::mt19937& gerador, int nivel, Criterio criterio);

// `quantas` tables from seed `semente`: every one of the criterion when one
// is given, else the five criteria taking turns (FCFS, SJF, SJF preemptivo,
// round robin, priorities, FCFS, ...).
std::vector<TabelaSorteada> SorteiaTabelas(uint32_t semente, int quantas, int nivel,
                                           std::optional<Criterio> criterio);

// Whether the table keeps the promises of `nivel`.
bool CumpreNivel(const TabelaSorteada& t, int nivel);
