// A probe loaded with LD_PRELOAD into the program started for its window (on
// the offscreen platform), for the tests of what the program loads when. When
// the first paint ends (the first flush of a window's backing store, where
// bench/sonda_partida.cpp measures the start-up), it writes to the file named
// by SONDA_BIBLIOTECAS a line "antes" and the shared objects loaded so far, one
// a line; then it triggers the main window's action named by SONDA_ACAO and,
// once the action returns or as soon as it opens a modal window, writes
// "depois" and the objects loaded by then, and for a modal window a line
// "modal", its class and its text (a message box's) or title; and ends the
// process.
#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "tests/apoio/primeira_pintura.h"

namespace {

int Escreve(dl_phdr_info* info, size_t, void* arquivo) {
  if (info->dlpi_name && *info->dlpi_name)
    std::fprintf(static_cast<FILE*>(arquivo), "%s\n", info->dlpi_name);
  return 0;
}

void Bibliotecas(FILE* arquivo, const char* titulo) {
  std::fprintf(arquivo, "%s\n", titulo);
  dl_iterate_phdr(Escreve, arquivo);
}

// The state after the action (or inside the modal window it opened), then the end.
[[noreturn]] void Termina(FILE* arquivo) {
  Bibliotecas(arquivo, "depois");
  if (QWidget* modal = QApplication::activeModalWidget()) {
    const auto* caixa = qobject_cast<QMessageBox*>(modal);
    std::fprintf(arquivo, "modal %s %s\n", modal->metaObject()->className(),
                 (caixa ? caixa->text() : modal->windowTitle()).toUtf8().constData());
  }
  std::fclose(arquivo);
  _exit(0);
}

// Waits, inside the modal window's own event loop, until it is shown.
void EsperaModal(FILE* arquivo) {
  QTimer::singleShot(10, [arquivo] {
    if (QApplication::activeModalWidget()) Termina(arquivo);
    EsperaModal(arquivo);
  });
}

}  // namespace

void AoFimDaPrimeiraPintura() {
  const char* destino = std::getenv("SONDA_BIBLIOTECAS");
  const char* nome = std::getenv("SONDA_ACAO");
  FILE* arquivo = destino ? std::fopen(destino, "w") : nullptr;
  if (!arquivo) _exit(3);
  Bibliotecas(arquivo, "antes");
  QAction* acao = nullptr;
  for (QWidget* janela : QApplication::topLevelWidgets())
    if (!acao && nome) acao = janela->findChild<QAction*>(QString::fromUtf8(nome));
  if (!acao) {
    std::fprintf(arquivo, "sem acao\n");
    std::fclose(arquivo);
    _exit(0);
  }
  EsperaModal(arquivo);
  acao->trigger();
  Termina(arquivo);
}
