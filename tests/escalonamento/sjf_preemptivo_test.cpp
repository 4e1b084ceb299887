// Shortest job first with preemption (shortest remaining time), driven through
// "MOSTRAR GRAFICO" with "Preemptivo" chosen.
// Slot 0 is never used by this criterion.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "escalonamento/escalonamento.h"
#include "tests/apoio/caso_sjf.h"
#include "tests/apoio/tabela_teste.h"

namespace {

class SJFPreemptivo : public testing::TestWithParam<CasoSJF> {};

TEST_P(SJFPreemptivo, BarrasEResultados) { ConfereCasoSJF(GetParam(), false); }

INSTANTIATE_TEST_SUITE_P(
    Escalonamentos, SJFPreemptivo,
    testing::Values(
        // B cuts A at 1, C (CPU 1) cuts B at 2 and ends in its own unit; idle 15..20.
        CasoSJF{"chegadas_escalonadas",
                ChegadasEscalonadas,
                LinhaChegadasEscalonadasSRTF,
                {6, 1, 0, 2, 7, 0},
                {11, 4, 1, 4, 11, 2},
                {4, 3, 0, 2, 2, 1}},
        // No preemption once everyone is present. E's count, -1, is raised to 0;
        // F is marked in the second unit while E, which ran in the first, is
        // still the candidate, so it gets 1.
        CasoSJF{"todos_chegam_em_zero",
                {{{6, 0}, {8, 0}, {7, 0}, {3, 0}, {2, 0}, {4, 0}}},
                "EEDDDFFFFAAAAAACCCCCCCBBBBBBBB",
                {9, 22, 15, 2, 0, 5},
                {15, 30, 22, 5, 2, 9},
                {3, 5, 4, 1, 0, 1}},
        // A arrives at 2 with as much left as B and takes over by its lower index;
        // B resumes at 4. E (CPU 1) takes over from C at its arrival and ends in
        // that unit with TC 0. Idle 6..10 and 16..20.
        CasoSJF{"indice_menor_toma_o_processador_no_empate",
                {{{2, 2}, {4, 0}, {3, 10}, {2, 10}, {1, 12}, {2, 20}}},
                "BBAABB....DDECCC....FF",
                {0, 2, 3, 0, 0, 0},
                {2, 6, 6, 2, 1, 2},
                {1, 1, 3, 1, 0, 1}},
        // B arrives with as much left as A and a higher index: A keeps running.
        // B is marked while A, the last to run, is the candidate.
        CasoSJF{"indice_maior_nao_toma_o_processador_no_empate",
                {{{3, 0}, {2, 1}, {1, 10}, {1, 10}, {1, 10}, {1, 10}}},
                "AAABB.....CDEF",
                {0, 2, 0, 1, 2, 3},
                {3, 4, 1, 2, 3, 4},
                {0, 0, 0, 1, 2, 3}},
        // The clock starts at the first arrival, 3; the first bar, in slot 1,
        // starts there. Idle 8..20 and 22..25.
        CasoSJF{"ocioso_antes_da_primeira_chegada",
                {{{2, 3}, {1, 3}, {2, 4}, {1, 20}, {1, 20}, {3, 25}}},
                "...BAACC............DE...FFF",
                {1, 0, 2, 0, 1, 0},
                {3, 1, 4, 1, 2, 3},
                {1, 0, 2, 0, 1, 1}}),
    [](const auto& info) { return std::string(info.param.Nome); });

}  // namespace
