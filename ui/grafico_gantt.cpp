#include "ui/grafico_gantt.h"

#include <QPainter>
#include <QVariant>

#include "ui/controles.h"
#include "ui/cores.h"
#include "ui/retangulo.h"

GraficoGantt::GraficoGantt(const QString& legenda, QWidget* pai)
    : Moldura(legenda, pai), areaBarras_(new QWidget(this)) {
  areaBarras_->setObjectName(QStringLiteral("AreaBarras"));
  areaBarras_->setAttribute(Qt::WA_TransparentForMouseEvents);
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
  for (int n = 0; n < NumeroSlots; ++n) {
    const SlotGantt& slot = barras[n];
    Retangulo* barra = barras_[n];
    barra->setGeometry(RetanguloSlot(slot.Left, slot.Width));
    barra->DefineCor(CorQt(slot.BackColor));
    barra->setVisible(slot.Visible);
  }
}

void GraficoGantt::resizeEvent(QResizeEvent* evento) {
  Moldura::resizeEvent(evento);
  areaBarras_->setGeometry(AreaInterna());
}

void GraficoGantt::paintEvent(QPaintEvent* evento) {
  Moldura::paintEvent(evento);
  QPainter pintor(this);

  pintor.setPen(QPen(Qt::black, 0));
  const int baseMarcas = Pixels(EixoAltura);
  for (int t = 0; t <= UltimaMarca; ++t) {
    const int x = Pixels(OrigemTwips + TwipsPorUnidade * t);
    const int topo = Pixels(t % 5 == 0 ? MarcaLongaTopo : MarcaCurtaTopo);
    pintor.drawLine(x, topo, x, baseMarcas);
  }

  const int inicio = Pixels(EixoInicio);
  pintor.fillRect(QRect(inicio, Pixels(EixoAltura) - EspessuraEixoPixels / 2,
                        Pixels(EixoFim) - inicio + 1, EspessuraEixoPixels),
                  CorQt(CorMolduraJanela));
}
