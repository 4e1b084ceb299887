#include "ui/caixa_combinacao.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QWheelEvent>

CaixaCombinacao::CaixaCombinacao(QWidget* pai) : QComboBox(pai) {
  // Tab and a click give the focus; the wheel does not.
  setFocusPolicy(Qt::StrongFocus);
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
