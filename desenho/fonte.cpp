#include "desenho/fonte.h"

QFont FonteDoControle(double pontos) {
  QFont fonte(QStringLiteral("Liberation Sans"));
  fonte.setStyleHint(QFont::SansSerif);
  fonte.setPointSizeF(pontos > 0 ? pontos : 8.25);
  fonte.setBold(pontos > 0);
  return fonte;
}
