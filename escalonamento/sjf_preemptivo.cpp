// Shortest job first with preemption (shortest remaining time): every time unit
// goes to the arrived, unfinished process with the least CPU time left, so a
// newcomer with less work left takes the processor from the running one. Each
// uninterrupted stretch of one process is one bar, grown unit by unit, in the
// slots from 1 on; slot 0 is never used.
#include <array>
#include <cstdint>

#include "core/conversoes.h"
#include "escalonamento/barra_crescente.h"
#include "escalonamento/escalonamento.h"
#include "escalonamento/mesmo_nome.h"

void EscalonaSJFPreemptivo(Simulacao& s, ObservadorPassos* /*observador*/) {
  auto& P = s.TabelaProcessos;
  int Relogio = 0;  // whole units: the input check takes whole times only
  int Concluidos = 0;
  int Trocas = 0;  // changes of the running process so far; the first unit counts as one
  const MesmoNome Mesmo(s);
  int UltimoNome = 0;  // the process whose Nome ran in the previous unit; 0 = the empty text
  int Escolhido = 0;
  bool Achou = false;
  int16_t NumBarra = 0;      // slot of the bar being grown
  double InicioBarra = 0;    // its left offset from the time origin, twips
  int16_t LarguraBarra = 0;  // its width so far, twips
  BarraCrescente Barra(s);

  // Each status text holds its process's arrival time until the process
  // finishes, when it becomes "-" and is no longer read: read it once. The
  // time fields hold numbers, as the input stores them; the remaining times
  // are kept here and written back at every unit; Terminado says whether
  // Situacao is "-".
  std::array<double, NumeroProcessos + 1> ChegadaLida{}, Chegada{}, Restante{};
  std::array<bool, NumeroProcessos + 1> Terminado{};
  for (int i = 1; i <= NumeroProcessos; ++i) {
    Terminado[i] = P[i].Situacao == "-";
    ChegadaLida[i] = LeNumero(P[i].Situacao);
    Chegada[i] = P[i].TCheg.Numero();
    Restante[i] = P[i].TRestante.Numero();
  }

  while (Concluidos < NumeroProcessos) {
    ++s.Voltas;
    // Earliest arrival among the unfinished processes, the lower index among equals.
    int16_t MinCheg = 0;
    for (int i = 1; i <= NumeroProcessos; ++i) {
      if (Terminado[i]) continue;
      const double c = ChegadaLida[i];
      if (!Achou || (Restante[i] > 0 && c < MinCheg)) {
        MinCheg = Arredonda16Saturado(c);
        Escolhido = i;
        Achou = true;
      }
    }

    // Nothing has arrived yet: the processor idles until the first arrival,
    // with no bar for the skipped time.
    if (Chegada[Escolhido] > Relogio) Relogio = static_cast<int>(Chegada[Escolhido]);

    // Choice: the least remaining time among the arrived, unfinished processes,
    // the lower index among equals; the process that ran last has no precedence.
    // A process is marked when first found here; a mark of 0 leaves it
    // unmarked, so it is marked again in the next unit.
    Achou = false;
    for (int i = 1; i <= NumeroProcessos; ++i) {
      Processo& p = P[i];
      if (!(Chegada[i] <= Relogio) || Terminado[i]) continue;
      if (!Achou || Restante[i] < Restante[Escolhido]) {
        Escolhido = i;
        Achou = true;
      }
      if (p.MarcaTC <= 0)
        p.MarcaTC = static_cast<int16_t>(Mesmo(Escolhido, UltimoNome) ? Trocas + 1 : Trocas);
    }

    // One unit of the chosen process, from Relogio - 1 to Relogio.
    const int k = Escolhido;
    Processo& p = P[k];
    Restante[k] -= 1;
    p.TRestante = Restante[k];
    Relogio += 1;

    if (Restante[k] <= 0) {
      p.Situacao = "-";
      Terminado[k] = true;
      ++Concluidos;
      const double Retorno = Relogio - Chegada[k];
      const double Espera = Retorno - p.TCPU.Numero();
      // The response time is the whole time the process spent waiting.
      p.TRet = Retorno;
      p.TEsp = Espera;
      p.TResp = Espera;
      // Trocas does not yet count a change to this process made in this unit.
      const int trocasEsperadas = Trocas - p.MarcaTC;
      p.TC = trocasEsperadas < 0 ? 0 : trocasEsperadas;
    }

    // A change of process starts a new bar in the next slot; otherwise the
    // running process's bar grows by one unit. Shown once the stretch ends.
    if (!Mesmo(k, UltimoNome)) {
      InicioBarra = TwipsPorUnidade * (Relogio - 1);
      UltimoNome = k;
      ++Trocas;
      LarguraBarra = Arredonda16Saturado(TwipsPorUnidade);
      ++NumBarra;
    } else {
      LarguraBarra = Arredonda16Saturado(LarguraBarra + TwipsPorUnidade);
    }
    Barra.Define(NumBarra, OrigemTwips + InicioBarra, LarguraBarra, k);

    Achou = false;
  }
  Barra.Mostra();
}
