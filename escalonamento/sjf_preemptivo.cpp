// Shortest job first with preemption (shortest remaining time): every time unit
// goes to the arrived, unfinished process with the least CPU time left, so a
// newcomer with less work left takes the processor from the running one. Each
// uninterrupted stretch of one process is one bar, grown unit by unit, in the
// slots from 1 on; slot 0 is never used.
#include <cstdint>
#include <string>

#include "core/conversoes.h"
#include "escalonamento/escalonamento.h"

void EscalonaSJFPreemptivo(Simulacao& s) {
  auto& P = s.TabelaProcessos;
  double Relogio = 0;
  int Concluidos = 0;
  int Trocas = 0;          // changes of the running process so far; the first unit counts as one
  std::string UltimoNome;  // Nome of the process that ran in the previous unit
  int Escolhido = 0;
  bool Achou = false;
  int16_t NumBarra = 0;      // slot of the bar being grown
  double InicioBarra = 0;    // its left offset from the time origin, twips
  int16_t LarguraBarra = 0;  // its width so far, twips

  while (Concluidos < NumeroProcessos) {
    ++s.Passos;
    // Earliest arrival among the unfinished processes, the lower index among equals.
    int16_t MinCheg = 0;
    for (int i = 1; i <= NumeroProcessos; ++i) {
      if (P[i].Situacao == "-") continue;
      const double c = LeNumero(P[i].Situacao);
      if (!Achou || (P[i].TRestante > 0 && c < MinCheg)) {
        MinCheg = Arredonda16(c);
        Escolhido = i;
        Achou = true;
      }
    }

    // Nothing has arrived yet: the processor idles until the first arrival,
    // with no bar for the skipped time.
    if (P[Escolhido].TCheg > Relogio) Relogio = P[Escolhido].TCheg.Numero();

    // Choice: the least remaining time among the arrived, unfinished processes,
    // the lower index among equals; the process that ran last has no precedence.
    // A process is marked when first found here; a mark of 0 leaves it
    // unmarked, so it is marked again in the next unit.
    Achou = false;
    for (int i = 1; i <= NumeroProcessos; ++i) {
      Processo& p = P[i];
      if (!(p.TCheg <= Relogio) || p.Situacao == "-") continue;
      if (!Achou || p.TRestante < P[Escolhido].TRestante) {
        Escolhido = i;
        Achou = true;
      }
      if (p.MarcaTC <= 0)
        p.MarcaTC = static_cast<int16_t>(P[Escolhido].Nome == UltimoNome ? Trocas + 1 : Trocas);
    }

    // One unit of the chosen process, from Relogio - 1 to Relogio.
    const int k = Escolhido;
    Processo& p = P[k];
    p.TRestante = p.TRestante.Numero() - 1;
    Relogio += 1;

    if (p.TRestante <= 0) {
      p.Situacao = "-";
      ++Concluidos;
      const double Retorno = Relogio - p.TCheg.Numero();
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
    // running process's bar grows by one unit.
    if (!(p.Nome == UltimoNome)) {
      InicioBarra = TwipsPorUnidade * (Relogio - 1);
      UltimoNome = p.Nome.Texto();
      ++Trocas;
      LarguraBarra = Arredonda16(TwipsPorUnidade);
      ++NumBarra;
    } else {
      LarguraBarra = Arredonda16(LarguraBarra + TwipsPorUnidade);
    }
    MostraBarraTwips(s, NumBarra, OrigemTwips + InicioBarra, LarguraBarra, k);

    Achou = false;
  }
}
