/*
 * Reduces the locale's decimal point to one char, with a fallback.
 */
#include "ui/separador.h"

#include <QLocale>
#include <QString>

char SeparadorDecimal() {
  const QString ponto = QLocale().decimalPoint();
  // toLatin1() gives 0 for a character outside Latin-1, which then becomes '.'.
  const char c = ponto.isEmpty() ? '\0' : ponto.at(0).toLatin1();
  return c ? c : '.';
}
