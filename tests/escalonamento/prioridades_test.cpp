// The priority scheduler, driven through the run of "MOSTRAR GRAFICO".
//
// Each schedule is one timeline (tests/apoio/linha_do_tempo.h) whose turns
// take the slots 1, 2, ... in order: a process only loses the processor to
// another one, so every maximal run of one letter is one turn, and the
// processor only idles once the queue has run empty, after a process finished.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/execucao.h"
#include "escalonamento/escalonamento.h"
#include "tests/apoio/tabela_teste.h"

namespace {

struct Resultados {
  Coluna TResp, TEsp, TRet, TC;
};

Simulacao Executa(const Entradas& entradas, int16_t quantum) {
  Simulacao s = TabelaCom(entradas, quantum);
  EXPECT_EQ(MostraGrafico(s, Criterio::Prioridades).Resultado,
            ResultadoExecucao::Tipo::Executou);
  return s;
}

// Worked table: (CPU time, arrival, priority).
const Entradas Exemplo = {{{4, 0, 3}, {3, 1, 2}, {2, 2, 2}, {1, 3, 1}, {2, 13, 3}, {2, 13, 3}}};

struct CasoPrioridades {
  std::string Nome;
  Entradas Tabela;
  int16_t Quantum;
  std::string Linha;  // the whole schedule, beyond slot 59 too
  std::optional<Resultados> Esperados;
  std::optional<Marcas> MarcasTC = std::nullopt;
};

void PrintTo(const CasoPrioridades& caso, std::ostream* os) { *os << caso.Nome; }

class Escalas : public testing::TestWithParam<CasoPrioridades> {};

TEST_P(Escalas, TurnosBarrasEResultados) {
  const CasoPrioridades& caso = GetParam();
  Simulacao s = Executa(caso.Tabela, caso.Quantum);

  ConfereLinha(s, caso.Linha, 1);
  if (caso.Esperados) {
    const Resultados& r = *caso.Esperados;
    ConfereResultados(s, r.TResp, r.TEsp, r.TRet, r.TC);
  }
  if (caso.MarcasTC) ConfereMarcas(s, *caso.MarcasTC);
  ConfereTodosConcluidos(s, true);
  EXPECT_EQ(s.Quantum, caso.Quantum);
}

const Entradas SeisIguaisCPU1 = {{{1, 0, 1}, {1, 0, 1}, {1, 0, 1}, {1, 0, 1}, {1, 0, 1}, {1, 0, 1}}};
const Entradas SeisIguaisCPU2 = {{{2, 0, 1}, {2, 0, 1}, {2, 0, 1}, {2, 0, 1}, {2, 0, 1}, {2, 0, 1}}};
const Resultados SeisIguaisCPU2Alternando = {
    {5, 4, 3, 2, 1, 0}, {12, 11, 10, 9, 8, 7}, {7, 6, 5, 4, 3, 2}, {11, 10, 9, 8, 7, 6}};
// 11 units each, one unit per turn: 66 turns.
const Entradas SeisIguaisCPU11 = {
    {{11, 0, 0}, {11, 0, 0}, {11, 0, 0}, {11, 0, 0}, {11, 0, 0}, {11, 0, 0}}};
const Resultados SeisIguaisCPU11Alternando = {{5, 4, 3, 2, 1, 0},
                                              {66, 65, 64, 63, 62, 61},
                                              {16, 15, 14, 13, 12, 11},
                                              {65, 64, 63, 62, 61, 60}};

INSTANTIATE_TEST_SUITE_P(
    Prioridades, Escalas,
    testing::Values(
        // B (better) replaces A at 1; C arrives at 2 and waits for B's slice;
        // D replaces the queue C, B; then C in front of B; A alone runs one
        // bar past its slice; E is admitted first and F goes in front of it.
        CasoPrioridades{"ExemploQuantum2", Exemplo, 2, "ABBDCCBAAA...FFEE",
                        Resultados{{0, 0, 2, 0, 2, 0},
                                   {10, 6, 4, 1, 4, 2},
                                   {4, 3, 4, 1, 4, 2},
                                   {5, 3, 1, 0, 1, 0}},
                        Marcas{1, 2, 3, 3, 7, 7}},
        // No slice: turns change only when a better or an equal process
        // arrives; no default slice is put in.
        CasoPrioridades{"ExemploSemQuantum", Exemplo, 0, "ABCDCBBAAA...FEFE",
                        Resultados{{0, 0, 0, 0, 1, 0},
                                   {10, 6, 3, 1, 4, 3},
                                   {4, 3, 2, 1, 3, 2},
                                   {6, 4, 2, 0, 3, 2}}},
        // Admitted in one scan, equals run in the reverse of scan order.
        CasoPrioridades{"SeisIguaisCPU1", SeisIguaisCPU1, 0, "FEDCBA",
                        Resultados{{5, 4, 3, 2, 1, 0},
                                   {6, 5, 4, 3, 2, 1},
                                   {6, 5, 4, 3, 2, 1},
                                   {5, 4, 3, 2, 1, 0}}},
        CasoPrioridades{"SeisIguaisCPU2Quantum2", SeisIguaisCPU2, 2, "FFEEDDCCBBAA",
                        Resultados{{10, 8, 6, 4, 2, 0},
                                   {12, 10, 8, 6, 4, 2},
                                   {12, 10, 8, 6, 4, 2},
                                   {5, 4, 3, 2, 1, 0}}},
        CasoPrioridades{"SeisIguaisCPU2Quantum1", SeisIguaisCPU2, 1, "FEDCBAFEDCBA",
                        SeisIguaisCPU2Alternando},
        CasoPrioridades{"SeisIguaisCPU2Quantum0", SeisIguaisCPU2, 0, "FEDCBAFEDCBA",
                        SeisIguaisCPU2Alternando},
        CasoPrioridades{"SeisIguaisCPU2QuantumNegativo", SeisIguaisCPU2, -1, "FEDCBAFEDCBA",
                        SeisIguaisCPU2Alternando},
        // The queue fills up to six, each newcomer just ahead of the process
        // whose slice has just ended.
        CasoPrioridades{"SeisIguaisChegandoUmAUm",
                        {{{3, 0, 0}, {3, 1, 0}, {3, 2, 0}, {3, 3, 0}, {3, 4, 0}, {3, 5, 0}}},
                        0,
                        "ABACBDAECFBDECFDEF",
                        std::nullopt},
        CasoPrioridades{"PrioridadeNegativaVenceZero",
                        {{{2, 0, 0}, {2, 0, -1}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}}},
                        0,
                        "BBFEDCAA",
                        Resultados{{6, 0, 5, 4, 3, 2},
                                   {8, 2, 6, 5, 4, 3},
                                   {8, 2, 6, 5, 4, 3},
                                   {5, 0, 4, 3, 2, 1}}},
        // B arrives at 2, in the middle of A's slice of 4: A's bar ends at 2,
        // and A comes back in a new turn once B has finished.
        CasoPrioridades{"MelhorInterrompeAFatia",
                        {{{5, 0, 2}, {2, 2, 1}, {1, 0, 3}, {1, 0, 3}, {1, 0, 3}, {1, 0, 3}}},
                        4,
                        "AABBAAAFEDC",
                        Resultados{{0, 0, 10, 9, 8, 7},
                                   {7, 2, 11, 10, 9, 8},
                                   {5, 2, 11, 10, 9, 8},
                                   {2, 0, 6, 5, 4, 3}}},
        // B, of A's priority, arrives at 1 and waits for A's slice of 3.
        CasoPrioridades{"IgualEsperaAFatia",
                        {{{4, 0, 1}, {2, 1, 1}, {1, 0, 2}, {1, 0, 2}, {1, 0, 2}, {1, 0, 2}}},
                        3,
                        "AAABBAFEDC",
                        Resultados{{0, 2, 9, 8, 7, 6},
                                   {6, 4, 10, 9, 8, 7},
                                   {4, 4, 10, 9, 8, 7},
                                   {2, 0, 6, 5, 4, 3}}},
        // The same with slices of one unit: B joins at once.
        CasoPrioridades{"IgualEntraComFatiaDeUm",
                        {{{4, 0, 1}, {2, 1, 1}, {1, 0, 2}, {1, 0, 2}, {1, 0, 2}, {1, 0, 2}}},
                        1,
                        "ABABAAFEDC",
                        std::nullopt},
        // Idle at the start and between arrivals: no bar, no slot, no count.
        CasoPrioridades{"Ociosidade",
                        {{{2, 3, 0}, {1, 3, 0}, {1, 8, 0}, {1, 8, 1}, {2, 20, 0}, {1, 20, 0}}},
                        2,
                        "...BAA..CD..........FEE",
                        Resultados{{1, 0, 0, 1, 1, 0},
                                   {3, 1, 1, 2, 3, 1},
                                   {3, 1, 1, 2, 3, 1},
                                   {1, 0, 0, 1, 1, 0}}},
        // 66 turns: all results in full, the turns from 60 on have no slot.
        CasoPrioridades{"MaisDe59TurnosQuantum0", SeisIguaisCPU11, 0, Repete("FEDCBA", 11),
                        SeisIguaisCPU11Alternando},
        CasoPrioridades{"MaisDe59TurnosQuantum1", SeisIguaisCPU11, 1, Repete("FEDCBA", 11),
                        SeisIguaisCPU11Alternando}),
    [](const testing::TestParamInfo<CasoPrioridades>& info) { return info.param.Nome; });

