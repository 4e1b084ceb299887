// The texts of one table outside the window: a criterion's name, a list of
// six texts, the blanks around a text.
#include "linha/pedido.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

// One list and what SeparaSeis must make of it: Textos holds the six expected texts in order, or
// nullopt when the list must be refused.
struct CasoLista {
  const char* Nome;
  const char* Lista;
  std::optional<std::array<std::string, NumeroProcessos>> Textos;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the type's namespace; a
// failure then shows the case's name instead of the struct's raw bytes.
void PrintTo(const CasoLista& c, std::ostream* os) { *os << c.Nome; }

class SeparaSeisTeste : public testing::TestWithParam<CasoLista> {};

// The optionals are compared whole, so a wrongly accepted list, a wrongly refused one and a single
// differing text all fail here.
TEST_P(SeparaSeisTeste, SeisTextosComoNasCaixas) {
  EXPECT_EQ(SeparaSeis(GetParam().Lista), GetParam().Textos);
}

using Seis = std::array<std::string, NumeroProcessos>;

// Commas decide the count: five give six texts even when all are empty, while the sixth comma in
// "1,2,3,4,5,6," opens a seventh, empty text and the list is refused. The Nome of each case
// becomes part of the test's name, so it must be unique and hold only ASCII letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Casos, SeparaSeisTeste,
    testing::Values(
        CasoLista{"seis_numeros", "5,3,1,2,4,2", Seis{"5", "3", "1", "2", "4", "2"}},
        // Each text as typed into its box: blanks, fractions, letters kept.
        CasoLista{"textos_como_digitados", " 1 , 2.5,abc,,-3,1e1 ",
                  Seis{" 1 ", " 2.5", "abc", "", "-3", "1e1 "}},
        CasoLista{"seis_vazios", ",,,,,", Seis{"", "", "", "", "", ""}},
        CasoLista{"cinco", "1,2,3,4,5", std::nullopt},
        CasoLista{"sete", "1,2,3,4,5,6,7", std::nullopt},
        CasoLista{"virgula_no_fim", "1,2,3,4,5,6,", std::nullopt},
        CasoLista{"vazia", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.Nome); });

struct CasoCriterio {
  const char* Nome;
  const char* Texto;
  // With nullopt the text must match no criterion, and NomeLido and Descricao are not compared.
  std::optional<Criterio> Esperado;
  const char* NomeLido;  // as the answers name it
  const char* Descricao;
};

void PrintTo(const CasoCriterio& c, std::ostream* os) { *os << c.Nome; }

class CriterioDoNomeTeste : public testing::TestWithParam<CasoCriterio> {};

TEST_P(CriterioDoNomeTeste, NomeSemCaixaNemBrancos) {
  const CasoCriterio& c = GetParam();
  const std::optional<CriterioLinha> lido = CriterioDoNome(c.Texto);
  // Fatal on purpose: past this line both optionals are full or both empty, which the dereferences
  // below rely on.
  ASSERT_EQ(lido.has_value(), c.Esperado.has_value());
  if (!lido) return;
  EXPECT_EQ(lido->criterio, *c.Esperado);
  EXPECT_EQ(lido->Nome, c.NomeLido);
  EXPECT_EQ(lido->Descricao, c.Descricao);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CriterioDoNomeTeste,
    testing::Values(
        CasoCriterio{"fcfs", "fcfs", Criterio::FCFS, "fcfs", "FCFS"},
        CasoCriterio{"sjf_misturado", "Sjf", Criterio::SJF, "sjf", "SJF não preemptivo"},
        CasoCriterio{"srtf_maiusculo", "SRTF", Criterio::SJFPreemptivo, "srtf", "SJF preemptivo"},
        CasoCriterio{"rr_com_brancos", " \tRR ", Criterio::RoundRobin, "rr", "Round Robin"},
        CasoCriterio{"prioridades", "prioridades", Criterio::Prioridades, "prioridades",
                     "Prioridades"},
        CasoCriterio{"por_extenso", "round robin", std::nullopt, "", ""},
        CasoCriterio{"acento_maiusculo_nao_muda", "PRIORIDADES\xC3\x89", std::nullopt, "", ""},
        CasoCriterio{"vazio", "", std::nullopt, "", ""}),
    [](const auto& info) { return std::string(info.param.Nome); });

// Only the ends are trimmed: the blank between a and b stays, and a text of blanks alone becomes
// empty.
TEST(SemBrancosTeste, SoBrancosETabsDasPontas) {
  EXPECT_EQ(SemBrancos(" \t a b \t "), "a b");
  EXPECT_EQ(SemBrancos(" \n1"), "\n1");  // a line feed is no blank here
  EXPECT_EQ(SemBrancos("   "), "");
  EXPECT_EQ(MinusculoSemBrancos(" CritÉrio "), "critÉrio");  // ASCII capitals only
}

}  // namespace
