#include "ui/moldura.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

namespace {

constexpr int MargemLegenda = 8;  // from the frame's left edge to the caption
constexpr int FolgaLegenda = 2;   // the gap of the top line around the caption
constexpr int EspessuraBorda = 2;  // the etched border: a shadow line and a light line

}  // namespace

Moldura::Moldura(const QString& legenda, QWidget* pai) : QGroupBox(legenda, pai) {}

QRect Moldura::AreaLegenda() const {
  if (title().isEmpty()) return {};
  const QFontMetrics medidas(font());
  const int margem = static_cast<int>(std::lround(MargemLegenda * escala_));
  return QRect(margem, 0, medidas.horizontalAdvance(title()), medidas.height());
}

QRect Moldura::AreaInterna() const {
  return QRect(0, 0, std::max(0, width() - EspessuraBorda), std::max(0, height() - EspessuraBorda));
}

void Moldura::DefineEscala(double escala) {
  escala_ = escala;
  update();
}

void Moldura::paintEvent(QPaintEvent*) {
  QPainter pintor(this);
  const QFontMetrics medidas(font());
  const int topo = medidas.height() / 2;
  const QRect borda(0, topo, width() - 1, height() - 1 - topo);

  // Etched: a shadow line with a light line just inside it.
  const QColor sombra = palette().color(QPalette::Dark);
  const QColor luz = palette().color(QPalette::Light);
  pintor.setPen(luz);
  pintor.drawRect(borda.translated(1, 1).adjusted(0, 0, -1, -1));
  pintor.setPen(sombra);
  pintor.drawRect(borda.adjusted(0, 0, -1, -1));

  const QRect legenda = AreaLegenda();
  if (legenda.isEmpty()) return;
  const int folga = static_cast<int>(std::lround(FolgaLegenda * escala_));
  pintor.fillRect(legenda.adjusted(-folga, 0, folga, 0),
                  palette().color(QPalette::Window));
  pintor.setPen(palette().color(QPalette::WindowText));
  pintor.drawText(legenda, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, title());
}
