// A typed figure marked as a teacher marks it: the right value, or the right
// value rounded (half away from zero) to the two or more decimals typed; a
// text that is no number is wrong, a number past a double's range unchecked.
#include "pratica/marcacao.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One typed text, the right value it is held against and the verdict expected.
struct CasoMarca {
  const char* nome;
  // A std::string, so that a case can build its text, as the one with 310 digits does.
  std::string digitado;
  double certo;
  // The decimal mark in use. With ',' both "1,33" and "1.33" are read; with '.' a comma makes the
  // text no number.
  char separador;
  Marca esperada;
};

// GoogleTest prints the parameter through this operator, which shows the case's name in place of
// the struct's raw bytes.
std::ostream& operator<<(std::ostream& o, const CasoMarca& c) { return o << c.nome; }

class MarcaFiguraTest : public testing::TestWithParam<CasoMarca> {};

TEST_P(MarcaFiguraTest, MarcaComoOProfessor) {
  const CasoMarca& c = GetParam();
  // The typed text is added to the failure because the test's name carries just the case's name.
  EXPECT_EQ(MarcaFigura(c.digitado, c.certo, c.separador).Veredito, c.esperada) << c.digitado;
}

// The 4.0 matters: 4 / 3 in integers would be 1.
constexpr double QuatroTercos = 4.0 / 3;
// Short names for the verdicts that fill the tables below; ForaDoAlcance is written out in full
// where it is used.
const auto Certa = Marca::Certa;
const auto Errada = Marca::Errada;
const auto NaoNumero = Marca::NaoNumero;

// Rounding is accepted from two decimals on: for 4/3, 1,33 is right and 1,3 is wrong, while 1,5
// passes for 1.5 because it is exact. Cutting is not rounding, so 20/3 takes 6,67 and refuses
// 6,66. For 9.995 the carry runs through every digit and gives 10,00. A text such as 1e-400 would
// underflow to 0 as a double, yet it is not zero and must be marked wrong. The largest double is
// still in range, so it is wrong and not unchecked.
INSTANTIATE_TEST_SUITE_P(
    Exemplos, MarcaFiguraTest,
    testing::Values(
        CasoMarca{"quatro_tercos_duas_casas_virgula", "1,33", QuatroTercos, ',', Certa},
        CasoMarca{"quatro_tercos_duas_casas_ponto", "1.33", QuatroTercos, ',', Certa},
        CasoMarca{"quatro_tercos_tres_casas", "1,333", QuatroTercos, ',', Certa},
        CasoMarca{"quatro_tercos_sete_casas", "1,3333333", QuatroTercos, ',', Certa},
        CasoMarca{"quatro_tercos_como_a_lista", "1.33333333333333", QuatroTercos, '.', Certa},
        CasoMarca{"quatro_tercos_mais_casas_que_a_lista", "1.3333333333333333", QuatroTercos, '.', Certa},
        CasoMarca{"quatro_tercos_uma_casa", "1,3", QuatroTercos, ',', Errada},
        CasoMarca{"quatro_tercos_arredondado_para_cima", "1,34", QuatroTercos, ',', Errada},
        CasoMarca{"quatro_tercos_inteiro", "1", QuatroTercos, ',', Errada},
        CasoMarca{"vinte_tercos_arredondado", "6,67", 20.0 / 3, ',', Certa},
        CasoMarca{"vinte_tercos_cortado", "6,66", 20.0 / 3, ',', Errada},
        CasoMarca{"vinte_tercos_cortado_tres_casas", "6,666", 20.0 / 3, ',', Errada},
        CasoMarca{"um_terco_duas_casas", "0,33", 1.0 / 3, ',', Certa},
        CasoMarca{"um_terco_sem_zero", ".33", 1.0 / 3, '.', Certa},
        CasoMarca{"um_terco_uma_casa", "0,3", 1.0 / 3, ',', Errada},
        CasoMarca{"um_e_meio_uma_casa", "1,5", 1.5, ',', Certa},
        CasoMarca{"um_e_meio_duas_casas", "1,50", 1.5, ',', Certa},
        CasoMarca{"um_e_meio_com_outra_casa", "1,54", 1.5, ',', Errada},
        CasoMarca{"um_e_meio_arredondado_a_inteiro", "2", 1.5, ',', Errada},
        // 2.675 is 2.67499999... in binary: compared in decimal it rounds up.
        CasoMarca{"meio_sobe_em_decimal", "2,68", 2.675, ',', Certa},
        CasoMarca{"meio_nao_desce", "2,67", 2.675, ',', Errada},
        CasoMarca{"meio_negativo_longe_do_zero", "-2,68", -2.675, ',', Certa},
        CasoMarca{"meio_negativo_para_o_zero", "-2,67", -2.675, ',', Errada},
        CasoMarca{"vai_um_em_todas_as_casas", "10,00", 9.995, ',', Certa},
        CasoMarca{"sinal_trocado", "-1,5", 1.5, ',', Errada},
        CasoMarca{"inteiro", "4", 4, ',', Certa},
        CasoMarca{"inteiro_com_casas", "4,00", 4, ',', Certa},
        CasoMarca{"inteiro_com_brancos_e_sinal", " +4\t", 4, ',', Certa},
        CasoMarca{"inteiro_com_expoente", "0.4e1", 4, '.', Certa},
        CasoMarca{"inteiro_quase", "4.0000000001", 4, '.', Errada},
        CasoMarca{"zero_negativo", "-0", 0, '.', Certa},
        CasoMarca{"zero_com_casa", "0.0", 0, '.', Certa},
        CasoMarca{"pequeno_demais_nao_e_zero", "1e-400", 0, '.', Errada},
        CasoMarca{"expoente_enorme_negativo", "1e-99999999999999", 0, '.', Errada},
        CasoMarca{"maior_double", "1.7976931348623157e308", 0, '.', Errada},
        CasoMarca{"virgula_na_linha_de_comando", "1,33", QuatroTercos, '.', NaoNumero}));

