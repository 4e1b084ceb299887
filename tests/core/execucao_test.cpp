/*
 * Runs ExecutaSimulacao with fake schedulers in place of the real ones, so the tests see only the
 * work around a procedure: the refusal of a zero CPU time, the reset of the table, the choice of
 * procedure and the round-robin quantum. Each fake appends its name to chamadas and copies the
 * state it got into estadoRecebido, globals that outlive a test. The fixture empties the list and
 * loads a new table before each test. A test then fills the table, runs, and compares the copy or
 * the fixture's own s, which the run changes in place.
 */
#include "core/execucao.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/conversoes.h"
#include "core/entrada.h"
#include "tests/apoio/identico.h"

namespace {

// Stand-in procedures: each records its name and the state it was handed, and
// shows one bar so that a test can tell the chart was redrawn.
std::vector<std::string> chamadas;
// Holds the state of the latest call only. SetUp does not reset it, so read it only after a run
// that reached a procedure.
Simulacao estadoRecebido;

template <int Barra>
void Registra(Simulacao& s, const char* nome) {
  chamadas.push_back(nome);
  // The copy must come before the bar is shown; otherwise the fake's own visible slot would be in
  // it and the check for hidden bars would fail.
  estadoRecebido = s;
  MostraBarra(s, Barra, 0, 1, 1);
}

// Filled by position, so the entries must keep the order in which Escalonadores takes its
// procedures. Each fake draws in a slot of its own, 0 to 4.
const Escalonadores falsos{
    [](Simulacao& s, ObservadorPassos*) { Registra<0>(s, "FCFS"); },
    [](Simulacao& s, ObservadorPassos*) { Registra<1>(s, "SJF"); },
    [](Simulacao& s, ObservadorPassos*) { Registra<2>(s, "SJFPreemptivo"); },
    [](Simulacao& s, ObservadorPassos*) { Registra<3>(s, "RoundRobin"); },
    [](Simulacao& s, ObservadorPassos*) { Registra<4>(s, "Prioridades"); },
};

class Execucao : public testing::Test {
 protected:
  void SetUp() override {
    chamadas.clear();
    CarregaTabela(s);
  }
  void Preenche(ModoPreenchimento modo, std::array<std::string, NumeroProcessos> textos) {
    // The :: reaches the free function, which this member of the same name hides. A failed ASSERT
    // here leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(::Preenche(s, modo, textos, '.').Aceito);
  }
  ResultadoExecucao Executa(Criterio c) { return ExecutaSimulacao(s, c, falsos); }
  Simulacao s;
};

TEST_F(Execucao, SemTemposDeCPUMostraAMensagemENadaMuda) {
  const Simulacao antes = s;
  auto r = Executa(Criterio::FCFS);
  EXPECT_EQ(r.Resultado, ResultadoExecucao::Tipo::CPUZero);
  EXPECT_EQ(r.Mensagem, "Os tempos de CPUS estão com valores zeros. Favor preenche-lo");
  EXPECT_TRUE(Identico(s, antes));
  EXPECT_TRUE(chamadas.empty());
}

TEST_F(Execucao, ZeroPosteriorReiniciaSoOsProcessosAnteriores) {
  Preenche(ModoPreenchimento::TempoCPU, {"5", "3", "8", "2", "4", "1"});
  Preenche(ModoPreenchimento::TempoChegada, {"0", "1", "2", "3", "4", "5"});
  // This run has to succeed: it puts the single entry in chamadas and the bar in slot 0 that the
  // refused run below must leave alone.
  ASSERT_EQ(Executa(Criterio::FCFS).Resultado, ResultadoExecucao::Tipo::Executou);
  for (int k = 1; k <= NumeroProcessos; ++k) {  // results of an earlier run
    s.TabelaProcessos[k].TResp = k;
    s.TabelaProcessos[k].TEsp = k;
    s.TabelaProcessos[k].TRet = 10 + k;
    s.TabelaProcessos[k].TC = k;
    s.TabelaProcessos[k].MarcaTC = static_cast<int16_t>(k);
    s.TabelaProcessos[k].Situacao = "-";
    s.TabelaProcessos[k].TRestante = 0;
  }
  // The zero is now at process 3, so the pass resets 1 and 2 and stops there. Process 1, for
  // instance, goes from the TRet of 11 set above back to 0, and its TRestante from 0 to 5.
  Preenche(ModoPreenchimento::TempoCPU, {"5", "3", "0", "2", "4", "1"});
  Preenche(ModoPreenchimento::TempoChegada, {"7", "1.5", "2", "3", "4", "5"});
  const Simulacao antes = s;

  auto r = Executa(Criterio::RoundRobin);
  EXPECT_EQ(r.Resultado, ResultadoExecucao::Tipo::CPUZero);
  EXPECT_TRUE(chamadas.size() == 1);  // only the first run's
  for (int k = 1; k <= 2; ++k) {
    const Processo& p = s.TabelaProcessos[k];
    SCOPED_TRACE(k);
    EXPECT_TRUE(Identico(p.TResp, Valor("")));
    EXPECT_TRUE(Identico(p.TEsp, Valor("")));
    EXPECT_TRUE(Identico(p.TRet, Valor(0)));
    EXPECT_TRUE(Identico(p.TC, Valor(0)));
    EXPECT_EQ(p.MarcaTC, 0);
    EXPECT_TRUE(Identico(p.TRestante, p.TCPU));
  }
  // The arrival 7 becomes " 7": the blank stands where a minus sign would.
  EXPECT_EQ(s.TabelaProcessos[1].Situacao, " 7");
  EXPECT_EQ(s.TabelaProcessos[2].Situacao, " 1.5");
  // Starts at 3 because the process with the zero is itself left as it was, old results included.
  for (int k = 3; k <= NumeroProcessos; ++k)
    EXPECT_TRUE(Identico(s.TabelaProcessos[k], antes.TabelaProcessos[k])) << k;
  EXPECT_EQ(s.Quantum, 0) << "the round-robin default is not applied";
  for (int n = 0; n < NumeroSlots; ++n)
    EXPECT_TRUE(Identico(s.BarraGantt[n], antes.BarraGantt[n])) << n;
}

TEST_F(Execucao, OProcedimentoRecebeATabelaReiniciadaEAsBarrasEscondidas) {
  Preenche(ModoPreenchimento::TempoCPU, {"5", "3", "8", "2", "4", "1"});
  Preenche(ModoPreenchimento::TempoChegada, {"0", "-2", "2.5", "3", "4", "12.25"});
  // Makes a bar visible before the run, in a slot the FCFS fake does not draw, so that finding it
  // hidden in the copy proves the run hid it before calling the procedure.
  MostraBarra(s, 30, 0, 1, 1);
  ASSERT_EQ(Executa(Criterio::FCFS).Resultado, ResultadoExecucao::Tipo::Executou);
  for (int k = 1; k <= NumeroProcessos; ++k) {
    const Processo& p = estadoRecebido.TabelaProcessos[k];
    SCOPED_TRACE(k);
    EXPECT_TRUE(Identico(p.TResp, Valor("")));
    EXPECT_TRUE(Identico(p.TEsp, Valor("")));
    EXPECT_TRUE(Identico(p.TRestante, p.TCPU));
    EXPECT_EQ(p.Situacao, TextoComSinal(p.TCheg.Numero()));
    // The status text has to read back as the same arrival, blank or minus sign included: 2.5
    // gives " 2.5" and then 2.5 again.
    EXPECT_DOUBLE_EQ(LeNumero(p.Situacao), p.TCheg.Numero());
  }
  EXPECT_EQ(estadoRecebido.TabelaProcessos[2].Situacao, "-2");
  EXPECT_EQ(estadoRecebido.TabelaProcessos[6].Situacao, " 12.25");
  for (const SlotGantt& slot : estadoRecebido.BarraGantt) EXPECT_FALSE(slot.Visible);
}

// The window's criterion option and preemption option, and the procedure they choose.
struct CasoDespacho {
  const char* nome;
  Criterio opcao;
  // Changes the outcome for SJF alone, where false selects the preemptive procedure; FCFS is tried
  // with both values and gives the same one.
  bool naoPreemptivo;
  const char* procedimento;
};

// GoogleTest finds this overload through the parameter's namespace and prints the case by name.
void PrintTo(const CasoDespacho& c, std::ostream* os) { *os << c.nome; }

class Despacho : public Execucao, public testing::WithParamInterface<CasoDespacho> {};

TEST_P(Despacho, ChamaExatamenteUmProcedimento) {
  Preenche(ModoPreenchimento::TempoCPU, {"1", "2", "3", "4", "5", "6"});
  EXPECT_EQ(Executa(CriterioDaJanela(GetParam().opcao, GetParam().naoPreemptivo)).Resultado,
            ResultadoExecucao::Tipo::Executou);
  // Comparing the whole list catches a second call as well as a wrong or absent one.
  EXPECT_EQ(chamadas, std::vector<std::string>{GetParam().procedimento});
}

INSTANTIATE_TEST_SUITE_P(
    Criterios, Despacho,
    testing::Values(CasoDespacho{"fcfs", Criterio::FCFS, false, "FCFS"},
                    CasoDespacho{"fcfs_nao_preemptivo", Criterio::FCFS, true, "FCFS"},
                    CasoDespacho{"sjf_nao_preemptivo", Criterio::SJF, true, "SJF"},
                    CasoDespacho{"sjf_preemptivo", Criterio::SJF, false, "SJFPreemptivo"},
                    CasoDespacho{"round_robin", Criterio::RoundRobin, true, "RoundRobin"},
                    CasoDespacho{"prioridades", Criterio::Prioridades, true, "Prioridades"}),
    [](const auto& info) { return std::string(info.param.nome); });

// The quantum starts at 0 and priorities leave it so. Round robin stores 22 in s itself, which is
// why the next priorities run gets 22 too. A chosen 3 is positive, so round robin keeps it.
TEST_F(Execucao, QuantumVinteEDoisSoParaRoundRobinEFica) {
  Preenche(ModoPreenchimento::TempoCPU, {"1", "2", "3", "4", "5", "6"});
  Executa(Criterio::Prioridades);
  EXPECT_EQ(estadoRecebido.Quantum, 0);
  Executa(Criterio::RoundRobin);
  EXPECT_EQ(estadoRecebido.Quantum, 22);
  EXPECT_EQ(s.Quantum, 22);
  Executa(Criterio::Prioridades);
  EXPECT_EQ(estadoRecebido.Quantum, 22);
  DefineQuantum(s, "3");
  Executa(Criterio::RoundRobin);
  EXPECT_EQ(estadoRecebido.Quantum, 3);
}

// A quantum below 0 comes only from a program (the box's items are 1 to 8).
// Round robin would make no slice with it and leave every process unfinished,
// so the run takes it as none chosen; priorities run turns of one unit with it.
TEST_F(Execucao, QuantumNegativoRoundRobinUsa22) {
  Preenche(ModoPreenchimento::TempoCPU, {"1", "2", "3", "4", "5", "6"});
  DefineQuantum(s, "-3");
  // Makes sure the negative value was really stored, since with any other quantum the checks below
  // would prove nothing about it.
  ASSERT_EQ(s.Quantum, -3);
  Executa(Criterio::Prioridades);
  EXPECT_EQ(estadoRecebido.Quantum, -3);
  Executa(Criterio::RoundRobin);
  EXPECT_EQ(estadoRecebido.Quantum, 22);
  EXPECT_EQ(s.Quantum, 22);
}

// The 2.5 and the 200 stand before the zero, yet the answer is CPUZero. The pass goes through
// both, leaving their TResp as empty text, and stops at process 3, whose TResp is still the 0 of
// the load.
TEST_F(Execucao, OZeroVemAntesDaVerificacaoDeEntrada) {
  Preenche(ModoPreenchimento::TempoCPU, {"2.5", "200", "0", "4", "5", "6"});
  auto r = Executa(Criterio::SJF);
  EXPECT_EQ(r.Resultado, ResultadoExecucao::Tipo::CPUZero);
  EXPECT_TRUE(Identico(s.TabelaProcessos[1].TResp, Valor("")));
  EXPECT_TRUE(Identico(s.TabelaProcessos[2].TResp, Valor("")));
  EXPECT_TRUE(Identico(s.TabelaProcessos[3].TResp, Valor(0)));
}

}  // namespace
