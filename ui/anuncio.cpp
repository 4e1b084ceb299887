#include "ui/anuncio.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface* FabricaDeAnuncio(const QString&, QObject* objeto) {
  if (auto* anuncio = qobject_cast<Anuncio*>(objeto))
    return new QAccessibleWidget(anuncio, QAccessible::Notification);
  return nullptr;
}

}  // namespace

Anuncio::Anuncio(QWidget& janela) : QWidget(&janela) {
  static const bool instalada = [] {
    QAccessible::installFactory(FabricaDeAnuncio);
    return true;
  }();
  (void)instalada;
  setObjectName(QStringLiteral("Anuncio"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 0, 0);
  hide();
}

void Anuncio::Diz(const QString& frase) {
  if (frase.isEmpty() || !window()->isVisible()) return;
  hide();
  setAccessibleName(frase);
  show();
}
