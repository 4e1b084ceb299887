#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/apoio/identico.h"
#include "tests/apoio/tabela_teste.h"

namespace {

const Entradas ExemploQuantum2{{{3, 0}, {2, 1}, {1, 2}, {4, 3}, {2, 12}, {1, 12}}};

struct CasoRoundRobin {
  const char* Nome;
  Entradas Processos;
  int16_t Quantum;     // 0: the run supplies 22
  std::string Fatias;  // the timeline, its slices in the slots from 0
  Coluna TResp, TEsp, TRet, TC;
  Marcas MarcaTC;
};

void PrintTo(const CasoRoundRobin& c, std::ostream* os) { *os << c.Nome; }

class EscalonaRoundRobinCasos : public testing::TestWithParam<CasoRoundRobin> {};

TEST_P(EscalonaRoundRobinCasos, FatiasMarcasEResultados) {
  const CasoRoundRobin& c = GetParam();
  Simulacao s = TabelaCom(c.Processos, c.Quantum);
  ASSERT_EQ(MostraGrafico(s, Criterio::RoundRobin).Resultado,
            ResultadoExecucao::Tipo::Executou);

  ConfereLinha(s, c.Fatias, 0);
  ConfereMarcas(s, c.MarcaTC);
  ConfereResultados(s, c.TResp, c.TEsp, c.TRet, c.TC);
  ConfereTodosConcluidos(s, true);
  EXPECT_EQ(s.Quantum, c.Quantum == 0 ? 22 : c.Quantum);
}

const CasoRoundRobin Casos[] = {
    // A is cut at 2 behind B and C; D is cut while alone and runs on in a new
    // slot; the processor idles from 10 to 12.
    {"exemplo_quantum_2",
     ExemploQuantum2,
     2,
     "AABBCADD|DD..EEF",
     {0, 1, 2, 3, 0, 2},
     {3, 1, 2, 3, 0, 2},
     {6, 3, 3, 7, 2, 3},
     {3, 1, 1, 4, 0, 1},
     {0, 0, 1, 1, 5, 5}},
    {"seis_iguais_chegando_juntos_quantum_22",
     {{{3, 0}, {3, 0}, {3, 0}, {3, 0}, {3, 0}, {3, 0}}},
     22,
     "AAABBBCCCDDDEEEFFF",
     {0, 3, 6, 9, 12, 15},
     {0, 3, 6, 9, 12, 15},
     {3, 6, 9, 12, 15, 18},
     {0, 1, 2, 3, 4, 5},
     {0, 0, 0, 0, 0, 0}},
    // No slice is cut: arrival order, A to F among equal arrivals.
    {"sem_quantum_22_atende_por_ordem_de_chegada",
     {{{5, 4}, {3, 0}, {8, 2}, {2, 2}, {4, 30}, {1, 0}}},
     0,
     "BBBFCCCCCCCCDDAAAAA...........EEEE",
     {10, 0, 2, 10, 0, 3},
     {10, 0, 2, 10, 0, 3},
     {15, 3, 10, 12, 4, 4},
     {2, 0, 2, 3, 0, 1},
     {2, 0, 0, 0, 5, 0}},
    {"sem_quantum_a_fatia_de_22_e_cortada",
     {{{30, 0}, {2, 5}, {1, 50}, {1, 50}, {1, 50}, {1, 50}}},
     0,
     std::string(22, 'A') + "BB" + std::string(8, 'A') + std::string(18, '.') + "CDEF",
     {0, 17, 0, 1, 2, 3},
     {2, 17, 0, 1, 2, 3},
     {32, 19, 1, 2, 3, 4},
     {2, 1, 0, 1, 2, 3},
     {0, 0, 3, 3, 3, 3}},
    // A, one unit over the quantum, is cut; B, equal to it, finishes at once.
    {"restante_igual_ao_quantum_termina_um_a_mais_e_cortado",
     {{{4, 0}, {3, 0}, {1, 20}, {1, 20}, {1, 20}, {1, 20}}},
     3,
     "AAABBBA.............CDEF",
     {0, 3, 0, 1, 2, 3},
     {3, 3, 0, 1, 2, 3},
     {7, 6, 1, 2, 3, 4},
     {2, 1, 0, 1, 2, 3},
     {0, 0, 3, 3, 3, 3}},
    // A runs three slices in a row: three slots, one switch (the marks of B..F).
    {"cortado_sozinho_volta_sem_troca",
     {{{5, 0}, {1, 10}, {1, 10}, {1, 10}, {1, 10}, {1, 10}}},
     2,
     "AA|AA|A.....BCDEF",
     {0, 0, 1, 2, 3, 4},
     {0, 0, 1, 2, 3, 4},
     {5, 1, 2, 3, 4, 5},
     {1, 0, 1, 2, 3, 4},
     {0, 1, 1, 1, 1, 1}},
    // B arrives during A's cut slice and C as it ends: both go ahead of A. D
    // arrives during B's finishing slice and goes behind A.
    {"chegadas_durante_e_no_fim_da_fatia_cortada",
     {{{5, 0}, {2, 1}, {2, 3}, {1, 4}, {1, 50}, {1, 50}}},
     3,
     "AAABBCCAAD" + std::string(40, '.') + "EF",
     {0, 2, 2, 5, 0, 1},
     {4, 2, 2, 5, 0, 1},
     {9, 4, 4, 6, 1, 2},
     {3, 1, 1, 3, 0, 1},
     {0, 0, 1, 1, 5, 5}},
    // A arrives during B's second slice in a row, B cut and alone in the queue:
    // A takes the head cell and B moves behind it.
    {"chegada_com_cortado_sozinho_na_fila",
     {{{2, 3}, {5, 0}, {1, 20}, {1, 20}, {1, 20}, {1, 20}}},
     2,
     "BB|BBAAB.............CDEF",
     {1, 0, 0, 1, 2, 3},
     {1, 2, 0, 1, 2, 3},
     {3, 7, 1, 2, 3, 4},
     {1, 2, 0, 1, 2, 3},
     {0, 0, 3, 3, 3, 3}},
    {"ocioso_antes_da_primeira_chegada_e_entre_chegadas",
     {{{2, 3}, {1, 3}, {1, 10}, {1, 10}, {1, 10}, {1, 10}}},
     4,
     "...AAB....CDEF",
     {0, 2, 0, 1, 2, 3},
     {0, 2, 0, 1, 2, 3},
     {2, 3, 1, 2, 3, 4},
     {0, 1, 0, 1, 2, 3},
     {0, 0, 2, 2, 2, 2}},
    // A is cut with all six queued: the queue overflows into its last cell,
    // whose left-over copy of A must never run.
    {"seis_na_fila_de_uma_vez_com_corte",
     {{{3, 0}, {1, 0}, {4, 0}, {2, 0}, {5, 0}, {1, 0}}},
     2,
     "AABCCDDEEFACCEE|E",
     {0, 2, 3, 5, 7, 9},
     {8, 2, 9, 5, 11, 9},
     {11, 3, 13, 7, 16, 10},
     {6, 1, 7, 3, 9, 5},
     {0, 0, 0, 0, 0, 0}},
    // Every process cut at least twice with all six queued.
    {"seis_na_fila_quantum_1",
     {{{2, 0}, {3, 0}, {1, 0}, {2, 0}, {1, 0}, {3, 0}}},
     1,
     "ABCDEFABDFBF",
     {0, 1, 2, 3, 4, 5},
     {5, 8, 2, 7, 4, 9},
     {7, 11, 3, 9, 5, 12},
     {6, 10, 2, 8, 4, 11},
     {0, 0, 0, 0, 0, 0}},
    // Quantum 1 and CPU times adding up to more than 60: A to F take turns of
    // one unit each, the schedule runs to its end, and only slots 0 to 59
    // exist to show.
    {"mais_de_sessenta_fatias_66",
     {{{11, 0}, {11, 0}, {11, 0}, {11, 0}, {11, 0}, {11, 0}}},
     1,
     Repete("ABCDEF", 11),
     {0, 1, 2, 3, 4, 5},
     {50, 51, 52, 53, 54, 55},
     {61, 62, 63, 64, 65, 66},
     {60, 61, 62, 63, 64, 65},
     {0, 0, 0, 0, 0, 0}},
    {"mais_de_sessenta_fatias_816_a_partir_de_999",
     {{{136, 999}, {136, 999}, {136, 999}, {136, 999}, {136, 999}, {136, 999}}},
     1,
     std::string(999, '.') + Repete("ABCDEF", 136),
     {0, 1, 2, 3, 4, 5},
     {675, 676, 677, 678, 679, 680},
     {811, 812, 813, 814, 815, 816},
     {810, 811, 812, 813, 814, 815},
     {0, 0, 0, 0, 0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Fatias, EscalonaRoundRobinCasos, testing::ValuesIn(Casos),
                         [](const testing::TestParamInfo<CasoRoundRobin>& info) {
                           return std::string(info.param.Nome);
                         });

TEST(EscalonaRoundRobin, SemQuantumAExecucaoUsa22EOGuarda) {
  const Entradas entradas{{{30, 0}, {2, 5}, {1, 50}, {1, 50}, {1, 50}, {1, 50}}};
  Simulacao sem = TabelaCom(entradas, 0);
  Simulacao com22 = TabelaCom(entradas, 22);
  MostraGrafico(sem, Criterio::RoundRobin);
  MostraGrafico(com22, Criterio::RoundRobin);
  EXPECT_EQ(sem.Quantum, 22);
  EXPECT_TRUE(Identico(sem, com22));

  // The 22 stays: the next run starts from it and gives the same chart and results.
  const Simulacao antes = sem;
  MostraGrafico(sem, Criterio::RoundRobin);
  EXPECT_EQ(sem.Quantum, 22);
  EXPECT_TRUE(Identico(sem, antes));
}

// Called directly with a quantum below 1, the procedure returns at once and
// leaves the reset table and the hidden slots as they are.
TEST(EscalonaRoundRobin, QuantumMenorQue1NaoEscalona) {
  for (int16_t quantum : {int16_t{0}, int16_t{-1}, int16_t{-32768}}) {
    SCOPED_TRACE(quantum);
    Simulacao s = Reiniciada(TabelaCom(ExemploQuantum2, 2), Criterio::RoundRobin);
    s.Quantum = quantum;
    const Simulacao antes = s;
    EscalonaRoundRobin(s);
    EXPECT_TRUE(Identico(s, antes));
  }
}

// The run never hands it such a quantum: one below 0 (which only a program can
// set) is taken as none chosen, and every process finishes as with 22.
TEST(EscalonaRoundRobin, QuantumNegativoNaExecucaoFicaVinteEDois) {
  const Entradas entradas{{{30, 0}, {2, 5}, {1, 50}, {1, 50}, {1, 50}, {1, 50}}};
  Simulacao negativo = TabelaCom(entradas, -3);
  Simulacao com22 = TabelaCom(entradas, 22);
  MostraGrafico(negativo, Criterio::RoundRobin);
  MostraGrafico(com22, Criterio::RoundRobin);
  EXPECT_EQ(negativo.Quantum, 22);
  EXPECT_TRUE(Identico(negativo, com22));
  for (int k = 1; k <= NumeroProcessos; ++k) EXPECT_EQ(negativo.TabelaProcessos[k].Situacao, "-");
}

}  // namespace
