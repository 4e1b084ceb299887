// The tests' timelines: a schedule written one character per time unit from
// time 0, as in "AAAAACDDBBBEEEE.....FF" or "AA|AA|A.....BCDEF":
//   - a process letter "A".."F" for a unit in which that process runs;
//   - "." for a unit in which the processor idles;
//   - each maximal run of one letter is one bar, and the bars take the chart's
//     slots in order;
//   - "|" between two letters of one process splits the run into two bars that
//     follow each other (a slice cut while its process is alone).
// Whole-unit bars only. The same text serves to write an expected schedule and
// to read back the bars that the core's slots or the window's chart show.
//
// The chart's scale, stated here once for the tests and apart from the code's:
// time t lies at 120 + 240 t twips from the chart frame's left edge, a unit
// is 240 twips wide; at 100 % that is x = 8 + 16 t pixels, 16 pixels a unit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/simulacao.h"

// A process's letter in a timeline, 'A' for 1 .. 'F' for 6, and back: the
// tests' own naming of the processes, apart from the core's LetraProcesso.
inline char LetraNaLinha(int processo) { return static_cast<char>('A' + processo - 1); }
inline int ProcessoDaLetra(char letra) { return letra - 'A' + 1; }

// The scale above, in twips: where instant t lies, how wide d units are.
inline double TwipsDoInstante(double t) { return 120 + 240 * t; }
inline double TwipsDaDuracao(double d) { return 240 * d; }

// A bar expected in slot `Slot`: process `Processo` (1 = A .. 6 = F) from time
// `De` to time `Ate`, and its slot's left edge and width in twips.
struct BarraEsperada {
  int Slot;
  int Processo;
  double De;
  double Ate;

  double Left() const { return TwipsDoInstante(De); }
  double Width() const { return TwipsDaDuracao(Ate - De); }
};

// Every bar of a timeline, slots numbered from `primeiroSlot`, also those
// past slot 59 (the whole schedule keeps them).
inline std::vector<BarraEsperada> TodasAsBarrasDaLinha(std::string_view linha, int primeiroSlot) {
  std::vector<BarraEsperada> barras;
  double t = 0;
  bool corte = false;
  for (char c : linha) {
    if (c == '|') {
      corte = true;
      continue;
    }
    if (c != '.') {
      const int k = ProcessoDaLetra(c);
      if (!corte && !barras.empty() && barras.back().Processo == k && barras.back().Ate == t)
        barras.back().Ate = t + 1;
      else
        barras.push_back({primeiroSlot + static_cast<int>(barras.size()), k, t, t + 1});
    }
    corte = false;
    t += 1;
  }
  return barras;
}

// The bars of a timeline that have a slot: one that would come after slot 59
// has none to show it and is left out.
inline std::vector<BarraEsperada> BarrasDaLinha(std::string_view linha, int primeiroSlot) {
  std::vector<BarraEsperada> barras = TodasAsBarrasDaLinha(linha, primeiroSlot);
  std::erase_if(barras, [](const BarraEsperada& b) { return b.Slot >= NumeroSlots; });
  return barras;
}

// A bar as a chart shows it: the process whose colour it has (0 for none),
// its start and its length in time units.
struct TrechoGrafico {
  int Processo;
  double Inicio;
  double Duracao;
};

// The bar of a slot or schedule entry at `left` twips, `width` twips wide.
inline TrechoGrafico TrechoDosTwips(int processo, double left, double width) {
  return {processo, (left - TwipsDoInstante(0)) / TwipsDaDuracao(1), width / TwipsDaDuracao(1)};
}

// The bar of a widget at x = `x` pixels in the chart frame, `largura` pixels
// wide, at 100 %.
inline TrechoGrafico TrechoDosPixels(int processo, int x, int largura) {
  return {processo, (x - 8) / 16.0, largura / 16.0};
}

// Shown bars, in slot order, written as a timeline: "." for every unit between
// one bar's end and the next one's start, "|" between two bars of one process
// that touch, "?" for a bar in no process's colour.
inline std::string LinhaDosTrechos(const std::vector<TrechoGrafico>& trechos) {
  std::string linha;
  double fim = 0;
  int anterior = 0;
  for (const TrechoGrafico& t : trechos) {
    if (t.Inicio <= fim && t.Processo == anterior && t.Processo != 0) linha += '|';
    for (; fim < t.Inicio; fim += 1) linha += '.';
    const char letra = t.Processo == 0 ? '?' : LetraNaLinha(t.Processo);
    linha.append(static_cast<size_t>(t.Duracao), letra);
    fim = t.Inicio + t.Duracao;
    anterior = t.Processo;
  }
  return linha;
}

// The part of a timeline that its bars with a slot draw, as the chart reads
// back: what comes after the bar in slot 59 is cut off.
inline std::string LinhaDesenhada(std::string_view linha, int primeiroSlot) {
  std::vector<TrechoGrafico> trechos;
  for (const BarraEsperada& b : BarrasDaLinha(linha, primeiroSlot))
    trechos.push_back({b.Processo, b.De, b.Ate - b.De});
  return LinhaDosTrechos(trechos);
}

// The core's visible slots, in slot order, as a timeline.
inline std::string LinhaDoTempo(const Simulacao& s) {
  std::vector<TrechoGrafico> trechos;
  for (const SlotGantt& slot : s.BarraGantt) {
    if (!slot.Visible) continue;
    trechos.push_back(TrechoDosTwips(slot.Processo, slot.Left, slot.Width));
  }
  return LinhaDosTrechos(trechos);
}
