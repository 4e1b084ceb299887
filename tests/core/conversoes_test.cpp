#include "core/conversoes.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct CasoLeitura {
  const char* nome;
  std::string texto;
  double esperado;
};

void PrintTo(const CasoLeitura& c, std::ostream* os) { *os << c.nome; }

class LeNumeroTeste : public testing::TestWithParam<CasoLeitura> {};

TEST_P(LeNumeroTeste, LeONumeroDoInicioDoTexto) {
  const CasoLeitura& c = GetParam();
  double lido = LeNumero(c.texto);
  EXPECT_DOUBLE_EQ(lido, c.esperado) << '"' << c.texto << '"';
  EXPECT_FALSE(std::signbit(lido) && lido == 0) << "negative zero";
}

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

TEST(TextoComSinalTeste, LeNumeroLeDeVoltaOsTemposDeChegada) {
  for (double x : {0.0, 5.0, 2.5, -2.0, -0.5, 0.1, 22.0, 999.0, 1e20, -32768.0, 3.25})
    EXPECT_DOUBLE_EQ(LeNumero(TextoComSinal(x)), x) << x;
}

struct CasoArredonda {
  double x;
  std::optional<int16_t> esperado;
};

TEST(Arredonda16SeCabeESaturado, MetadeParaOParEFaixaVerificada) {
  const std::vector<CasoArredonda> casos = {
      {2.5, 2},          {3.5, 4},           {-2.5, -2},          {7.9, 8},
      {0.5, 0},          {1.5, 2},           {-0.4, 0},           {100, 100},
      {32767.4, 32767},  {32767.5, {}},      {-32768.5, -32768},  {-32768.6, {}},
      {-32769, {}},      {1e300, {}},        {-DBL_MAX, {}},
  };
  for (const CasoArredonda& c : casos) {
    EXPECT_EQ(Arredonda16SeCabe(c.x), c.esperado) << c.x;
    EXPECT_EQ(Arredonda16Saturado(c.x),
              c.esperado ? *c.esperado : (c.x < 0 ? INT16_MIN : INT16_MAX))
        << c.x;
  }
}

TEST(EhInteiroTeste, SoSemParteFracionaria) {
  const std::vector<std::pair<double, bool>> casos = {
      {0, true},       {-0.0, true},  {136, true},           {-32768, true},
      {1e300, true},   {0.5, false},  {-0.5, false},          {136.5, false},
      {DBL_MIN, false}, {NAN, false}, {1 + DBL_EPSILON, false},
  };
  for (const auto& [x, esperado] : casos) EXPECT_EQ(EhInteiro(x), esperado) << x;
}

}  // namespace
