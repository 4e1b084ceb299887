// The steps that round robin and priorities tell their observer.
//
// Worked steps are written compactly, one step per item, items joined by
// " | ": the instant, then "+X" for each process arriving, "-X" for the one
// finishing, ">X" for the one running from then on (">." idle; nothing after
// the last finish), and the queue in brackets, each process with its
// remaining time: "2 +C >B [B2 C1 A1]". Every row was worked out by hand from
// the procedures' rules and agrees with the bars of the schedule tests.
//
// Then properties over random tables: the steps rebuild the whole schedule,
// each queue holds exactly the arrived, unfinished processes with their true
// remaining times, the running one first, every arrival and every finish has
// its step, every other step ends a slice, and an observer changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/passo.h"
#include "escalonamento/relato_passos.h"
#include "tests/apoio/propriedades.h"
#include "tests/apoio/tabela_teste.h"

namespace {

std::string Compacto(const std::vector<Passo>& passos) {
  std::string texto;
  for (size_t n = 0; n < passos.size(); ++n) {
    const Passo& p = passos[n];
    if (n > 0) texto += " | ";
    texto += NumeroPasso(p.Instante);
    for (int k : p.Chegam) texto += " +" + LetraProcesso(k);
    if (p.Termina != 0) texto += " -" + LetraProcesso(p.Termina);
    if (p.Executa != 0)
      texto += " >" + LetraProcesso(p.Executa);
    else if (n + 1 < passos.size())
      texto += " >.";
    texto += " [";
    for (size_t j = 0; j < p.Fila.size(); ++j)
      texto += (j ? " " : "") + LetraProcesso(p.Fila[j].Processo) + NumeroPasso(p.Fila[j].Restante);
    texto += "]";
  }
  return texto;
}

std::vector<Passo> Passos(Simulacao& s, Criterio criterio) {
  ColetorPassos coletor;
  EXPECT_EQ(MostraGrafico(s, criterio, &coletor).Resultado, ResultadoExecucao::Tipo::Executou);
  return coletor.Passos;
}

// A sentence a step must hold, at the step of its instant.
struct Frase {
  double Instante;
  std::string Trecho;
};

struct CasoPassos {
  const char* Nome;
  Criterio Qual;
  Entradas Tabela;  // (CPU time, arrival, priority)
  int16_t Quantum;
  std::string Esperados;
  std::vector<Frase> Frases;
};

void PrintTo(const CasoPassos& c, std::ostream* os) { *os << c.Nome; }

class PassosTrabalhados : public testing::TestWithParam<CasoPassos> {};

TEST_P(PassosTrabalhados, PassosEFrases) {
  const CasoPassos& c = GetParam();
  Simulacao s = TabelaCom(c.Tabela, c.Quantum);
  const std::vector<Passo> passos = Passos(s, c.Qual);
  EXPECT_EQ(Compacto(passos), c.Esperados);
  for (const Frase& f : c.Frases) {
    SCOPED_TRACE("t=" + NumeroPasso(f.Instante));
    const auto passo = std::find_if(passos.begin(), passos.end(),
                                    [&](const Passo& p) { return p.Instante == f.Instante; });
    ASSERT_NE(passo, passos.end());
    EXPECT_NE(passo->Motivo.find(f.Trecho), std::string::npos) << passo->Motivo;
  }
  for (const Passo& p : passos) EXPECT_FALSE(p.Motivo.empty()) << "t=" << p.Instante;
}

const Entradas ExemploRR{{{3, 0}, {2, 1}, {1, 2}, {4, 3}, {2, 12}, {1, 12}}};
const Entradas ExemploPrioridades{
    {{4, 0, 3}, {3, 1, 2}, {2, 2, 2}, {1, 3, 1}, {2, 13, 3}, {2, 13, 3}}};

const CasoPassos Casos[] = {
    // C arrives at 2, as A's slice ends, and goes ahead of A; D arrives during
    // B's slice; D is cut alone at 8 and runs on; idle from 10 to 12.
    {"rr_exemplo_quantum_2",
     Criterio::RoundRobin,
     ExemploRR,
     2,
     "0 +A >A [A3] | 1 +B >A [A2 B2] | 2 +C >B [B2 C1 A1] | 3 +D >B [B1 C1 A1 D4] | "
     "4 -B >C [C1 A1 D4] | 5 -C >A [A1 D4] | 6 -A >D [D4] | 8 >D [D2] | 10 -D >. [] | "
     "12 +E +F >E [E2 F1] | 14 -E >F [F1] | 15 -F []",
     {{2,
       "A usou seu quantum de 2 e volta ao fim da fila, atrás de C, que chegou em 2, no fim "
       "da fatia: quem chega nesse instante entra antes do processo cortado."},
      {2, "B é o primeiro da fila e começa: tempo de resposta 2 − 1 = 1."},
      {3, "D chega e entra no fim da fila; B continua executando e termina em 4."},
      {4, "B termina em 4: tempo de retorno 4 − 1 = 3, tempo de espera 3 − 2 = 1."},
      // T. Contexto: the marks A 0, D 1, F 5; the switches counted before A's
      // last slice (A, B, C), D's (and A, D) and F's (and E).
      {6,
       "T. Contexto 3: trocas de processo nos despachos desde a chegada de A (contando a "
       "fatia que executava nela) até antes da sua última fatia, 3 − 0 = 3."},
      {10, "T. Contexto 4: trocas de processo nos despachos desde a chegada de D"},
      {10, "até antes da sua última fatia, 5 − 1 = 4."},
      {15, "F termina em 15: tempo de retorno 15 − 12 = 3, tempo de espera 3 − 1 = 2. T. "
           "Contexto 1: trocas"},
      {15, "6 − 5 = 1."},
      {5, "A é o primeiro da fila e volta a executar, com 1 por fazer."},
      {8, "D usou seu quantum de 2 e, sozinho na fila, executa de novo, numa nova barra."},
      {10, "Nenhum processo espera: o processador fica ocioso até 12."},
      {12, "E e F chegam e entram na fila em ordem de A a F."},
      {15, "Todos os processos terminaram."}}},
    // No slice is cut: arrival order, A to F among equals.
    {"rr_seis_juntos_quantum_22",
     Criterio::RoundRobin,
     {{{3, 0}, {3, 0}, {3, 0}, {3, 0}, {3, 0}, {3, 0}}},
     22,
     "0 +A +B +C +D +E +F >A [A3 B3 C3 D3 E3 F3] | 3 -A >B [B3 C3 D3 E3 F3] | "
     "6 -B >C [C3 D3 E3 F3] | 9 -C >D [D3 E3 F3] | 12 -D >E [E3 F3] | 15 -E >F [F3] | 18 -F []",
     {{9, "C termina em 9: tempo de retorno 9 − 0 = 9, tempo de espera 9 − 3 = 6."}}},
    // B arrives during A's cut slice, C as it ends (ahead of A), D during B's
    // finishing slice (behind A); a long idle gap, the first arrival late.
    {"rr_chegadas_durante_e_no_fim_da_fatia",
     Criterio::RoundRobin,
     {{{5, 0}, {2, 1}, {2, 3}, {1, 4}, {1, 50}, {1, 50}}},
     3,
     "0 +A >A [A5] | 1 +B >A [A4 B2] | 3 +C >B [B2 C2 A2] | 4 +D >B [B1 C2 A2 D1] | "
     "5 -B >C [C2 A2 D1] | 7 -C >A [A2 D1] | 9 -A >D [D1] | 10 -D >. [] | "
     "50 +E +F >E [E1 F1] | 51 -E >F [F1] | 52 -F []",
     {{3, "A usou seu quantum de 3 e volta ao fim da fila, atrás de C, que chegou em 3, no fim"},
      {9, "D é o primeiro da fila e começa: tempo de resposta 9 − 4 = 5."}}},
    // A long slice: B and C arrive during it, then D and E; they run in
    // arrival order, A to F among equals; idle from 15 to 30.
    {"rr_chegadas_durante_uma_fatia_longa",
     Criterio::RoundRobin,
     {{{5, 0}, {3, 1}, {2, 1}, {4, 2}, {1, 2}, {2, 30}}},
     22,
     "0 +A >A [A5] | 1 +B +C >A [A4 B3 C2] | 2 +D +E >A [A3 B3 C2 D4 E1] | "
     "5 -A >B [B3 C2 D4 E1] | 8 -B >C [C2 D4 E1] | 10 -C >D [D4 E1] | 14 -D >E [E1] | "
     "15 -E >. [] | 30 +F >F [F2] | 32 -F []",
     {{1,
       "B e C chegam e entram no fim da fila, em ordem de A a F; A continua executando e "
       "termina em 5."}}},
    {"rr_ocioso_no_inicio",
     Criterio::RoundRobin,
     {{{2, 4}, {1, 4}, {1, 9}, {1, 9}, {1, 9}, {1, 9}}},
     1,
     "0 >. [] | 4 +A +B >A [A2 B1] | 5 >B [B1 A1] | 6 -B >A [A1] | 7 -A >. [] | "
     "9 +C +D +E +F >C [C1 D1 E1 F1] | 10 -C >D [D1 E1 F1] | 11 -D >E [E1 F1] | "
     "12 -E >F [F1] | 13 -F []",
     {{0, "Nenhum processo chegou: o processador fica ocioso até 4."},
      {5, "A usou seu quantum de 1 e volta ao fim da fila, atrás de B."}}},
    // B (better) preempts A at 1; C, of B's priority, waits for B's slice; D
    // (better) preempts at 3, when B's slice has ended and C had just joined;
    // C and B admitted anew at 4, C in front; A alone keeps its turn past its
    // slice at 9; idle from 10 to 13; E and F admitted together, F in front.
    {"prioridades_exemplo_quantum_2",
     Criterio::Prioridades,
     ExemploPrioridades,
     2,
     "0 +A >A [A4] | 1 +B >B [B3 A3] | 2 +C >B [B2 A3 C2] | 3 +D >D [D1 A3 B1 C2] | "
     "4 -D >C [C2 B1 A3] | 6 -C >B [B1 A3] | 7 -B >A [A3] | 9 >A [A1] | 10 -A >. [] | "
     "13 +E +F >F [F2 E2] | 15 -F >E [E2] | 17 -E []",
     {{1, "B chega com prioridade 2, melhor que a 3 de A: B toma o processador."},
      {1, "B começa: tempo de resposta 1 − 1 = 0."},
      {2, "C chega com prioridade 2, a mesma de B, mas espera o fim da fatia de B."},
      {3, "D chega com prioridade 1, melhor que a 2 de B: D toma o processador."},
      {4,
       "D termina em 4: tempo de espera 4 − 3 = 1, da chegada até o fim, e tempo de retorno "
       "1 + 0 = 1, o tempo de CPU mais o de resposta. Pela definição padrão, tempo de retorno "
       "4 − 3 = 1 e tempo de espera 1 − 1 = 0. T. Contexto 0: trocas de processo desde a "
       "chegada de D até antes da sua última unidade, 3 − 3 = 0."},
      {4, "C tem a prioridade 2, a mesma de B, e entra à frente dele"},
      {7, "A é o único processo pronto. A volta a executar, com 3 por fazer."},
      {9, "A usou sua fatia de 2, mas é o único da sua prioridade na fila: continua executando"},
      {10, "A termina em 10: tempo de espera 10 − 0 = 10"},
      // Marks A 1, E 7; 7 and 9 changes counted before A's and E's last
      // units, each of which ran the unit before too.
      {10,
       "Pela definição padrão, tempo de retorno 10 − 0 = 10 e tempo de espera 10 − 4 = 6. T. "
       "Contexto 5: trocas de processo desde a chegada de A até antes da sua última unidade, "
       "7 − 1 − 1 = 5, menos 1 porque A já executava na unidade anterior à última."},
      {17, "T. Contexto 1: trocas de processo desde a chegada de E até antes da sua última "
           "unidade, 9 − 7 − 1 = 1"},
      {10, "Nenhum processo espera: o processador fica ocioso até 13."},
      {13, "F tem a prioridade 3, a mesma de E, e entra à frente dele"},
      {15, "E é o próximo da fila (prioridade 3). E começa: tempo de resposta 15 − 13 = 2."}}},
    // The same table without a quantum: turns of one unit.
    {"prioridades_exemplo_sem_quantum",
     Criterio::Prioridades,
     ExemploPrioridades,
     0,
     "0 +A >A [A4] | 1 +B >B [B3 A3] | 2 +C >C [C2 B2 A3] | 3 +D >D [D1 A3 B2 C1] | "
     "4 -D >C [C1 B2 A3] | 5 -C >B [B2 A3] | 6 >B [B1 A3] | 7 -B >A [A3] | 8 >A [A2] | "
     "10 -A >. [] | 13 +E +F >F [F2 E2] | 14 >E [E2 F1] | 15 >F [F1 E1] | 16 -F >E [E1] | "
     "17 -E []",
     {{1, "A usou sua fatia de 1."},
      {2, "B usou sua fatia de 1"},
      {2,
       "C tem a prioridade 2, a mesma de B, e entra na fila logo à frente de B, cuja fatia "
       "acabou."},
      {14, "F usou sua fatia de 1 e vai para o fim da fila."}}},
    // Admitted in one scan, equals run in the reverse of scan order.
    {"prioridades_seis_iguais_juntos",
     Criterio::Prioridades,
     {{{1, 0, 1}, {1, 0, 1}, {1, 0, 1}, {1, 0, 1}, {1, 0, 1}, {1, 0, 1}}},
     0,
     "0 +A +B +C +D +E +F >F [F1 E1 D1 C1 B1 A1] | 1 -F >E [E1 D1 C1 B1 A1] | "
     "2 -E >D [D1 C1 B1 A1] | 3 -D >C [C1 B1 A1] | 4 -C >B [B1 A1] | 5 -B >A [A1] | 6 -A []",
     {{0,
       "F tem a prioridade 1, a mesma de E, e entra à frente dele: a varredura admite os "
       "processos por ordem de chegada (de A a F no mesmo instante), e cada um que entra vai "
       "para a frente da fila."}}},
    // B (better) arrives in the middle of A's slice of 4 and takes over.
    {"prioridades_melhor_interrompe_a_fatia",
     Criterio::Prioridades,
     {{{5, 0, 2}, {2, 2, 1}, {1, 0, 3}, {1, 0, 3}, {1, 0, 3}, {1, 0, 3}}},
     4,
     "0 +A +C +D +E +F >A [A5 C1 D1 E1 F1] | 2 +B >B [B2 A3 C1 D1 E1 F1] | "
     "4 -B >A [A3 C1 D1 E1 F1] | 7 -A >F [F1 E1 D1 C1] | 8 -F >E [E1 D1 C1] | "
     "9 -E >D [D1 C1] | 10 -D >C [C1] | 11 -C []",
     {{0, "A tem a melhor prioridade (2) entre os que esperam."},
      {0, "C chega com prioridade 3, pior que a 2 de A: espera."},
      {2, "B chega com prioridade 1, melhor que a 2 de A: B toma o processador."},
      {4,
       "A tem a melhor prioridade (2) entre os que esperam. A volta a executar, com 3 por "
       "fazer."}}},
    // Idle at the start and twice between arrivals.
    {"prioridades_ociosidade",
     Criterio::Prioridades,
     {{{2, 3, 0}, {1, 3, 0}, {1, 8, 0}, {1, 8, 1}, {2, 20, 0}, {1, 20, 0}}},
     2,
     "0 >. [] | 3 +A +B >B [B1 A2] | 4 -B >A [A2] | 6 -A >. [] | 8 +C +D >C [C1 D1] | "
     "9 -C >D [D1] | 10 -D >. [] | 20 +E +F >F [F1 E2] | 21 -F >E [E2] | 23 -E []",
     {{0, "Nenhum processo chegou: o processador fica ocioso até 3."},
      {6, "Nenhum processo espera: o processador fica ocioso até 8."}}},
};

INSTANTIATE_TEST_SUITE_P(RoundRobinEPrioridades, PassosTrabalhados, testing::ValuesIn(Casos),
                         [](const testing::TestParamInfo<CasoPassos>& info) {
                           return std::string(info.param.Nome);
                         });

// ---- Properties over random tables. ----

struct Tabela {
  Entradas Processos;
  int16_t Quantum;
};

// Whole times as the run takes them for these criteria; many ties, long idle
// gaps now and then, every quantum the box offers and the ones it does not.
Tabela Sorteia(std::mt19937& g) {
  const auto entre = [&g](int de, int ate) { return de + static_cast<int>(g() % (ate - de + 1)); };
  static const int16_t Quanta[] = {-3, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 22};
  Tabela t{};
  const int largura = entre(0, 3);
  for (EntradaProcesso& p : t.Processos) {
    p.TCPU = entre(1, largura == 0 ? 40 : 8);
    p.TCheg = entre(0, largura == 0 ? 90 : 4 * largura);
    p.Prior = entre(-2, 3);
  }
  t.Quantum = Quanta[g() % std::size(Quanta)];
  return t;
}

// The process running during each time unit, from the whole schedule: 0 idle.
std::vector<int> UnidadesDasBarras(const Simulacao& s) {
  std::vector<int> unidades;
  for (const BarraCronograma& b : s.Cronograma) {
    if (b.Processo == 0) continue;
    const int de = static_cast<int>(b.Inicio);
    const int ate = de + static_cast<int>(b.Duracao);
    if (static_cast<int>(unidades.size()) < ate) unidades.resize(ate, 0);
    for (int t = de; t < ate; ++t) unidades[t] = b.Processo;
  }
  return unidades;
}

// The same units as the steps tell them: each step's process runs up to the next step.
std::vector<int> UnidadesDosPassos(const std::vector<Passo>& passos) {
  std::vector<int> unidades;
  for (size_t n = 0; n + 1 < passos.size(); ++n)
    for (double t = passos[n].Instante; t < passos[n + 1].Instante; t += 1)
      unidades.push_back(passos[n].Executa);
  while (!unidades.empty() && unidades.back() == 0) unidades.pop_back();
  return unidades;
}

void ConfereFilas(const Simulacao& s, Criterio criterio, const std::vector<Passo>& passos,
                  const std::vector<int>& unidades) {
  const auto& P = s.TabelaProcessos;
  for (const Passo& p : passos) {
    SCOPED_TRACE("t=" + NumeroPasso(p.Instante));
    const int t = static_cast<int>(p.Instante);
    std::map<int, ProcessoNaFila> esperada;
    for (int k = 1; k <= NumeroProcessos; ++k) {
      int feitas = 0;
      for (int u = 0; u < t && u < static_cast<int>(unidades.size()); ++u)
        feitas += unidades[u] == k;
      const double restante = P[k].TCPU.Numero() - feitas;
      if (P[k].TCheg.Numero() <= t && restante > 0)
        esperada[k] = {k, P[k].TCheg.Numero(), restante, P[k].Prior};
    }
    std::map<int, ProcessoNaFila> dita;
    for (const ProcessoNaFila& q : p.Fila) EXPECT_TRUE(dita.emplace(q.Processo, q).second);
    EXPECT_EQ(dita, esperada);
    if (p.Executa != 0) {
      ASSERT_FALSE(p.Fila.empty());
      EXPECT_EQ(p.Fila.front().Processo, p.Executa);
    } else {
      EXPECT_TRUE(p.Fila.empty());
    }
    std::vector<int> chegam;
    for (int k = 1; k <= NumeroProcessos; ++k)
      if (P[k].TCheg.Numero() == p.Instante) chegam.push_back(k);
    EXPECT_EQ(p.Chegam, chegam);
    if (p.Termina != 0) {
      EXPECT_EQ(Conclusao(s, criterio, p.Termina), p.Instante);
    }
  }
}

void ConfereEventos(const Simulacao& s, Criterio criterio, const std::vector<Passo>& passos) {
  std::set<double> instantes;
  for (size_t n = 0; n < passos.size(); ++n) {
    if (n > 0) {
      EXPECT_LT(passos[n - 1].Instante, passos[n].Instante);
    }
    instantes.insert(passos[n].Instante);
    EXPECT_FALSE(passos[n].Motivo.empty());
  }
  for (int k = 1; k <= NumeroProcessos; ++k) {
    SCOPED_TRACE("processo " + LetraProcesso(k));
    EXPECT_EQ(instantes.count(s.TabelaProcessos[k].TCheg.Numero()), 1u);
    const double fim = Conclusao(s, criterio, k);
    const auto termina =
        std::find_if(passos.begin(), passos.end(), [&](const Passo& p) { return p.Termina == k; });
    ASSERT_NE(termina, passos.end());
    EXPECT_EQ(termina->Instante, fim);
  }
  // Every bar starts at a step that runs its process.
  for (const BarraCronograma& b : s.Cronograma) {
    if (b.Processo == 0) continue;  // a slot number no bar was shown in
    const double inicio = b.Inicio;
    const auto passo = std::find_if(passos.begin(), passos.end(),
                                    [&](const Passo& p) { return p.Instante == inicio; });
    ASSERT_NE(passo, passos.end()) << "bar at " << inicio;
    EXPECT_EQ(passo->Executa, b.Processo) << "bar at " << inicio;
  }
  // A step where nothing arrives, finishes or changes hands is the end of a
  // slice that leaves its process running: in round robin a new bar starts
  // there; under priorities the turn has lasted exactly its slice.
  for (size_t n = 1; n < passos.size(); ++n) {
    const Passo& p = passos[n];
    if (!p.Chegam.empty() || p.Termina != 0 || p.Executa != passos[n - 1].Executa) continue;
    SCOPED_TRACE("t=" + NumeroPasso(p.Instante));
    double inicioDoTurno = -1;
    for (const BarraCronograma& b : s.Cronograma) {
      const double de = b.Inicio;
      if (b.Processo != 0 && de <= p.Instante && p.Instante < b.Fim())
        inicioDoTurno = de;
    }
    if (criterio == Criterio::RoundRobin)
      EXPECT_EQ(inicioDoTurno, p.Instante);
    else
      EXPECT_EQ(p.Instante - inicioDoTurno, std::max<int>(s.Quantum, 1));
  }
  ASSERT_FALSE(passos.empty());
  EXPECT_EQ(passos.back().Executa, 0);
  EXPECT_NE(passos.back().Termina, 0);
  EXPECT_TRUE(passos.back().Fila.empty());
}

class PropriedadesDosPassos : public testing::TestWithParam<Criterio> {};

TEST_P(PropriedadesDosPassos, RefazemOCronogramaEAFila) {
  const Criterio criterio = GetParam();
  std::mt19937 g(criterio == Criterio::RoundRobin ? 2112 : 1221);
  for (int n = 0; n < 4000; ++n) {
    const Tabela t = Sorteia(g);
    SCOPED_TRACE("tabela " + std::to_string(n) + ", quantum " + std::to_string(t.Quantum));
    Simulacao sem = TabelaCom(t.Processos, t.Quantum);
    Simulacao com = sem;
    ASSERT_EQ(MostraGrafico(sem, criterio).Resultado, ResultadoExecucao::Tipo::Executou);
    const std::vector<Passo> passos = Passos(com, criterio);

    // The observer changes nothing.
    ASSERT_TRUE(Identico(sem, com));
    ASSERT_EQ(sem.Cronograma, com.Cronograma);
    ASSERT_EQ(sem.Voltas, com.Voltas);

    const std::vector<int> unidades = UnidadesDasBarras(com);
    ASSERT_EQ(UnidadesDosPassos(passos), unidades);
    ConfereEventos(com, criterio, passos);
    ConfereFilas(com, criterio, passos, unidades);
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Criterios, PropriedadesDosPassos,
                         testing::Values(Criterio::RoundRobin, Criterio::Prioridades),
                         [](const testing::TestParamInfo<Criterio>& info) {
                           return NomeDoCriterio(info.param);
                         });

// Round robin's queue is its real one: whenever another process takes the
// processor, it is the one that stood second in the queue at the step before.
TEST(PassosRoundRobin, OProximoDespachadoEraOSegundoDaFila) {
  std::mt19937 g(808);
  for (int n = 0; n < 4000; ++n) {
    const Tabela t = Sorteia(g);
    Simulacao s = TabelaCom(t.Processos, t.Quantum);
    const std::vector<Passo> passos = Passos(s, Criterio::RoundRobin);
    for (size_t m = 1; m < passos.size(); ++m) {
      const Passo& antes = passos[m - 1];
      const Passo& agora = passos[m];
      if (agora.Executa == 0 || agora.Executa == antes.Executa || antes.Fila.size() < 2) continue;
      ASSERT_EQ(agora.Executa, antes.Fila[1].Processo)
          << "tabela " << n << ", t=" << agora.Instante << ": " << Compacto(passos);
    }
  }
}

}  // namespace
