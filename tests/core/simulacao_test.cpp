#include "core/simulacao.h"

#include <gtest/gtest.h>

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

TEST(CargaTeste, CoresDosProcessos) {
  Simulacao s = Carregada();
  EXPECT_EQ(CorDoProcesso(s, 1), 0x000000FFu);
  EXPECT_EQ(CorDoProcesso(s, 2), 0x0000FF00u);
  EXPECT_EQ(CorDoProcesso(s, 3), 0x00FF8080u);
  EXPECT_EQ(CorDoProcesso(s, 4), 0x0000FFFFu);
  EXPECT_EQ(CorDoProcesso(s, 5), CorTextoMenu);  // a system colour, not RGB
  EXPECT_EQ(CorDoProcesso(s, 6), CorFundoJanela);
  EXPECT_EQ(s.TabelaProcessos[5].Cor, "-2147483641");
}

TEST(BarrasTeste, MostraBarraDefineOsQuatroValores) {
  Simulacao s = Carregada();
  MostraBarra(s, 7, 3, 2.5, 3);
  const SlotGantt& slot = s.BarraGantt[7];
  EXPECT_TRUE(slot.Visible);
  EXPECT_FLOAT_EQ(slot.Left, 120 + 240 * 3);
  EXPECT_FLOAT_EQ(slot.Width, 600);
  EXPECT_EQ(slot.BackColor, 0x00FF8080u);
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

  MostraBarra(s, 0, 2, 1, 4);  // shown again: all four set anew
  EXPECT_TRUE(s.BarraGantt[0].Visible);
  EXPECT_FLOAT_EQ(s.BarraGantt[0].Left, 600);
  EXPECT_FLOAT_EQ(s.BarraGantt[0].Width, 240);
  EXPECT_EQ(s.BarraGantt[0].BackColor, 0x0000FFFFu);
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
