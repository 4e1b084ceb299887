// Twips as pixels, and the chart's fixed drawing in twips: shared by the
// window's chart frame and the chart drawn into a file.
#pragma once

#include <QRect>

// 15 twips per logical pixel; Qt's high-DPI scaling does the rest.
inline constexpr double TwipsPorPixel = 15;

// A length or coordinate in twips as logical pixels, rounded to the nearest.
int Pixels(double twips);

// The pixel rectangle of an area given in twips: each edge is rounded on its
// own, so areas that meet in twips meet in pixels.
QRect RetanguloTwips(double esquerda, double topo, double largura, double altura);

// The chart's fixed drawing inside Frame1, twips relative to the frame.
inline constexpr int EixoAltura = 960;  // the axis, 3 px thick in the window-frame colour
inline constexpr int EixoInicio = 120;
inline constexpr int EixoFim = 12960;
inline constexpr int EspessuraEixoPixels = 3;
inline constexpr int UltimaMarca = 50;        // ticks at t = 0 .. 50
inline constexpr int MarcaLongaTopo = 600;    // ticks at multiples of 5
inline constexpr int MarcaCurtaTopo = 720;    // the other ticks
inline constexpr int SlotTopo = 1080;         // every bar slot's top
inline constexpr int SlotAltura = 375;        // and height
inline constexpr int EscalaTopo = 360;        // the scale's labels
inline constexpr int EscalaAltura = 255;

// The pixel rectangle, relative to the chart frame, of a bar slot whose left
// edge and width are `Left` and `Width` twips: top 1080 and height 375 twips,
// each edge rounded to the nearest pixel.
QRect RetanguloSlot(float Left, float Width);
