#include <gtest/gtest.h>

#include "escalonamento/tabela_teste.h"

namespace {

Simulacao ExecutaFCFS(const Entradas& entradas) {
  Simulacao s = TabelaCom(entradas);
  EXPECT_EQ(MostraGrafico(s, Criterio::FCFS, false).Resultado, ResultadoExecucao::Tipo::Executou);
  return s;
}

TEST(FCFSTeste, ChegadasEmSequencia) {
  Simulacao s = ExecutaFCFS({{{5, 0}, {3, 1}, {8, 2}, {2, 3}, {4, 4}, {1, 5}}});
  ConfereBarras(s, {{0, 1, 0, 5}, {1, 2, 5, 8}, {2, 3, 8, 16}, {3, 4, 16, 18}, {4, 5, 18, 22},
                    {5, 6, 22, 23}});
  EXPECT_EQ(LinhaDoTempo(s), "AAAAABBBCCCCCCCCDDEEEEF");
  ConfereResultados(s, {0, 4, 6, 13, 14, 17}, {0, 4, 6, 13, 14, 17}, {5, 7, 14, 15, 18, 18},
                    {0, 0, 0, 0, 0, 0});
  for (int k = 1; k <= NumeroProcessos; ++k) {
    EXPECT_EQ(s.TabelaProcessos[k].Situacao, "-");
    EXPECT_EQ(s.TabelaProcessos[k].MarcaTC, 0);
    EXPECT_TRUE(Identico(s.TabelaProcessos[k].TRestante, s.TabelaProcessos[k].TCPU));
  }
}

TEST(FCFSTeste, EmpatePeloIndiceEOciosidadeSemBarra) {
  Simulacao s = ExecutaFCFS({{{2, 3}, {2, 0}, {2, 0}, {2, 20}, {2, 3}, {2, 1}}});
  ConfereBarras(s, {{0, 2, 0, 2}, {1, 3, 2, 4}, {2, 6, 4, 6}, {3, 1, 6, 8}, {4, 5, 8, 10},
                    {5, 4, 20, 22}});
  EXPECT_EQ(LinhaDoTempo(s), "BBCCFFAAEE..........DD");
  ConfereResultados(s, {3, 0, 2, 0, 5, 3}, {3, 0, 2, 0, 5, 3}, {5, 2, 4, 2, 7, 5},
                    {0, 0, 0, 0, 0, 0});
}

TEST(FCFSTeste, PrimeiraChegadaDepoisDeZero) {
  Simulacao s = ExecutaFCFS({{{1, 4}, {1, 4}, {1, 6}, {1, 6}, {1, 9}, {1, 9}}});
  EXPECT_EQ(LinhaDoTempo(s), "....ABCD.EF");
}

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
    ordem += s.BarraGantt[n].BackColor == CorDoProcesso(s, 1) ? 'A' : 'B';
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

TEST(FCFSTeste, ChegadaNegativaComecaEmZero) {
  Simulacao s = ExecutaFCFS({{{3, -2}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}}});
  EXPECT_FLOAT_EQ(s.BarraGantt[0].Left, 120);
  EXPECT_DOUBLE_EQ(s.TabelaProcessos[1].TResp.Numero(), 2);
  EXPECT_DOUBLE_EQ(s.TabelaProcessos[1].TEsp.Numero(), 2);
  EXPECT_DOUBLE_EQ(s.TabelaProcessos[1].TRet.Numero(), 5);
  EXPECT_EQ(LinhaDoTempo(s), "AAABCDEF");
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
