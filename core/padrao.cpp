/*
 * Derives each process's times from the whole schedule: one pass over the bars finds its earliest
 * start and latest end, a second subtracts the arrival and CPU times. The averages are built on
 * those figures.
 */
#include "core/padrao.h"

#include <algorithm>

std::array<FigurasPadrao, NumeroProcessos + 1> ResultadosPadrao(const Simulacao& s) {
  std::array<double, NumeroProcessos + 1> inicio{}, fim{};
  std::array<FigurasPadrao, NumeroProcessos + 1> f{};
  for (const BarraCronograma& b : s.Cronograma) {
    // Also keeps the index within the arrays below.
    if (b.Processo < 1 || b.Processo > NumeroProcessos) continue;
    const double de = b.Inicio, ate = b.Fim();
    FigurasPadrao& p = f[b.Processo];
    // The first bar sets both ends; compared with the initial 0, a start of 4 would be lost.
    inicio[b.Processo] = p.Executou ? std::min(inicio[b.Processo], de) : de;
    fim[b.Processo] = p.Executou ? std::max(fim[b.Processo], ate) : ate;
    p.Executou = true;
  }
  for (int k = 1; k <= NumeroProcessos; ++k) {
    if (!f[k].Executou) continue;
    const Processo& p = s.TabelaProcessos[k];
    // Arrival 2, CPU 3, bars 4-5 and 7-9: response 2, turnaround 7, wait 4.
    f[k].TResp = inicio[k] - p.TCheg.Numero();
    f[k].TRet = fim[k] - p.TCheg.Numero();
    f[k].TEsp = f[k].TRet - p.TCPU.Numero();
  }
  return f;
}

std::optional<MediasTempos> MediasPadrao(const Simulacao& s) {
  const auto figuras = ResultadosPadrao(s);
  MediasTempos somas;
  for (int k = 1; k <= NumeroProcessos; ++k) {
    if (!figuras[k].Executou) return std::nullopt;
    somas.TResp += figuras[k].TResp;
    somas.TEsp += figuras[k].TEsp;
    somas.TRet += figuras[k].TRet;
  }
  return MediasTempos{somas.TResp / NumeroProcessos, somas.TEsp / NumeroProcessos,
                      somas.TRet / NumeroProcessos};
}
