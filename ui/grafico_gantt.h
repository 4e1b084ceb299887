// The Gantt chart frame: a fixed time axis with its ticks, and the 60 bar
// slots, each its own widget so that a later slot lies over an earlier one and
// every bar over the ticks. The bars lie in a clear area that ends at the
// frame's inner edge, which clips them there. Each shown bar's tooltip is the
// one the window gives it.
#pragma once

#include <array>

#include "core/simulacao.h"
#include "ui/moldura.h"

class Retangulo;

class GraficoGantt : public Moldura {
  Q_OBJECT

 public:
  explicit GraficoGantt(const QString& legenda, QWidget* pai = nullptr);

  // Shows each slot as the core last set it: visibility, place, width, colour.
  void MostraSlots(const std::array<SlotGantt, NumeroSlots>& barras);

  // The widget that draws slot n (0 .. 59).
  Retangulo* Barra(int n) const { return barras_.at(n); }

  // The zoom: the axis, the ticks and the bars in pixels of this factor.
  void DefineEscala(double escala) override;

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;

 private:
  QWidget* areaBarras_;  // frame coordinates, without the border's right and bottom lines
  std::array<Retangulo*, NumeroSlots> barras_{};
  std::array<SlotGantt, NumeroSlots> slots_{};  // as last shown
};
