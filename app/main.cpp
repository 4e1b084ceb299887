// Simulador de Varnelo: a teaching simulator of CPU scheduling.
#include <QApplication>
#include <QCommandLineParser>
#include <QStyleFactory>

#include "app/linha_comando.h"
#include "ui/form1.h"

int main(int argc, char* argv[]) {
  // Options answer tables without a window, before any application object.
  QCommandLineParser opcoes;
  DeclaraOpcoesLinhaComando(opcoes);
  QStringList argumentos;
  for (int i = 0; i < argc; ++i) argumentos << QString::fromLocal8Bit(argv[i]);
  opcoes.parse(argumentos);
  if (PedeLinhaComando(opcoes)) return ExecutaLinhaComando(opcoes, argc, argv);

  QApplication aplicacao(argc, argv);
  // The design's fixed pixel layout is measured against Fusion's metrics.
  if (QStyle* estilo = QStyleFactory::create(QStringLiteral("Fusion")))
    QApplication::setStyle(estilo);
  Form1 janela;
  janela.showMaximized();
  return QApplication::exec();
}