// The right values are picked so that a lenient reader would be caught. A conversion that returns
// 0 on failure would mark "?" or "abc" as right against 0, one that stops at the first odd
// character would read "1e" and "1d0" as 1, and one that drops blanks would read "1 0" as 10. The
// C library's strtod also takes nan, inf and 0x0, which here must count as no number.
INSTANTIATE_TEST_SUITE_P(
    NaoSaoNumeros, MarcaFiguraTest,
    testing::Values(CasoMarca{"interrogacao", "?", 0, ',', NaoNumero},
                    CasoMarca{"palavra", "abc", 0, ',', NaoNumero},
                    CasoMarca{"nan", "nan", 0, ',', NaoNumero},
                    CasoMarca{"inf", "inf", 0, ',', NaoNumero},
                    CasoMarca{"hexadecimal", "0x0", 0, ',', NaoNumero},
                    CasoMarca{"inversao_bidi", "\u202E0", 0, ',', NaoNumero},
                    CasoMarca{"meio_unicode", "½", 0, ',', NaoNumero},
                    CasoMarca{"html", "<b>0</b>", 0, ',', NaoNumero},
                    CasoMarca{"digito_largo", "０", 0, ',', NaoNumero},
                    CasoMarca{"dois_sinais_decimais", "1,2,3", 0, ',', NaoNumero},
                    CasoMarca{"branco_no_meio", "1 0", 10, ',', NaoNumero},
                    CasoMarca{"so_sinal", "-", 0, ',', NaoNumero},
                    CasoMarca{"so_ponto", ".", 0, ',', NaoNumero},
                    CasoMarca{"expoente_sem_algarismos", "1e", 1, ',', NaoNumero},
                    CasoMarca{"expoente_sem_mantissa", "e5", 0, ',', NaoNumero},
                    CasoMarca{"expoente_d", "1d0", 1, ',', NaoNumero}));

// Well-formed numbers too large for a double, of either sign. The third lies just above the
// largest double, 1.7976931348623157e308, which the first table expects to be wrong; the two cases
// together fix the limit. The last shows that length alone, without an exponent, can pass it.
INSTANTIATE_TEST_SUITE_P(
    ForaDoAlcance, MarcaFiguraTest,
    testing::Values(CasoMarca{"expoente", "1e309", 0, '.', Marca::ForaDoAlcance},
                    CasoMarca{"negativo", "-1e309", 0, '.', Marca::ForaDoAlcance},
                    CasoMarca{"logo_acima_do_maior", "1.7976931348623159e308", 0, '.', Marca::ForaDoAlcance},
                    CasoMarca{"trezentos_e_dez_algarismos", std::string(310, '9'), 0, '.',
                              Marca::ForaDoAlcance}));

// The typed number is kept for the message that shows it.
TEST(MarcaFigura, GuardaONumeroDigitado) {
  // This text is marked wrong against 4/3, and its value must still be there for the message.
  EXPECT_DOUBLE_EQ(MarcaFigura("1,34", QuatroTercos, ',').Digitado, 1.34);
  // The sign and the exponent are applied: -2.5 times 10 is -25.
  EXPECT_DOUBLE_EQ(MarcaFigura("-2.5e1", 0, '.').Digitado, -25);
}

}  // namespace
