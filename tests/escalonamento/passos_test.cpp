// The steps that FCFS, SJF and SJF with preemption tell, on the worked
// examples of their rules, written as compact text and checked by hand; and
// the sentences of the steps where a rule, a tie-break, an idle gap or a
// result is told.
//
// A step in compact text: its instant, "+X" for each arrival, "-X" for the
// finish, ">X" for the process that runs from then on (">." none), then the
// queue as each process's letter and the time it has left, the running one
// first: "5 -A >C C1 D2 B3 E4". Steps are separated by " / ".
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "escalonamento/escalonamento.h"
#include "tests/apoio/propriedades_passos.h"
#include "tests/apoio/tabela_teste.h"

namespace {

std::string Compacto(const std::vector<Passo>& passos) {
  std::ostringstream os;
  for (size_t i = 0; i < passos.size(); ++i) {
    const Passo& p = passos[i];
    // The separator goes before each step except the first, so the text neither starts nor ends
    // with one.
    os << (i ? " / " : "") << p.Instante;
    for (int k : p.Chegam) os << " +" << LetraNaLinha(k);
    // Process numbers start at 1 for A, which leaves 0 free to mean that no process finishes at
    // this step.
    if (p.Termina != 0) os << " -" << LetraNaLinha(p.Termina);
    // Here 0 means an idle processor. The dot is printed even when processes are queued, as in
    // "2.1 +B >. B1", where B waits while the processor idles.
    os << " >" << (p.Executa != 0 ? LetraNaLinha(p.Executa) : '.');
    // The queue is printed in its stored order and is not sorted here, so the comparison also
    // checks the tie-breaks.
    for (const ProcessoNaFila& f : p.Fila) os << " " << LetraNaLinha(f.Processo) << f.Restante;
  }
  return os.str();
}

// One complete run: a table, the criterion that schedules it and the text of all its steps from
// the first arrival or idle gap to the last finish.
struct CasoPassos {
  // Becomes the suffix of the test's name, so it must be unique within its instantiation and hold
  // only letters, digits and underscores.
  const char* Nome;
  Criterio criterio;
  Entradas Tabela;  // (TCPU, TCheg) of A to F
  const char* Passos;
};

// GoogleTest finds this overload through the parameter's namespace and uses it to show the case.
// Without it, the struct would be dumped as raw bytes.
void PrintTo(const CasoPassos& c, std::ostream* os) { *os << c.Nome; }

// The run of the table with an observer, checked as the random tables are.
std::vector<Passo> PassosDe(const Entradas& tabela, Criterio criterio) {
  // Both test suites get their steps here, so each worked case also passes through the general
  // property checks before its own text is compared. The run changes the copy and leaves the
  // starting table as it was.
  const Simulacao antes = TabelaCom(tabela);
  Simulacao depois = antes;
  ColetorPassos coletor;
  // EXPECT is needed because this function returns a value, and GoogleTest's ASSERT macros only
  // work in functions returning void. After a failure here the steps are still checked and
  // returned.
  EXPECT_EQ(MostraGrafico(depois, criterio, &coletor).Resultado, ResultadoExecucao::Tipo::Executou);
  // ConferePassos returns one message per problem, and an empty list means none. Each message
  // becomes a failure of its own, so a single run can report several.
  for (const std::string& f : ConferePassos(depois, criterio, coletor.Passos)) ADD_FAILURE() << f;
  return coletor.Passos;
}

// Holds no state. It exists to tie the parameter type to the suite name that the instantiation
// below uses.
class PassosResolvidos : public testing::TestWithParam<CasoPassos> {};

TEST_P(PassosResolvidos, CadaInstanteComSuaFila) {
  const CasoPassos& c = GetParam();
  // The left side is a std::string, so the contents are compared, not the pointers.
  EXPECT_EQ(Compacto(PassosDe(c.Tabela, c.criterio)), c.Passos);
}

// Shared by the SJF and preemptive rows and by the fault test at the end, whose step positions
// depend on it. The first five processes need 5 + 3 + 1 + 2 + 4 = 15 units and F arrives only at
// 20, which gives an idle gap from 15 to 20.
const Entradas Exemplo{{{5, 0}, {3, 1}, {1, 2}, {2, 3}, {4, 4}, {2, 20}}};
// With all arrivals at 0 and six different CPU times, nothing can arrive later to preempt. SJF and
// its preemptive form must therefore give the same steps: E, D, F, A, C, B, ending at 30.
const Entradas TodosEmZero{{{6, 0}, {8, 0}, {7, 0}, {3, 0}, {2, 0}, {4, 0}}};

// An arrival and a finish at the same instant share one step, as in "5 +F -A >B". In srtf_exemplo,
// B (3) takes over from A (4 left) at 1 and C (1) from B (2 left) at 2. When C ends at 3, B and D
// tie at 2 and B goes first by its lower index. At 7, A and E tie at 4 and A goes first.
INSTANTIATE_TEST_SUITE_P(
    Exemplos, PassosResolvidos,
    testing::Values(
        CasoPassos{"fcfs_em_ordem_de_chegada", Criterio::FCFS,
                   {{{5, 0}, {3, 1}, {8, 2}, {2, 3}, {4, 4}, {1, 5}}},
                   "0 +A >A A5 / 1 +B >A A4 B3 / 2 +C >A A3 B3 C8 / 3 +D >A A2 B3 C8 D2 / "
                   "4 +E >A A1 B3 C8 D2 E4 / 5 +F -A >B B3 C8 D2 E4 F1 / 8 -B >C C8 D2 E4 F1 / "
                   "16 -C >D D2 E4 F1 / 18 -D >E E4 F1 / 22 -E >F F1 / 23 -F >."},
        CasoPassos{"fcfs_empates_e_ocio", Criterio::FCFS,
                   {{{2, 3}, {2, 0}, {2, 0}, {2, 20}, {2, 3}, {2, 1}}},
                   "0 +B +C >B B2 C2 / 1 +F >B B1 C2 F2 / 2 -B >C C2 F2 / "
                   "3 +A +E >C C1 F2 A2 E2 / 4 -C >F F2 A2 E2 / 6 -F >A A2 E2 / 8 -A >E E2 / "
                   "10 -E >. / 20 +D >D D2 / 22 -D >."},
        // A's arrival rounds to 2, and 2.1 is not below it: A goes first, and
        // the processor idles until 2.5 while B waits.
        CasoPassos{"fcfs_chegadas_fracionarias", Criterio::FCFS,
                   {{{1, 2.5}, {1, 2.1}, {1, 10}, {1, 11}, {1, 12}, {1, 13}}},
                   "0 >. / 2.1 +B >. B1 / 2.5 +A >A A1 B1 / 3.5 -A >B B1 / 4.5 -B >. / "
                   "10 +C >C C1 / 11 +D -C >D D1 / 12 +E -D >E E1 / 13 +F -E >F F1 / 14 -F >."},
        // The clock starts at 0: A, arrived at -2, waits 2 units.
        CasoPassos{"fcfs_chegada_negativa", Criterio::FCFS,
                   {{{2, -2}, {1, 0}, {1, 5}, {1, 6}, {1, 7}, {1, 8}}},
                   "-2 +A >. A2 / 0 +B >A A2 B1 / 2 -A >B B1 / 3 -B >. / 5 +C >C C1 / 6 +D -C >D D1 / "
                   "7 +E -D >E E1 / 8 +F -E >F F1 / 9 -F >."},
        // Three arrivals before 0, each at a step of its own, in the order
        // FCFS takes them; D arrives at 0, when B starts.
        CasoPassos{"fcfs_chegadas_muito_antes_de_zero", Criterio::FCFS,
                   {{{136.5, 32767.4}, {0.01, -32768.5}, {136.5, -2}, {0.01, 0}, {136.5, 16000},
                     {0.01, -16000}}},
                   "-32768.5 +B >. B0.01 / -16000 +F >. B0.01 F0.01 / -2 +C >. B0.01 F0.01 C136.5 / "
                   "0 +D >B B0.01 F0.01 C136.5 D0.01 / 0.01 -B >F F0.01 C136.5 D0.01 / "
                   "0.02 -F >C C136.5 D0.01 / 136.52 -C >D D0.01 / 136.53 -D >. / "
                   "16000 +E >E E136.5 / 16136.5 -E >. / 32767.4 +A >A A136.5 / 32903.9 -A >."},
        CasoPassos{"sjf_exemplo", Criterio::SJF, Exemplo,
                   "0 +A >A A5 / 1 +B >A A4 B3 / 2 +C >A A3 C1 B3 / 3 +D >A A2 C1 D2 B3 / "
                   "4 +E >A A1 C1 D2 B3 E4 / 5 -A >C C1 D2 B3 E4 / 6 -C >D D2 B3 E4 / "
                   "8 -D >B B3 E4 / 11 -B >E E4 / 15 -E >. / 20 +F >F F2 / 22 -F >."},
        CasoPassos{"sjf_todos_em_zero", Criterio::SJF, TodosEmZero,
                   "0 +A +B +C +D +E +F >E E2 D3 F4 A6 C7 B8 / 2 -E >D D3 F4 A6 C7 B8 / "
                   "5 -D >F F4 A6 C7 B8 / 9 -F >A A6 C7 B8 / 15 -A >C C7 B8 / 22 -C >B B8 / 30 -B >."},
        // Equal CPU times: the earlier arrival first (C before B), then the
        // lower index (D, E, F).
        CasoPassos{"sjf_empates", Criterio::SJF,
                   {{{4, 0}, {2, 2}, {2, 1}, {1, 20}, {1, 20}, {1, 20}}},
                   "0 +A >A A4 / 1 +C >A A3 C2 / 2 +B >A A2 C2 B2 / 4 -A >C C2 B2 / 6 -C >B B2 / "
                   "8 -B >. / 20 +D +E +F >D D1 E1 F1 / 21 -D >E E1 F1 / 22 -E >F F1 / 23 -F >."},
        CasoPassos{"srtf_exemplo", Criterio::SJFPreemptivo, Exemplo,
                   "0 +A >A A5 / 1 +B >B B3 A4 / 2 +C >C C1 B2 A4 / 3 +D -C >B B2 D2 A4 / "
                   "4 +E >B B1 D2 A4 E4 / 5 -B >D D2 A4 E4 / 7 -D >A A4 E4 / 11 -A >E E4 / "
                   "15 -E >. / 20 +F >F F2 / 22 -F >."},
        CasoPassos{"srtf_todos_em_zero", Criterio::SJFPreemptivo, TodosEmZero,
                   "0 +A +B +C +D +E +F >E E2 D3 F4 A6 C7 B8 / 2 -E >D D3 F4 A6 C7 B8 / "
                   "5 -D >F F4 A6 C7 B8 / 9 -F >A A6 C7 B8 / 15 -A >C C7 B8 / 22 -C >B B8 / 30 -B >."},
        // A arrives when B has as much left as A's CPU time, and takes over by
        // its lower index.
        CasoPassos{"srtf_empate_pelo_indice", Criterio::SJFPreemptivo,
                   {{{2, 2}, {4, 0}, {1, 10}, {1, 10}, {1, 10}, {1, 10}}},
                   "0 +B >B B4 / 2 +A >A A2 B2 / 4 -A >B B2 / 6 -B >. / "
                   "10 +C +D +E +F >C C1 D1 E1 F1 / 11 -C >D D1 E1 F1 / 12 -D >E E1 F1 / "
                   "13 -E >F F1 / 14 -F >."},
        CasoPassos{"srtf_primeira_chegada_tardia", Criterio::SJFPreemptivo,
                   {{{2, 3}, {1, 3}, {3, 3}, {1, 3}, {2, 3}, {1, 3}}},
                   "0 >. / 3 +A +B +C +D +E +F >B B1 D1 F1 A2 E2 C3 / 4 -B >D D1 F1 A2 E2 C3 / "
                   "5 -D >F F1 A2 E2 C3 / 6 -F >A A2 E2 C3 / 8 -A >E E2 C3 / 10 -E >C C3 / "
                   "13 -C >."}),
    [](const auto& info) { return std::string(info.param.Nome); });

// One step of a run, picked by its instant, with the full sentence expected there. A table can
// appear in several rows to cover different instants of the same run.
struct CasoMotivo {
  const char* Nome;
  Criterio criterio;
  Entradas Tabela;
  double Instante;
  const char* Motivo;
};

void PrintTo(const CasoMotivo& c, std::ostream* os) { *os << c.Nome; }

class MotivosResolvidos : public testing::TestWithParam<CasoMotivo> {};

TEST_P(MotivosResolvidos, ARegraOsValoresEODesempate) {
  const CasoMotivo& c = GetParam();
  // Records that a step was really compared. Without it, a row whose instant matches no step would
  // pass with nothing checked.
  bool achou = false;
  for (const Passo& p : PassosDe(c.Tabela, c.criterio)) {
    // An exact comparison with no tolerance: an arrival such as 2.1 must reach the step unchanged
    // from the table for its row to match.
    if (p.Instante != c.Instante) continue;
    achou = true;
    EXPECT_EQ(p.Motivo, c.Motivo);
  }
  EXPECT_TRUE(achou) << "no step at " << c.Instante;
}

// Expected sentences are compared character by character. Subtractions use the typographic minus
// sign while negative values use a plain hyphen, as in "0 − (-2) = 2", and fractions take a
// decimal comma. Adjacent literals are joined as they stand, so the space at the end of a piece
// matters. FCFS and SJF tell the waiting time when a process starts, since it then runs to its
// end. The preemptive rows tell it at the finish, as turnaround minus CPU time: for C, 3 − 2 = 1
// and then 1 − 1 = 0.
INSTANTIATE_TEST_SUITE_P(
    Exemplos, MotivosResolvidos,
    testing::Values(
        CasoMotivo{"fcfs_empate_pela_tabela", Criterio::FCFS,
                   {{{2, 3}, {2, 0}, {2, 0}, {2, 20}, {2, 3}, {2, 1}}}, 0,
                   "B e C chegaram juntos (em 0); B vem antes na tabela. B começa: tempo de resposta "
                   "e de espera 0 − 0 = 0. "
                   "T. Contexto 0: o FCFS nunca interrompe um processo (cada um executa do início ao "
                   "fim), e este critério dá 0 a todos."},
        CasoMotivo{"fcfs_chegadas_durante_a_execucao", Criterio::FCFS,
                   {{{2, 3}, {2, 0}, {2, 0}, {2, 20}, {2, 3}, {2, 1}}}, 3,
                   "A e E chegam e esperam: sem preempção, C segue até terminar em 4."},
        CasoMotivo{"fcfs_ocio_ate_a_chegada", Criterio::FCFS,
                   {{{2, 3}, {2, 0}, {2, 0}, {2, 20}, {2, 3}, {2, 1}}}, 10,
                   "E termina: tempo de retorno 10 − 3 = 7. Nenhum processo espera: o processador fica "
                   "ocioso até 20."},
        CasoMotivo{"fcfs_chegada_negativa", Criterio::FCFS,
                   {{{2, -2}, {1, 0}, {1, 5}, {1, 6}, {1, 7}, {1, 8}}}, 0,
                   "A é o primeiro da fila: chegou em -2, antes de B (0). A começa: tempo de resposta "
                   "e de espera 0 − (-2) = 2. "
                   "T. Contexto 0: o FCFS nunca interrompe um processo (cada um executa do início ao "
                   "fim), e este critério dá 0 a todos."},
        CasoMotivo{"fcfs_chegada_antes_do_inicio", Criterio::FCFS,
                   {{{2, -2}, {1, 0}, {1, 5}, {1, 6}, {1, 7}, {1, 8}}}, -2,
                   "A chega antes de t=0, quando o processador começa: espera."},
        CasoMotivo{"fcfs_arredondamento_espera", Criterio::FCFS,
                   {{{1, 2.5}, {1, 2.1}, {1, 10}, {1, 11}, {1, 12}, {1, 13}}}, 2.1,
                   "B espera, mas A vai primeiro: este FCFS só passa um processo à frente do escolhido "
                   "quando a chegada dele é menor que a do escolhido arredondada a inteiro. O "
                   "processador fica ocioso até 2,5, a chegada de A."},
        CasoMotivo{"fcfs_arredondamento_despacho", Criterio::FCFS,
                   {{{1, 2.5}, {1, 2.1}, {1, 10}, {1, 11}, {1, 12}, {1, 13}}}, 2.5,
                   "B chegou antes, mas A (chegada 2,5) vai primeiro: este FCFS só passa um processo à "
                   "frente do escolhido quando a chegada dele é menor que a do escolhido arredondada a "
                   "inteiro. A começa: tempo de resposta e de espera 2,5 − 2,5 = 0. "
                   "T. Contexto 0: o FCFS nunca interrompe um processo (cada um executa do início ao "
                   "fim), e este critério dá 0 a todos."},
        CasoMotivo{"sjf_menor_cpu", Criterio::SJF, Exemplo, 5,
                   "A termina: tempo de retorno 5 − 0 = 5. C tem o menor tempo de CPU (1) entre B (3), "
                   "C (1), D (2) e E (4). C começa: tempo de resposta e de espera 5 − 2 = 3. T. "
                   "Contexto 1: esperou, no todo ou em parte, 1 execução de outro processo."},
        CasoMotivo{"sjf_ocio", Criterio::SJF, Exemplo, 15,
                   "E termina: tempo de retorno 15 − 4 = 11. Nenhum processo espera: o processador fica "
                   "ocioso até 20."},
        CasoMotivo{"sjf_empate_pela_chegada", Criterio::SJF,
                   {{{4, 0}, {2, 2}, {2, 1}, {1, 20}, {1, 20}, {1, 20}}}, 4,
                   "A termina: tempo de retorno 4 − 0 = 4. B e C têm o menor tempo de CPU (2); C chegou "
                   "antes (em 1). C começa: tempo de resposta e de espera 4 − 1 = 3. T. Contexto 1: "
                   "esperou, no todo ou em parte, 1 execução de outro processo."},
        CasoMotivo{"sjf_empate_pela_tabela", Criterio::SJF,
                   {{{4, 0}, {2, 2}, {2, 1}, {1, 20}, {1, 20}, {1, 20}}}, 20,
                   "D, E e F têm o menor tempo de CPU (1); D, E e F chegaram juntos (em 20) e D vem "
                   "antes na tabela. D começa: tempo de resposta e de espera 20 − 20 = 0. T. Contexto "
                   "0: não esperou por nenhuma execução de outro processo."},
        CasoMotivo{"srtf_preempcao", Criterio::SJFPreemptivo, Exemplo, 1,
                   "B tem o menor tempo restante (3) entre A (4) e B (3). B toma o processador de A. B "
                   "começa: tempo de resposta padrão 1 − 1 = 0; a resposta deste critério é a espera "
                   "inteira, dita quando B termina."},
        CasoMotivo{"srtf_fim_e_empate", Criterio::SJFPreemptivo, Exemplo, 3,
                   "C termina: tempo de retorno 3 − 2 = 1; tempo de espera 1 − 1 = 0, que este critério "
                   "também dá como tempo de resposta. T. Contexto 0: trocas de processo desde a marca de "
                   "C, 2 − 2 = 0. B e D têm o menor tempo restante (2); B vem antes na tabela."},
        CasoMotivo{"srtf_continua", Criterio::SJFPreemptivo, Exemplo, 4,
                   "B tem o menor tempo restante (1) entre A (4), B (1), D (2) e E (4). B continua."},
        CasoMotivo{"srtf_empate_toma_o_processador", Criterio::SJFPreemptivo,
                   {{{2, 2}, {4, 0}, {1, 10}, {1, 10}, {1, 10}, {1, 10}}}, 2,
                   "A e B têm o menor tempo restante (2); A vem antes na tabela. A toma o processador "
                   "de B. A começa: tempo de resposta padrão 2 − 2 = 0; a resposta deste critério é a "
                   "espera inteira, dita quando A termina."},
        // E's mark is 2 (it was the candidate that had run in the unit before
        // when first marked) and one change had been counted when it ended.
        CasoMotivo{"srtf_contexto_abaixo_de_zero", Criterio::SJFPreemptivo, TodosEmZero, 2,
                   "E termina: tempo de retorno 2 − 0 = 2; tempo de espera 2 − 2 = 0, que este critério "
                   "também dá como tempo de resposta. T. Contexto 0: trocas de processo desde a marca de "
                   "E, 1 − 2 = -1, que fica em 0. D tem o menor tempo restante (3) entre A (6), B (8), "
                   "C (7), D (3) e F (4). D começa: tempo de resposta padrão 2 − 0 = 2; a resposta deste "
                   "critério é a espera inteira, dita quando D termina."},
        CasoMotivo{"srtf_ocio_no_inicio", Criterio::SJFPreemptivo,
                   {{{2, 3}, {1, 3}, {3, 3}, {1, 3}, {2, 3}, {1, 3}}}, 0,
                   "Nenhum processo chegou: o processador fica ocioso até 3."}),
    [](const auto& info) { return std::string(info.param.Nome); });

// The checks of the steps must catch a fault: each row spoils the steps of
// the worked example of shortest remaining time first in one way.
TEST(PropriedadesDosPassos, ApontamPassosErrados) {
  // The same starting state is run twice: once without an observer, for the reference end state
  // and result, and once with one, only to collect the steps.
  const Simulacao antes = TabelaCom(Exemplo);
  Simulacao depois = antes;
  const ResultadoExecucao r = MostraGrafico(depois, Criterio::SJFPreemptivo);
  ColetorPassos coletor;
  Simulacao comObservador = antes;
  MostraGrafico(comObservador, Criterio::SJFPreemptivo, &coletor);
  const std::vector<Passo> certos = coletor.Passos;
  // The correct steps must pass first. If they were already rejected, the rejections expected
  // below would prove nothing about the spoiled copies. ASSERT stops the test here for that
  // reason.
  ASSERT_TRUE(ConferePassos(depois, Criterio::SJFPreemptivo, certos).empty());
  ASSERT_TRUE(ConfereObservador(antes, depois, Criterio::SJFPreemptivo, r).empty());
  // The faults below address steps by position, so this pins the numbering. Positions 0 to 10 are
  // the instants 0, 1, 2, 3, 4, 5, 7, 11, 15, 20 and 22. A change to the example table means
  // revising the positions too.
  ASSERT_EQ(certos[4].Instante, 4);  // E arrives, B continues

  struct Caso {
    const char* Nome;
    // A plain function pointer is enough because the lambdas capture nothing. Each one edits the
    // list it is given in place.
    void (*Estraga)(std::vector<Passo>&);
  };
  // Most rows spoil position 4, "4 +E >B B1 D2 A4 E4", where queue entries 0 to 3 are B, D, A and
  // E. Dropping the last entry loses E, which has just arrived, and setting the runner to 4 names
  // D although B heads the queue. Position 5 is where B ends and position 6 where D ends, so
  // swapping their finishes credits each to the wrong instant. At position 9 F is queued with 2
  // left, so an idle processor there is wrong.
  const Caso casos[] = {
      {"sem o passo de uma chegada", [](std::vector<Passo>& p) { p.erase(p.begin() + 4); }},
      {"instantes fora de ordem", [](std::vector<Passo>& p) { std::swap(p[3], p[4]); }},
      {"chegada a mais", [](std::vector<Passo>& p) { p[4].Chegam.push_back(6); }},
      {"tempo restante errado", [](std::vector<Passo>& p) { p[4].Fila[1].Restante += 1; }},
      {"prioridade errada", [](std::vector<Passo>& p) { p[4].Fila[2].Prioridade = 3; }},
      {"processo terminado na fila", [](std::vector<Passo>& p) { p[5].Fila.push_back(p[4].Fila[0]); }},
      {"processo chegado fora da fila", [](std::vector<Passo>& p) { p[4].Fila.pop_back(); }},
      {"executa quem nao e o primeiro", [](std::vector<Passo>& p) { p[4].Executa = 4; }},
      {"preempcao que nao houve",
       [](std::vector<Passo>& p) {
         // Keeps A running at instant 1 although B arrives with 3 against A's 4. The queue is
         // swapped as well so that the runner is still its first entry, which leaves the wrong
         // choice of process as the fault to catch.
         p[1].Executa = 1;
         std::swap(p[1].Fila[0], p[1].Fila[1]);
       }},
      {"fim no passo errado", [](std::vector<Passo>& p) { std::swap(p[5].Termina, p[6].Termina); }},
      {"fim sem passo", [](std::vector<Passo>& p) { p[3].Termina = 0; }},
      {"ultimo passo sem o fim", [](std::vector<Passo>& p) { p.pop_back(); }},
      {"ocioso com processo a espera", [](std::vector<Passo>& p) { p[9].Executa = 0; }},
  };
  for (const Caso& c : casos) {
    // Adds the row's name to a failure message, since all the rows run inside one test.
    SCOPED_TRACE(c.Nome);
    // A fresh copy for each row keeps one fault from carrying over and hiding whether the next is
    // caught.
    std::vector<Passo> errados = certos;
    c.Estraga(errados);
    // Requires at least one complaint, without checking which one.
    EXPECT_FALSE(ConferePassos(depois, Criterio::SJFPreemptivo, errados).empty());
  }

  // A run with an observer that left another state than the run without it.
  Simulacao outro = depois;
  // A difference of 1 in a single field of one process must be enough to be noticed.
  outro.TabelaProcessos[2].MarcaTC += 1;
  EXPECT_FALSE(ConfereObservador(antes, outro, Criterio::SJFPreemptivo, r).empty());
  Simulacao outroCronograma = depois;
  // The process table is left equal here, so the extra schedule entry alone has to be noticed.
  // Starting again from the reference state keeps the two alterations apart.
  outroCronograma.Cronograma.push_back({1, 0, 240});
  EXPECT_FALSE(ConfereObservador(antes, outroCronograma, Criterio::SJFPreemptivo, r).empty());
}

}  // namespace
