// A copy's or a printout's report: the run's name, and the results only while
// the table is the one that run scheduled.
#include "core/relatorio.h"

#include <gtest/gtest.h>

#include <string>

#include "core/simulacao.h"

namespace {

struct Nome {
  const char* Caso;
  Criterio criterio;
  int16_t Quantum;
  const char* Esperado;
};

class NomeDaExecucaoTeste : public ::testing::TestWithParam<Nome> {};

TEST_P(NomeDaExecucaoTeste, NomeiaCriterioPreempcaoEQuantumOndeContam) {
  const Nome& n = GetParam();
  EXPECT_EQ(NomeDaExecucao(n.criterio, n.Quantum), n.Esperado);
}

// FCFS reads neither the preemption option nor the quantum; round robin and
// priorities read the quantum, and priorities with none take turns of 1.
INSTANTIATE_TEST_SUITE_P(
    Criterios, NomeDaExecucaoTeste,
    ::testing::Values(Nome{"fcfs", Criterio::FCFS, 3, "FCFS"},
                      Nome{"fcfs_sem_quantum", Criterio::FCFS, 0, "FCFS"},
                      Nome{"sjf", Criterio::SJF, 2, "SJF não preemptivo"},
                      Nome{"srtf", Criterio::SJFPreemptivo, 2, "SJF preemptivo"},
                      Nome{"rr", Criterio::RoundRobin, 2, "Round Robin, quantum 2"},
                      Nome{"rr_sem_escolha", Criterio::RoundRobin, 22, "Round Robin, quantum 22"},
                      Nome{"prioridades", Criterio::Prioridades, 3, "Prioridades, quantum 3"},
                      Nome{"prioridades_sem_quantum", Criterio::Prioridades, 0,
                           "Prioridades, sem quantum (turnos de 1)"}),
    [](const ::testing::TestParamInfo<Nome>& info) { return std::string(info.param.Caso); });

// The state a round-robin run of the worked example (quantum 2) leaves:
// CPU 3 2 1 4 2 1, arrivals 0 1 2 3 12 12, and its results.
Simulacao ExemploCircular() {
  Simulacao s;
  CarregaTabela(s);
  const int cpu[] = {3, 2, 1, 4, 2, 1}, chegada[] = {0, 1, 2, 3, 12, 12};
  const int resp[] = {0, 1, 2, 3, 0, 2}, esp[] = {3, 1, 2, 3, 0, 2}, ret[] = {6, 3, 3, 7, 2, 3},
            tc[] = {3, 1, 1, 4, 0, 1};
  for (int k = 1; k <= NumeroProcessos; ++k) {
    Processo& p = s.TabelaProcessos[k];
    p.TCPU = cpu[k - 1];
    p.TCheg = chegada[k - 1];
    p.Prior = static_cast<int16_t>(k);
    p.TResp = resp[k - 1];
    p.TEsp = esp[k - 1];
    p.TRet = ret[k - 1];
    p.TC = tc[k - 1];
  }
  s.Quantum = 2;
  return s;
}

using Linha = std::array<std::string, 7>;

TEST(RelatorioDaTabela, SemExecucaoATabelaEResultadosVazios) {
  const Simulacao s = ExemploCircular();
  const Relatorio r = RelatorioDaTabela(s, std::nullopt, '.');
  EXPECT_EQ(r.Titulo, TituloSemExecucao);
  EXPECT_FALSE(r.ComResultados);
  EXPECT_EQ(r.Celulas[0], (Linha{"1", "3", "0", "", "", "", ""}));
  EXPECT_EQ(r.Celulas[5], (Linha{"6", "1", "12", "", "", "", ""}));
  EXPECT_FALSE(r.Medias);
}

TEST(RelatorioDaTabela, AExecucaoDaTabelaComResultadosEMedias) {
  const Simulacao s = ExemploCircular();
  const Relatorio r =
      RelatorioDaTabela(s, RegistraExecucao(s, Criterio::RoundRobin), '.');
  EXPECT_EQ(r.Titulo, "Round Robin, quantum 2");
  EXPECT_TRUE(r.ComResultados);
  EXPECT_EQ(r.Celulas[0], (Linha{"1", "3", "0", "0", "3", "6", "3"}));
  EXPECT_EQ(r.Celulas[3], (Linha{"4", "4", "3", "3", "3", "7", "4"}));
  // Sums 8, 11 and 24 over six processes.
  ASSERT_TRUE(r.Medias);
  EXPECT_EQ(*r.Medias, (std::array<std::string, 3>{"1.33333333333333", "1.83333333333333", "4"}));
}

// The columns with the user's separator, the averages with "." and without
// the blanks of their list lines, a minus sign kept.
TEST(RelatorioDaTabela, SeparadorNasColunasPontoESinalNasMedias) {
  Simulacao s = ExemploCircular();
  s.TabelaProcessos[1].TRet = 2.5;  // the sum of TRet becomes 20.5
  for (int k = 1; k <= NumeroProcessos; ++k) s.TabelaProcessos[k].TResp = -2;
  const Relatorio r =
      RelatorioDaTabela(s, RegistraExecucao(s, Criterio::Prioridades), ',');
  EXPECT_EQ(r.Titulo, "Prioridades, quantum 2");
  EXPECT_EQ(r.Celulas[0][5], "2,5");
  ASSERT_TRUE(r.Medias);
  EXPECT_EQ(*r.Medias, (std::array<std::string, 3>{"-2", "1.83333333333333", "3.41666666666667"}));
}

// Any input of the table changed since the run (a CPU time, an arrival, a
// priority; "Limpar" zeroes them all) leaves the run's results out.
struct Mudanca {
  const char* Caso;
  void (*Muda)(Simulacao&);
};

class TabelaAlteradaTeste : public ::testing::TestWithParam<Mudanca> {};

TEST_P(TabelaAlteradaTeste, SemOsResultadosDaExecucaoAnterior) {
  Simulacao s = ExemploCircular();
  const ExecucaoFeita e = RegistraExecucao(s, Criterio::RoundRobin);
  GetParam().Muda(s);
  EXPECT_FALSE(MesmaTabela(e, s));
  const Relatorio r = RelatorioDaTabela(s, e, '.');
  EXPECT_EQ(r.Titulo, TituloTabelaAlterada);
  EXPECT_FALSE(r.ComResultados);
  for (const Linha& linha : r.Celulas)
    for (int c = 3; c < 7; ++c) EXPECT_EQ(linha[c], "");
  EXPECT_FALSE(r.Medias);
}

INSTANTIATE_TEST_SUITE_P(
    Entradas, TabelaAlteradaTeste,
    ::testing::Values(Mudanca{"cpu", [](Simulacao& s) { s.TabelaProcessos[3].TCPU = 5; }},
                      Mudanca{"cpu_zero", [](Simulacao& s) { s.TabelaProcessos[6].TCPU = 0; }},
                      Mudanca{"chegada", [](Simulacao& s) { s.TabelaProcessos[1].TCheg = 1; }},
                      Mudanca{"prioridade", [](Simulacao& s) { s.TabelaProcessos[2].Prior = 9; }},
                      Mudanca{"limpar", [](Simulacao& s) { LimpaTabela(s); }}),
    [](const ::testing::TestParamInfo<Mudanca>& info) { return std::string(info.param.Caso); });

// The same values written again, or the quantum chosen again, keep the run:
// it read the quantum it names.
TEST(RelatorioDaTabela, OQuantumDeDepoisNaoMudaONome) {
  Simulacao s = ExemploCircular();
  const ExecucaoFeita e = RegistraExecucao(s, Criterio::RoundRobin);
  s.Quantum = 5;
  s.TabelaProcessos[3].TCPU = 1;
  EXPECT_TRUE(MesmaTabela(e, s));
  EXPECT_EQ(RelatorioDaTabela(s, e, '.').Titulo, "Round Robin, quantum 2");
}

}  // namespace
