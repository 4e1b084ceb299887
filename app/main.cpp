// Simulador de Varnelo: a teaching simulator of CPU scheduling.
#include <malloc.h>

#include <QApplication>
#include <QPixmapCache>
#include <ostream>
#include <string>
#include <vector>

#include "app/aquecimento_fontes.h"
#include "app/arquivos_do_programa.h"
#include "app/saida_padrao.h"
#include "comando/linha_comando.h"
#include "ui/estilo_fusion.h"
#include "ui/form1.h"
#include "ui/traducoes.h"

namespace {

// The program's arguments after its name, as the command line wrote them
// (in the system's encoding, read as UTF-8).
std::vector<std::string> ArgumentosDe(int argc, const char* const argv[]) {
  std::vector<std::string> argumentos;
  for (int i = 1; i < argc; ++i) argumentos.push_back(QString::fromLocal8Bit(argv[i]).toStdString());
  return argumentos;
}

// The command line answered without a window: its exit status. Its standard
// streams are made here alone, so the window pays nothing for them; every
// write is checked to its end, --help and --version too.
int RespondeLinhaDeComando(const std::vector<std::string>& argumentos, int& argc, char** argv) {
  SaidaPadraoVerificada saida, erros(2);
  std::ostream paraSaida(&saida), paraErros(&erros);
  paraErros.setf(std::ios::unitbuf);  // each message out at once, as a terminal's standard error is
  ArquivosDoPrograma arquivos(argc, argv);
  const Ambiente ambiente{paraSaida, paraErros, arquivos};
  const int status = *LeOpcoes(argumentos, paraSaida, paraErros, OpcoesLinhaComando(),
                               [&ambiente](const OpcoesLidas& opcoes) { return ExecutaLinhaComando(opcoes, ambiente); });
  return ConfereSaidaPadrao(status, saida, paraErros);
}

}  // namespace

int main(int argc, char* argv[]) {
  // The options are read before any application object exists: --version,
  // --help and the tables of the command line need no display.
  const std::vector<std::string> argumentos = ArgumentosDe(argc, argv);
  if (!AbreAJanela(argumentos, OpcoesLinhaComando())) return RespondeLinhaDeComando(argumentos, argc, argv);

  // One allocation arena for the window's few threads: the font thread's own
  // arena would keep the blocks fontconfig frees while it reads its
  // configuration apart from the main heap, where nothing else reuses them.
  mallopt(M_ARENA_MAX, 1);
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
  // No pixmap cache: Fusion keeps a drawn copy of every button bevel and
  // combo box frame of each size in it (about 20 kB a button), for repaints
  // that draw the same pixels again in microseconds.
  QPixmapCache::setCacheLimit(0);
  fontes.Espera();
  Form1 janela;
  janela.showMaximized();
  return QApplication::exec();
}
