// The comparison of every criterion on one table: the worked schedules
// measured by hand on the textbook's yardstick beside the simulator's own
// averages; random tables, whose every run must equal the same criterion run
// alone, and whose yardstick must meet each criterion's own result rules
// where those rules are the textbook's.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "comparacao/execucao_comparada.h"
#include "core/conversoes.h"
#include "core/entrada.h"
#include "core/padrao.h"
#include "comparacao/compara_criterios.h"
#include "escalonamento/escalonamento.h"
#include "tests/apoio/geradores.h"
#include "tests/apoio/tabela_teste.h"

namespace {

// A worked schedule and the figures of its run, worked out by hand from its
// bars: padrão from first start, end and CPU time; the simulator's averages
// from the results its criterion's rules give.
struct CasoComparado {
  const char* Nome;
  Entradas Tabela;
  int16_t Quantum;
  Criterio criterio;
  std::optional<int> QuantumDaLinha;  // the comparison's row of this run
  MediasTempos Padrao, DoSimulador;
  double SomaTC;  // the sum of TC
  int Trocas;     // passages from a process to another, idleness counting as one
  double Fim, Ocioso;
};

void PrintTo(const CasoComparado& c, std::ostream* os) { *os << c.Nome; }

const ExecucaoComparada* Linha(const std::vector<ExecucaoComparada>& linhas, Criterio c,
                               std::optional<int> quantum) {
  for (const ExecucaoComparada& e : linhas)
    if (e.criterio == c && e.Quantum == quantum) return &e;
  return nullptr;
}

class ComparacaoExemplos : public testing::TestWithParam<CasoComparado> {};

TEST_P(ComparacaoExemplos, FigurasDaLinha) {
  const CasoComparado& c = GetParam();
  const Simulacao tabela = TabelaCom(c.Tabela, c.Quantum);
  const std::vector<ExecucaoComparada> linhas = ComparaCriterios(tabela);
  const ExecucaoComparada* e = Linha(linhas, c.criterio, c.QuantumDaLinha);
  ASSERT_NE(e, nullptr);
  ASSERT_TRUE(e->Executou()) << e->Mensagem;
  EXPECT_DOUBLE_EQ(e->Padrao.TResp, c.Padrao.TResp);
  EXPECT_DOUBLE_EQ(e->Padrao.TEsp, c.Padrao.TEsp);
  EXPECT_DOUBLE_EQ(e->Padrao.TRet, c.Padrao.TRet);
  EXPECT_DOUBLE_EQ(e->DoSimulador.TResp, c.DoSimulador.TResp);
  EXPECT_DOUBLE_EQ(e->DoSimulador.TEsp, c.DoSimulador.TEsp);
  EXPECT_DOUBLE_EQ(e->DoSimulador.TRet, c.DoSimulador.TRet);
  EXPECT_DOUBLE_EQ(e->SomaTC, c.SomaTC);
  EXPECT_EQ(e->Trocas, c.Trocas);
  EXPECT_DOUBLE_EQ(e->Fim, c.Fim);
  EXPECT_DOUBLE_EQ(e->Ocioso, c.Ocioso);
}

const Entradas Escalonadas{{{5, 0}, {3, 1}, {1, 2}, {2, 3}, {4, 4}, {2, 20}}};

INSTANTIATE_TEST_SUITE_P(
    Exemplos, ComparacaoExemplos,
    testing::Values(
        // A B C D E F back to back from 0 to 23: waits 0 4 6 13 14 17, turnarounds
        // 5 7 14 15 18 18; both sets agree. Five passages, and two more below
        // for each idle gap between bars.
        CasoComparado{"fcfs_em_ordem",
                      {{{5, 0}, {3, 1}, {8, 2}, {2, 3}, {4, 4}, {1, 5}}},
                      0, Criterio::FCFS, std::nullopt,
                      {54 / 6.0, 54 / 6.0, 77 / 6.0}, {54 / 6.0, 54 / 6.0, 77 / 6.0},
                      0, 5, 23, 0},
        // B C F A E from 0 to 10, idle 10..20, D 20..22.
        CasoComparado{"fcfs_com_ociosidade",
                      {{{2, 3}, {2, 0}, {2, 0}, {2, 20}, {2, 3}, {2, 1}}},
                      0, Criterio::FCFS, std::nullopt,
                      {13 / 6.0, 13 / 6.0, 25 / 6.0}, {13 / 6.0, 13 / 6.0, 25 / 6.0},
                      0, 6, 22, 10},
        // A 0-5 C 5-6 D 6-8 B 8-11 E 11-15, idle, F 20-22; TC 0 3 1 2 4 0.
        CasoComparado{"sjf", Escalonadas, 0, Criterio::SJF, std::nullopt,
                      {20 / 6.0, 20 / 6.0, 37 / 6.0}, {20 / 6.0, 20 / 6.0, 37 / 6.0},
                      10, 6, 22, 5},
        // A 0-1 B 1-2 C 2-3 B 3-5 D 5-7 A 7-11 E 11-15 F 20-22: first starts
        // 0 1 2 5 11 20 give responses 0 0 0 2 7 0, where the simulator lists
        // the waits 6 1 0 2 7 0; turnarounds 11 4 1 4 11 2; TC 4 3 0 2 2 1.
        CasoComparado{"sjf_preemptivo", Escalonadas, 0, Criterio::SJFPreemptivo, std::nullopt,
                      {9 / 6.0, 16 / 6.0, 33 / 6.0}, {16 / 6.0, 16 / 6.0, 33 / 6.0},
                      12, 8, 22, 5},
        // A 0-1 B 1-3 D 3-4 C 4-6 B 6-7 A 7-10, idle, F 13-15 E 15-17: ends
        // 10 7 6 4 17 15 give turnarounds 10 6 4 1 4 2 and waits 6 3 2 0 2 0;
        // the simulator's waits run to completion (10 6 4 1 4 2) and its
        // turnarounds are CPU time plus response (4 3 4 1 4 2); TC 5 3 1 0 1 0.
        CasoComparado{"prioridades_quantum_2",
                      {{{4, 0, 3}, {3, 1, 2}, {2, 2, 2}, {1, 3, 1}, {2, 13, 3}, {2, 13, 3}}},
                      2, Criterio::Prioridades, 2,
                      {4 / 6.0, 13 / 6.0, 27 / 6.0}, {4 / 6.0, 27 / 6.0, 18 / 6.0},
                      10, 8, 17, 3},
        // F E D C B A, one unit each from 0: responses 5 4 3 2 1 0, turnarounds
        // 6 5 4 3 2 1, waits 5 4 3 2 1 0; the simulator's waits are the
        // turnarounds; TC 5 4 3 2 1 0.
        CasoComparado{"prioridades_iguais_sem_quantum",
                      {{{1, 0, 1}, {1, 0, 1}, {1, 0, 1}, {1, 0, 1}, {1, 0, 1}, {1, 0, 1}}},
                      0, Criterio::Prioridades, 0,
                      {15 / 6.0, 15 / 6.0, 21 / 6.0}, {15 / 6.0, 21 / 6.0, 21 / 6.0},
                      15, 5, 6, 0},
        // A 0-2 B 2-4 C 4-5 A 5-6 D 6-10, idle, E 12-14 F 14-15: both sets agree;
        // TC 3 1 1 4 0 1.
        CasoComparado{"round_robin_quantum_2",
                      {{{3, 0}, {2, 1}, {1, 2}, {4, 3}, {2, 12}, {1, 12}}},
                      0, Criterio::RoundRobin, 2,
                      {8 / 6.0, 11 / 6.0, 24 / 6.0}, {8 / 6.0, 11 / 6.0, 24 / 6.0},
                      10, 7, 15, 2},
        // Six of 3 units from 0 with quantum 3, each in one slice: A 0-3 .. F
        // 15-18; responses and waits 0 3 6 9 12 15, turnarounds 3 .. 18; TC 0 .. 5.
        CasoComparado{"round_robin_quantum_3_sem_cortes",
                      {{{3, 0}, {3, 0}, {3, 0}, {3, 0}, {3, 0}, {3, 0}}},
                      0, Criterio::RoundRobin, 3,
                      {45 / 6.0, 45 / 6.0, 63 / 6.0}, {45 / 6.0, 45 / 6.0, 63 / 6.0},
                      15, 5, 18, 0}),
    [](const testing::TestParamInfo<CasoComparado>& info) { return std::string(info.param.Nome); });

// The passages of the processor counted on the bars, for schedules written
// as timelines: a change of process, or twice an idle gap between two bars;
// nothing before the first bar.
TEST(Comparacao, TrocasPelasBarras) {
  const std::vector<std::pair<const char*, int>> casos{
      {"", 0},
      {"AAAA", 0},
      {"AA|AA|A", 0},  // cut while alone: new bars, no passage
      {"AABB", 1},
      {"ABAB", 3},
      {"...AABB", 1},
      {"AA..BB", 2},
      {"AAAAACDDBBBEEEE.....FF", 6},
      {"A.B.C", 4},
  };
  for (const auto& [linha, trocas] : casos) {
    Simulacao s;
    for (const BarraEsperada& b : TodasAsBarrasDaLinha(linha, 1))
      MostraBarra(s, b.Slot, b.De, b.Ate - b.De, b.Processo);
    EXPECT_EQ(TrocasDoCronograma(s), trocas) << linha;
  }
}

// CPU 8 2 7 6 8 5, arrivals 4 0 28 0 22 4: round robin with quantum 1 runs
// B D B D A F D A F D A F D A F D A F AAA, idle 21-22, EEEEEE C E C E CCCCC:
// 23 changes of process and the idle gap, twice. Both SJF give B D F A,
// idle, E C: 4 changes and the gap, where their sums of TC differ.
TEST(Comparacao, TrocasIguaisParaOMesmoCronograma) {
  const Simulacao tabela =
      TabelaCom({{{8, 4}, {2, 0}, {7, 28}, {6, 0}, {8, 22}, {5, 4}}}, 1);
  const std::vector<ExecucaoComparada> linhas = ComparaCriterios(tabela);
  const ExecucaoComparada* rr = Linha(linhas, Criterio::RoundRobin, 1);
  ASSERT_NE(rr, nullptr);
  EXPECT_EQ(rr->Trocas, 25);
  EXPECT_DOUBLE_EQ(rr->SomaTC, 54);
  const ExecucaoComparada* sjf = Linha(linhas, Criterio::SJF, std::nullopt);
  const ExecucaoComparada* srtf = Linha(linhas, Criterio::SJFPreemptivo, std::nullopt);
  ASSERT_NE(sjf, nullptr);
  ASSERT_NE(srtf, nullptr);
  EXPECT_EQ(sjf->Trocas, 6);
  EXPECT_EQ(srtf->Trocas, 6);
  EXPECT_DOUBLE_EQ(sjf->SomaTC, 5);
  EXPECT_DOUBLE_EQ(srtf->SomaTC, 4);
}

TEST(Comparacao, LinhasNaOrdemEComOQuantumDeCada) {
  const Simulacao tabela = TabelaCom(Escalonadas, 5);
  const std::vector<ExecucaoComparada> linhas = ComparaCriterios(tabela);
  ASSERT_EQ(linhas.size(), static_cast<size_t>(NumeroExecucoesComparadas));
  const std::vector<std::pair<Criterio, std::optional<int>>> esperadas{
      {Criterio::FCFS, std::nullopt},   {Criterio::SJF, std::nullopt},
      {Criterio::SJFPreemptivo, std::nullopt}, {Criterio::Prioridades, 5},
      {Criterio::RoundRobin, 1}, {Criterio::RoundRobin, 2}, {Criterio::RoundRobin, 3},
      {Criterio::RoundRobin, 4}, {Criterio::RoundRobin, 5}, {Criterio::RoundRobin, 6},
      {Criterio::RoundRobin, 7}, {Criterio::RoundRobin, 8}};
  for (size_t i = 0; i < esperadas.size(); ++i) {
    EXPECT_EQ(linhas[i].criterio, esperadas[i].first) << i;
    EXPECT_EQ(linhas[i].Quantum, esperadas[i].second) << i;
  }
  EXPECT_EQ(NomeDaExecucao(linhas[4]), "Round Robin (quantum 1)");
  EXPECT_EQ(NomeDaExecucao(linhas[2]), "SJF preemptivo");
}

// A table some criteria refuse: the refusing rows carry the run's own message
// and no figures, the others are measured; a CPU time of 0 stops them all.
TEST(Comparacao, RecusasPorLinha) {
  Entradas fracao = Escalonadas;
  fracao[1].TCPU = 1.5;
  const std::vector<ExecucaoComparada> linhas = ComparaCriterios(TabelaCom(fracao));
  EXPECT_TRUE(linhas[0].Executou());
  // A 0-5, B 5-6.5, C 6.5-7.5, D 7.5-9.5, E 9.5-13.5, idle, F 20-22.
  EXPECT_DOUBLE_EQ(linhas[0].Fim, 22);
  EXPECT_DOUBLE_EQ(linhas[0].Ocioso, 6.5);
  for (size_t i = 1; i < linhas.size(); ++i) {
    EXPECT_EQ(linhas[i].Mensagem,
              "O tempo de CPU do processo B deve ser um número inteiro de 1 a 136.")
        << i;
    EXPECT_DOUBLE_EQ(linhas[i].Padrao.TRet, 0) << i;
    EXPECT_DOUBLE_EQ(linhas[i].SomaTC, 0) << i;
    EXPECT_EQ(linhas[i].Trocas, 0) << i;
  }

  Entradas zero = Escalonadas;
  zero[3].TCPU = 0;
  for (const ExecucaoComparada& e : ComparaCriterios(TabelaCom(zero)))
    EXPECT_EQ(e.Mensagem, MensagemCPUZero);
}

TEST(Comparacao, MelhorValorMarcaOsEmpatesENuncaUmaRecusa) {
  std::vector<ExecucaoComparada> linhas(4);
  linhas[0].Padrao = {2, 5, 7};
  linhas[1].Padrao = {1, 5, 9};
  linhas[2].Padrao = {0, 0, 0};
  linhas[2].Mensagem = "recusada";
  linhas[3].Padrao = {1, 6, 7};
  const std::vector<std::vector<bool>> esperado{
      {false, true, true}, {true, true, false}, {false, false, false}, {true, false, true}};
  for (size_t i = 0; i < linhas.size(); ++i)
    for (ColunaPadrao c : {ColunaPadrao::TResp, ColunaPadrao::TEsp, ColunaPadrao::TRet})
      EXPECT_EQ(MelhorValor(linhas, i, c), esperado[i][static_cast<int>(c)])
          << "linha " << i << ", coluna " << static_cast<int>(c);
}

TEST(Comparacao, NumeroCurto) {
  const std::vector<std::tuple<double, char, std::string>> casos{
      {7 / 3.0, ',', "2,33"}, {2.5, ',', "2,5"},  {3, '.', "3"},       {2 / 3.0, '.', "0.67"},
      {-0.001, ',', "0"},     {0.005, ',', "0,01"}, {1234.5, '.', "1234.5"}};
  for (const auto& [x, separador, texto] : casos) EXPECT_EQ(NumeroCurto(x, separador), texto) << x;
}

// The words screen readers hear: the best run of each yardstick column (ties
// joined), each line of round robin's chart quantum by quantum, the refused
// runs by message.
TEST(Comparacao, DescricaoEmPalavras) {
  std::vector<ExecucaoComparada> linhas(4);
  linhas[0].criterio = Criterio::SJFPreemptivo;
  linhas[0].Padrao = {1.5, 7 / 3.0, 5.5};
  linhas[1].criterio = Criterio::RoundRobin;
  linhas[1].Quantum = 1;
  linhas[1].Padrao = {1.5, 4, 7};
  linhas[1].Trocas = 37;
  linhas[2].criterio = Criterio::RoundRobin;
  linhas[2].Quantum = 2;
  linhas[2].Padrao = {2, 4.5, 7.5};
  linhas[2].Trocas = 23;
  linhas[3].criterio = Criterio::FCFS;
  linhas[3].Mensagem = MensagemCPUZero;
  EXPECT_EQ(DescricaoComparacao(linhas, ','),
            "Menor resposta média: SJF preemptivo e Round Robin (quantum 1), 1,5. "
            "Menor espera média: SJF preemptivo, 2,33. "
            "Menor retorno médio: SJF preemptivo, 5,5. "
            "Round Robin, resposta média padrão por quantum: quantum 1 1,5; quantum 2 2. "
            "Espera média padrão por quantum: quantum 1 4; quantum 2 4,5. "
            "Retorno médio padrão por quantum: quantum 1 7; quantum 2 7,5. "
            "Trocas de um processo a outro: quantum 1 37; quantum 2 23. "
            "Não simulado: FCFS. Os tempos de CPUS estão com valores zeros. Favor preenche-lo");
}

// ---- Random tables -------------------------------------------------------

// The bars are recorded as the chart draws them, from twips in single
// precision: exact for whole times, not for a fraction such as an arrival at
// 1e-300, whose bar starts at 0.
bool TemposInteiros(const Simulacao& s) {
  for (int k = 1; k <= NumeroProcessos; ++k)
    for (const Valor* v : {&s.TabelaProcessos[k].TCPU, &s.TabelaProcessos[k].TCheg})
      if (v->Numero() != std::floor(v->Numero())) return false;
  return true;
}

// Each criterion's own result rules where they are the textbook's, process
// by process.
void ConfereRegrasDoCriterio(const Simulacao& depois, Criterio c) {
  const auto padrao = ResultadosPadrao(depois);
  for (int k = 1; k <= NumeroProcessos; ++k) {
    SCOPED_TRACE("processo " + LetraProcesso(k));
    const Processo& p = depois.TabelaProcessos[k];
    const FigurasPadrao& r = padrao[k];
    ASSERT_TRUE(r.Executou);
    const double resp = p.TResp.Numero(), esp = p.TEsp.Numero(), ret = p.TRet.Numero();
    switch (c) {
      case Criterio::FCFS:
      case Criterio::SJF:
      case Criterio::RoundRobin:
        EXPECT_DOUBLE_EQ(r.TResp, resp);
        EXPECT_DOUBLE_EQ(r.TEsp, esp);
        EXPECT_DOUBLE_EQ(r.TRet, ret);
        break;
      case Criterio::SJFPreemptivo:
        // The response listed is the whole wait; the first start comes no later.
        EXPECT_DOUBLE_EQ(r.TEsp, esp);
        EXPECT_DOUBLE_EQ(r.TRet, ret);
        EXPECT_LE(r.TResp, esp);
        break;
      case Criterio::Prioridades:
        // The wait listed runs to completion: the textbook's turnaround.
        EXPECT_DOUBLE_EQ(r.TResp, resp);
        EXPECT_DOUBLE_EQ(r.TRet, esp);
        EXPECT_DOUBLE_EQ(ret, p.TCPU.Numero() + resp);
        break;
    }
  }
}

class ComparacaoAleatoria : public testing::TestWithParam<Dominio> {};

TEST_P(ComparacaoAleatoria, CadaLinhaIgualAoCriterioSozinho) {
  const Dominio& d = GetParam();
  const char* outra = std::getenv("SIMULADOR_SEMENTE");
  Gerador g(outra ? std::strtoull(outra, nullptr, 10) : d.semente);
  // Twelve runs a table: a quarter of the domain's tables, at most 5000.
  const int tabelas = std::min(5000, d.tabelas / 4);
  int medidas = 0;
  for (int i = 0; i < tabelas; ++i) {
    const Simulacao tabela = TabelaDoDominio(d, g);
    SCOPED_TRACE("tabela " + std::to_string(i));
    const Simulacao antes = tabela;
    const std::vector<ExecucaoComparada> linhas = ComparaCriterios(tabela);
    ASSERT_TRUE(Identico(tabela, antes));
    ASSERT_EQ(tabela.Cronograma, antes.Cronograma);
    ASSERT_EQ(linhas.size(), static_cast<size_t>(NumeroExecucoesComparadas));
    for (const ExecucaoComparada& e : linhas) {
      SCOPED_TRACE(NomeDaExecucao(e));
      Simulacao sozinho = tabela;
      if (e.criterio == Criterio::RoundRobin) DefineQuantum(sozinho, std::to_string(*e.Quantum));
      const ResultadoExecucao r = MostraGrafico(sozinho, e.criterio);
      ASSERT_EQ(e.Mensagem, r.Mensagem);
      if (!e.Executou()) continue;
      ++medidas;
      // The simulator's averages as "Medias" lists them.
      const ResultadoMedias m = Medias(sozinho);
      ASSERT_TRUE(m.Calculado);
      EXPECT_EQ("   " + TextoComSinal(e.DoSimulador.TResp), m.Linhas[1]);
      EXPECT_EQ("   " + TextoComSinal(e.DoSimulador.TEsp), m.Linhas[4]);
      EXPECT_EQ("   " + TextoComSinal(e.DoSimulador.TRet), m.Linhas[7]);
      double trocas = 0, cpu = 0;
      for (int k = 1; k <= NumeroProcessos; ++k) {
        trocas += sozinho.TabelaProcessos[k].TC.Numero();
        cpu += sozinho.TabelaProcessos[k].TCPU.Numero();
      }
      EXPECT_DOUBLE_EQ(e.SomaTC, trocas);
      EXPECT_GE(e.Ocioso, 0);
      if (TemposInteiros(tabela)) {
        // Every unit of CPU time runs once, each bar in its own time.
        EXPECT_DOUBLE_EQ(e.Fim - e.Ocioso, cpu);
        ConfereRegrasDoCriterio(sozinho, e.criterio);
        if (::testing::Test::HasFailure()) return;
      }
    }
  }
  // The domains are drawn so that most tables run.
  EXPECT_GT(medidas, tabelas);
}

INSTANTIATE_TEST_SUITE_P(Dominios, ComparacaoAleatoria,
                         testing::Values(Listas(), Digitados(), Largos(), Juntos()),
                         [](const testing::TestParamInfo<Dominio>& info) {
                           return std::string(info.param.nome);
                         });

}  // namespace