TEST(Prioridades, MaisDe59TurnosMostraSlots1a59) {
  Simulacao s = Executa(SeisIguaisCPU11, 0);
  EXPECT_FALSE(s.BarraGantt[0].Visible);
  for (int n = 1; n < NumeroSlots; ++n) {
    SCOPED_TRACE("slot " + std::to_string(n));
    EXPECT_TRUE(s.BarraGantt[n].Visible);
    EXPECT_FLOAT_EQ(s.BarraGantt[n].Left, 120 + 240 * (n - 1));
    EXPECT_FLOAT_EQ(s.BarraGantt[n].Width, 240);
  }
}

TEST(Prioridades, UsaOQuantumDeixadoPeloRoundRobin) {
  const Entradas tabela = {{{3, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 0, 0}}};
  Simulacao s = TabelaCom(tabela, 0);
  MostraGrafico(s, Criterio::RoundRobin);
  ASSERT_EQ(s.Quantum, 22);

  ASSERT_EQ(MostraGrafico(s, Criterio::Prioridades).Resultado,
            ResultadoExecucao::Tipo::Executou);
  EXPECT_EQ(s.Quantum, 22);
  // Slices of 22: each process runs to its end in one turn.
  ConfereLinha(s, "FFFEEEDDDCCCBBBAAA", 1);
  ConfereResultados(s, {15, 12, 9, 6, 3, 0}, {18, 15, 12, 9, 6, 3}, {18, 15, 12, 9, 6, 3},
                    {5, 4, 3, 2, 1, 0});
}

}  // namespace
