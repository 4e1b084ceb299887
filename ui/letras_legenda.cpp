/*
 * Insets each label's contents by what its neighbours cover, working from the current geometry and
 * replacing earlier margins, so it can run again after the controls move.
 */
#include "ui/letras_legenda.h"

#include <algorithm>

#include <QLabel>

#include "ui/controles.h"
#include "ui/controles_janela.h"

void AjustaLetrasDaLegenda(const ControlesJanela& controles) {
  QWidget* cliente = controles.Cliente;
  for (const Controle& c : Controles()) {
    if (!(c.Opcoes & AlinhaDireita)) continue;
    auto* letra = qobject_cast<QLabel*>(controles.Controle(c.Id));
    if (!letra) continue;
    const QRect area = letra->geometry();
    int esquerda = 0, direita = 0;
    for (QWidget* vizinho : cliente->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      const QRect outro = vizinho->geometry();
      if (vizinho == letra || !outro.intersects(area)) continue;
      // QRect's right() is the last pixel inside, hence the + 1: a label from x 10 to 29 with a
      // swatch ending at 10 gets a left margin of 1.
      if (outro.center().x() < area.center().x())
        esquerda = std::max(esquerda, outro.right() + 1 - area.left());
      else
        direita = std::max(direita, area.right() + 1 - outro.left());
    }
    letra->setContentsMargins(esquerda, 0, direita, 0);
    letra->setAutoFillBackground(false);
  }
}
