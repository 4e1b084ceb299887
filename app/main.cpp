// Simulador de Varnelo: a teaching simulator of CPU scheduling.
#include <QApplication>
#include <QStyleFactory>
#include <iostream>

#include "app/opcoes.h"
#include "ui/form1.h"

int main(int argc, char* argv[]) {
  if (const std::optional<int> status = LeOpcoes(ArgumentosDe(argc, argv), std::cout, std::cerr))
    return *status;

  QApplication aplicacao(argc, argv);
  QApplication::setApplicationVersion(QStringLiteral(SIMULADOR_VERSAO));
  // Lets the desktop match the window with its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(SIMULADOR_ID));
  // The design's fixed pixel layout is measured against Fusion's metrics.
  if (QStyle* estilo = QStyleFactory::create(QStringLiteral("Fusion")))
    QApplication::setStyle(estilo);
  Form1 janela;
  janela.showMaximized();
  return QApplication::exec();
}
