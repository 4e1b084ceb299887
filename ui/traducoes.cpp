/*
 * Loads Qt's translation for a locale and installs it; the application owns the translator, which
 * must outlive this call for the texts to stay translated.
 */
#include "ui/traducoes.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool CarregaTraducoesDoQt(QCoreApplication& aplicacao, const QLocale& local) {
  auto* traducao = new QTranslator(&aplicacao);
  // "qtbase_pt_BR.qm", else "qtbase_pt.qm", as the locale's names fall back.
  if (!traducao->load(local, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    // Nothing was loaded, so it is not left with the application until exit.
    delete traducao;
    return false;
  }
  return QCoreApplication::installTranslator(traducao);
}
