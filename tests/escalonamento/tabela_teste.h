// Shared helpers of the scheduling tests: a table as the window would leave it
// after "Preencher", and checks of the slots and results a run leaves.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/simulacao.h"
#include "escalonamento/escalonamento.h"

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

// A bar expected in slot `Slot`: process `Processo` (1 = A .. 6 = F) from time
// `De` to time `Ate`.
struct BarraEsperada {
  int Slot;
  int Processo;
  double De;
  double Ate;
};

// Slices written as a timeline: one letter per time unit ("A".."F"), "." for an
// idle unit, "|" between two slices of one process that follow each other. Each
// run of one letter is one slice, in slot order from slot `primeiro`.
inline std::vector<BarraEsperada> BarrasDaLinha(std::string_view linha, int primeiro = 0) {
  std::vector<BarraEsperada> barras;
  double t = 0;
  bool corte = false;
  for (char c : linha) {
    if (c == '|') {
      corte = true;
      continue;
    }
    if (c != '.') {
      const int k = c - 'A' + 1;
      if (!corte && !barras.empty() && barras.back().Processo == k && barras.back().Ate == t)
        barras.back().Ate = t + 1;
      else
        barras.push_back({primeiro + static_cast<int>(barras.size()), k, t, t + 1});
    }
    corte = false;
    t += 1;
  }
  return barras;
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
    EXPECT_FLOAT_EQ(slot.Left, 120 + 240 * b.De);
    EXPECT_FLOAT_EQ(slot.Width, 240 * (b.Ate - b.De));
    EXPECT_EQ(slot.BackColor, CorDoProcesso(s, b.Processo));
  }
  for (int n = 0; n < NumeroSlots; ++n) {
    if (!esperado[n]) {
      EXPECT_FALSE(s.BarraGantt[n].Visible) << "slot " << n << " is shown";
    }
  }
}

// The visible slots read back as a timeline, in slot order: one letter per time
// unit of each bar ("A".."F"), "." for every unit between one bar's end and the
// next bar's start. Whole-unit bars only.
inline std::string LinhaDoTempo(const Simulacao& s) {
  std::string linha;
  double fim = 0;
  for (const SlotGantt& slot : s.BarraGantt) {
    if (!slot.Visible) continue;
    double inicio = (slot.Left - 120) / 240;
    double duracao = slot.Width / 240;
    while (fim < inicio) {
      linha += '.';
      fim += 1;
    }
    char letra = '?';
    for (int k = 1; k <= NumeroProcessos; ++k)
      if (CorDoProcesso(s, k) == slot.BackColor) letra = static_cast<char>('A' + k - 1);
    linha.append(static_cast<size_t>(duracao), letra);
    fim = inicio + duracao;
  }
  return linha;
}

using Coluna = std::array<double, NumeroProcessos>;

// The four results of A to F, each a number.
inline void ConfereResultados(const Simulacao& s, const Coluna& TResp, const Coluna& TEsp,
                              const Coluna& TRet, const Coluna& TC) {
  for (int k = 1; k <= NumeroProcessos; ++k) {
    SCOPED_TRACE(std::string("processo ") + static_cast<char>('A' + k - 1));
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
