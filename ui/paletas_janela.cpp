/*
 * Resolves colour values against palettes read afresh on each call, so later calls follow palette
 * changes.
 */
#include "ui/paletas_janela.h"

#include <QApplication>

PaletasSistema PaletasDaJanela() {
  return {QApplication::palette(), QApplication::palette("QMenu")};
}

QColor CorQt(uint32_t valor) {
  const PaletasSistema paletas = PaletasDaJanela();
  return CorQt(valor, paletas.Janela, paletas.Menu);
}
