// The order of execution checked on whole, fractional, negative and long
// schedules, and the order the practice writes as its answer read back as
// right for random tables under every criterion.
#include "pratica/ordem_execucao.h"

#include <gtest/gtest.h>

#include <string>

#include "../apoio/geradores.h"
#include "linha/resposta.h"

namespace {

// Runs one table through the command line's answer and hands back the resulting state, from which
// the order is read. The priorities are left out, so it suits criteria that do not need them.
Simulacao Executa(const std::string& criterio, const std::string& cpu, const std::string& chegada,
                  const std::string& quantum = "") {
  const Resposta r = Responde({criterio, cpu, chegada, std::nullopt, quantum}, NomesDasOpcoes());
  // EXPECT and not ASSERT, because GoogleTest's fatal assertions return without a value and cannot
  // be used in a function that returns one. A refused table is reported here and the caller goes
  // on with r.Estado.
  EXPECT_TRUE(r.Aceita) << r.Mensagem;
  return r.Estado;
}

// Each schedule worked by hand: FCFS runs A to F in order of arrival (ties
// by letter); the round robin table is the README's (quantum 2).
struct CasoCronograma {
  // Also the suffix of the test's name, so it must be unique and made of letters, digits and
  // underscores.
  const char* nome;
  std::string criterio, cpu, chegada, quantum;
  std::string ordem;
};

std::ostream& operator<<(std::ostream& o, const CasoCronograma& c) { return o << c.nome; }

class OrdemDoCronogramaTest : public testing::TestWithParam<CasoCronograma> {};

// A round trip: the order written from a schedule must match the hand-worked text, and that text
// must be read back as right for the same schedule, with either decimal mark.
TEST_P(OrdemDoCronogramaTest, EscreveOCronogramaEOLeComoCerto) {
  const CasoCronograma& c = GetParam();
  const Simulacao s = Executa(c.criterio, c.cpu, c.chegada, c.quantum);
  EXPECT_EQ(OrdemDoCronograma(s), c.ordem);
  EXPECT_TRUE(ConfereOrdem(s, c.ordem).Certa());
  std::string comVirgula = c.ordem;
  // The orders hold dots just as decimal marks, so swapping each one gives the text expected with
  // the comma.
  for (char& ch : comVirgula)
    if (ch == '.') ch = ',';
  EXPECT_EQ(OrdemDoCronograma(s, ','), comVirgula);
  EXPECT_TRUE(ConfereOrdem(s, comVirgula).Certa());
}

// In the round robin case A runs 0 to 2, B to 4, C to 5, and A ends at 6. D then has two quanta in
// a row, written as one run, D4, up to 10. Nothing is ready until 12, hence -2, and E2 and F1
// follow. In the long idle case five processes of 2 end at 10 and B arrives at 30000, which gives
// -29990.
INSTANTIATE_TEST_SUITE_P(
    Cronogramas, OrdemDoCronogramaTest,
    testing::Values(
        CasoCronograma{"round_robin", "rr", "3,2,1,4,2,1", "0,1,2,3,12,12", "2",
                       "A2 B2 C1 A1 D4 -2 E2 F1"},
        CasoCronograma{"fracoes_de_chegada", "fcfs", "0.3,0.3,0.3,0.3,0.3,0.3",
                       "0,0.1,0.2,0.3,0.4,0.5", "", "A0.3 B0.3 C0.3 D0.3 E0.3 F0.3"},
        CasoCronograma{"primeiro_fracionario", "fcfs", "0.5,1.5,1,1,1,1", "0,0,0,0,0,0", "",
                       "A0.5 B1.5 C1 D1 E1 F1"},
        CasoCronograma{"ocioso_longo", "fcfs", "2,2,2,2,2,2", "0,30000,0,0,0,0", "",
                       "A2 C2 D2 E2 F2 -29990 B2"},
        // The clock starts at 0 even for an arrival before it.
        CasoCronograma{"chegada_antes_do_zero", "fcfs", "1,1,1,1,1,1", "-2,0,0,0,0,0", "",
                       "A1 B1 C1 D1 E1 F1"},
        CasoCronograma{"ocioso_no_inicio", "fcfs", "1,1,1,1,1,1", "3,3,3,3,3,3", "",
                       "-3 A1 B1 C1 D1 E1 F1"}));

// Typed orders against the schedules above: where each first differs.
struct CasoOrdem {
  const char* nome;
  std::string cpu, chegada;
  std::string ordem;
  // The instant at which the typed order first departs from the schedule, or nothing if it
  // matches.
  std::optional<double> diferenca;
};

std::ostream& operator<<(std::ostream& o, const CasoOrdem& c) { return o << c.nome; }

class ConfereOrdemTest : public testing::TestWithParam<CasoOrdem> {};

TEST_P(ConfereOrdemTest, DizOndeDifere) {
  const CasoOrdem& c = GetParam();
  const ConferenciaOrdem o = ConfereOrdem(Executa("fcfs", c.cpu, c.chegada), c.ordem);
  EXPECT_EQ(o.Erro, "");
  // Stops the test if just one side has a value, so the dereference below is reached with both
  // present.
  ASSERT_EQ(o.Diferenca.has_value(), c.diferenca.has_value());
  if (c.diferenca) {
    // A tolerance, because instants such as 0.5 and 1.8 are sums of decimals with no exact binary
    // form.
    EXPECT_NEAR(*o.Diferenca, *c.diferenca, 1e-9);
  }
}

const std::string Fracoes = "0.3,0.3,0.3,0.3,0.3,0.3";
const std::string ChegadasFracoes = "0,0.1,0.2,0.3,0.4,0.5";
const std::string Dois = "2,2,2,2,2,2";
// B arrives long after the others have ended at 10, which leaves an idle stretch up to 30000.
const std::string BTarde = "0,30000,0,0,0,0";

// A whole schedule in runs of one unit: 32 KB of text and more.
std::string EmUnidades() {
  // Spells A2 C2 D2 E2 F2 -29990 B2 one unit at a time. It matches the schedule only if
  // neighbouring runs of the same letter, and of idle time, are taken as one.
  std::string t = "A1 A1 C1 C1 D1 D1 E1 E1 F1 F1";
  for (int i = 0; i < 29990; ++i) t += " -1";
  return t + " B1 B1";
}

// In b_curto, A ends at 0.3 and B is given 0.2, so C begins at 0.5 while the schedule keeps B
// until 0.6: the difference is at 0.5. Six runs of 0.3 end at 1.8, where both extra work and extra
// idle time differ; an order that stops early differs where it stops, at 1.5. With -29989 the idle
// time ends at 10 + 29989 = 29999. A duration of 400 digits is past a double's range and still
// differs at 2, where A ends.
INSTANTIATE_TEST_SUITE_P(
    Ordens, ConfereOrdemTest,
    testing::Values(
        CasoOrdem{"so_d_inteiro", Fracoes, ChegadasFracoes, "D1", 0.0},
        CasoOrdem{"b_curto", Fracoes, ChegadasFracoes, "A0.3 B0.2 C0.3", 0.5},
        CasoOrdem{"passa_do_fim", Fracoes, ChegadasFracoes, "A0.3 B0.3 C0.3 D0.3 E0.3 F0.4", 1.8},
        CasoOrdem{"ocioso_depois_do_fim", Fracoes, ChegadasFracoes, "A0.3 B0.3 C0.3 D0.3 E0.3 F0.3 -1",
                  1.8},
        CasoOrdem{"falta_o_fim", Fracoes, ChegadasFracoes, "A0.3 B0.3 C0.3 D0.3 E0.3", 1.5},
        CasoOrdem{"sem_o_a", "0.5,1.5,1,1,1,1", "0,0,0,0,0,0", "B2 C1 D1 E1 F1", 0.0},
        CasoOrdem{"duracao_longa", Dois, BTarde, "A10000", 2.0},
        CasoOrdem{"duracao_alem_de_todo_double", Dois, BTarde, "A" + std::string(400, '9'), 2.0},
        CasoOrdem{"ocioso_curto", Dois, BTarde, "A2 C2 D2 E2 F2 -29989 B2", 29999.0},
        CasoOrdem{"em_unidades", Dois, BTarde, EmUnidades(), std::nullopt},
        CasoOrdem{"a_repetido_32_kb", Dois, BTarde, [] {
                    // Repeats the same run until the text reaches 32768 characters, leaving a
                    // blank at the end. A is right for its first 2 units, so the difference is at
                    // 2.
                    std::string t;
                    while (t.size() < 32768) t += "A1 ";
                    return t;
                  }(), 2.0}));

// A text that is no order says what is wrong in it.
struct CasoErro {
  const char* nome;
  std::string ordem;
  std::string erro;
};

std::ostream& operator<<(std::ostream& o, const CasoErro& c) { return o << c.nome; }

class ErroDaOrdemTest : public testing::TestWithParam<CasoErro> {};

// The ending shared by the messages below, kept once so that a change of wording is made in one
// place.
const std::string Exemplo = "cada trecho é uma letra de A a F, ou -, seguida da duração: \"A2 -1 B3\".";

TEST_P(ErroDaOrdemTest, DizOQueEstaErrado) {
  const CasoErro& c = GetParam();
  const ConferenciaOrdem o = ConfereOrdem(Executa("fcfs", Dois, BTarde), c.ordem);
  EXPECT_EQ(o.Erro, c.erro);
  // A text with a fault gives no difference, even when an earlier run already departs from the
  // schedule.
  EXPECT_FALSE(o.Diferenca);
}

INSTANTIATE_TEST_SUITE_P(
    Erros, ErroDaOrdemTest,
    testing::Values(CasoErro{"letra_fora", "A2 X3", "\"X\" não é uma letra de A a F nem -: " + Exemplo},
                    CasoErro{"sem_duracao", "A2 C", "Falta a duração depois de C: " + Exemplo},
                    CasoErro{"ocioso_sem_duracao", "A2 -", "Falta a duração depois de -: " + Exemplo},
                    CasoErro{"duracao_zero", "A0", "A duração depois de A é 0: " + Exemplo},
                    CasoErro{"caractere_de_controle", "A2\x1b", "\"\\u001B\" não é uma letra de A a F nem -: " + Exemplo},
                    // A fault after a difference is still the answer.
                    CasoErro{"erro_depois_da_diferenca", "B2 A2 ?", "\"?\" não é uma letra de A a F nem -: " + Exemplo}));

// The practice's own answer is right, under every criterion, for random
// tables of every domain the tests draw from.
TEST(OrdemDoCronograma, ARespostaMostradaEstaCerta) {
  const char* const criterios[] = {"fcfs", "sjf", "srtf", "rr", "prioridades"};
  for (const Dominio& d : {Listas(), Digitados(), Largos(), Juntos()}) {
    // One generator per domain, started from the domain's own seed. Every value below is drawn
    // from it in turn, so changing the order of the draws changes the tables tested.
    Gerador g(d.semente);
    int conferidas = 0;
    for (int t = 0; t < 600; ++t) {
      std::string cpu, chegada, prioridade;
      for (int k = 1; k <= 6; ++k) {
        cpu += (k > 1 ? "," : "") + d.cpu(g, k);
        chegada += (k > 1 ? "," : "") + d.chegada(g, k);
        prioridade += (k > 1 ? "," : "") + d.prioridade(g, k);
      }
      // Drawn once per table, so the five criteria are tried on the same data.
      const std::string quantum = d.quantum(g, 0);
      for (const char* criterio : criterios) {
        const Resposta r = Responde({criterio, cpu, chegada, prioridade, quantum}, NomesDasOpcoes());
        // Some drawn tables are refused by some criteria; they have no schedule to check.
        if (!r.Aceita) continue;
        ++conferidas;
        for (const char separador : {'.', ','}) {
          const std::string ordem = OrdemDoCronograma(r.Estado, separador);
          const ConferenciaOrdem o = ConfereOrdem(r.Estado, ordem);
          // Stops at the first wrong order, with the whole table in the message so the case can be
          // run by hand.
          ASSERT_TRUE(o.Certa()) << d.nome << " " << criterio << " cpu " << cpu << " chegada "
                                 << chegada << ": " << ordem << " " << o.Erro;
        }
      }
    }
    // Guards against passing with nearly everything refused: of 600 tables by 5 criteria, 3000
    // attempts, more than 100 must have been checked.
    EXPECT_GT(conferidas, 100) << d.nome;
  }
}

}  // namespace
