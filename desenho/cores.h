// Colour values of the design as Qt colours, for the window and for the chart
// drawn into a file alike.
#pragma once

#include <cstdint>

#include <QColor>
#include <QPalette>

// Light grey, the background of the window and of every frame, label, option
// and command button that names no other colour.
inline constexpr uint32_t CorCinzaClaro = 0x00E0E0E0;
inline constexpr uint32_t CorPreta = 0x00000000;
inline constexpr uint32_t CorVermelha = 0x000000FF;
inline constexpr uint32_t CorAmarela = 0x0000FFFF;

// A 32-bit colour value as a colour on this desktop. &H00BBGGRR is the RGB
// colour (RR, GG, BB); the system colours map to the palettes: &H80000005
// (window background) to Base of `janela`, &H80000006 (window frame) to its
// WindowText, &H80000007 (menu text) to WindowText of `menu`. Any other system
// colour gives WindowText of `janela`.
QColor CorQt(uint32_t valor, const QPalette& janela, const QPalette& menu);

// The two palettes the system colours come from.
struct PaletasSistema {
  QPalette Janela;
  QPalette Menu;
};

// The application's palette as both: a QGuiApplication holds no palette of
// its own for menus. Needs the application object.
PaletasSistema PaletasDaAplicacao();
