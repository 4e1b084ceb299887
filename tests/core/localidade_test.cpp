// The conversions and a run in a process whose C library locale uses the
// decimal comma, as the window's toolkit leaves it for a Brazilian user: the
// status texts and the averages keep ".", and LeNumero reads them back.
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>

#include "core/conversoes.h"
#include "tests/apoio/tabela_teste.h"

namespace {

class LocalidadeVirgula : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr) << "the test's locale is missing";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  }
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(LocalidadeVirgula, TextosComPontoOndeOPontoEFixo) {
  EXPECT_EQ(TextoComSinal(2.5), " 2.5");
  EXPECT_EQ(TextoComSinal(13.0 / 6), " 2.16666666666667");
  EXPECT_EQ(TextoNumero(2.5, '.'), "2.5");
  EXPECT_EQ(TextoNumero(2.5, ','), "2,5");
  EXPECT_EQ(TextoNumero(-1.5e20, '.'), "-1.5E+20");
  // The form made from snprintf, whose point is the locale's.
  EXPECT_EQ(Texto15AlgarismosPortavel(2.5), "2.5");
  EXPECT_EQ(Texto15AlgarismosPortavel(-1.5e-20), "-1.5e-20");
  EXPECT_DOUBLE_EQ(LeNumero("2.6"), 2.6);
  EXPECT_DOUBLE_EQ(LeNumero("2,6"), 2);
  EXPECT_DOUBLE_EQ(LeNumero(TextoComSinal(-0.25)), -0.25);
}

TEST_F(LocalidadeVirgula, ChegadasFracionariasNoFCFS) {
  Simulacao s = TabelaCom({{{1, 2.6}, {1, 2.4}, {1, 10}, {1, 10}, {1, 10}, {1, 10}}});
  ASSERT_EQ(MostraGrafico(s, Criterio::FCFS).Resultado, ResultadoExecucao::Tipo::Executou);
  EXPECT_EQ(s.BarraGantt[0].BackColor, CorDoProcesso(2));  // B, below A's 2.6 rounded to 3
  EXPECT_FLOAT_EQ(s.BarraGantt[1].Left, 120 + 240 * 3.4);
}

}  // namespace
