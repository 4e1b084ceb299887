/*
 * Keeps the bars and the letter switch, and turns both into pixels only when painting or when a
 * tooltip is asked for. The setters store their value and request a repaint. Painting, hit testing
 * and the tooltip's area all take a bar's rectangle from the same function, so they agree at any
 * zoom.
 */
#include "ui/grafico_gantt.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "desenho/desenho_gantt.h"
#include "desenho/fonte.h"
#include "ui/paletas_janela.h"

namespace {

// The scale's font, in which the saved chart letters its bars too.
constexpr double PontosLetra = 8.25;

}  // namespace

GraficoGantt::GraficoGantt(const QString& legenda, QWidget* pai) : Moldura(legenda, pai) {}

void GraficoGantt::DefineBarras(std::vector<BarraGrafico> barras) {
  barras_ = std::move(barras);
  update();
}

void GraficoGantt::DefineLetras(bool letras) {
  letras_ = letras;
  update();
}

void GraficoGantt::DefineEscala(double escala) {
  // The base class stores the factor that Escala() returns, and the bars' rectangles are computed
  // from it.
  Moldura::DefineEscala(escala);
  update();
}

QRect GraficoGantt::RetanguloDaBarra(const BarraGrafico& barra) const {
  return RetanguloSlot(barra.Left, barra.Width, Escala());
}

QRect GraficoGantt::ParteVisivel(const BarraGrafico& barra) const {
  // In a frame 300 pixels wide the inner area covers x 0 to 297, so a bar 20 wide at x 290 keeps 8
  // pixels.
  return RetanguloDaBarra(barra) & AreaInterna();
}

const BarraGrafico* GraficoGantt::BarraEm(const QPoint& ponto) const {
  // Searched backwards because painting runs forwards: where bars overlap, the last one is on top.
  for (auto b = barras_.rbegin(); b != barras_.rend(); ++b)
    if (ParteVisivel(*b).contains(ponto)) return &*b;
  return nullptr;
}

bool GraficoGantt::event(QEvent* evento) {
  if (evento->type() == QEvent::ToolTip) {
    const auto* ajuda = static_cast<QHelpEvent*>(evento);
    if (const BarraGrafico* barra = BarraEm(ajuda->pos())) {
      // Shown while the pointer stays on the bar's visible part.
      QToolTip::showText(ajuda->globalPos(), barra->Dica, this, ParteVisivel(*barra));
      return true;
    }
  }
  return Moldura::event(evento);
}

void GraficoGantt::paintEvent(QPaintEvent* evento) {
  // The border and caption come first, and the base's painter has ended before this one opens on
  // the same widget.
  Moldura::paintEvent(evento);
  QPainter pintor(this);
  const double escala = Escala();
  DesenhaEixo(pintor, EixoGantt{}, escala, CorQt(CorMolduraJanela));

  // Clipped at the inner edge on whole device pixels, as a widget would be.
  const double pixel = 1 / devicePixelRatioF();
  const QRect area = AreaInterna();
  pintor.setClipRect(QRectF(QPointF(BordaEmPixels(area.x(), pixel), BordaEmPixels(area.y(), pixel)),
                            QPointF(BordaEmPixels(area.x() + area.width(), pixel),
                                    BordaEmPixels(area.y() + area.height(), pixel))));
  pintor.setFont(FonteDoControle(PontosLetra, escala));
  for (const BarraGrafico& barra : barras_) {
    const QRect r = RetanguloDaBarra(barra);
    DesenhaBarra(pintor, r, barra.Cor, pixel);
    if (letras_) DesenhaLetra(pintor, r, barra.Cor, barra.Letra, escala);
  }
}
