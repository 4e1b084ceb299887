/*
 * Speaks each sentence by hiding the widget, renaming it and showing it again, in that order.
 */
#include "ui/anuncio.h"

#include "ui/acessibilidade.h"

Anuncio::Anuncio(QWidget& janela) : QWidget(&janela) {
  LidoComoPapel(*this, QAccessible::Notification);
  setObjectName(QStringLiteral("Anuncio"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 0, 0);
  hide();
}

void Anuncio::Diz(const QString& frase) {
  if (frase.isEmpty() || !window()->isVisible()) return;
  // show() does nothing on a visible widget, so a second sentence would pass unheard.
  hide();
  setAccessibleName(frase);
  show();
}
