// Shortest job first without preemption, driven through "MOSTRAR GRAFICO".
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "escalonamento/escalonamento.h"
#include "tests/apoio/caso_sjf.h"
#include "tests/apoio/identico.h"
#include "tests/apoio/tabela_teste.h"

namespace {

class SJFNaoPreemptivo : public testing::TestWithParam<CasoSJF> {};

TEST_P(SJFNaoPreemptivo, BarrasEResultados) { ConfereCasoSJF(GetParam(), true); }

INSTANTIATE_TEST_SUITE_P(
    Escalonamentos, SJFNaoPreemptivo,
    testing::Values(
        // C, D and B wait while A runs; the shortest of them goes first. Idle 15..20.
        CasoSJF{"chegadas_escalonadas",
                ChegadasEscalonadas,
                LinhaChegadasEscalonadasSJF,
                {0, 7, 3, 3, 7, 0},
                {5, 10, 4, 5, 11, 2},
                {0, 3, 1, 2, 4, 0}},
        // Everyone present from 0: TC counts the processes that ran before.
        CasoSJF{"todos_chegam_em_zero",
                {{{6, 0}, {8, 0}, {7, 0}, {3, 0}, {2, 0}, {4, 0}}},
                "EEDDDFFFFAAAAAACCCCCCCBBBBBBBB",
                {9, 22, 15, 2, 0, 5},
                {15, 30, 22, 5, 2, 9},
                {3, 5, 4, 1, 0, 2}},
        // Equal CPU times: C (arrived 2) beats B (arrived 3) despite its index, and
        // C beats D (also 2) by index. Idle 10..12, then F (1) before E (3),
        // both arriving at 12.
        CasoSJF{"empates_por_chegada_e_por_indice",
                {{{4, 0}, {2, 3}, {2, 2}, {2, 2}, {3, 12}, {1, 12}}},
                "AAAACCDDBB..FEEE",
                {0, 5, 2, 4, 1, 0},
                {4, 7, 4, 6, 4, 1},
                {0, 3, 1, 2, 1, 0}},
        // Nothing before 3; later E (arrived 6, CPU 1) overtakes A (arrived 5, CPU 2)
        // and A, at equal CPU time, goes before D (arrived 6). Idle 12..15.
        CasoSJF{"ocioso_antes_da_primeira_chegada",
                {{{2, 5}, {3, 3}, {1, 3}, {2, 6}, {1, 6}, {2, 15}}},
                "...CBBBEAADD...FF",
                {3, 1, 0, 4, 1, 0},
                {5, 4, 1, 6, 2, 2},
                {2, 1, 0, 3, 1, 0}},
        // Each process arrives exactly when the previous one ends: none of them
        // waited through a run, so every TC is 0.
        CasoSJF{"chegada_no_fim_da_execucao_e_escolhida",
                {{{3, 0}, {2, 3}, {2, 5}, {2, 7}, {2, 9}, {2, 11}}},
                "AAABBCCDDEEFF",
                {0, 0, 0, 0, 0, 0},
                {3, 2, 2, 2, 2, 2},
                {0, 0, 0, 0, 0, 0}},
        // B and C arrive when A ends; C is shorter, so B waits through C only.
        // D, E and F arrive together at 10 after idle time.
        CasoSJF{"chegada_no_fim_da_execucao_e_espera",
                {{{3, 0}, {2, 3}, {1, 3}, {1, 10}, {1, 10}, {1, 10}}},
                "AAACBB....DEF",
                {0, 1, 0, 0, 1, 2},
                {3, 3, 1, 1, 2, 3},
                {0, 1, 0, 0, 1, 2}}),
    [](const auto& info) { return std::string(info.param.Nome); });

struct CasoOpcao {
  const char* Nome;
  bool NaoPreemptivo;  // the window's preemption option, with the shortest-job option
  Escalonador Procedimento;
  Escalonador Outro;
  const char* Linha;
};

void PrintTo(const CasoOpcao& caso, std::ostream* os) { *os << caso.Nome; }

class OpcaoPreempcao : public testing::TestWithParam<CasoOpcao> {};

TEST_P(OpcaoPreempcao, MostraGraficoChamaOProcedimentoDaOpcao) {
  const CasoOpcao& caso = GetParam();
  const Simulacao tabela = TabelaCom(ChegadasEscalonadas);

  Simulacao pelaExecucao = tabela;
  ASSERT_EQ(MostraGrafico(pelaExecucao, CriterioDaJanela(Criterio::SJF, caso.NaoPreemptivo)).Resultado,
            ResultadoExecucao::Tipo::Executou);
  Simulacao direto = Reiniciada(tabela, CriterioDaJanela(Criterio::SJF, caso.NaoPreemptivo));
  caso.Procedimento(direto, nullptr);
  Simulacao peloOutro = Reiniciada(tabela, CriterioDaJanela(Criterio::SJF, caso.NaoPreemptivo));
  caso.Outro(peloOutro, nullptr);

  EXPECT_TRUE(Identico(pelaExecucao, direto));
  EXPECT_FALSE(Identico(pelaExecucao, peloOutro));
  EXPECT_EQ(LinhaDoTempo(pelaExecucao), caso.Linha);

  // Nothing is kept from one run to the next: a second run gives the same state.
  Simulacao outraVez = pelaExecucao;
  MostraGrafico(outraVez, CriterioDaJanela(Criterio::SJF, caso.NaoPreemptivo));
  EXPECT_TRUE(Identico(outraVez, pelaExecucao));
}

INSTANTIATE_TEST_SUITE_P(
    Opcoes, OpcaoPreempcao,
    testing::Values(CasoOpcao{"nao_preemptivo", true, EscalonaSJF, EscalonaSJFPreemptivo,
                              LinhaChegadasEscalonadasSJF},
                    CasoOpcao{"preemptivo", false, EscalonaSJFPreemptivo, EscalonaSJF,
                              LinhaChegadasEscalonadasSRTF}),
    [](const auto& info) { return std::string(info.param.Nome); });

}  // namespace
