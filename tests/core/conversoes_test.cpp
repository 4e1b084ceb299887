/*
 * Checks the conversions between text and numbers of core/conversoes.h in both directions:
 * reading, writing with 15 digits or two decimals, writing text that reads back exactly, and
 * rounding to 16 bits. Tables of hand-written rows fix the expected answers at the edges. Seeded
 * random loops then compare two functions that must agree, either the portable and the library
 * form of one text, or a number and what LeNumero reads from its text. Tests share no state, and
 * each loop builds its own generator.
 */
#include "core/conversoes.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// One text and the number LeNumero must find at its start. The name becomes part of the test's
// name, so it must be unique in the table and hold only letters, digits and underscores.
struct CasoLeitura {
  const char* nome;
  std::string texto;
  double esperado;
};

// GoogleTest finds this overload by the argument's type and prints the row's name in place of a
// dump of its bytes.
void PrintTo(const CasoLeitura& c, std::ostream* os) { *os << c.nome; }

class LeNumeroTeste : public testing::TestWithParam<CasoLeitura> {};

TEST_P(LeNumeroTeste, LeONumeroDoInicioDoTexto) {
  const CasoLeitura& c = GetParam();
  double lido = LeNumero(c.texto);
  // Equality here allows a few units in the last place, enough for a fraction such as 0.01 built
  // from "1d-2".
  EXPECT_DOUBLE_EQ(lido, c.esperado) << '"' << c.texto << '"';
  // Zero and negative zero compare equal, so the line above can't tell them apart; the sign bit
  // does. The test for 0 lets true negatives such as -3 through. Rows "-0", "-" and "--3" depend
  // on this check.
  EXPECT_FALSE(std::signbit(lido) && lido == 0) << "negative zero";
}

// Blanks, tabs and line breaks are skipped even inside a number: "1 2" gives 12 and "1 e 2" gives
// 100. Reading stops at the first character that can't continue the number, a comma included, so
// "2,5" gives 2. An exponent without digits is dropped, as in "1e+", which gives 1. Values too
// large saturate at DBL_MAX with their sign, and values too small become 0.
INSTANTIATE_TEST_SUITE_P(
    Textos, LeNumeroTeste,
    testing::Values(CasoLeitura{"branco_e_cinco", " 5", 5}, CasoLeitura{"doze_e_letras", "12abc", 12},
                    CasoLeitura{"ponto_decimal", "2.5", 2.5}, CasoLeitura{"virgula_para", "2,5", 2},
                    CasoLeitura{"menos_tres", "-3", -3}, CasoLeitura{"expoente_e", "1e2", 100},
                    CasoLeitura{"so_letras", "abc", 0}, CasoLeitura{"vazio", "", 0},
                    CasoLeitura{"branco_entre_digitos", "1 2", 12},
                    CasoLeitura{"tab_e_quebra_de_linha", "\t-\n3", -3},
                    CasoLeitura{"brancos_no_expoente", "1 e 2", 100},
                    CasoLeitura{"sinal_mais", "+7", 7}, CasoLeitura{"expoente_d", "1D2", 100},
                    CasoLeitura{"expoente_d_negativo", "1d-2", 0.01},
                    CasoLeitura{"expoente_maiusculo_com_sinal", "2.5E+1", 25},
                    CasoLeitura{"segundo_ponto_para", "1.5.3", 1.5},
                    CasoLeitura{"expoente_sem_digitos", "1e", 1},
                    CasoLeitura{"expoente_so_sinal", "1e+", 1},
                    CasoLeitura{"sem_parte_inteira", ".5", 0.5}, CasoLeitura{"ponto_final", "5.", 5},
                    CasoLeitura{"so_sinal", "-", 0}, CasoLeitura{"dois_sinais", "--3", 0},
                    CasoLeitura{"prefixo_hexadecimal", "&H10", 0},
                    CasoLeitura{"prefixo_octal", "&O7", 0},
                    CasoLeitura{"letra_antes", "x5", 0}, CasoLeitura{"expoente_sem_mantissa", "e5", 0},
                    CasoLeitura{"menos_zero", "-0", 0},
                    CasoLeitura{"grande_demais", "1e400", DBL_MAX},
                    CasoLeitura{"grande_demais_negativo", "-1e400", -DBL_MAX},
                    CasoLeitura{"digitos_demais", std::string(400, '9'), DBL_MAX},
                    CasoLeitura{"pequeno_demais", "1e-400", 0},
                    CasoLeitura{"infinito_nao_e_numero", "inf", 0},
                    CasoLeitura{"nan_nao_e_numero", "nan", 0},
                    CasoLeitura{"hexadecimal_c_nao_e_lido", "0x1A", 0},
                    CasoLeitura{"acento_para", "3é", 3}),
    [](const auto& info) { return std::string(info.param.nome); });

