// Priorities: a smaller Prior number runs first, and a strictly better process
// preempts at once. Processes of one priority take turns of max(Quantum, 1)
// units through the queue Fila; worse processes wait until it runs empty. Time
// advances one unit per step, and every step examines again every process that
// has arrived and not finished. One bar slot per turn, from slot 1 upward.
#include <algorithm>
#include <array>
#include <cstdint>

#include "core/conversoes.h"
#include "escalonamento/barra_crescente.h"
#include "escalonamento/escalonamento.h"
#include "escalonamento/mesmo_nome.h"

void EscalonaPrioridades(Simulacao& s, ObservadorPassos* /*observador*/) {
  auto& P = s.TabelaProcessos;

  // Start of the call: the bound on the clock, the copy of the priorities and
  // PriorTeto, worse than every priority present (and than 0).
  double SomaTempos = 0;
  std::array<int16_t, 8> CopiaPrior{};  // cells 1 .. 6; 0 and 7 are never read
  // The time fields hold numbers, as the input stores them. The arrival times
  // are only read; the remaining times are kept here and written back at
  // every unit; Respondido says whether TResp holds a number yet, Terminado
  // whether Situacao is "-".
  std::array<double, 7> Chegada{}, Restante{};
  std::array<bool, 7> Respondido{}, Terminado{};
  int MaiorPrior = 0;
  for (int i = 1; i <= NumeroProcessos; ++i) {
    Chegada[i] = P[i].TCheg.Numero();
    Restante[i] = P[i].TRestante.Numero();
    Respondido[i] = !(P[i].TResp == Valor(""));
    Terminado[i] = P[i].Situacao == "-";
    SomaTempos += P[i].TRestante.Numero() + Chegada[i];
    CopiaPrior[i] = P[i].Prior;
    if (P[i].Prior > MaiorPrior) MaiorPrior = P[i].Prior;
  }
  const int PriorTeto = MaiorPrior + 1;
  int MelhorPrior = PriorTeto;

  // The scan meets the processes instant by instant from 0, and at each
  // instant A to F: that is, by arrival time, then by index. Only a whole
  // arrival time from 0 is ever met; any other is left out, as the scan never
  // reaches it.
  std::array<int, NumeroProcessos> PorChegada{};
  int Chegam = 0;
  for (int i = 1; i <= NumeroProcessos; ++i)
    if (Chegada[i] >= 0 && Chegada[i] <= INT32_MAX && Chegada[i] == static_cast<int>(Chegada[i]))
      PorChegada[Chegam++] = i;
  std::stable_sort(PorChegada.begin(), PorChegada.begin() + Chegam,
                   [&](int a, int b) { return Chegada[a] < Chegada[b]; });

  // The queue: cell 1 is the head, which runs; the queued processes fill cells
  // 1 .. n with no gap, 0 marking an empty cell. Only cells 1 .. 6 are ever
  // written: cell 0 is read as the empty cell in front of the head when the
  // queue moves back, cell 7 as the empty cell behind the sixth.
  std::array<int, 8> Fila{};

  int Relogio = 0;
  int Concluidos = 0;
  bool PodeTrocar = true;  // processes of the queue's own priority may join
  int Anterior = 0;        // process that ran during the previous step; 0 = none
  int16_t Fatia = 0;       // 1 at the dispatch, 1 more after every unit of the turn
  int16_t Corrente = 0;    // process whose turn is running; 0 = none
  int16_t NumBarra = 0;    // bar slot of the current turn
  double InicioBarra = 0;  // twips: 240 x the clock at the turn's dispatch
  int16_t LarguraBarra = 0;
  BarraCrescente Barra(s);
  int Trocas = 1;  // changes of the running process, the first unit included
  const MesmoNome Mesmo(s);
  int UltimoNome = 0;  // the process whose Nome ran during the previous unit; 0 = the empty text

  // The admission of candidate i, arrived and not finished, during the scan.
  auto Admite = [&](int i) {
    if (P[i].MarcaTC == 0) P[i].MarcaTC = Arredonda16Saturado(Trocas);

    if (!PodeTrocar && !(CopiaPrior[i] < MelhorPrior)) return;

    if (CopiaPrior[i] < MelhorPrior || Fila[1] == 0) {
      // A better priority (or an empty queue): i alone makes the new queue; the
      // others come back only when a later scan admits them again.
      for (int j = 1; j <= NumeroProcessos; ++j) Fila[j] = 0;
      Fila[1] = i;
      MelhorPrior = CopiaPrior[i];
      return;
    }

    if (CopiaPrior[i] != MelhorPrior || Fila[1] == i || i == Anterior) return;

    int Posicao = 0;  // ends at the last occupied cell
    bool JaNaFila = false;
    for (int j = 1; j <= NumeroProcessos; ++j) {
      if (Fila[j] == 0) break;
      if (Fila[j] == i) {
        JaNaFila = true;
        break;
      }
      Posicao = j;
    }
    if (JaNaFila) return;  // a process already queued keeps its place

    if (Fila[Posicao] == Anterior) {
      // The process whose slice just ended is last: the newcomer goes just
      // ahead of it. i is not queued, so at most five cells are occupied.
      Fila[Posicao + 1] = Anterior;
      Fila[Posicao] = i;
    } else {
      // The process that ran is not queued: the newcomer goes to the front.
      ++Posicao;
      for (int j = Posicao; j >= 1; --j) Fila[j] = Fila[j - 1];
      Fila[1] = i;
    }
  };

  while (Concluidos < NumeroProcessos) {
    ++s.Voltas;
    // 1. Scan the instants from 0 up to the clock, processes A to F at each:
    //    every arrived, unfinished process in arrival order. While nothing is
    //    queued once the clock is reached, the clock moves on to the next
    //    arrival: idle time, with no step spent and no bar. The clock moves
    //    one instant at a time only while it is at most SomaTempos, so the
    //    scan ends at the first instant past that bound; a clock already past
    //    it at the step's start scans the instant 0 alone.
    int Proximo = 0;  // next entry of PorChegada the scan meets
    auto VarreAte = [&](double instante) {
      for (; Proximo < Chegam && Chegada[PorChegada[Proximo]] <= instante; ++Proximo) {
        ++s.Voltas;
        const int i = PorChegada[Proximo];
        if (!Terminado[i]) Admite(i);
      }
    };
    if (Relogio > SomaTempos) {
      VarreAte(0);
    } else {
      VarreAte(Relogio);
      while (Fila[1] == 0) {
        while (Proximo < Chegam && Terminado[PorChegada[Proximo]]) ++Proximo;
        if (Proximo == Chegam) break;
        // The clock passes every instant up to this arrival only while each
        // one before it is at most SomaTempos.
        const int ProximaChegada = static_cast<int>(Chegada[PorChegada[Proximo]]);
        if (ProximaChegada - 1 > SomaTempos) break;
        Relogio = ProximaChegada;
        VarreAte(Relogio);
      }
    }

    // 2. The head runs this step.
    const int Atual = Fila[1];
    Anterior = Atual;
    // Only a process whose arrival time is no whole instant leaves the queue
    // empty past SomaTempos; the run refuses such a table.
    if (Atual == 0) break;
    Processo& p = P[Atual];

    // 3. Dispatch: a new turn in a new slot.
    if (Atual != Corrente) {
      PodeTrocar = false;
      Corrente = static_cast<int16_t>(Atual);
      ++NumBarra;
      Fatia = 1;
      if (!Respondido[Atual]) {
        p.TResp = Relogio - Chegada[Atual];
        Respondido[Atual] = true;
      }
      InicioBarra = TwipsPorUnidade * Relogio;
    }

    // 4. One unit of processor time.
    ++Relogio;
    Restante[Atual] -= 1;
    p.TRestante = Restante[Atual];

    // 5. Finish: the head leaves the queue and writes its results.
    if (Restante[Atual] <= 0) {
      p.Situacao = "-";
      Terminado[Atual] = true;
      ++Concluidos;
      for (int j = 1; j <= NumeroProcessos; ++j) Fila[j] = Fila[j + 1];
      if (Fila[1] == 0) MelhorPrior = PriorTeto;
      PodeTrocar = true;
      p.TRet = p.TCPU.Numero() + p.TResp.Numero();
      p.TEsp = Relogio - Chegada[Atual];
      int TC = Trocas - p.MarcaTC;
      if (Mesmo(Atual, UltimoNome)) --TC;  // it also ran during the unit before
      p.TC = TC;
    }

    // 6. Slice: after max(Quantum, 1) units the head moves behind the last
    //    queued process. Alone, it keeps the processor and its turn, and
    //    PodeTrocar is set again after every further unit.
    LarguraBarra = Arredonda16Saturado(TwipsPorUnidade * Fatia);
    ++Fatia;
    if (Fatia > s.Quantum) {
      PodeTrocar = true;
      if (Restante[Atual] != 0) {
        int pos = 1;
        while (pos <= NumeroProcessos && Fila[pos + 1] != 0) {
          Fila[pos] = Fila[pos + 1];
          ++pos;
        }
        if (pos > 1 && pos <= NumeroProcessos) Fila[pos] = Atual;
      }
    }

    // 7. Count a change of the running process.
    if (!Mesmo(Atual, UltimoNome)) ++Trocas;
    UltimoNome = Atual;

    // 8. The turn's bar, one unit wider after every unit; shown once the turn
    //    ends, as it stands then.
    Barra.Define(NumBarra, InicioBarra + OrigemTwips, LarguraBarra, Atual);
  }
  Barra.Mostra();
}
