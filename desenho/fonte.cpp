/*
 * Builds a sans-serif font whose size and weight both follow from one argument.
 */
#include "desenho/fonte.h"

QFont FonteDoControle(double pontos, double escala) {
  QFont fonte(QStringLiteral("Liberation Sans"));
  fonte.setStyleHint(QFont::SansSerif);
  fonte.setPointSizeF((pontos > 0 ? pontos : 8.25) * escala);
  fonte.setBold(pontos > 0);
  return fonte;
}