// One number and its three texts. The signed form has a blank where a minus would stand and keeps
// the point as separator, so 2.5 gives " 2.5" while the comma form gives "2,5".
struct CasoTexto {
  const char* nome;
  double x;
  std::string comPonto;
  std::string comVirgula;
  std::string comSinal;
};

void PrintTo(const CasoTexto& c, std::ostream* os) { *os << c.nome; }

class TextoTeste : public testing::TestWithParam<CasoTexto> {};

TEST_P(TextoTeste, EscreveONumero) {
  const CasoTexto& c = GetParam();
  EXPECT_EQ(TextoNumero(c.x, '.'), c.comPonto);
  EXPECT_EQ(TextoNumero(c.x, ','), c.comVirgula);
  EXPECT_EQ(TextoComSinal(c.x), c.comSinal);
}

// Negative zero loses its sign in all three texts, and the exponent is a capital E. 13/6 shows the
// limit of 15 significant digits: 2.16666666666667, its last digit rounded up.
INSTANTIATE_TEST_SUITE_P(
    Numeros, TextoTeste,
    testing::Values(CasoTexto{"cinco", 5, "5", "5", " 5"}, CasoTexto{"zero", 0, "0", "0", " 0"},
                    CasoTexto{"menos_zero", -0.0, "0", "0", " 0"},
                    CasoTexto{"menos_tres", -3, "-3", "-3", "-3"},
                    CasoTexto{"dois_e_meio", 2.5, "2.5", "2,5", " 2.5"},
                    CasoTexto{"doze_e_meio", 12.5, "12.5", "12,5", " 12.5"},
                    CasoTexto{"menos_dois_e_meio", -2.5, "-2.5", "-2,5", "-2.5"},
                    CasoTexto{"meio_com_zero_inicial", 0.5, "0.5", "0,5", " 0.5"},
                    CasoTexto{"treze_sextos", 13.0 / 6, "2.16666666666667", "2,16666666666667",
                              " 2.16666666666667"},
                    CasoTexto{"quatro_tercos", 4.0 / 3, "1.33333333333333", "1,33333333333333",
                              " 1.33333333333333"},
                    CasoTexto{"quinze_digitos", 123456789012345, "123456789012345",
                              "123456789012345", " 123456789012345"},
                    CasoTexto{"expoente_grande", 1e20, "1E+20", "1E+20", " 1E+20"},
                    CasoTexto{"expoente_com_fracao", -1.5e20, "-1.5E+20", "-1,5E+20", "-1.5E+20"},
                    CasoTexto{"maior_double", DBL_MAX, "1.79769313486232E+308",
                              "1,79769313486232E+308", " 1.79769313486232E+308"}),
    [](const auto& info) { return std::string(info.param.nome); });

// The portable form of the 15-digit text, which the WebAssembly build uses,
// against the standard library's std::to_chars, which the native build uses.
// Hand-checked rows at each boundary of "%.15g" first, then many values.
struct CasoAlgarismos {
  const char* nome;
  double x;
  std::string texto;
};

void PrintTo(const CasoAlgarismos& c, std::ostream* os) { *os << c.nome; }

class Texto15AlgarismosTeste : public testing::TestWithParam<CasoAlgarismos> {};

// Both forms are held to the hand-written text, not just to each other, so an error they share
// would still fail.
TEST_P(Texto15AlgarismosTeste, AsDuasFormasEscrevemOMesmoTexto) {
  const CasoAlgarismos& c = GetParam();
  EXPECT_EQ(Texto15Algarismos(c.x), c.texto);
  EXPECT_EQ(Texto15AlgarismosPortavel(c.x), c.texto);
}

