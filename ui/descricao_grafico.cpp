#include "ui/descricao_grafico.h"

#include <algorithm>
#include <vector>

#include "core/conversoes.h"

namespace {

// The letter of the process whose colour the slot shows; "?" for a colour no
// process has.
std::string NomeDaBarra(const Simulacao& s, const SlotGantt& slot) {
  for (int k = 1; k <= NumeroProcessos; ++k)
    if (CorDoProcesso(s, k) == slot.BackColor) return s.TabelaProcessos[k].Nome.Texto('.');
  return "?";
}

}  // namespace

std::string DescricaoDoGrafico(const Simulacao& s, char separador) {
  std::vector<int> visiveis;
  for (int n = 0; n < NumeroSlots; ++n)
    if (s.BarraGantt[n].Visible) visiveis.push_back(n);
  std::stable_sort(visiveis.begin(), visiveis.end(), [&s](int a, int b) {
    return InicioDoSlot(s.BarraGantt[a].Left) < InicioDoSlot(s.BarraGantt[b].Left);
  });

  std::string texto;
  double fim = 0;  // the latest end of the bars so far
  bool primeira = true;
  for (int n : visiveis) {
    const SlotGantt& slot = s.BarraGantt[n];
    const double inicio = InicioDoSlot(slot.Left);
    const double ate = inicio + DuracaoDoSlot(slot.Width);
    if (!primeira) {
      texto += "; ";
      if (inicio > fim)
        texto += "ocioso de " + TextoNumero(fim, separador) + " a " +
                 TextoNumero(inicio, separador) + "; ";
    }
    texto += NomeDaBarra(s, slot) + " de " + TextoNumero(inicio, separador) + " a " +
             TextoNumero(ate, separador);
    fim = primeira ? ate : std::max(fim, ate);
    primeira = false;
  }
  return texto;
}

std::string DicaDaBarra(const Simulacao& s, int n, char separador) {
  const SlotGantt& slot = s.BarraGantt[n];
  const double inicio = InicioDoSlot(slot.Left);
  const double duracao = DuracaoDoSlot(slot.Width);
  return NomeDaBarra(s, slot) + ": de " + TextoNumero(inicio, separador) + " a " +
         TextoNumero(inicio + duracao, separador) + " (" + TextoNumero(duracao, separador) +
         (duracao == 1 ? " unidade)" : " unidades)");
}
