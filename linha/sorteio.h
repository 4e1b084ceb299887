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

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/execucao.h"
#include "linha/pedido.h"

inline constexpr int NivelMinimo = 1;
inline constexpr int NivelMaximo = 3;
// The latest end a drawn schedule may have: the chart shows up to 54.5.
inline constexpr double FimMaximoSorteado = 54;

// A whole number from `minimo` to `maximo`, each equally likely: the
// generator's 32-bit outputs above the last whole multiple of the range are
// drawn again, so no value is favoured.
int Sorteia(std::mt19937& gerador, int minimo, int maximo);

// One table of the level for the criterion (its command-line name, "rr", ...),
// drawn from `gerador` until one keeps every promise of the level. The Pedido
// holds the texts a --tabela line holds.
Pedido SorteiaTabela(std::mt19937& gerador, int nivel, Criterio criterio);

// `quantas` tables from seed `semente`: every one of the criterion when one
// is given, else the five criteria taking turns (fcfs, sjf, srtf, rr,
// prioridades, fcfs, ...). Each as a --tabela line: criterio;cpu;chegada;
// prioridades;quantum.
std::vector<std::string> SorteiaTabelas(uint32_t semente, int quantas, int nivel,
                                        std::optional<Criterio> criterio);

// The heading line of such a file.
inline constexpr const char* CabecalhoTabela = "criterio;cpu;chegada;prioridades;quantum";

// A Pedido as a --tabela line.
std::string LinhaDoPedido(const Pedido& p);

// Whether the answered table keeps the promises of `nivel` (the criterion is
// the answer's own). What the tests check every drawn table against.
bool CumpreNivel(const Pedido& pedido, int nivel);