// Plain notation covers decimal exponents from -4 to 14, judged after rounding: 999999999999999
// stays plain, but 999999999999999.5 rounds up to sixteen digits and becomes "1e+15". Likewise
// 1e-4 is "0.0001" and 1.5e-5 is "1.5e-05". Unlike TextoNumero, this text keeps the sign of
// negative zero and a small e.
INSTANTIATE_TEST_SUITE_P(
    Fronteiras, Texto15AlgarismosTeste,
    testing::Values(
        CasoAlgarismos{"zero", 0.0, "0"}, CasoAlgarismos{"menos_zero", -0.0, "-0"},
        CasoAlgarismos{"inteiro", 42, "42"}, CasoAlgarismos{"fracao", -2.5, "-2.5"},
        CasoAlgarismos{"um_terco", 1.0 / 3, "0.333333333333333"},
        CasoAlgarismos{"dez_mil_avos_sem_expoente", 1e-4, "0.0001"},
        CasoAlgarismos{"cem_mil_avos_com_expoente", 1.5e-5, "1.5e-05"},
        CasoAlgarismos{"quinze_noves", 999999999999999, "999999999999999"},
        CasoAlgarismos{"arredonda_para_1e15", 999999999999999.5, "1e+15"},
        CasoAlgarismos{"dezesseis_digitos", 1234567890123456, "1.23456789012346e+15"},
        CasoAlgarismos{"noves_arredondam_para_cima", 0.99999999999999999, "1"},
        CasoAlgarismos{"expoente_de_tres_digitos", -1e-300, "-1e-300"},
        CasoAlgarismos{"maior_double", DBL_MAX, "1.79769313486232e+308"},
        CasoAlgarismos{"menor_subnormal", 4.9406564584124654e-324, "4.94065645841247e-324"},
        CasoAlgarismos{"infinito", -HUGE_VAL, "-inf"}, CasoAlgarismos{"nan", NAN, "nan"}),
    [](const auto& info) { return std::string(info.param.nome); });

// Doubles of every exponent from their raw bits, decimals of a few digits
// (where the rounding to 15 digits meets ties and carries) and the quotients
// the averages make: a sixth of every sum up to a bound.
TEST(Texto15AlgarismosPortavelTeste, IgualAoToCharsEmMuitosValores) {
  // A fixed seed makes this generator give the same sequence on every platform, so a failing value
  // comes back on the next run.
  std::mt19937_64 g(20261222);
  std::vector<double> valores;
  for (int i = 0; i < 200000; ++i) {
    const uint64_t bits = g();
    double x;
    // Copying the bytes reinterprets them without breaking the aliasing rules. Infinities and NaNs
    // turn up too, and can stay because the loop below compares texts, not numbers.
    std::memcpy(&x, &bits, sizeof x);
    valores.push_back(x);
  }
  for (int i = 0; i < 100000; ++i) {
    const double mantissa = static_cast<double>(g() % 100000000000000000ull);
    // Exponents run from -25 to 14, which puts results on both sides of the switch between plain
    // and exponent notation.
    const int expoente = static_cast<int>(g() % 40) - 25;
    valores.push_back((g() & 1 ? -1 : 1) * mantissa * std::pow(10.0, expoente));
  }
  for (int soma = -20000; soma <= 20000; ++soma) valores.push_back(soma / 6.0);
  int diferentes = 0;
  // The counter rises only when the texts differ, thanks to the short circuit. The first ten
  // differences are printed, the rest only counted, and the final check on the count covers them
  // all.
  for (double x : valores)
    if (Texto15AlgarismosPortavel(x) != Texto15Algarismos(x) && ++diferentes <= 10)
      ADD_FAILURE() << Texto15Algarismos(x) << " escrito como " << Texto15AlgarismosPortavel(x);
  EXPECT_EQ(diferentes, 0);
}

// A number leaving the table to be typed again: 15 digits where they read
// back to it, else the shortest text that does (hand-checked rows), and every
// finite double of many read back to itself.
TEST(TextoExatoTeste, LeNumeroLeDeVoltaOMesmoNumero) {
  // 1/3 needs 16 digits and 0.1 + 0.2 needs 17, since their 15-digit texts read back as
  // neighbouring doubles. 0.1 reads back from the short text and stays "0.1".
  const std::pair<double, const char*> linhas[] = {
      {0.1, "0.1"},
      {136.5, "136.5"},
      {-32768, "-32768"},
      {2.5e-7, "2.5e-07"},
      {1e20, "1e+20"},
      {1.0 / 3, "0.3333333333333333"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1.0000000000000002, "1.0000000000000002"},
  };
  for (const auto& [x, texto] : linhas) EXPECT_EQ(TextoExato(x), texto) << texto;

  std::mt19937_64 g(20270105);
  int diferentes = 0;
  for (int i = 0; i < 200000; ++i) {
    const uint64_t bits = g();
    double x;
    std::memcpy(&x, &bits, sizeof x);
    // Infinities and NaNs have no text that LeNumero reads back: it takes "inf" and "nan" as 0.
    if (!std::isfinite(x)) continue;
    // The comparison is exact, with no tolerance, because one unit in the last place would already
    // be another number. Negative zero passes, as it equals the 0 read back.
    if (LeNumero(TextoExato(x)) != x && ++diferentes <= 10)
      ADD_FAILURE() << TextoExato(x) << " lido como outro número";
  }
  EXPECT_EQ(diferentes, 0);
}

