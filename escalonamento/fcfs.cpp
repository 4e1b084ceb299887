// First come, first served: each process runs to its end, in order of arrival;
// the processor idles, without a bar, until the next arrival.
#include "core/conversoes.h"
#include "escalonamento/escalonamento.h"

void EscalonaFCFS(Simulacao& s) {
  auto& P = s.TabelaProcessos;
  double Relogio = 0;

  for (int ProximaBarra = 0; ProximaBarra < NumeroProcessos; ++ProximaBarra) {
    // Selection: the earliest arrival, the lower index among equals. A later
    // candidate displaces the current one only when its exact arrival lies
    // strictly below the current one's rounded to 16 bits.
    bool Achou = false;
    int16_t MinCheg = 0;
    int Escolhido = 0;
    for (int k = 1; k <= NumeroProcessos; ++k) {
      if (P[k].Situacao == "-") continue;
      double c = LeNumero(P[k].Situacao);
      if (!Achou || c < MinCheg) {
        MinCheg = Arredonda16(c);
        Escolhido = k;
        Achou = true;
      }
    }
    if (!Achou) return;  // every process already finished: cannot happen after the run's reset

    Processo& p = P[Escolhido];
    p.Situacao = "-";
    const double chegada = p.TCheg.Numero();
    const double cpu = p.TCPU.Numero();
    if (chegada > Relogio) Relogio = chegada;

    const double Espera = Relogio - chegada;
    const double InicioBarra = TwipsPorUnidade * Relogio;
    const int16_t LarguraBarra = Arredonda16(TwipsPorUnidade * cpu);
    Relogio += cpu;
    const double Retorno = Relogio - chegada;

    p.TRet = Retorno;
    p.TEsp = Espera;
    p.TResp = Espera;
    p.TC = 0;
    MostraBarraTwips(s, ProximaBarra, InicioBarra + OrigemTwips, LarguraBarra, Escolhido);
  }
}
