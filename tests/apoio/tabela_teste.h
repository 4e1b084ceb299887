// Shared helpers of the scheduling tests: a table as the window would leave it
// after "Preencher", and checks of the slots and results a run leaves.
// Schedules are written as the timelines of tests/apoio/linha_do_tempo.h.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/entrada.h"
#include "core/simulacao.h"
#include "escalonamento/escalonamento.h"
#include "tests/apoio/identico.h"
#include "tests/apoio/linha_do_tempo.h"

struct EntradaProcesso {
  double TCPU;
  double TCheg;
  int Prior = 0;
};

using Entradas = std::array<EntradaProcesso, NumeroProcessos>;

// The loaded window with these times and priorities filled in.
inline Simulacao TabelaCom(const Entradas& entradas, int16_t quantum = 0) {
  Simulacao s;
  CarregaTabela(s);
  for (int k = 1; k <= NumeroProcessos; ++k) {
    s.TabelaProcessos[k].TCPU = entradas[k - 1].TCPU;
    s.TabelaProcessos[k].TCheg = entradas[k - 1].TCheg;
    s.TabelaProcessos[k].Prior = static_cast<int16_t>(entradas[k - 1].Prior);
  }
  s.Quantum = quantum;
  return s;
}

// Exactly these slots are visible, each at its left edge, width and colour.
inline void ConfereBarras(const Simulacao& s, const std::vector<BarraEsperada>& esperadas) {
  std::array<bool, NumeroSlots> esperado{};
  for (const BarraEsperada& b : esperadas) {
    SCOPED_TRACE("slot " + std::to_string(b.Slot));
    ASSERT_GE(b.Slot, 0);
    ASSERT_LT(b.Slot, NumeroSlots);
    esperado[b.Slot] = true;
    const SlotGantt& slot = s.BarraGantt[b.Slot];
    EXPECT_TRUE(slot.Visible);
    EXPECT_FLOAT_EQ(slot.Left, b.Left());
    EXPECT_FLOAT_EQ(slot.Width, b.Width());
    EXPECT_EQ(slot.BackColor, CorDoProcesso(b.Processo));
  }
  for (int n = 0; n < NumeroSlots; ++n) {
    if (!esperado[n]) {
      EXPECT_FALSE(s.BarraGantt[n].Visible) << "slot " << n << " is shown";
    }
  }
}

using Coluna = std::array<double, NumeroProcessos>;
using Marcas = std::array<int, NumeroProcessos>;

// The context-switch marks of A to F.
inline void ConfereMarcas(const Simulacao& s, const Marcas& esperadas) {
  for (int k = 1; k <= NumeroProcessos; ++k)
    EXPECT_EQ(s.TabelaProcessos[k].MarcaTC, esperadas[k - 1]) << "marca de " << LetraProcesso(k);
}

// The state the run hands to a procedure (reset, every slot hidden, for round
// robin the quantum it supplies): the run with procedures that do nothing.
inline Simulacao Reiniciada(const Simulacao& tabela, Criterio criterio) {
  Simulacao s = tabela;
  const Escalonador nada = [](Simulacao&, ObservadorPassos*) {};
  EXPECT_EQ(ExecutaSimulacao(s, criterio, {nada, nada, nada, nada, nada}).Resultado,
            ResultadoExecucao::Tipo::Executou);
  return s;
}

// The four results of A to F, each a number.
inline void ConfereResultados(const Simulacao& s, const Coluna& TResp, const Coluna& TEsp,
                              const Coluna& TRet, const Coluna& TC) {
  for (int k = 1; k <= NumeroProcessos; ++k) {
    SCOPED_TRACE("processo " + LetraProcesso(k));
    const Processo& p = s.TabelaProcessos[k];
    ASSERT_TRUE(p.TResp.EhNumero());
    ASSERT_TRUE(p.TEsp.EhNumero());
    ASSERT_TRUE(p.TRet.EhNumero());
    ASSERT_TRUE(p.TC.EhNumero());
    EXPECT_DOUBLE_EQ(p.TResp.Numero(), TResp[k - 1]);
    EXPECT_DOUBLE_EQ(p.TEsp.Numero(), TEsp[k - 1]);
    EXPECT_DOUBLE_EQ(p.TRet.Numero(), TRet[k - 1]);
    EXPECT_DOUBLE_EQ(p.TC.Numero(), TC[k - 1]);
  }
}

// The chart draws this timeline, its bars from slot `primeiroSlot` on, and
// shows no other slot.
inline void ConfereLinha(const Simulacao& s, const std::string& linha, int primeiroSlot) {
  EXPECT_EQ(LinhaDoTempo(s), LinhaDesenhada(linha, primeiroSlot));
  ConfereBarras(s, BarrasDaLinha(linha, primeiroSlot));
}

// Every process finished: status "-" and, for the criteria that count it
// down, nothing left to run; the others leave TRestante as the run set it,
// the CPU time.
inline void ConfereTodosConcluidos(const Simulacao& s, bool contaRestante) {
  for (int k = 1; k <= NumeroProcessos; ++k) {
    SCOPED_TRACE("processo " + LetraProcesso(k));
    const Processo& p = s.TabelaProcessos[k];
    EXPECT_EQ(p.Situacao, "-");
    EXPECT_TRUE(Identico(p.TRestante, contaRestante ? Valor(0) : p.TCPU));
  }
}

// `rodada` written `vezes` times: a schedule that repeats one round.
inline std::string Repete(const std::string& rodada, int vezes) {
  std::string linha;
  for (int n = 0; n < vezes; ++n) linha += rodada;
  return linha;
}
