// First come, first served: each process runs to its end, in order of arrival;
// the processor idles, without a bar, until the next arrival.
#include "core/conversoes.h"
#include "escalonamento/ate_o_fim.h"
#include "escalonamento/escalonamento.h"

void EscalonaFCFS(Simulacao& s, ObservadorPassos* /*observador*/) {
  auto& P = s.TabelaProcessos;
  // FCFS alone takes fractional CPU and arrival times (the input check), so
  // its clock is a double; the other criteria's clocks count whole units.
  double Relogio = 0;

  for (int ProximaBarra = 0; ProximaBarra < NumeroProcessos; ++ProximaBarra) {
    ++s.Voltas;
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
        MinCheg = Arredonda16Saturado(c);
        Escolhido = k;
        Achou = true;
      }
    }
    if (!Achou) return;  // every process already finished: cannot happen after the run's reset

    P[Escolhido].Situacao = "-";
    // The processor idles, without a bar, until the arrival.
    if (P[Escolhido].TCheg > Valor(Relogio)) Relogio = P[Escolhido].TCheg.Numero();
    Relogio = ExecutaAteOFim(s, Escolhido, Relogio, ProximaBarra);
    P[Escolhido].TC = 0;
  }
}
