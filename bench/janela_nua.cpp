// The yardstick of scripts/mede_partida.sh: a bare main window with one label,
// started as the simulator starts (Fusion style, maximized), with the
// simulator's client area as its size.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStyleFactory>

#include "ui/controles.h"

int main(int argc, char* argv[]) {
  QApplication aplicacao(argc, argv);
  if (QStyle* estilo = QStyleFactory::create(QStringLiteral("Fusion")))
    QApplication::setStyle(estilo);
  QMainWindow janela;
  janela.setCentralWidget(new QLabel(QString::fromUtf8(TituloJanela)));
  janela.resize(static_cast<int>(LarguraClienteTwips / TwipsPorPixel),
                static_cast<int>(AlturaClienteTwips / TwipsPorPixel));
  janela.showMaximized();
  return QApplication::exec();
}
