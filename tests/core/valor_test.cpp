#include "core/valor.h"

#include <gtest/gtest.h>

namespace {

TEST(ValorTeste, NadaValeZeroContraNumeroETextoVazioContraTexto) {
  Valor nada;
  EXPECT_TRUE(nada == 0);
  EXPECT_TRUE(nada == "");
  EXPECT_FALSE(nada == 1);
  EXPECT_TRUE(nada < 1.0);
  EXPECT_TRUE(nada > -1.0);
  EXPECT_DOUBLE_EQ(nada.Numero(), 0);
  EXPECT_EQ(nada.Texto(), "");
}

TEST(ValorTeste, TextoVazioEZeroNuncaSaoIguais) {
  EXPECT_FALSE(Valor("") == 0);
  EXPECT_FALSE(Valor(0) == "");
  EXPECT_TRUE(Valor(0) == 0);
  EXPECT_TRUE(Valor("") == "");
}

TEST(ValorTeste, NumeroContraTextoComparaPelaFormaTextoNumero) {
  EXPECT_TRUE(Valor(2.5) == "2.5");
  EXPECT_TRUE(Valor(-3) == "-3");
  EXPECT_FALSE(Valor(5) == " 5");
  // As texts "10" comes before "9".
  EXPECT_TRUE(Valor(10) < Valor("9"));
  EXPECT_TRUE(Valor("9") > Valor(10));
}

TEST(ValorTeste, TextosComparamCaractereACaractereComCaixa) {
  EXPECT_FALSE(Valor("a") == "A");
  EXPECT_TRUE(Valor("A") < Valor("B"));
  EXPECT_TRUE(Valor("-") == "-");
}

TEST(ValorTeste, IdenticoDistingueOsTresConteudos) {
  EXPECT_TRUE(Identico(Valor(), Valor()));
  EXPECT_FALSE(Identico(Valor(), Valor(0)));
  EXPECT_FALSE(Identico(Valor(), Valor("")));
  EXPECT_FALSE(Identico(Valor(0), Valor("0")));
  EXPECT_TRUE(Identico(Valor(2.5), Valor(2.5)));
}

}  // namespace
