#include "ui/retangulo.h"

#include <QPainter>

Retangulo::Retangulo(QWidget* pai) : QWidget(pai) { DefineCor(Qt::yellow); }

void Retangulo::DefineCor(const QColor& cor) {
  if (testAttribute(Qt::WA_SetPalette) && cor == Cor()) return;
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, cor);
  setPalette(paleta);
}

void Retangulo::paintEvent(QPaintEvent*) {
  // Fill and border as two rectangles in the same logical coordinates, the
  // border's width one device pixel: both edges round alike, so no fill shows
  // outside the border at a fractional scale.
  QPainter pintor(this);
  const QRectF area(rect());
  const qreal borda = 1 / devicePixelRatioF();
  pintor.fillRect(area, Qt::black);
  pintor.fillRect(area.adjusted(borda, borda, -borda, -borda), Cor());
}
