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
  QPainter pintor(this);
  pintor.fillRect(rect(), Cor());
  pintor.setPen(QPen(Qt::black, 0));
  pintor.setBrush(Qt::NoBrush);
  pintor.drawRect(rect().adjusted(0, 0, -1, -1));
}
