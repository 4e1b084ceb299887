// The steps the procedures tell for a table of CPU and arrival times, run on
// its own state: what a window that explains that run must show.
#pragma once

#include <vector>

#include <QStringList>

#include "core/passo.h"
#include "core/simulacao.h"
#include "escalonamento/escalonamento.h"

inline std::vector<Passo> PassosDaTabela(const QStringList& cpu, const QStringList& chegada,
                                         Criterio criterio, int16_t quantum) {
  Simulacao s;
  CarregaTabela(s);
  for (int k = 1; k <= NumeroProcessos; ++k) {
    s.TabelaProcessos[k].TCPU = cpu[k - 1].toDouble();
    s.TabelaProcessos[k].TCheg = chegada[k - 1].toDouble();
  }
  s.Quantum = quantum;
  ColetorPassos coletor;
  MostraGrafico(s, criterio, &coletor);
  return coletor.Passos;
}
