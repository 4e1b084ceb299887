#include "ui/retangulo.h"

#include <QPainter>

#include "desenho/desenho_gantt.h"

Retangulo::Retangulo(QWidget* pai) : QWidget(pai) { DefineCor(Qt::yellow); }

void Retangulo::DefineCor(const QColor& cor) {
  if (testAttribute(Qt::WA_SetPalette) && cor == Cor()) return;
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, cor);
  setPalette(paleta);
}

void Retangulo::paintEvent(QPaintEvent*) {
  // Drawn as the chart draws a bar: the border one device pixel wide at every
  // scale factor.
  QPainter pintor(this);
  DesenhaBarra(pintor, rect(), Cor(), 1 / devicePixelRatioF());
}
