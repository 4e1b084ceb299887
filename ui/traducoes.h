// Qt's own texts in the language of the system's locale: the file, print and
// replace dialogs and the standard buttons, from the translations Debian
// ships in qt6-translations-l10n. The program's own texts are Portuguese and
// need none.
#pragma once

#include <QLocale>

class QCoreApplication;

// Installs on `aplicacao` the translation of Qt's own texts for `local`, from
// Qt's translations folder. False when none is installed for it (an English
// or a C locale, or the package missing): Qt then speaks English.
bool CarregaTraducoesDoQt(QCoreApplication& aplicacao, const QLocale& local = QLocale::system());
