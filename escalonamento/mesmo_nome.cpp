/*
 * Tabulates name equality for every index pair.
 */
#include "escalonamento/mesmo_nome.h"

MesmoNome::MesmoNome(const Simulacao& s) {
  const auto nome = [&s](int i) { return i == 0 ? Valor("") : s.TabelaProcessos[i].Nome; };
  // Different processes sharing a name match, so switching between them counts no change.
  for (int i = 0; i <= NumeroProcessos; ++i)
    for (int j = 0; j <= NumeroProcessos; ++j) igual_[i][j] = nome(i) == nome(j);
}
