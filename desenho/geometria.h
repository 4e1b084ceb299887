// The chart's and the window's geometry in one place: twips to pixels at a
// zoom factor, the pixel rectangle of an area in twips, a bar slot's
// rectangle, and the fixed drawing of the chart. The control table,
// the chart view and the chart drawn into a file all use it; none of them
// needs another for it.
#pragma once

#include <QRect>

#include "core/simulacao.h"

// 15 twips per logical pixel at zoom 1; Qt's high-DPI scaling does the rest.
inline constexpr double TwipsPorPixel = 15;

// A length or coordinate in twips as logical pixels at zoom `escala` (1 is
// 100 %), rounded to the nearest.
int Pixels(double twips, double escala = 1);

// The pixel rectangle of an area given in twips: each edge is rounded on its
// own, so areas that meet in twips meet in pixels at every zoom.
QRect RetanguloTwips(double esquerda, double topo, double largura, double altura,
                     double escala = 1);

// The chart's fixed drawing inside Frame1, twips relative to the frame.
inline constexpr int EixoAltura = 960;  // the axis, 3 px thick at zoom 1, window-frame colour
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
inline constexpr int RecuoPorAlgarismo = 120;  // a label moves left per character past the first

// The pixel rectangle, relative to the chart frame, of a bar slot whose left
// edge and width are `Left` and `Width` twips: top 1080 and height 375 twips,
// each edge rounded to the nearest pixel at zoom `escala`. (Time to twips and
// back, XDoTempo and BarraDoSlot, is the core's scale, in core/simulacao.h.)
QRect RetanguloSlot(double Left, double Width, double escala = 1);
