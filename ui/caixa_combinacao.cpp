#include "ui/caixa_combinacao.h"

#include <QWheelEvent>

CaixaCombinacao::CaixaCombinacao(QWidget* pai) : QComboBox(pai) {
  // Tab and a click give the focus; the wheel does not.
  setFocusPolicy(Qt::StrongFocus);
}

void CaixaCombinacao::wheelEvent(QWheelEvent* evento) {
  if (!hasFocus()) {
    evento->ignore();  // on to the scroll area
    return;
  }
  QComboBox::wheelEvent(evento);
}
