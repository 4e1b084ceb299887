// The Gantt chart frame: it paints the fixed time axis with its ticks and the
// bars it was last given, with the drawing code of the chart saved as a file,
// a later bar over an earlier one and every bar over the ticks. The bars are
// clipped at the frame's inner edge. A tooltip over a bar is that bar's; the
// frame's own tooltip shows elsewhere.
#pragma once

#include <vector>

#include <QColor>
#include <QString>

#include "ui/moldura.h"

// One bar as the view paints it: where (the slot's twips, relative to the
// frame), in which colour, with which letter and tooltip.
struct BarraGrafico {
  int Slot = 0;  // 0 .. 59
  float Left = 0;
  float Width = 0;
  QColor Cor;
  QString Letra;
  QString Dica;
};

class GraficoGantt : public Moldura {
  Q_OBJECT

 public:
  explicit GraficoGantt(const QString& legenda, QWidget* pai = nullptr);

  // The bars to show, in the order they are drawn.
  void DefineBarras(std::vector<BarraGrafico> barras);
  const std::vector<BarraGrafico>& Barras() const { return barras_; }

  // Each bar's letter drawn on it, or plain bars (at start).
  void DefineLetras(bool letras);
  bool Letras() const { return letras_; }

  // The zoom: the axis, the ticks and the bars in pixels of this factor.
  void DefineEscala(double escala) override;

  // A bar's pixel rectangle relative to the frame at the current zoom, and
  // the part of it the frame shows (empty when wholly cut off).
  QRect RetanguloDaBarra(const BarraGrafico& barra) const;
  QRect ParteVisivel(const BarraGrafico& barra) const;

  // The bar drawn topmost at `ponto` (frame coordinates), or null.
  const BarraGrafico* BarraEm(const QPoint& ponto) const;

 protected:
  bool event(QEvent* evento) override;
  void paintEvent(QPaintEvent* evento) override;

 private:
  std::vector<BarraGrafico> barras_;
  bool letras_ = false;
};
