// Shortest job first without preemption: whenever the processor is free it goes
// to the arrived, unfinished process with the smallest CPU time, which then runs
// to its end. The processor idles, without a bar, until the next arrival.
#include <array>
#include <cstdint>

#include "core/conversoes.h"
#include "escalonamento/ate_o_fim.h"
#include "escalonamento/escalonamento.h"

void EscalonaSJF(Simulacao& s, ObservadorPassos* /*observador*/) {
  auto& P = s.TabelaProcessos;
  int Relogio = 0;     // whole units: the input check takes whole times only
  int Concluidos = 0;  // also the slot of the next bar
  int Trocas = 1;      // number of the dispatch being made, counted from 1
  double InicioVarredura = 0;

  // The time fields hold numbers, as the input stores them; the procedure
  // only reads them.
  std::array<double, NumeroProcessos + 1> Chegada{}, CPU{};
  for (int i = 1; i <= NumeroProcessos; ++i) {
    Chegada[i] = P[i].TCheg.Numero();
    CPU[i] = P[i].TCPU.Numero();
  }

  while (Concluidos < NumeroProcessos) {
    ++s.Voltas;
    // Pass start. The scan begins at the earliest arrival at which the previous
    // pass found a candidate: every earlier arrival has already finished.
    bool Achou = false;
    int16_t TempoVarredura = Arredonda16Saturado(InicioVarredura);
    int Escolhido = 0;
    InicioVarredura = 0;
    int InicioGuardado = 0;

    // Arrival scan: arrival times in increasing order up to the clock, within
    // one time in index order. A later arrival displaces the candidate only
    // with a strictly smaller CPU time. While nothing has arrived the clock
    // moves on one idle unit at a time.
    while (TempoVarredura <= Relogio) {
      ++s.Voltas;
      for (int i = 1; i <= NumeroProcessos; ++i) {
        Processo& p = P[i];
        if (!(Chegada[i] == TempoVarredura) || p.Situacao == "-") continue;
        if (p.MarcaTC == 0) {
          // An arrival while the processor was busy counts the run in progress
          // as one it waited through; an arrival now does not.
          p.MarcaTC = static_cast<int16_t>(TempoVarredura < Relogio ? Trocas - 1 : Trocas);
        }
        if (!Achou || CPU[i] < CPU[Escolhido]) {
          Escolhido = i;
          Achou = true;
        }
      }
      if (InicioGuardado == 0 && InicioVarredura == 0 && Achou) {
        InicioVarredura = TempoVarredura;
        InicioGuardado = 1;
      }
      if (TempoVarredura == INT16_MAX) break;  // only arrival times the run rejects get here
      ++TempoVarredura;
      if (!Achou && TempoVarredura > Relogio) Relogio += 1;
    }
    // No unfinished process with a whole arrival time: only input the run rejects.
    if (!Achou) return;

    // Dispatch: the candidate runs to its end from the current clock.
    Processo& p = P[Escolhido];
    p.Situacao = "-";
    // A whole start plus a whole CPU time: the end is whole, and exact.
    Relogio = static_cast<int>(ExecutaAteOFim(s, Escolhido, Relogio, Concluidos));
    // The runs of other processes that ended after this one's arrival.
    p.TC = Trocas - p.MarcaTC;
    ++Trocas;
    ++Concluidos;
  }
}
