#include "desenho/geometria.h"

#include <algorithm>
#include <cmath>

int Pixels(double twips) { return static_cast<int>(std::lround(twips / TwipsPorPixel)); }

QRect RetanguloTwips(double esquerda, double topo, double largura, double altura) {
  const int x0 = Pixels(esquerda), y0 = Pixels(topo);
  const int x1 = Pixels(esquerda + largura), y1 = Pixels(topo + altura);
  return QRect(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

QRect RetanguloSlot(float Left, float Width) {
  return RetanguloTwips(Left, SlotTopo, Width, SlotAltura);
}
