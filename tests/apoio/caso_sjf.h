// The worked schedules of shortest job first, with and without preemption:
// both criteria list the same value as response and wait time, so one row
// shape and one check serve both.
// Each schedule is one timeline (tests/apoio/linha_do_tempo.h): without
// preemption its bars take the slots from 0, with preemption from 1.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "escalonamento/escalonamento.h"
#include "tests/apoio/tabela_teste.h"

struct CasoSJF {
  const char* Nome;
  Entradas Tempos;  // {TCPU, TCheg} of A..F
  std::string Linha;
  Coluna Espera;  // TResp and TEsp: the same value under this criterion
  Coluna TRet;
  Coluna TC;
};

// The worked example of both criteria, staggered arrivals with idle time
// 15..20, and its schedule under each: the first row of either table, and the
// table that tells the two procedures apart.
inline const Entradas ChegadasEscalonadas{{{5, 0}, {3, 1}, {1, 2}, {2, 3}, {4, 4}, {2, 20}}};
inline constexpr const char* LinhaChegadasEscalonadasSJF = "AAAAACDDBBBEEEE.....FF";
inline constexpr const char* LinhaChegadasEscalonadasSRTF = "ABCBBDDAAAAEEEE.....FF";

// Rows print as their names in test listings.
inline void PrintTo(const CasoSJF& caso, std::ostream* os) { *os << caso.Nome; }

// Runs the row through "MOSTRAR GRAFICO" and checks the chart, the results and
// that every process finished.
inline void ConfereCasoSJF(const CasoSJF& caso, bool naoPreemptivo) {
  Simulacao s = TabelaCom(caso.Tempos);
  ASSERT_EQ(MostraGrafico(s, naoPreemptivo ? Criterio::SJF : Criterio::SJFPreemptivo).Resultado,
            ResultadoExecucao::Tipo::Executou);

  ConfereLinha(s, caso.Linha, naoPreemptivo ? 0 : 1);
  ConfereResultados(s, caso.Espera, caso.Espera, caso.TRet, caso.TC);
  // Without preemption the remaining time is not counted down.
  ConfereTodosConcluidos(s, !naoPreemptivo);
}
