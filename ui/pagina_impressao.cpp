/*
 * Lays out one page from top to bottom: title, run line, table, then the chart in what remains.
 * `livre` is the space still free, and each block moves its top down.
 */
#include "ui/pagina_impressao.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include "desenho/desenho_gantt.h"
#include "desenho/fonte.h"
#include "desenho/grade.h"
#include "ui/controles.h"
#include "ui/paletas_janela.h"

namespace {

constexpr double PontosTitulo = 14;
// The line naming the run, under the title, in the size of the table's cells.
constexpr double PontosLinha = 10;

}  // namespace

QRectF DesenhaPagina(QPainter& pintor, const QRect& area, const QString& execucao,
                     const QList<QStringList>& tabela, const Simulacao& simulacao) {
  // Paired with the restore below, so the caller's font and pen come back unchanged.
  pintor.save();
  const QFont titulo = FontePagina(PontosTitulo, true);
  // Measured for the painter's own device, since a printer's resolution differs from the screen's.
  const QFontMetricsF medidas(titulo, pintor.device());
  const double espaco = medidas.height();
  pintor.setFont(titulo);
  pintor.setPen(Qt::black);
  QRectF livre(area);
  pintor.drawText(livre, Qt::AlignLeft | Qt::AlignTop, QString::fromUtf8(TituloJanela));
  livre.setTop(livre.top() + medidas.height());
  const QFont linha = FontePagina(PontosLinha, true);
  pintor.setFont(linha);
  pintor.drawText(livre, Qt::AlignLeft | Qt::AlignTop, execucao);
  livre.setTop(livre.top() + QFontMetricsF(linha, pintor.device()).height() + espaco);

  livre.setTop(livre.top() + DesenhaGrade(pintor, livre.topLeft(), livre.width(), tabela) +
               espaco);

  const QRectF lugar = DesenhaGanttNoLugar(pintor, simulacao, PaletasDaJanela(), livre);
  pintor.restore();
  return lugar;
}
