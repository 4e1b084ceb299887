// How the list boxes draw their rows: one fixed row height, the height of the
// list's font in the design, so that row k of a column stands beside the combo
// box and swatch of process k; the text one pixel from the list's inner edge,
// as the design's list boxes draw it, so that three digits fit a 33-pixel
// column. A row that is still too long is cut where the list ends, and its
// tooltip shows the whole text.
#pragma once

#include <QStyledItemDelegate>

class DelegadoLista : public QStyledItemDelegate {
  Q_OBJECT

 public:
  // `alturaTwips`: the row height at zoom 1; 0 keeps the font's own height.
  DelegadoLista(int alturaTwips, QObject* pai);

  void DefineEscala(double escala) { escala_ = escala; }

  // Where a row's text is drawn inside its item rectangle.
  static QRect AreaTexto(const QRect& item);

  // Whether `texto` fits whole in the text area of an item `item` in `fonte`.
  static bool Cabe(const QString& texto, const QFont& fonte, const QRect& item);

  QSize sizeHint(const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;
  void paint(QPainter* pintor, const QStyleOptionViewItem& opcao,
             const QModelIndex& indice) const override;
  bool helpEvent(QHelpEvent* evento, QAbstractItemView* vista,
                 const QStyleOptionViewItem& opcao, const QModelIndex& indice) override;

 private:
  int alturaTwips_;
  double escala_ = 1;
};
