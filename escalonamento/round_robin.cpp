// Round robin: the process at the head of the ready queue runs for at most
// Quantum units. A process with time left goes back to the tail, behind every
// process that arrived during its slice or at the instant the slice ended. One
// bar per slice, from slot 0 upward in dispatch order.
#include <array>
#include <cstdint>

#include "core/conversoes.h"
#include "escalonamento/escalonamento.h"
#include "escalonamento/mesmo_nome.h"

void EscalonaRoundRobin(Simulacao& s, ObservadorPassos* /*observador*/) {
  // A slice shorter than one unit would never move the clock on (or would move
  // it back), so the queue would never empty. The run never passes such a
  // quantum (it sets QuantumPadrao for 0); a direct call with one changes nothing.
  if (s.Quantum < 1) return;

  auto& P = s.TabelaProcessos;
  const int16_t Quantum = s.Quantum;

  // Ready queue: cell 1 is the head, cell 0 is never used, 0 is an empty cell.
  // Six processes fit in cells 1 to 6; cell 7 takes a cut process while all six
  // are queued, and then keeps a copy of it that is never dispatched.
  std::array<int, 8> Fila{};
  int TamanhoFila = 0;     // queued processes, a cut one waiting at the tail included
  int Relogio = 0;         // time units
  int TempoVarredura = 0;  // next instant whose arrivals are still to be queued
  int Concluidos = 0;
  int Preemptado = 0;  // the process whose slice was just cut, until the next dispatch
  int Trocas = 0;      // dispatches of a process other than the one dispatched before
  const MesmoNome Mesmo(s);
  int UltimoNome = 0;  // the process whose Nome was dispatched last; 0 = the empty text
  int16_t ProximaBarra = 0;
  double InicioBarra = 0;  // twips from the time origin
  int16_t LarguraBarra = 0;

  // The time fields hold numbers, as the input stores them. The arrival times
  // are only read; the remaining times are kept here and written back at
  // every slice; Respondido says whether TResp holds a number yet, Terminado
  // whether Situacao is "-".
  std::array<double, NumeroProcessos + 1> Chegada{}, Restante{};
  std::array<bool, NumeroProcessos + 1> Respondido{}, Terminado{};
  for (int i = 1; i <= NumeroProcessos; ++i) {
    Chegada[i] = P[i].TCheg.Numero();
    Restante[i] = P[i].TRestante.Numero();
    Respondido[i] = !(P[i].TResp == Valor(""));
    Terminado[i] = P[i].Situacao == "-";
  }

  while (Concluidos < NumeroProcessos) {
    ++s.Voltas;
    // 1. Queue the arrivals up to the clock; idle, one unit at a time, while
    //    the queue is empty. Every whole instant is scanned once, in order.
    while (TempoVarredura <= Relogio) {
      ++s.Voltas;
      for (int i = 1; i <= NumeroProcessos; ++i) {
        if (Terminado[i] || !(Chegada[i] == TempoVarredura)) continue;

        // The newcomer takes the first empty cell, or the cell of the process
        // whose slice was just cut, which then moves one cell back and stays last.
        int Posicao = 1;
        while (Posicao <= 6 && !(Fila[Posicao] == 0 || Fila[1] == Preemptado ||
                                 (Posicao == TamanhoFila && Preemptado != 0)))
          ++Posicao;
        if (Posicao > 6) continue;  // never: an arriving process is not yet queued
        Fila[Posicao] = i;
        ++TamanhoFila;
        if (Preemptado != 0) Fila[TamanhoFila] = Preemptado;

        // Arrived while a slice was running: that slice counts among the ones it waits through.
        if (P[i].MarcaTC == 0)
          P[i].MarcaTC = static_cast<int16_t>(TempoVarredura == Relogio ? Trocas : Trocas - 1);
      }
      ++TempoVarredura;
      if (TempoVarredura > Relogio && Fila[1] == 0) {
        ++Relogio;  // idle unit: no bar, no one's wait
        TempoVarredura = Relogio;
      }
    }

    // 2. Dispatch.
    const int Atual = Fila[1];
    Processo& p = P[Atual];
    Preemptado = 0;

    // 3. Response time, at the first dispatch only.
    if (!Respondido[Atual]) {
      const double Resposta = Relogio - Chegada[Atual];
      p.TResp = Resposta;
      Respondido[Atual] = true;
    }

    // 4. Slice: a remaining time equal to the quantum still finishes.
    int Fatia;
    if (Restante[Atual] <= Quantum) {
      Fila[1] = 0;
      p.Situacao = "-";
      Terminado[Atual] = true;
      --TamanhoFila;
      ++Concluidos;
      Fatia = static_cast<int>(Restante[Atual]);
      Restante[Atual] = 0;
      p.TRestante = 0;
      const int16_t Retorno = Arredonda16Saturado((Relogio + Fatia) - Chegada[Atual]);
      const double Espera = Retorno - p.TCPU.Numero();
      p.TRet = Retorno;
      // Trocas does not count the switch to this last slice yet (step 5).
      p.TC = Trocas - p.MarcaTC;
      p.TEsp = Espera;
    } else {
      Fatia = Quantum;
      Restante[Atual] -= Quantum;
      p.TRestante = Restante[Atual];
      Fila[TamanhoFila + 1] = Atual;  // one cell past the last; TamanhoFila unchanged
      Fila[1] = 0;
      Preemptado = Atual;
    }

    // 5. Context switch: a process cut while alone runs on without one.
    if (!Mesmo(Atual, UltimoNome)) {
      UltimoNome = Atual;
      ++Trocas;
    }

    // 6. Move the queue up. With cells 2 to 7 all full, cell 7 keeps its
    //    process: a left-over copy that stays behind the queue and is never
    //    dispatched, since no process arrives any more once all six are queued.
    for (int Posicao = 1; Posicao <= 6; ++Posicao) {
      if (Fila[Posicao + 1] != 0) {
        Fila[Posicao] = Fila[Posicao + 1];
      } else {
        Fila[Posicao] = 0;
        break;
      }
    }

    // 7. Show the slice. Slots past 59 do not exist: MostraBarraTwips draws
    //    nothing for them, and the schedule goes on in full.
    InicioBarra = TwipsPorUnidade * Relogio;
    Relogio += Fatia;
    LarguraBarra = Arredonda16Saturado(TwipsPorUnidade * Fatia);
    MostraBarraTwips(s, ProximaBarra, InicioBarra + OrigemTwips, LarguraBarra, Atual);
    ++ProximaBarra;
  }
}
