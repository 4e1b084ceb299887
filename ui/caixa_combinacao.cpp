#include "ui/caixa_combinacao.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCompleter>
#include <QCoreApplication>
#include <QLineEdit>
#include <QResizeEvent>
#include <QWheelEvent>

CaixaCombinacao::CaixaCombinacao(QWidget* pai) : QComboBox(pai) {
  // Tab and a click give the focus; the wheel does not.
  setFocusPolicy(Qt::StrongFocus);
  TornaEditavel();
}

// Editable, typing completing nothing. The line edit arrives holding a
// completer with no model, so the box does not make its own over the items
// (its proxy model connects to every signal of the list), and the popup list
// is made when it first opens.
void CaixaCombinacao::TornaEditavel() {
  auto* linha = new QLineEdit(this);
  linha->setPalette(palette());
  auto* semModelo = new QCompleter(linha);
  linha->setCompleter(semModelo);
  setLineEdit(linha);
  setCompleter(nullptr);
  setInsertPolicy(QComboBox::NoInsert);
}

// QComboBox makes its popup list on the first change of its font, to give the
// list the font. While there is no list and nothing has asked the box's size,
// the change has nothing else to update but the line edit's place: a list made
// later takes the box's font when it is made.
void CaixaCombinacao::changeEvent(QEvent* evento) {
  if (evento->type() != QEvent::FontChange || medida_ || findChild<QAbstractItemView*>()) {
    QComboBox::changeEvent(evento);
    return;
  }
  QWidget::changeEvent(evento);
  QResizeEvent mesmoTamanho(size(), size());
  QComboBox::resizeEvent(&mesmoTamanho);
}

// QComboBox keeps the size it computes until its font or items change: once
// it has computed one, a font change must reach QComboBox's own handling.
QSize CaixaCombinacao::sizeHint() const {
  medida_ = true;
  return QComboBox::sizeHint();
}

void CaixaCombinacao::wheelEvent(QWheelEvent* evento) {
  if (hasFocus()) {
    QComboBox::wheelEvent(evento);
    return;
  }
  // The window's scroll area scrolls instead (Qt passes no wheel on from here).
  for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
      QCoreApplication::sendEvent(area->viewport(), evento);
      return;
    }
  }
  evento->ignore();
}
