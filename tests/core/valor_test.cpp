/*
 * Fixes the rules of Valor, a cell that holds nothing, a number or a text: which types may become
 * one, what assignment leaves in it, and how the three contents compare. The type rules are
 * checked while compiling, the others at run time. The == of cells is loose, since an empty cell
 * equals both 0 and "", so the tests use Identico where the kind of content matters.
 */
#include "core/valor.h"
#include "tests/apoio/identico.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// A char or a bool is not a cell's content: `Valor v = 'A'` would otherwise
// be the number 65. Numbers and texts become cells only when named.
static_assert(!std::is_constructible_v<Valor, char>);
static_assert(!std::is_constructible_v<Valor, bool>);
static_assert(!std::is_assignable_v<Valor&, char>);
static_assert(!std::is_assignable_v<Valor&, bool>);
static_assert(!std::is_convertible_v<char, Valor>);
static_assert(!std::is_convertible_v<double, Valor>);
static_assert(!std::is_convertible_v<int, Valor>);
static_assert(!std::is_convertible_v<const char*, Valor>);
static_assert(!std::is_convertible_v<std::string, Valor>);
// int16_t stays allowed although it promotes to int just as char and bool do, so a ban on those
// two must not catch it.
static_assert(std::is_constructible_v<Valor, int16_t>);
static_assert(std::is_assignable_v<Valor&, int16_t>);
static_assert(std::is_assignable_v<Valor&, double>);
static_assert(std::is_assignable_v<Valor&, const char*>);
static_assert(std::is_assignable_v<Valor&, std::string>);

struct CasoAtribuicao {
  const char* nome;
  // A function for each case keeps the assigned expression's own type, so int, int16_t, double,
  // literal and std::string each go through their own assignment.
  std::function<void(Valor&)> atribui;
  Valor esperado;  // the cell built from the same content
};

// Assigning a number or a text gives the cell built from it, whatever the
// cell held before (nothing, a number or a text).
TEST(ValorTeste, AtribuirEhOMesmoQueConstruir) {
  const std::vector<CasoAtribuicao> casos = {
      {"int", [](Valor& v) { v = 0; }, Valor(0.0)},
      {"int negativo", [](Valor& v) { v = -3; }, Valor(-3.0)},
      {"int16_t", [](Valor& v) { v = int16_t{-32768}; }, Valor(-32768.0)},
      {"double", [](Valor& v) { v = 2.5; }, Valor(2.5)},
      {"texto vazio", [](Valor& v) { v = ""; }, Valor(std::string())},
      {"texto", [](Valor& v) { v = "-"; }, Valor(std::string("-"))},
      {"std::string", [](Valor& v) { v = std::string("A"); }, Valor("A")},
  };
  for (const CasoAtribuicao& c : casos) {
    // Seven cases over three earlier contents make 21 assignments, each on a fresh copy, so none
    // starts from another's result.
    for (const Valor& antes : {Valor(), Valor(7), Valor("x")}) {
      Valor v = antes;
      c.atribui(v);
      EXPECT_TRUE(Identico(v, c.esperado)) << c.nome << " sobre " << antes.Texto();
    }
  }
}

TEST(ValorTeste, NadaValeZeroContraNumeroETextoVazioContraTexto) {
  Valor nada;
  EXPECT_TRUE(nada == Valor(0));
  EXPECT_TRUE(nada == Valor(""));
  EXPECT_FALSE(nada == Valor(1));
  EXPECT_TRUE(nada < Valor(1.0));
  EXPECT_TRUE(nada > Valor(-1.0));
  EXPECT_DOUBLE_EQ(nada.Numero(), 0);
  EXPECT_EQ(nada.Texto(), "");
}

// With the test above this means == is not transitive: nothing equals 0 and nothing equals "", but
// 0 and "" differ.
TEST(ValorTeste, TextoVazioEZeroNuncaSaoIguais) {
  EXPECT_FALSE(Valor("") == Valor(0));
  EXPECT_FALSE(Valor(0) == Valor(""));
  EXPECT_TRUE(Valor(0) == Valor(0));
  EXPECT_TRUE(Valor("") == Valor(""));
}

TEST(ValorTeste, NumeroContraTextoComparaPelaFormaTextoNumero) {
  EXPECT_TRUE(Valor(2.5) == Valor("2.5"));
  EXPECT_TRUE(Valor(-3) == Valor("-3"));
  // A number's text form has no leading blank, unlike the signed form used for the status texts.
  EXPECT_FALSE(Valor(5) == Valor(" 5"));
  // As texts "10" comes before "9".
  EXPECT_TRUE(Valor(10) < Valor("9"));
  EXPECT_TRUE(Valor("9") > Valor(10));
}

TEST(ValorTeste, TextosComparamCaractereACaractereComCaixa) {
  EXPECT_FALSE(Valor("a") == Valor("A"));
  EXPECT_TRUE(Valor("A") < Valor("B"));
  EXPECT_TRUE(Valor("-") == Valor("-"));
}

// The second and third pairs are equal under ==, which is why Identico exists beside it.
TEST(ValorTeste, IdenticoDistingueOsTresConteudos) {
  EXPECT_TRUE(Identico(Valor(), Valor()));
  EXPECT_FALSE(Identico(Valor(), Valor(0)));
  EXPECT_FALSE(Identico(Valor(), Valor("")));
  EXPECT_FALSE(Identico(Valor(0), Valor("0")));
  EXPECT_TRUE(Identico(Valor(2.5), Valor(2.5)));
}

}  // namespace
