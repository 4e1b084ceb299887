#include "desenho/geometria.h"

#include <algorithm>
#include <cmath>

#include "core/simulacao.h"

int Pixels(double twips, double escala) {
  return static_cast<int>(std::lround(twips * escala / TwipsPorPixel));
}

QRect RetanguloTwips(double esquerda, double topo, double largura, double altura,
                     double escala) {
  const int x0 = Pixels(esquerda, escala), y0 = Pixels(topo, escala);
  const int x1 = Pixels(esquerda + largura, escala), y1 = Pixels(topo + altura, escala);
  return QRect(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

double XDoTempo(double t) { return OrigemTwips + TwipsPorUnidade * t; }

double InicioDoSlot(float Left) { return (Left - OrigemTwips) / TwipsPorUnidade; }

double DuracaoDoSlot(float Width) { return Width / TwipsPorUnidade; }

QRect RetanguloSlot(float Left, float Width, double escala) {
  return RetanguloTwips(Left, SlotTopo, Width, SlotAltura, escala);
}
