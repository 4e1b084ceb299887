/*
 * Works out response, turnaround and wait from the geometry of the chart's bars. TemposDaBarra
 * turns a position and a width into times, ResultadosPadrao merges the bars of each process into
 * one span, and MediasPadrao averages the six results.
 */
#include "core/resultados_padrao.h"

#include <algorithm>

TemposBarra TemposDaBarra(const BarraCronograma& barra) {
  const double inicio = InicioDoSlot(barra.Left);
  return {inicio, inicio + DuracaoDoSlot(barra.Width)};
}

std::optional<std::array<ResultadoPadrao, NumeroProcessos>> ResultadosPadrao(const Simulacao& s) {
  std::array<std::optional<TemposBarra>, NumeroProcessos + 1> extremos;
  for (const BarraCronograma& b : s.Cronograma) {
    if (b.Processo < 1 || b.Processo > NumeroProcessos) continue;
    const TemposBarra t = TemposDaBarra(b);
    auto& e = extremos[b.Processo];
    // The first bar seeds both ends, so the two lines below change nothing for it and widen the
    // span for later bars.
    if (!e) e = t;
    e->Inicio = std::min(e->Inicio, t.Inicio);
    e->Fim = std::max(e->Fim, t.Fim);
  }
  std::array<ResultadoPadrao, NumeroProcessos> r;
  for (int k = 1; k <= NumeroProcessos; ++k) {
    // One process without a bar voids the whole result.
    if (!extremos[k]) return std::nullopt;
    const Processo& p = s.TabelaProcessos[k];
    const double chegada = p.TCheg.Numero();
    ResultadoPadrao& rk = r[k - 1];
    // Arrival 1, CPU 4, bars 3-5 and 8-10: response 2, turnaround 9, wait 5.
    rk.TResp = extremos[k]->Inicio - chegada;
    rk.TRet = extremos[k]->Fim - chegada;
    rk.TEsp = rk.TRet - p.TCPU.Numero();
  }
  return r;
}

std::optional<MediasTempos> MediasPadrao(const Simulacao& s) {
  const auto resultados = ResultadosPadrao(s);
  if (!resultados) return std::nullopt;
  MediasTempos somas;
  for (const ResultadoPadrao& r : *resultados) {
    somas.TResp += r.TResp;
    somas.TEsp += r.TEsp;
    somas.TRet += r.TRet;
  }
  return MediasTempos{somas.TResp / NumeroProcessos, somas.TEsp / NumeroProcessos,
                      somas.TRet / NumeroProcessos};
}
