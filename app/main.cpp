// Simulador de Varnelo: a teaching simulator of CPU scheduling.
#include <QApplication>

#include "ui/estilo_fusion.h"
#include "ui/form1.h"

int main(int argc, char* argv[]) {
  QApplication aplicacao(argc, argv);
  // The design's fixed pixel layout is measured against Fusion's metrics.
  if (QStyle* estilo = CriaEstiloFusion()) QApplication::setStyle(estilo);
  Form1 janela;
  janela.showMaximized();
  return QApplication::exec();
}
