/*
 * Turns schedule bars into Portuguese sentences, working from either the visible chart slots or
 * the recorded schedule. Each source is first gathered into pairs of process letter and bar, and
 * one shared routine then sorts these and writes them with the idle gaps between. Tooltips and the
 * notice about times outside the frame format their own text. The simulation is only read, and
 * numbers go through TextoNumero with the caller's separator.
 */
#include "core/descricao_grafico.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "core/conversoes.h"

// "?" for a slot no process was shown in.
std::string NomeDaBarra(const Simulacao& s, int n) {
  const SlotGantt& slot = s.BarraGantt[n];
  // The range test must come before the table lookup, since the process number is used as the
  // index.
  if (slot.Processo < 1 || slot.Processo > NumeroProcessos) return "?";
  return s.TabelaProcessos[slot.Processo].Nome.Texto('.');
}

namespace {

// Bars, each with its process's letter, in the order of their start (their
// own order among equal starts), in words.
std::string DescricaoDasBarras(std::vector<std::pair<std::string, BarraCronograma>> barras, char separador) {
  std::stable_sort(barras.begin(), barras.end(),
                   [](const auto& a, const auto& b) { return a.second.Inicio < b.second.Inicio; });
  std::string texto;
  // Kept as a running maximum because bars may overlap: after 0 to 10 and 2 to 4, a bar starting
  // at 12 gives "ocioso de 10 a 12", not from 4.
  double fim = 0;  // the latest end of the bars so far
  bool primeira = true;
  for (const auto& [nome, barra] : barras) {
    const double inicio = barra.Inicio;
    const double ate = barra.Fim();
    // Idle time before the first bar is not told.
    if (!primeira) {
      texto += "; ";
      if (inicio > fim)
        texto += "ocioso de " + TextoNumero(fim, separador) + " a " + TextoNumero(inicio, separador) + "; ";
    }
    texto += nome + " de " + TextoNumero(inicio, separador) + " a " + TextoNumero(ate, separador);
    // The first bar sets the end outright, as it may lie below the initial 0: with -5 to -3 and
    // then -1 to 2, a maximum with 0 would hide the gap from -3 to -1.
    fim = primeira ? ate : std::max(fim, ate);
    primeira = false;
  }
  return texto;
}

}  // namespace

std::string DescricaoDoGrafico(const Simulacao& s, char separador) {
  std::vector<std::pair<std::string, BarraCronograma>> visiveis;
  for (int n = 0; n < NumeroSlots; ++n)
    if (s.BarraGantt[n].Visible) visiveis.emplace_back(NomeDaBarra(s, n), BarraDoSlot(s.BarraGantt[n]));
  return DescricaoDasBarras(std::move(visiveis), separador);
}

std::string DescricaoDoCronograma(const Simulacao& s, char separador) {
  // Infinity means no cut; the clipping would otherwise drop a bar whose own start is infinite.
  return DescricaoDoCronogramaAte(s, std::numeric_limits<double>::infinity(), separador);
}

std::string DescricaoDoCronogramaAte(const Simulacao& s, double ate, char separador) {
  std::vector<std::pair<std::string, BarraCronograma>> barras;
  // Taken by value, so that shortening a bar leaves the recorded schedule as it was.
  for (BarraCronograma b : s.Cronograma) {
    if (b.Processo < 1 || b.Processo > NumeroProcessos) continue;
    // No end: every bar as recorded, those of unbounded times included.
    if (std::isfinite(ate)) {
      if (b.Inicio >= ate) continue;
      // The start is below the cut here, so the length left is positive: a bar from 3 to 9 cut at
      // 5 keeps min(6, 2) = 2.
      b.Duracao = std::min(b.Duracao, ate - b.Inicio);
    }
    barras.emplace_back(s.TabelaProcessos[static_cast<size_t>(b.Processo)].Nome.Texto('.'), b);
  }
  return DescricaoDasBarras(std::move(barras), separador);
}

std::string DicaDaBarra(const Simulacao& s, int n, char separador) {
  return DicaDeBarra(NomeDaBarra(s, n), BarraDoSlot(s.BarraGantt[n]), separador);
}

std::string DicaDeBarra(const std::string& nome, const BarraCronograma& barra, char separador) {
  return nome + ": de " + TextoNumero(barra.Inicio, separador) + " a " + TextoNumero(barra.Fim(), separador) +
         " (" + TextoNumero(barra.Duracao, separador) + (barra.Duracao == 1 ? " unidade)" : " unidades)");
}

std::string AvisoDeCorte(const Simulacao& s, char separador) {
  bool algum = false;
  double inicio = 0, fim = 0;
  for (const BarraCronograma& b : s.Cronograma) {
    // Unbounded bars are passed over, so both limits stay finite numbers.
    if (b.Processo == 0 || !std::isfinite(b.Inicio) || !std::isfinite(b.Duracao)) continue;
    const double de = b.Inicio;
    const double ate = b.Fim();
    // The first bar counted seeds both limits; starting from 0 would stretch a schedule that
    // begins later.
    inicio = algum ? std::min(inicio, de) : de;
    fim = algum ? std::max(fim, ate) : ate;
    algum = true;
  }
  // Strict comparisons: a schedule ending exactly at 54.5 gives no notice.
  const bool antes = algum && inicio < InicioVisivelDoQuadro;
  const bool depois = algum && fim > FimVisivelDoQuadro;
  if (!antes && !depois) return {};
  const auto texto = [separador](double t) { return TextoNumero(t, separador); };
  std::string aviso;
  if (antes && depois)
    aviso = "O escalonamento vai de " + texto(inicio) + " a " + texto(fim) + "; o quadro mostra de " +
            texto(InicioVisivelDoQuadro) + " a " + texto(FimVisivelDoQuadro) + ".";
  else if (depois)
    aviso = "O escalonamento termina em " + texto(fim) + "; o quadro mostra até " +
            texto(FimVisivelDoQuadro) + ".";
  else
    aviso = "O escalonamento começa em " + texto(inicio) + "; o quadro mostra a partir de " +
            texto(InicioVisivelDoQuadro) + ".";
  return aviso + " Salve o gráfico (Ctrl+S) para vê-lo inteiro.";
}
