/*
 * Paints list rows in two passes: the style draws background and selection from an option emptied
 * of its text, then the text is drawn here at its own margin. Painting and tooltips take the text
 * area from one function, so the test for a cut text starts at the same left edge as the drawing.
 * Row height comes from a design height and the current zoom.
 */
#include "ui/delegado_lista.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "desenho/geometria.h"

namespace {

// From the item's left edge to its text: a list box's own small gap.
constexpr int MargemTexto = 1;

}  // namespace

DelegadoLista::DelegadoLista(int alturaTwips, QObject* pai)
    : QStyledItemDelegate(pai), alturaTwips_(alturaTwips) {}

QRect DelegadoLista::AreaTexto(const QRect& item) { return item.adjusted(MargemTexto, 0, 0, 0); }

bool DelegadoLista::Cabe(const QString& texto, const QFont& fonte, const QRect& item) {
  // With an item 33 pixels wide the text area is 32, so a text of exactly 32 pixels still fits.
  return QFontMetrics(fonte).horizontalAdvance(texto) <= AreaTexto(item).width();
}

QSize DelegadoLista::sizeHint(const QStyleOptionViewItem& opcao, const QModelIndex& indice) const {
  const QSize natural = QStyledItemDelegate::sizeHint(opcao, indice);
  if (alturaTwips_ <= 0) return natural;
  return QSize(natural.width(), Pixels(alturaTwips_, escala_));
}

void DelegadoLista::paint(QPainter* pintor, const QStyleOptionViewItem& opcao,
                          const QModelIndex& indice) const {
  // The style draws the row's background and selection; the text comes after,
  // without the style's wider text margins.
  QStyleOptionViewItem estilo = opcao;
  initStyleOption(&estilo, indice);
  const QString texto = estilo.text;
  // The text is kept apart and cleared here; otherwise the style would draw it as well.
  estilo.text.clear();
  const QWidget* vista = opcao.widget;
  QStyle* s = vista ? vista->style() : QApplication::style();
  s->drawControl(QStyle::CE_ItemViewItem, &estilo, pintor, vista);

  const bool selecionado = estilo.state & QStyle::State_Selected;
  // The save and restore pair keeps font, pen and clip from leaking into the next row.
  pintor->save();
  pintor->setFont(estilo.font);
  pintor->setPen(estilo.palette.color(selecionado ? QPalette::HighlightedText : QPalette::Text));
  pintor->setClipRect(opcao.rect);
  pintor->drawText(AreaTexto(opcao.rect), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   texto);
  pintor->restore();
}

bool DelegadoLista::helpEvent(QHelpEvent* evento, QAbstractItemView* vista,
                              const QStyleOptionViewItem& opcao, const QModelIndex& indice) {
  if (evento->type() != QEvent::ToolTip || !indice.isValid())
    return QStyledItemDelegate::helpEvent(evento, vista, opcao, indice);
  const QString texto = indice.data(Qt::DisplayRole).toString();
  // The row as far as the list shows it: its rectangle inside the viewport.
  const QRect visivel = opcao.rect.intersected(vista->viewport()->rect());
  // The text fits, so a tooltip left from another row is hidden and the event ignored.
  if (Cabe(texto, opcao.font, visivel)) {
    QToolTip::hideText();
    evento->ignore();
    return false;
  }
  QToolTip::showText(evento->globalPos(), texto, vista->viewport(), opcao.rect);
  return true;
}
