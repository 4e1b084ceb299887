/*
 * Puts Qt on its offscreen platform and filters one of its notices; both are set before the
 * application is constructed, since the constructor picks the platform and may already log.
 */
#include "app/aplicacao_sem_tela.h"

#include <QByteArray>
#include <QString>

namespace {

QtMessageHandler tratadorAnterior = nullptr;

void SemAvisoDaPastaDeExecucao(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
  if (tipo == QtWarningMsg && texto.startsWith(QLatin1String("QStandardPaths: ")) &&
      texto.contains(QLatin1String("XDG_RUNTIME_DIR")))
    return;
  if (tratadorAnterior) tratadorAnterior(tipo, contexto, texto);
}

}  // namespace

std::unique_ptr<QGuiApplication> AplicacaoSemTela(int& argc, char** argv) {
  // Replaces whatever platform the environment named.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  tratadorAnterior = qInstallMessageHandler(SemAvisoDaPastaDeExecucao);
  return std::make_unique<QGuiApplication>(argc, argv);
}
