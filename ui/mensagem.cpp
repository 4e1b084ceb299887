/*
 * Builds the box on the stack and blocks in exec() until the user closes it, so callers continue
 * only afterwards.
 */
#include "ui/mensagem.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

#include "ui/controles.h"

void MostraMensagem(QWidget& dono, const QString& texto) {
  QMessageBox caixa(QMessageBox::NoIcon, QString::fromUtf8(TituloJanela), texto, QMessageBox::Ok,
                    &dono);
  caixa.button(QMessageBox::Ok)->setIcon(QIcon());
  caixa.exec();
}
