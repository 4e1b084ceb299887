// Simulador de Varnelo: a teaching simulator of CPU scheduling.
#include <QApplication>
#include <QStyleFactory>

#include "ui/form1.h"

int main(int argc, char* argv[]) {
  QApplication aplicacao(argc, argv);
  // The design's fixed pixel layout is measured against Fusion's metrics.
  if (QStyle* estilo = QStyleFactory::create(QStringLiteral("Fusion")))
    QApplication::setStyle(estilo);
  Form1 janela;
  janela.showMaximized();
  return QApplication::exec();
}
