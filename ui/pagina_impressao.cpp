#include "ui/pagina_impressao.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QSvgRenderer>

#include "desenho/desenho_gantt.h"
#include "desenho/fonte.h"
#include "ui/controles.h"
#include "ui/cores.h"

namespace {

constexpr double PontosTitulo = 14;
constexpr double PontosTabela = 10;

QFont FontePagina(double pontos, bool negrito) {
  QFont fonte = FonteDoControle(pontos);
  fonte.setBold(negrito);
  return fonte;
}

// Draws the rows as a grid whose columns are as wide as their longest cell;
// a table wider than `largura` is scaled down to it. Returns the height used.
double DesenhaTabela(QPainter& pintor, const QPointF& canto, double largura,
                     const QList<QStringList>& tabela) {
  if (tabela.isEmpty()) return 0;
  pintor.save();
  const QFont normal = FontePagina(PontosTabela, false);
  const QFont negrito = FontePagina(PontosTabela, true);
  const QFontMetricsF medidas(negrito, pintor.device());
  const double folga = medidas.averageCharWidth();
  const double alturaLinha = medidas.height() * 1.5;

  QList<double> larguras(tabela.constFirst().size(), 0.0);
  for (const QStringList& linha : tabela)
    for (int c = 0; c < linha.size() && c < larguras.size(); ++c)
      larguras[c] = std::max(larguras[c], medidas.horizontalAdvance(linha[c]) + 2 * folga);
  double total = 0;
  for (double l : larguras) total += l;
  const double escala = total > largura ? largura / total : 1.0;

  pintor.translate(canto);
  pintor.scale(escala, escala);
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

}  // namespace

QRectF LugarNaPagina(const QSizeF& desenho, const QRectF& livre) {
  if (desenho.isEmpty() || livre.isEmpty()) return {};
  const double escala =
      std::min(livre.width() / desenho.width(), livre.height() / desenho.height());
  return QRectF(livre.topLeft(), desenho * escala);
}

QRectF DesenhaPagina(QPainter& pintor, const QRect& area, const QString& execucao,
                     const QList<QStringList>& tabela, const Simulacao& simulacao) {
  pintor.save();
  const QFont titulo = FontePagina(PontosTitulo, true);
  const QFontMetricsF medidas(titulo, pintor.device());
  const double espaco = medidas.height();
  pintor.setFont(titulo);
  pintor.setPen(Qt::black);
  QRectF livre(area);
  pintor.drawText(livre, Qt::AlignLeft | Qt::AlignTop, QString::fromUtf8(TituloJanela));
  livre.setTop(livre.top() + medidas.height());
  const QFont linha = FontePagina(PontosTabela, true);
  pintor.setFont(linha);
  pintor.drawText(livre, Qt::AlignLeft | Qt::AlignTop, execucao);
  livre.setTop(livre.top() + QFontMetricsF(linha, pintor.device()).height() + espaco);

  livre.setTop(livre.top() + DesenhaTabela(pintor, livre.topLeft(), livre.width(), tabela) +
               espaco);

  QSvgRenderer grafico(SvgGantt(simulacao, PaletasDaJanela()));
  const QRectF lugar = LugarNaPagina(grafico.viewBoxF().size(), livre);
  if (!lugar.isEmpty()) grafico.render(&pintor, lugar);
  pintor.restore();
  return lugar;
}
