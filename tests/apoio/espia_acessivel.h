// What a screen reader hears of a window, in process: accessibility switched
// on as a reader switches it on (Qt sends no accessible event before), the
// events kept while a spy lives, and the object a reader takes as focused.
// Needs Qt6::GuiPrivate: the platform's switch has no public interface.
#pragma once

#include <QAccessible>
#include <QList>
#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

// True when the events now reach the spies.
inline bool LigaAcessibilidade() {
  QPlatformIntegration* plataforma = QGuiApplicationPrivate::platformIntegration();
  if (QPlatformAccessibility* acessibilidade = plataforma ? plataforma->accessibility() : nullptr)
    acessibilidade->setActive(true);
  return QAccessible::isActive();
}

struct EventoAcessivel {
  QAccessible::Event Tipo;
  QAccessible::Id Objeto;  // of the object named, a row of a list included
};

// Keeps every accessible event of the program from its making to its end.
class EspiaAcessivel {
 public:
  EspiaAcessivel() {
    Atual() = this;
    anterior_ = QAccessible::installUpdateHandler(&Guarda);
  }
  ~EspiaAcessivel() {
    QAccessible::installUpdateHandler(anterior_);
    Atual() = nullptr;
  }
  EspiaAcessivel(const EspiaAcessivel&) = delete;
  EspiaAcessivel& operator=(const EspiaAcessivel&) = delete;

  // The objects events of `tipo` named, in order.
  QList<QAccessible::Id> De(QAccessible::Event tipo) const {
    QList<QAccessible::Id> objetos;
    for (const EventoAcessivel& e : Eventos)
      if (e.Tipo == tipo) objetos << e.Objeto;
    return objetos;
  }

  QList<EventoAcessivel> Eventos;

 private:
  static EspiaAcessivel*& Atual() {
    static EspiaAcessivel* espia = nullptr;
    return espia;
  }
  static void Guarda(QAccessibleEvent* evento) {
    if (!Atual()) return;
    if (QAccessibleInterface* i = evento->accessibleInterface())
      Atual()->Eventos.push_back({evento->type(), QAccessible::uniqueId(i)});
  }

  QAccessible::UpdateHandler anterior_ = nullptr;
};

namespace espia_acessivel {

inline void Focados(QAccessibleInterface* i, QList<QAccessibleInterface*>& folhas) {
  if (!i || !i->isValid() || i->state().invisible) return;
  const int antes = folhas.size();
  for (int k = 0; k < i->childCount(); ++k) Focados(i->child(k), folhas);
  if (folhas.size() == antes && i->state().focused) folhas << i;
}

}  // namespace espia_acessivel

// The objects of `janela`'s tree that say they are focused while none of
// their children does: the object a reader is on. One, where all is well.
inline QList<QAccessibleInterface*> FocadosDe(QWidget& janela) {
  QList<QAccessibleInterface*> folhas;
  espia_acessivel::Focados(QAccessible::queryAccessibleInterface(&janela), folhas);
  return folhas;
}
