// The Gantt chart frame: a fixed time axis with its ticks, and the 60 bar
// slots, each its own child widget so that a later slot lies over an earlier
// one and every bar over the ticks. The frame clips the bars at its edge.
#pragma once

#include <array>

#include <QRect>

#include "core/simulacao.h"
#include "ui/moldura.h"

class Retangulo;

// The pixel rectangle, relative to the chart frame, of a bar slot whose left
// edge and width are `Left` and `Width` twips: top 1080 and height 375 twips,
// each edge rounded to the nearest pixel.
QRect RetanguloSlot(float Left, float Width);

class GraficoGantt : public Moldura {
  Q_OBJECT

 public:
  explicit GraficoGantt(const QString& legenda, QWidget* pai = nullptr);

  // Shows each slot as the core last set it: visibility, place, width, colour.
  void MostraSlots(const std::array<SlotGantt, NumeroSlots>& barras);

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  std::array<Retangulo*, NumeroSlots> barras_{};
};
