// The whole schedule kept beside the 60 bar slots: every bar a run shows, also
// past slot 59, and emptied wherever the slots are hidden.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "core/entrada.h"
#include "tests/apoio/identico.h"
#include "tests/apoio/tabela_teste.h"

namespace {

// The schedule as the expected bars it should hold, entry n for slot n.
void ConfereCronograma(const Simulacao& s, const std::vector<BarraEsperada>& esperadas) {
  ASSERT_FALSE(esperadas.empty());
  ASSERT_EQ(s.Cronograma.size(), static_cast<size_t>(esperadas.back().Slot + 1));
  size_t proxima = 0;
  for (size_t n = 0; n < s.Cronograma.size(); ++n) {
    SCOPED_TRACE("entrada " + std::to_string(n));
    const BarraCronograma& b = s.Cronograma[n];
    if (proxima < esperadas.size() && esperadas[proxima].Slot == static_cast<int>(n)) {
      const BarraEsperada& e = esperadas[proxima++];
      EXPECT_EQ(b.Processo, e.Processo);
      EXPECT_DOUBLE_EQ(b.Inicio, e.De);
      EXPECT_DOUBLE_EQ(b.Fim(), e.Ate);
    } else {
      EXPECT_EQ(b.Processo, 0) << "a bar in a slot no bar was shown in";
    }
  }
}

struct CasoCronograma {
  const char* Nome;
  Criterio criterio;
  Entradas Processos;
  int16_t Quantum;
  std::string Fatias;  // as TodasAsBarrasDaLinha reads it
  int PrimeiroSlot;
};

void PrintTo(const CasoCronograma& c, std::ostream* os) { *os << c.Nome; }

class CronogramaCasos : public testing::TestWithParam<CasoCronograma> {};

TEST_P(CronogramaCasos, GuardaTodasAsBarrasEAs60PrimeirasSaoOsSlots) {
  const CasoCronograma& c = GetParam();
  Simulacao s = TabelaCom(c.Processos, c.Quantum);
  ASSERT_EQ(MostraGrafico(s, c.criterio).Resultado,
            ResultadoExecucao::Tipo::Executou);

  const std::vector<BarraEsperada> todas = TodasAsBarrasDaLinha(c.Fatias, c.PrimeiroSlot);
  ConfereCronograma(s, todas);
  std::vector<BarraEsperada> visiveis;
  for (const BarraEsperada& b : todas)
    if (b.Slot < NumeroSlots) visiveis.push_back(b);
  ConfereBarras(s, visiveis);
}

const CasoCronograma Casos[] = {
    // 120 slices of one unit in turns A to F, then F alone twice: 122 slices,
    // to time 122, far past the 60 slots and the chart's 54.5.
    {"round_robin_quantum_1_122_fatias",
     Criterio::RoundRobin,
     {{{20, 0}, {20, 0}, {20, 0}, {20, 0}, {20, 0}, {22, 0}}},
     1,
     Repete("ABCDEF", 20) + "|F|F",
     0},
    // Exactly 60 slices: all of them in the slots.
    {"round_robin_60_fatias",
     Criterio::RoundRobin,
     {{{10, 0}, {10, 0}, {10, 0}, {10, 0}, {10, 0}, {10, 0}}},
     1,
     Repete("ABCDEF", 10),
     0},
    {"round_robin_exemplo_quantum_2",
     Criterio::RoundRobin,
     {{{3, 0}, {2, 1}, {1, 2}, {4, 3}, {2, 12}, {1, 12}}},
     2,
     "AABBCADD|DD..EEF",
     0},
    {"fcfs_uma_barra_por_processo",
     Criterio::FCFS,
     {{{5, 0}, {3, 1}, {8, 2}, {2, 3}, {4, 4}, {1, 5}}},
     0,
     "AAAAABBBCCCCCCCCDDEEEEF",
     0},
};

INSTANTIATE_TEST_SUITE_P(Cronograma, CronogramaCasos, testing::ValuesIn(Casos),
                         [](const auto& info) { return std::string(info.param.Nome); });

const Entradas Longa{{{20, 0}, {20, 0}, {20, 0}, {20, 0}, {20, 0}, {22, 0}}};
const Entradas Curta{{{1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}}};

struct CasoLimpeza {
  const char* Nome;
  std::function<void(Simulacao&)> Acao;
  size_t Entradas;  // what the schedule holds afterwards
};

void PrintTo(const CasoLimpeza& c, std::ostream* os) { *os << c.Nome; }

class CronogramaLimpeza : public testing::TestWithParam<CasoLimpeza> {};

// After a run of 122 slices, each action that hides the slots starts the
// schedule again; an action that hides nothing keeps it.
TEST_P(CronogramaLimpeza, EsvaziaOndeOsSlotsSaoEscondidos) {
  Simulacao s = TabelaCom(Longa, 1);
  ASSERT_EQ(MostraGrafico(s, Criterio::RoundRobin).Resultado,
            ResultadoExecucao::Tipo::Executou);
  ASSERT_EQ(s.Cronograma.size(), 122u);
  GetParam().Acao(s);
  EXPECT_EQ(s.Cronograma.size(), GetParam().Entradas);
}

void ExecutaCurta(Simulacao& s) {
  for (int k = 1; k <= NumeroProcessos; ++k) s.TabelaProcessos[k].TCPU = Curta[k - 1].TCPU;
  ASSERT_EQ(MostraGrafico(s, Criterio::RoundRobin).Resultado,
            ResultadoExecucao::Tipo::Executou);
}

void ExecutaComCPUZero(Simulacao& s) {
  s.TabelaProcessos[3].TCPU = 0;
  ASSERT_EQ(MostraGrafico(s, Criterio::RoundRobin).Resultado,
            ResultadoExecucao::Tipo::CPUZero);
}

void ExecutaRecusada(Simulacao& s) {
  s.TabelaProcessos[2].TCheg = 1000;
  ASSERT_EQ(MostraGrafico(s, Criterio::RoundRobin).Resultado,
            ResultadoExecucao::Tipo::EntradaInvalida);
}

const CasoLimpeza Limpezas[] = {
    {"limpar", [](Simulacao& s) { LimpaTabela(s); }, 0},
    {"carga", [](Simulacao& s) { CarregaTabela(s); }, 0},
    {"esconde_barras", [](Simulacao& s) { EscondeBarras(s); }, 0},
    {"nova_execucao_mais_curta", ExecutaCurta, 6},
    {"execucao_parada_no_cpu_zero", ExecutaComCPUZero, 122},
    {"execucao_recusada", ExecutaRecusada, 122},
    {"quantum_escolhido", [](Simulacao& s) { DefineQuantum(s, "3"); }, 122},
};

INSTANTIATE_TEST_SUITE_P(Cronograma, CronogramaLimpeza, testing::ValuesIn(Limpezas),
                         [](const auto& info) { return std::string(info.param.Nome); });

// Slot numbers that no slot has: recorded from 0 up (gaps left empty), never
// below 0 nor past what a 16-bit bar counter reaches.
TEST(Cronograma, NumerosDeSlotForaDos60) {
  Simulacao s;
  CarregaTabela(s);
  MostraBarra(s, 62, 3, 2, 4);
  MostraBarra(s, -1, 0, 1, 1);
  MostraBarra(s, LimiteCronograma, 0, 1, 1);
  ASSERT_EQ(s.Cronograma.size(), 63u);
  for (int n = 0; n < 62; ++n) EXPECT_EQ(s.Cronograma[n].Processo, 0) << n;
  EXPECT_EQ(s.Cronograma[62], (BarraCronograma{4, 3, 2}));
  for (const SlotGantt& slot : s.BarraGantt) EXPECT_FALSE(slot.Visible);

  MostraBarra(s, 62, 5, 1, 2);  // the last bar shown in a slot number stays
  EXPECT_EQ(s.Cronograma[62], (BarraCronograma{2, 5, 1}));
}

// Identico compares what the window shows: two states with the same table,
// quantum and slots are identical whatever schedule lies past slot 59.
TEST(Cronograma, IdenticoNaoComparaOCronograma) {
  Simulacao a = TabelaCom(Longa, 1);
  ASSERT_EQ(MostraGrafico(a, Criterio::RoundRobin).Resultado,
            ResultadoExecucao::Tipo::Executou);
  Simulacao b = a;
  b.Cronograma.resize(NumeroSlots);
  EXPECT_TRUE(Identico(a, b));
  b.BarraGantt[59].Width += 1;
  EXPECT_FALSE(Identico(a, b));
}

}  // namespace
