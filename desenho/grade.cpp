/*
 * Measures a text table, then draws it under a single scale that fits the given width, and
 * computes where a drawing fits in a free area. Both passes share one bold font's metrics and row
 * height. The painter's state is restored afterwards, so the returned height is in the caller's
 * coordinates.
 */
#include "desenho/grade.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPainter>

#include "desenho/fonte.h"

namespace {

constexpr double PontosTabela = 10;
constexpr double LinhasPorCelula = 1.5;  // a cell's height, in lines of its bold font

}  // namespace

QFont FontePagina(double pontos, bool negrito) {
  QFont fonte = FonteDoControle(pontos);
  fonte.setBold(negrito);
  return fonte;
}

double AlturaLinhaGrade(QPaintDevice* dispositivo) {
  return QFontMetricsF(FontePagina(PontosTabela, true), dispositivo).height() * LinhasPorCelula;
}

double DesenhaGrade(QPainter& pintor, const QPointF& canto, double largura,
                    const QList<QStringList>& tabela) {
  if (tabela.isEmpty()) return 0;
  pintor.save();
  const QFont normal = FontePagina(PontosTabela, false);
  const QFont negrito = FontePagina(PontosTabela, true);
  const QFontMetricsF medidas(negrito, pintor.device());
  const double folga = medidas.averageCharWidth();
  const double alturaLinha = AlturaLinhaGrade(pintor.device());

  // The first row fixes the column count: extra cells in longer rows are dropped, and missing ones
  // are drawn empty.
  QList<double> larguras(tabela.constFirst().size(), 0.0);
  for (const QStringList& linha : tabela)
    for (int c = 0; c < linha.size() && c < larguras.size(); ++c)
      larguras[c] = std::max(larguras[c], medidas.horizontalAdvance(linha[c]) + 2 * folga);
  double total = 0;
  for (double l : larguras) total += l;
  // Never enlarges: a table 600 wide in 450 gets 0.75, which shrinks text and row heights too.
  const double escala = total > largura ? largura / total : 1.0;

  // Translating before scaling keeps the corner itself unscaled.
  pintor.translate(canto);
  pintor.scale(escala, escala);
  // Width 0 makes the pen cosmetic, so borders stay one pixel thick at any scale.
  pintor.setPen(QPen(Qt::black, 0));
  for (int r = 0; r < tabela.size(); ++r) {
    // The header and the first column (the process names) in bold.
    double x = 0;
    const double y = r * alturaLinha;
    for (int c = 0; c < larguras.size(); ++c) {
      const QRectF celula(x, y, larguras[c], alturaLinha);
      pintor.setFont(r == 0 || c == 0 ? negrito : normal);
      pintor.drawRect(celula);
      // Numbers stand right-aligned, as a spreadsheet shows them.
      const Qt::Alignment alinhamento = (r == 0 || c == 0 ? Qt::AlignHCenter : Qt::AlignRight);
      pintor.drawText(celula.adjusted(folga, 0, -folga, 0), alinhamento | Qt::AlignVCenter,
                      tabela[r].value(c));
      x += larguras[c];
    }
  }
  pintor.restore();
  return tabela.size() * alturaLinha * escala;
}

QRectF LugarNaPagina(const QSizeF& desenho, const QRectF& livre) {
  // Also keeps the divisions below from meeting a zero side.
  if (desenho.isEmpty() || livre.isEmpty()) return {};
  // The tighter side decides: 200 by 100 in 100 by 80 takes 0.5, giving 100 by 50.
  const double escala =
      std::min(livre.width() / desenho.width(), livre.height() / desenho.height());
  return QRectF(livre.topLeft(), desenho * escala);
}