// The two decimals of the comparison's short numbers, the same pair of forms.
TEST(TextoDuasCasasTeste, AsDuasFormasEscrevemOMesmoTexto) {
  // Hand-checked: ties of the binary value go to the even neighbour, others
  // by the digits that follow.
  const std::pair<double, const char*> linhas[] = {
      {0, "0.00"},          {-0.0, "-0.00"},      {2, "2.00"},     {1.005, "1.00"},
      {0.125, "0.12"},      {0.375, "0.38"},      {-2.675, "-2.67"}, {0.995, "0.99"},
      {99.999, "100.00"},   {1e20, "100000000000000000000.00"},
      {13.0 / 6, "2.17"}};
  // 0.125 and 0.375 are exact in binary, so they are true ties and go to 0.12 and 0.38. 1.005 is
  // stored slightly below its decimal value, is no tie, and gives 1.00.
  for (const auto& [x, texto] : linhas) {
    EXPECT_EQ(TextoDuasCasas(x), texto) << x;
    EXPECT_EQ(TextoDuasCasasPortavel(x), texto) << x;
  }
  // This text has 309 digits before the point, so the library's form stands in for a hand-written
  // row.
  EXPECT_EQ(TextoDuasCasasPortavel(DBL_MAX), TextoDuasCasas(DBL_MAX));

  std::mt19937_64 g(20261223);
  int diferentes = 0;
  for (int i = 0; i < 200000; ++i) {
    // Hundredths and thousandths near every tie, and quotients as the averages make them.
    const double x = i % 2 ? static_cast<double>(static_cast<int64_t>(g() % 20000001) - 10000000) / 1000
                           : static_cast<double>(g() % 100000) / static_cast<double>(1 + g() % 12);
    if (TextoDuasCasasPortavel(x) != TextoDuasCasas(x) && ++diferentes <= 10)
      ADD_FAILURE() << TextoDuasCasas(x) << " escrito como " << TextoDuasCasasPortavel(x);
  }
  EXPECT_EQ(diferentes, 0);
}

TEST(TextoComSinalTeste, LeNumeroLeDeVoltaOsTemposDeChegada) {
  // The leading blank of the signed text must not disturb the reading: 5 is written " 5" and read
  // as 5.
  for (double x : {0.0, 5.0, 2.5, -2.0, -0.5, 0.1, 22.0, 999.0, 1e20, -32768.0, 3.25})
    EXPECT_DOUBLE_EQ(LeNumero(TextoComSinal(x)), x) << x;
}

// An empty expected value means that the rounded number doesn't fit in 16 bits.
struct CasoArredonda {
  double x;
  std::optional<int16_t> esperado;
};

TEST(Arredonda16SeCabeESaturado, MetadeParaOParEFaixaVerificada) {
  // The range is judged after rounding half to even. 32767.5 goes to 32768 and doesn't fit, while
  // -32768.5 goes to the even -32768 and does; -32768.6 goes to -32769 and is out.
  const std::vector<CasoArredonda> casos = {
      {2.5, 2},          {3.5, 4},           {-2.5, -2},          {7.9, 8},
      {0.5, 0},          {1.5, 2},           {-0.4, 0},           {100, 100},
      {32767.4, 32767},  {32767.5, {}},      {-32768.5, -32768},  {-32768.6, {}},
      {-32769, {}},      {1e300, {}},        {-DBL_MAX, {}},
  };
  for (const CasoArredonda& c : casos) {
    EXPECT_EQ(Arredonda16SeCabe(c.x), c.esperado) << c.x;
    // The saturated result follows from the same row: the rounded value where it fits, else the
    // limit on the side of x's sign, so 1e300 gives INT16_MAX.
    EXPECT_EQ(Arredonda16Saturado(c.x),
              c.esperado ? *c.esperado : (c.x < 0 ? INT16_MIN : INT16_MAX))
        << c.x;
  }
}

// Huge doubles such as 1e300 count as whole, since at that size they can't hold a fraction. 1 +
// DBL_EPSILON, the next double after 1, doesn't, which rules out any tolerance; NaN is not whole
// either.
TEST(EhInteiroTeste, SoSemParteFracionaria) {
  const std::vector<std::pair<double, bool>> casos = {
      {0, true},       {-0.0, true},  {136, true},           {-32768, true},
      {1e300, true},   {0.5, false},  {-0.5, false},          {136.5, false},
      {DBL_MIN, false}, {NAN, false}, {1 + DBL_EPSILON, false},
  };
  for (const auto& [x, esperado] : casos) EXPECT_EQ(EhInteiro(x), esperado) << x;
}

}  // namespace
