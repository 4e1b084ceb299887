// The window's colours: the design's colour values with the palettes of this
// application and of its menus.
#pragma once

#include <cstdint>

#include <QColor>

#include "desenho/cores.h"

// The application's palette and the palette of its menus.
PaletasSistema PaletasDaJanela();

// CorQt with PaletasDaJanela.
QColor CorQt(uint32_t valor);
