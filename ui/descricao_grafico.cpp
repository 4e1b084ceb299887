#include "ui/descricao_grafico.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/conversoes.h"

// "?" for a slot no process was shown in.
std::string NomeDaBarra(const Simulacao& s, int n) {
  const SlotGantt& slot = s.BarraGantt[n];
  if (slot.Processo < 1 || slot.Processo > NumeroProcessos) return "?";
  return s.TabelaProcessos[slot.Processo].Nome.Texto('.');
}

std::string DescricaoDoGrafico(const Simulacao& s, char separador) {
  std::vector<int> visiveis;
  for (int n = 0; n < NumeroSlots; ++n)
    if (s.BarraGantt[n].Visible) visiveis.push_back(n);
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
      if (inicio > fim)
        texto += "ocioso de " + TextoNumero(fim, separador) + " a " +
                 TextoNumero(inicio, separador) + "; ";
    }
    texto += NomeDaBarra(s, n) + " de " + TextoNumero(inicio, separador) + " a " +
             TextoNumero(ate, separador);
    fim = primeira ? ate : std::max(fim, ate);
    primeira = false;
  }
  return texto;
}

std::string DicaDaBarra(const Simulacao& s, int n, char separador) {
  const SlotGantt& slot = s.BarraGantt[n];
  const BarraCronograma barra = BarraDoSlot(slot);
  return NomeDaBarra(s, n) + ": de " + TextoNumero(barra.Inicio, separador) + " a " +
         TextoNumero(barra.Fim(), separador) + " (" + TextoNumero(barra.Duracao, separador) +
         (barra.Duracao == 1 ? " unidade)" : " unidades)");
}

std::string AvisoDeCorte(const Simulacao& s, char separador) {
  bool algum = false;
  double inicio = 0, fim = 0;
  for (const BarraCronograma& b : s.Cronograma) {
    if (b.Processo == 0 || !std::isfinite(b.Inicio) || !std::isfinite(b.Duracao)) continue;
    const double de = b.Inicio;
    const double ate = b.Fim();
    inicio = algum ? std::min(inicio, de) : de;
    fim = algum ? std::max(fim, ate) : ate;
    algum = true;
  }
  const bool antes = algum && inicio < InicioVisivelDoQuadro;
  const bool depois = algum && fim > FimVisivelDoQuadro;
  if (!antes && !depois) return {};
  const auto texto = [separador](double t) { return TextoNumero(t, separador); };
  std::string aviso;
  if (antes && depois)
    aviso = "O escalonamento vai de " + texto(inicio) + " a " + texto(fim) + "; o quadro mostra de " +
            texto(InicioVisivelDoQuadro) + " a " + texto(FimVisivelDoQuadro) + ".";
  else if (depois)
    aviso = "O escalonamento termina em " + texto(fim) + "; o quadro mostra até " +
            texto(FimVisivelDoQuadro) + ".";
  else
    aviso = "O escalonamento começa em " + texto(inicio) + "; o quadro mostra a partir de " +
            texto(InicioVisivelDoQuadro) + ".";
  return aviso + " Salve o gráfico (Ctrl+S) para vê-lo inteiro.";
}
