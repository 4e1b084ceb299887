// Simulador de Varnelo: a teaching simulator of CPU scheduling.
#include <QApplication>
#include <iostream>

#include "app/aquecimento_fontes.h"
#include "app/linha_comando.h"
#include "app/opcoes.h"
#include "app/saida_padrao.h"
#include "ui/estilo_fusion.h"
#include "ui/form1.h"
#include "ui/traducoes.h"

int main(int argc, char* argv[]) {
  // The options are read before any application object exists: --version,
  // --help and the tables of the command line need no display.
  const OpcoesSemJanela tabelas{OpcoesLinhaComando(), [&argc, argv](const QCommandLineParser& opcoes) {
                                  return ExecutaLinhaComando(opcoes, argc, argv);
                                }};
  // Every answer's writes are checked to their end, --help and --version too.
  // std::cout gets its own buffer back before this one ends: the library
  // flushes std::cout once more at exit.
  {
    SaidaPadraoVerificada saida;
    std::streambuf* const daBiblioteca = std::cout.rdbuf(&saida);
    const std::optional<int> status = LeOpcoes(ArgumentosDe(argc, argv), std::cout, std::cerr, tabelas);
    const int fim = status ? ConfereSaidaPadrao(*status, saida, std::cerr) : 0;
    std::cout.rdbuf(daBiblioteca);
    if (status) return fim;
  }

  // Fontconfig reads its configuration and font cache while the application
  // connects to the display; the window's first caption needs them.
  AquecimentoFontes fontes;
  QApplication aplicacao(argc, argv);
  QApplication::setApplicationVersion(QStringLiteral(SIMULADOR_VERSAO));
  // The dialogs of Qt itself (save, print, replace) in the user's language.
  CarregaTraducoesDoQt(aplicacao);
  // Lets the desktop match the window with its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(SIMULADOR_ID));
  // The design's fixed pixel layout is measured against Fusion's metrics.
  if (QStyle* estilo = CriaEstiloFusion()) QApplication::setStyle(estilo);
  fontes.Espera();
  Form1 janela;
  janela.showMaximized();
  return QApplication::exec();
}
