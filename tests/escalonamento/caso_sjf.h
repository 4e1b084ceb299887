// The worked schedules of shortest job first, with and without preemption:
// both criteria list the same value as response and wait time, so one row
// shape and one check serve both.
//
// Timelines: one letter per time unit of each bar in slot order ("A".."F"),
// "." for an idle unit between bars.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "escalonamento/escalonamento.h"
#include "escalonamento/tabela_teste.h"

struct CasoSJF {
  const char* Nome;
  Entradas Tempos;  // {TCPU, TCheg} of A..F
  std::string Linha;
  std::vector<BarraEsperada> Barras;
  Coluna Espera;  // TResp and TEsp: the same value under this criterion
  Coluna TRet;
  Coluna TC;
};

// Rows print as their names in test listings.
inline void PrintTo(const CasoSJF& caso, std::ostream* os) { *os << caso.Nome; }

// Runs the row through "MOSTRAR GRAFICO" and checks the chart, the results and
// that every process finished.
inline void ConfereCasoSJF(const CasoSJF& caso, bool naoPreemptivo) {
  Simulacao s = TabelaCom(caso.Tempos);
  ASSERT_EQ(MostraGrafico(s, Criterio::SJF, naoPreemptivo).Resultado,
            ResultadoExecucao::Tipo::Executou);

  EXPECT_EQ(LinhaDoTempo(s), caso.Linha);
  ConfereBarras(s, caso.Barras);
  ConfereResultados(s, caso.Espera, caso.Espera, caso.TRet, caso.TC);
  for (int k = 1; k <= NumeroProcessos; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(s.TabelaProcessos[k].Situacao, "-");
    // Without preemption the remaining time is not counted down: it stays as
    // the run set it.
    EXPECT_TRUE(Identico(s.TabelaProcessos[k].TRestante,
                         naoPreemptivo ? s.TabelaProcessos[k].TCPU : Valor(0)));
  }
}
