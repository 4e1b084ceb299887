// First come, first served, driven through "MOSTRAR GRAFICO".
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/apoio/tabela_teste.h"

namespace {

Simulacao ExecutaFCFS(const Entradas& entradas) {
  Simulacao s = TabelaCom(entradas);
  EXPECT_EQ(MostraGrafico(s, Criterio::FCFS).Resultado, ResultadoExecucao::Tipo::Executou);
  return s;
}

// A worked schedule: the table, the timeline its bars draw from slot 0, and
// the results. FCFS lists the same value as response and wait time and never
// counts a context switch.
struct CasoFCFS {
  const char* Nome;
  Entradas Tempos;  // {TCPU, TCheg} of A..F
  std::string Linha;
  Coluna Espera;  // TResp and TEsp
  Coluna TRet;
};

void PrintTo(const CasoFCFS& caso, std::ostream* os) { *os << caso.Nome; }

class FCFS : public testing::TestWithParam<CasoFCFS> {};

TEST_P(FCFS, BarrasEResultados) {
  const CasoFCFS& caso = GetParam();
  Simulacao s = ExecutaFCFS(caso.Tempos);
  ConfereLinha(s, caso.Linha, 0);
  ConfereResultados(s, caso.Espera, caso.Espera, caso.TRet, {0, 0, 0, 0, 0, 0});
  for (int k = 1; k <= NumeroProcessos; ++k) EXPECT_EQ(s.TabelaProcessos[k].MarcaTC, 0) << k;
  // The remaining time is not counted down: it stays as the run set it.
  ConfereTodosConcluidos(s, false);
}

INSTANTIATE_TEST_SUITE_P(
    Escalonamentos, FCFS,
    testing::Values(
        CasoFCFS{"chegadas_em_sequencia",
                 {{{5, 0}, {3, 1}, {8, 2}, {2, 3}, {4, 4}, {1, 5}}},
                 "AAAAABBBCCCCCCCCDDEEEEF",
                 {0, 4, 6, 13, 14, 17},
                 {5, 7, 14, 15, 18, 18}},
        // B and C (both at 0) go by index, then F (1), then A and E (both at
        // 3); the processor idles from 10 to D's arrival at 20, with no bar.
        CasoFCFS{"empate_pelo_indice_e_ociosidade_sem_barra",
                 {{{2, 3}, {2, 0}, {2, 0}, {2, 20}, {2, 3}, {2, 1}}},
                 "BBCCFFAAEE..........DD",
                 {3, 0, 2, 0, 5, 3},
                 {5, 2, 4, 2, 7, 5}},
        CasoFCFS{"primeira_chegada_depois_de_zero",
                 {{{1, 4}, {1, 4}, {1, 6}, {1, 6}, {1, 9}, {1, 9}}},
                 "....ABCD.EF",
                 {0, 1, 0, 1, 0, 1},
                 {1, 2, 1, 2, 1, 2}},
        // A, arrived at -2, starts at 0 and has waited 2 units by then.
        CasoFCFS{"chegada_negativa_comeca_em_zero",
                 {{{3, -2}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}}},
                 "AAABCDEF",
                 {2, 3, 4, 5, 6, 7},
                 {5, 4, 5, 6, 7, 8}}),
    [](const auto& info) { return std::string(info.param.Nome); });

struct CasoChegadaFracionaria {
  const char* nome;
  double chegadaA;
  double chegadaB;
  const char* linha;
};

void PrintTo(const CasoChegadaFracionaria& c, std::ostream* os) { *os << c.nome; }

class ChegadaFracionaria : public testing::TestWithParam<CasoChegadaFracionaria> {};

// A later candidate wins only when its exact arrival lies strictly below the
// current candidate's arrival rounded to 16 bits.
TEST_P(ChegadaFracionaria, ComparaComAChegadaArredondada) {
  const auto& c = GetParam();
  Simulacao s = ExecutaFCFS({{{1, c.chegadaA}, {1, c.chegadaB}, {1, 10}, {1, 10}, {1, 10}, {1, 10}}});
  std::string ordem;
  for (int n = 0; n < 2; ++n)
    ordem += s.BarraGantt[n].BackColor == CorDoProcesso(1) ? 'A' : 'B';
  EXPECT_EQ(ordem, c.linha);
}

INSTANTIATE_TEST_SUITE_P(
    Chegadas, ChegadaFracionaria,
    testing::Values(CasoChegadaFracionaria{"a_2_5_arredonda_para_2", 2.5, 2.1, "AB"},
                    CasoChegadaFracionaria{"a_2_6_arredonda_para_3", 2.6, 2.4, "BA"},
                    CasoChegadaFracionaria{"iguais_pelo_indice", 2.5, 2.5, "AB"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(FCFSTeste, TemposFracionariosArredondamALargura) {
  Simulacao s = ExecutaFCFS({{{1.5, 0}, {0.01, 0}, {2, 0.5}, {1, 10}, {1, 10}, {1, 10}}});
  EXPECT_FLOAT_EQ(s.BarraGantt[0].Width, 360);
  EXPECT_FLOAT_EQ(s.BarraGantt[1].Width, 2);  // 2.4 rounded
  EXPECT_FLOAT_EQ(s.BarraGantt[1].Left, 120 + 240 * 1.5);
  EXPECT_FLOAT_EQ(s.BarraGantt[2].Left, 120 + 240 * 1.51);
  EXPECT_DOUBLE_EQ(s.TabelaProcessos[3].TEsp.Numero(), 1.01);
  EXPECT_DOUBLE_EQ(s.TabelaProcessos[3].TRet.Numero(), 3.01);
}

TEST(FCFSTeste, LimitesDaEntradaCabemEm16Bits) {
  Simulacao s = ExecutaFCFS({{{136.5, 32767}, {136.5, -32768}, {1, 0}, {1, 0}, {1, 0}, {1, 0}}});
  EXPECT_FLOAT_EQ(s.BarraGantt[0].Width, 32760);
  EXPECT_FLOAT_EQ(s.BarraGantt[0].Left, 120);  // B, from -32768, runs first from 0
  EXPECT_DOUBLE_EQ(s.TabelaProcessos[2].TEsp.Numero(), 32768);
  EXPECT_FLOAT_EQ(s.BarraGantt[5].Left, 120 + 240 * 32767.0);  // A, after idle time
  EXPECT_DOUBLE_EQ(s.TabelaProcessos[1].TRet.Numero(), 136.5);
}

}  // namespace
