#include "ui/grafico_gantt.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QVariant>

#include "desenho/geometria.h"
#include "ui/cores.h"
#include "ui/retangulo.h"

GraficoGantt::GraficoGantt(const QString& legenda, QWidget* pai)
    : Moldura(legenda, pai), areaBarras_(new QWidget(this)) {
  areaBarras_->setObjectName(QStringLiteral("AreaBarras"));
  // Created in slot order: a later slot is drawn over an earlier one.
  for (int n = 0; n < NumeroSlots; ++n) {
    auto* barra = new Retangulo(areaBarras_);
    barra->setObjectName(QStringLiteral("Shape"));
    barra->setProperty("Index", n);
    barra->hide();
    barras_[n] = barra;
  }
}

void GraficoGantt::MostraSlots(const std::array<SlotGantt, NumeroSlots>& barras) {
  slots_ = barras;
  for (int n = 0; n < NumeroSlots; ++n) {
    const SlotGantt& slot = barras[n];
    Retangulo* barra = barras_[n];
    barra->setGeometry(RetanguloSlot(slot.Left, slot.Width, Escala()));
    barra->DefineCor(CorQt(slot.BackColor));
    barra->setVisible(slot.Visible);
  }
}

void GraficoGantt::DefineEscala(double escala) {
  Moldura::DefineEscala(escala);
  MostraSlots(slots_);
}

void GraficoGantt::resizeEvent(QResizeEvent* evento) {
  Moldura::resizeEvent(evento);
  areaBarras_->setGeometry(AreaInterna());
}

void GraficoGantt::paintEvent(QPaintEvent* evento) {
  Moldura::paintEvent(evento);
  QPainter pintor(this);

  // Ticks one device pixel thick (a cosmetic pen) up to a zoom of 125 %, and
  // as many pixels thick as the zoom is beyond.
  const double escala = Escala();
  const int espessuraMarca = std::max(1, static_cast<int>(std::lround(escala)));
  const int baseMarcas = Pixels(EixoAltura, escala);
  pintor.setPen(QPen(Qt::black, 0));
  for (int t = 0; t <= UltimaMarca; ++t) {
    const int x = Pixels(XDoTempo(t), escala);
    const int topo = Pixels(t % 5 == 0 ? MarcaLongaTopo : MarcaCurtaTopo, escala);
    if (espessuraMarca == 1)
      pintor.drawLine(x, topo, x, baseMarcas);
    else
      pintor.fillRect(QRect(x, topo, espessuraMarca, baseMarcas - topo + 1), Qt::black);
  }

  const int espessuraEixo = static_cast<int>(std::lround(EspessuraEixoPixels * escala));
  const int inicio = Pixels(EixoInicio, escala);
  pintor.fillRect(QRect(inicio, baseMarcas - espessuraEixo / 2,
                        Pixels(EixoFim, escala) - inicio + espessuraMarca, espessuraEixo),
                  CorQt(CorMolduraJanela));
}
