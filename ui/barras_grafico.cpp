/*
 * Copies the simulation's visible Gantt slots into a list of bars for the chart.
 */
#include "ui/barras_grafico.h"

#include "ui/paletas_janela.h"
#include "core/descricao_grafico.h"

std::vector<BarraGrafico> BarrasDoGrafico(const Simulacao& s, char separador) {
  std::vector<BarraGrafico> barras;
  for (int n = 0; n < NumeroSlots; ++n) {
    const SlotGantt& slot = s.BarraGantt[n];
    if (!slot.Visible) continue;
    // Keeps the slot number, not the list place: with slot 0 hidden, slot 1 comes first but
    // carries 1.
    barras.push_back({n, slot.Left, slot.Width, CorQt(slot.BackColor),
                      QString::fromStdString(NomeDaBarra(s, n)),
                      QString::fromStdString(DicaDaBarra(s, n, separador))});
  }
  return barras;
}
