#include "core/simulacao.h"
#include "tests/apoio/identico.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/conversoes.h"

namespace {

Simulacao Carregada() {
  Simulacao s;
  CarregaTabela(s);
  return s;
}

TEST(CargaTeste, NomeiaColoreELimpaSemEscreverOProcessoZero) {
  Simulacao s = Carregada();
  const char* nomes[] = {"A", "B", "C", "D", "E", "F"};
  for (int k = 1; k <= NumeroProcessos; ++k) {
    SCOPED_TRACE(k);
    const Processo& p = s.TabelaProcessos[k];
    EXPECT_TRUE(Identico(p.Nome, Valor(nomes[k - 1])));
    EXPECT_EQ(p.Situacao, "");
    for (const Valor* v : {&p.TCPU, &p.TCheg, &p.TResp, &p.TEsp, &p.TRet, &p.TC})
      EXPECT_TRUE(Identico(*v, Valor(0)));
    EXPECT_EQ(p.Prior, 0);
    EXPECT_EQ(p.MarcaTC, 0);
    EXPECT_TRUE(p.TRestante.EhNada());
  }
  EXPECT_TRUE(Identico(s.TabelaProcessos[0], Processo{}));
  EXPECT_EQ(s.Quantum, 0);
  for (const SlotGantt& slot : s.BarraGantt) EXPECT_FALSE(slot.Visible);
}

// The colour of each process: the text the load writes in Cor, and the value
// that text stands for, read as a signed 32-bit decimal, which is what the
// table gives every reader.
struct CorEsperada {
  int Processo;
  const char* Texto;
  uint32_t Valor;
};

TEST(CargaTeste, CoresDosProcessos) {
  const Simulacao s = Carregada();
  const CorEsperada cores[] = {{1, "255", 0x000000FF},          {2, "65280", 0x0000FF00},
                               {3, "16744576", 0x00FF8080},     {4, "65535", 0x0000FFFF},
                               {5, "-2147483641", 0x80000007},  // a system colour, not RGB
                               {6, "-2147483643", 0x80000005}};
  for (const CorEsperada& c : cores) {
    SCOPED_TRACE(c.Processo);
    EXPECT_EQ(s.TabelaProcessos[c.Processo].Cor, c.Texto);
    EXPECT_EQ(static_cast<uint32_t>(static_cast<int32_t>(LeNumero(c.Texto))), c.Valor);
    EXPECT_EQ(CorDoProcesso(c.Processo), c.Valor);
  }
  EXPECT_EQ(CorDoProcesso(5), CorTextoMenu);
  EXPECT_EQ(CorDoProcesso(6), CorFundoJanela);
  // No process: no colour (the Cor of index 0 is the empty text).
  for (int k : {0, -1, 7}) EXPECT_EQ(CorDoProcesso(k), 0u) << k;
}

TEST(BarrasTeste, MostraBarraDefineOsQuatroValores) {
  Simulacao s = Carregada();
  MostraBarra(s, 7, 3, 2.5, 3);
  const SlotGantt& slot = s.BarraGantt[7];
  EXPECT_TRUE(slot.Visible);
  EXPECT_FLOAT_EQ(slot.Left, 120 + 240 * 3);
  EXPECT_FLOAT_EQ(slot.Width, 600);
  EXPECT_EQ(slot.BackColor, 0x00FF8080u);
  EXPECT_EQ(slot.Processo, 3);
  // The schedule records the same bar in time units.
  ASSERT_EQ(s.Cronograma.size(), 8u);
  EXPECT_EQ(s.Cronograma[7], (BarraCronograma{3, 3, 2.5}));
  EXPECT_DOUBLE_EQ(s.Cronograma[7].Fim(), 5.5);
}

// A slot's twips to time and back: the time of a bar as its single-precision
// edges put it, and those edges again from that time.
struct SlotEmTwips {
  const char* Nome;
  float Left, Width;
  double Inicio, Duracao;
};

class BarraDoSlotTeste : public testing::TestWithParam<SlotEmTwips> {};

TEST_P(BarraDoSlotTeste, TempoDoSlotEDeVolta) {
  const SlotEmTwips& c = GetParam();
  const SlotGantt slot{true, c.Left, c.Width, CorDoProcesso(2), 2};
  const BarraCronograma barra = BarraDoSlot(slot);
  EXPECT_EQ(barra.Processo, 2);
  EXPECT_DOUBLE_EQ(barra.Inicio, c.Inicio);
  EXPECT_DOUBLE_EQ(barra.Duracao, c.Duracao);
  const SlotGantt volta = SlotDaBarra(barra);
  EXPECT_TRUE(Identico(volta, slot));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, BarraDoSlotTeste,
    testing::Values(
        SlotEmTwips{"origem", 120, 240, 0, 1},
        SlotEmTwips{"borda_esquerda_do_quadro", 0, 0, -0.5, 0},
        SlotEmTwips{"decimo", 144, 72, 0.1, 0.3},
        // 120 + 240 x 0.333 = 199.92, which single precision holds as
        // 199.919998168945...: the bar starts there, a little before 0.333.
        SlotEmTwips{"chegada_0_333", 199.92f, 240, (199.919998168945313 - 120) / 240, 1},
        SlotEmTwips{"chegada_minima_do_fcfs", 120 - 240 * 32768.0f, 32760, -32768, 136.5},
        SlotEmTwips{"largura_negativa", 360, -480, 1, -2},
        SlotEmTwips{"perto_da_borda", 0.001f, 1, (0.001f - 120.0) / 240, 1 / 240.0}),
    [](const auto& info) { return std::string(info.param.Nome); });

// Over floats spread across the whole range: every width and every left edge
// beyond 2^-21 twips of 0 comes back exactly.
TEST(BarraDoSlotTeste, VoltaExataEmTodaAFaixa) {
  int conferidos = 0;
  for (uint64_t bits = 0; bits <= 0xFFFFFFFFull; bits += 65537) {
    const float x = std::bit_cast<float>(static_cast<uint32_t>(bits));
    if (!std::isfinite(x)) continue;
    const SlotGantt slot{true, x, x, 0, 1};
    const SlotGantt volta = SlotDaBarra(BarraDoSlot(slot));
    EXPECT_EQ(std::bit_cast<uint32_t>(volta.Width), std::bit_cast<uint32_t>(x)) << x;
    if (std::fabs(x) > 0x1p-21f) {
      EXPECT_EQ(std::bit_cast<uint32_t>(volta.Left), std::bit_cast<uint32_t>(x)) << x;
      ++conferidos;
    }
  }
  EXPECT_GT(conferidos, 30000);
}

TEST(BarrasTeste, SlotForaDaFaixaNaoDesenhaNada) {
  Simulacao s = Carregada();
  const Simulacao antes = s;
  MostraBarra(s, -1, 0, 1, 1);
  MostraBarra(s, NumeroSlots, 0, 1, 1);
  MostraBarra(s, 1000, 0, 1, 1);
  EXPECT_TRUE(Identico(s, antes));
}

TEST(BarrasTeste, EscondeBarrasMantemPosicaoLarguraECor) {
  Simulacao s = Carregada();
  MostraBarra(s, 0, 0, 5, 1);
  MostraBarra(s, 59, 40, 1, 5);
  EscondeBarras(s);
  EXPECT_FALSE(s.BarraGantt[0].Visible);
  EXPECT_FALSE(s.BarraGantt[59].Visible);
  EXPECT_FLOAT_EQ(s.BarraGantt[0].Width, 1200);
  EXPECT_FLOAT_EQ(s.BarraGantt[59].Left, 120 + 240 * 40);
  EXPECT_EQ(s.BarraGantt[59].BackColor, CorTextoMenu);
  EXPECT_EQ(s.BarraGantt[59].Processo, 5);
  EXPECT_TRUE(s.Cronograma.empty());  // the schedule they showed is over

  MostraBarra(s, 0, 2, 1, 4);  // shown again: all four set anew
  EXPECT_TRUE(s.BarraGantt[0].Visible);
  EXPECT_FLOAT_EQ(s.BarraGantt[0].Left, 600);
  EXPECT_FLOAT_EQ(s.BarraGantt[0].Width, 240);
  EXPECT_EQ(s.BarraGantt[0].BackColor, 0x0000FFFFu);
  EXPECT_EQ(s.BarraGantt[0].Processo, 4);
}

TEST(LimpaTeste, ZeraEntradasEResultadosEMantemOResto) {
  Simulacao s = Carregada();
  Processo& b = s.TabelaProcessos[2];
  b.TCPU = 4;
  b.TCheg = 2.5;
  b.Prior = -3;
  b.Situacao = "-";
  b.TRestante = 1;
  b.MarcaTC = 3;
  b.TResp = "";
  b.TEsp = 7;
  b.TRet = 9;
  b.TC = 2;
  s.Quantum = 5;
  MostraBarra(s, 3, 1, 1, 2);

  LimpaTabela(s);
  EXPECT_EQ(s.Quantum, 0);
  EXPECT_FALSE(s.BarraGantt[3].Visible);
  EXPECT_EQ(b.Prior, 0);
  for (const Valor* v : {&b.TCPU, &b.TCheg, &b.TResp, &b.TEsp, &b.TRet, &b.TC})
    EXPECT_TRUE(Identico(*v, Valor(0)));
  EXPECT_EQ(b.Situacao, "-");
  EXPECT_TRUE(Identico(b.TRestante, Valor(1)));
  EXPECT_EQ(b.MarcaTC, 3);
  EXPECT_TRUE(Identico(b.Nome, Valor("B")));
  EXPECT_EQ(b.Cor, "65280");
}

}  // namespace
