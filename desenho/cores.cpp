/*
 * Turns 32-bit colour values into Qt colours, through the given palettes for system colours and
 * from the three low bytes for the others.
 */
#include "desenho/cores.h"

#include <QGuiApplication>

QColor CorQt(uint32_t valor, const QPalette& janela, const QPalette& menu) {
  if (valor & 0x80000000u) {
    switch (valor & 0x00FFFFFFu) {
      case 5:
        return janela.color(QPalette::Base);
      case 7:
        return menu.color(QPalette::WindowText);
      case 6:
      default:
        return janela.color(QPalette::WindowText);
    }
  }
  // Red is the lowest byte: 0x00FF8080 gives (0x80, 0x80, 0xFF).
  return QColor(valor & 0xFF, (valor >> 8) & 0xFF, (valor >> 16) & 0xFF);
}

PaletasSistema PaletasDaAplicacao() {
  const QPalette paleta = QGuiApplication::palette();
  return {paleta, paleta};
}
