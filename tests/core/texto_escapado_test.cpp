// Texts from outside as messages show them: what a terminal would act on is
// written out, everything else kept, byte for byte.
#include "core/texto_escapado.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Both suites below share this type. The texts are std::string so that one can hold a NUL:
// tab_cr_lf_e_nul passes its length, 9, because construction from the bare literal would stop at
// the NUL.
struct Caso {
  const char* nome;
  std::string texto, mostrado;
};

// Must stay in Caso's namespace, where GoogleTest finds it by argument-dependent lookup; a failure
// then names the case instead of dumping the object's bytes.
void PrintTo(const Caso& caso, std::ostream* saida) { *saida << caso.nome; }

class TextoEscapado : public ::testing::TestWithParam<Caso> {};

TEST_P(TextoEscapado, EscreveOQueOTerminalFaria) { EXPECT_EQ(Escapado(GetParam().texto), GetParam().mostrado); }

INSTANTIATE_TEST_SUITE_P(
    Mensagens, TextoEscapado,
    ::testing::Values(
        Caso{"ascii_e_acentos", "turma 3ª série – ação.csv", "turma 3ª série – ação.csv"},
        Caso{"escape_do_terminal", "a\x1b[31mb", "a\\u001B[31mb"},
        Caso{"tab_cr_lf_e_nul", std::string("a\tb\rc\nd\0e", 9), "a\\u0009b\\u000Dc\\u000Ad\\u0000e"},
        Caso{"del", "a\x7F", "a\\u007F"},
        Caso{"c1", "a\xC2\x85z\xC2\x9F", "a\\u0085z\\u009F"},
        Caso{"logo_depois_do_c1", "\xC2\xA0", "\xC2\xA0"},  // U+00A0 is shown
        Caso{"inversao_da_direcao", "fcfs\xE2\x80\xAE" "fdp.exe", "fcfs\\u202Efdp.exe"},
        Caso{"marcas_e_isolamentos", "\xD8\x9C\xE2\x80\x8E\xE2\x80\x8F\xE2\x81\xA6\xE2\x81\xA9",
             "\\u061C\\u200E\\u200F\\u2066\\u2069"},
        Caso{"separadores_de_linha", "\xE2\x80\xA8\xE2\x80\xA9", "\\u2028\\u2029"},
        Caso{"vizinhos_mostrados", "\xE2\x80\x8D\xE2\x80\xAF\xE2\x81\xAA", "\xE2\x80\x8D\xE2\x80\xAF\xE2\x81\xAA"},
        Caso{"digito_largo", "\xEF\xBC\x95", "\xEF\xBC\x95"},
        Caso{"latin1", "crit\xE9rio", "crit\\xE9rio"},
        Caso{"cortado", "a\xE2\x80", "a\\xE2\\x80"},
        Caso{"longo_demais", "\xC0\xAF", "\\xC0\\xAF"},
        Caso{"surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
        Caso{"vazio", "", ""}),
    [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

}  // namespace

// An echo of a typed value is cut after its 80th character, counted as a
// reader counts them, never inside a UTF-8 sequence.
class EcoCurto : public ::testing::TestWithParam<Caso> {};

// The limit counts characters of the input, not of the escaped output: ESC becomes six characters
// but counts as one, leaving room for 79 of the 80 b's. The ellipsis appears only when something
// was dropped.
TEST_P(EcoCurto, CortaDepoisDoLimite) { EXPECT_EQ(EscapadoCurto(GetParam().texto), GetParam().mostrado); }

INSTANTIATE_TEST_SUITE_P(
    Ecos, EcoCurto,
    ::testing::Values(Caso{"oitenta_inteiro", std::string(80, 'a'), std::string(80, 'a')},
                      Caso{"oitenta_e_um_cortado", std::string(81, 'a'), std::string(80, 'a') + "…"},
                      Caso{"acentos_contam_um", std::string(40, 'a') + [] {
                             std::string s;
                             // A loop, since std::string(n, c) repeats a single byte and "ã" takes
                             // two. 40 + 41 makes 81 characters, one too many.
                             for (int i = 0; i < 41; ++i) s += "ã";
                             return s;
                           }(),
                           std::string(40, 'a') + [] {
                             std::string s;
                             // 40 + 40 characters survive, in 120 bytes; a limit counted in bytes
                             // would keep only 20 of these.
                             for (int i = 0; i < 40; ++i) s += "ã";
                             return s;
                           }() + "…"},
                      Caso{"controle_escapado_e_contado_um", "\x1b" + std::string(80, 'b'),
                           "\\u001B" + std::string(79, 'b') + "…"},
                      Caso{"byte_invalido_conta_um", std::string(79, 'c') + "\xFF" "dd",
                           std::string(79, 'c') + "\\xFF…"}),
    [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });
