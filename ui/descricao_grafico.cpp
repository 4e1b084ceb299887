/*
 * Turns the chart's bar slots into text. The visible slots are sorted by start, then walked once
 * while the latest end so far is carried along, which reveals the idle gaps.
 */
#include "ui/descricao_grafico.h"

#include <algorithm>
#include <vector>

#include "core/conversoes.h"

namespace {

// The letter of the slot's process; "?" for a slot no process was shown in.
std::string NomeDaBarra(const Simulacao& s, const SlotGantt& slot) {
  // Process numbers start at 1 here.
  if (slot.Processo < 1 || slot.Processo > NumeroProcessos) return "?";
  return s.TabelaProcessos[slot.Processo].Nome.Texto('.');
}

}  // namespace

std::string DescricaoDoGrafico(const Simulacao& s, char separador) {
  std::vector<int> visiveis;
  for (int n = 0; n < NumeroSlots; ++n)
    if (s.BarraGantt[n].Visible) visiveis.push_back(n);
  // Indices are sorted, not slots, so the state stays untouched.
  std::stable_sort(visiveis.begin(), visiveis.end(), [&s](int a, int b) {
    return BarraDoSlot(s.BarraGantt[a]).Inicio < BarraDoSlot(s.BarraGantt[b]).Inicio;
  });

  std::string texto;
  double fim = 0;  // the latest end of the bars so far
  bool primeira = true;
  for (int n : visiveis) {
    const SlotGantt& slot = s.BarraGantt[n];
    const BarraCronograma barra = BarraDoSlot(slot);
    const double inicio = barra.Inicio;
    const double ate = barra.Fim();
    if (!primeira) {
      texto += "; ";
      // Bars 0 to 5, 1 to 3 and 7 to 8 give one gap, 5 to 7; bars that touch or overlap give none.
      if (inicio > fim)
        texto += "ocioso de " + TextoNumero(fim, separador) + " a " +
                 TextoNumero(inicio, separador) + "; ";
    }
    texto += NomeDaBarra(s, slot) + " de " + TextoNumero(inicio, separador) + " a " +
             TextoNumero(ate, separador);
    // The maximum matters when a short bar lies inside a longer one; the first bar sets the value
    // outright.
    fim = primeira ? ate : std::max(fim, ate);
    primeira = false;
  }
  return texto;
}

std::string DicaDaBarra(const Simulacao& s, int n, char separador) {
  const SlotGantt& slot = s.BarraGantt[n];
  const BarraCronograma barra = BarraDoSlot(slot);
  return NomeDaBarra(s, slot) + ": de " + TextoNumero(barra.Inicio, separador) + " a " +
         TextoNumero(barra.Fim(), separador) + " (" + TextoNumero(barra.Duracao, separador) +
         (barra.Duracao == 1 ? " unidade)" : " unidades)");
}
