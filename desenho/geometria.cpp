/*
 * Turns measures in twips into whole pixels, with Pixels doing the rounding throughout.
 */
#include "desenho/geometria.h"

#include <algorithm>
#include <cmath>

int Pixels(double twips, double escala) {
  return static_cast<int>(std::lround(twips * escala / TwipsPorPixel));
}

QRect RetanguloTwips(double esquerda, double topo, double largura, double altura,
                     double escala) {
  // Edges are rounded, not sizes, so rectangles that meet in twips also meet in pixels; a negative
  // size becomes 0.
  const int x0 = Pixels(esquerda, escala), y0 = Pixels(topo, escala);
  const int x1 = Pixels(esquerda + largura, escala), y1 = Pixels(topo + altura, escala);
  return QRect(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

QRect RetanguloSlot(double Left, double Width, double escala) {
  return RetanguloTwips(Left, SlotTopo, Width, SlotAltura, escala);
}
