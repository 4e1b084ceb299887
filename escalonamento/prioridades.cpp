// Priorities: a smaller Prior number runs first, and a strictly better process
// preempts at once. Processes of one priority take turns of max(Quantum, 1)
// units through the queue Fila; worse processes wait until it runs empty. Time
// advances one unit per step, and every step examines again every process that
// has arrived and not finished. One bar slot per turn, from slot 1 upward.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/conversoes.h"
#include "escalonamento/barra_crescente.h"
#include "escalonamento/escalonamento.h"
#include "escalonamento/mesmo_nome.h"
#include "escalonamento/relato_passos.h"

namespace {

std::string Letra(int k) { return LetraProcesso(k); }
std::string Num(double x) { return NumeroPasso(x); }

// What the admission did with a candidate at a step's scan, for the step's sentence.
enum class Admissao { Nenhuma, Sozinho, Frente, AntesDoAnterior };

// The procedure's tables, apart from its scalar working values: an object
// that holds tables read at computed indices stays in memory as a whole, so
// the scalars live in an object of their own, which the compiler keeps in
// registers (measured on the benchmark tables: 5 % fewer instructions).
struct QuadrosPrioridades {
  std::array<int16_t, 8> CopiaPrior{};
  std::array<double, 7> Chegada{}, Restante{};
  std::array<bool, 7> Respondido{}, Terminado{};
  std::array<int, NumeroProcessos> PorChegada{};
  std::array<int, 8> Fila{};
  // The report's alone.
  std::array<Admissao, NumeroProcessos + 1> Entrada{};
  std::string FraseTermino;
};

// One call of the procedure: its working values, and its steps as functions.
// Relata: whether an observer listens; without one, nothing of the report is
// even compiled into the procedure.
template <bool Relata>
class Prioridades {
 public:
  Prioridades(Simulacao& s, QuadrosPrioridades& q, BarraCrescente& barra, const MesmoNome& mesmo,
              RelatoPassos& relato)
      : s_(s),
        P(s.TabelaProcessos),
        CopiaPrior(q.CopiaPrior),
        Chegada(q.Chegada),
        Restante(q.Restante),
        Respondido(q.Respondido),
        Terminado(q.Terminado),
        PorChegada(q.PorChegada),
        Fila(q.Fila),
        Barra(barra),
        Mesmo(mesmo),
        relato_(relato),
        Entrada(q.Entrada),
        FraseTermino(q.FraseTermino) {
    Inicia();
  }

  void Executa() {
    while (Concluidos < NumeroProcessos) {
      ++s_.Voltas;
      const int RelogioAntes = Relogio;
      Varre();
      // 2. The head runs this step.
      const int Atual = Fila[1];
      if constexpr (Relata) RelataInstante(RelogioAntes, Atual);
      Anterior = Atual;
      // Only a process whose arrival time is no whole instant leaves the queue
      // empty past SomaTempos; the run refuses such a table.
      if (Atual == 0) break;
      Despacha(Atual);
      ExecutaUnidade(Atual);
      if (Restante[Atual] <= 0) Termina(Atual);
      FimDaFatia(Atual);
      ContaTroca(Atual);
      // 8. The turn's bar, one unit wider after every unit; shown once the
      //    turn ends, as it stands then.
      Barra.Define(NumBarra, InicioBarra + OrigemTwips, LarguraBarra, Atual);
    }
    Barra.Mostra();
    if constexpr (Relata) RelataFim();
  }

 private:
  // Start of the call: the bound on the clock, the copy of the priorities and
  // PriorTeto, worse than every priority present (and than 0).
  void Inicia() {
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
    PriorTeto = MaiorPrior + 1;
    MelhorPrior = PriorTeto;

    // The scan meets the processes instant by instant from 0, and at each
    // instant A to F: that is, by arrival time, then by index. Only a whole
    // arrival time from 0 is ever met; any other is left out, as the scan
    // never reaches it.
    for (int i = 1; i <= NumeroProcessos; ++i)
      if (Chegada[i] >= 0 && Chegada[i] <= INT32_MAX && Chegada[i] == static_cast<int>(Chegada[i]))
        PorChegada[Chegam++] = i;
    // The sort compares a copy: handing the object itself to the sort's
    // out-of-line parts would keep every working value out of registers.
    const auto chegada = Chegada;
    std::stable_sort(PorChegada.begin(), PorChegada.begin() + Chegam,
                     [&chegada](int a, int b) { return chegada[a] < chegada[b]; });
  }

  // 1. Scan the instants from 0 up to the clock, processes A to F at each:
  //    every arrived, unfinished process in arrival order. While nothing is
  //    queued once the clock is reached, the clock moves on to the next
  //    arrival: idle time, with no step spent and no bar. The clock moves
  //    one instant at a time only while it is at most SomaTempos, so the
  //    scan ends at the first instant past that bound; a clock already past
  //    it at the step's start scans the instant 0 alone.
  void Varre() {
    if constexpr (Relata) Entrada.fill(Admissao::Nenhuma);
    Proximo = 0;
    if (Relogio > SomaTempos) {
      VarreAte(0);
      return;
    }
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

  void VarreAte(double instante) {
    for (; Proximo < Chegam && Chegada[PorChegada[Proximo]] <= instante; ++Proximo) {
      ++s_.Voltas;
      const int i = PorChegada[Proximo];
      if (!Terminado[i]) Admite(i);
    }
  }

  // The admission of candidate i, arrived and not finished, during the scan.
  void Admite(int i) {
    if (P[i].MarcaTC == 0) P[i].MarcaTC = Arredonda16Saturado(Trocas);

    if (!PodeTrocar && !(CopiaPrior[i] < MelhorPrior)) return;

    if (CopiaPrior[i] < MelhorPrior || Fila[1] == 0) {
      // A better priority (or an empty queue): i alone makes the new queue; the
      // others come back only when a later scan admits them again.
      for (int j = 1; j <= NumeroProcessos; ++j) Fila[j] = 0;
      Fila[1] = i;
      MelhorPrior = CopiaPrior[i];
      if constexpr (Relata) Entrada[i] = Admissao::Sozinho;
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
      if constexpr (Relata) Entrada[i] = Admissao::AntesDoAnterior;
    } else {
      // The process that ran is not queued: the newcomer goes to the front,
      // so equals admitted in one scan run in the reverse of scan order.
      ++Posicao;
      for (int j = Posicao; j >= 1; --j) Fila[j] = Fila[j - 1];
      Fila[1] = i;
      if constexpr (Relata) Entrada[i] = Admissao::Frente;
    }
  }

  // 3. Dispatch: a new turn in a new slot.
  void Despacha(int Atual) {
    if (Atual == Corrente) return;
    PodeTrocar = false;
    Corrente = static_cast<int16_t>(Atual);
    ++NumBarra;
    Fatia = 1;
    if (!Respondido[Atual]) {
      P[Atual].TResp = Relogio - Chegada[Atual];
      Respondido[Atual] = true;
    }
    InicioBarra = TwipsPorUnidade * Relogio;
  }

  // 4. One unit of processor time.
  void ExecutaUnidade(int Atual) {
    ++Relogio;
    Restante[Atual] -= 1;
    P[Atual].TRestante = Restante[Atual];
  }

  // 5. Finish: the head leaves the queue and writes its results.
  void Termina(int Atual) {
    Processo& p = P[Atual];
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
    if constexpr (Relata) GuardaTermino(Atual);
  }

  // 6. Slice: after max(Quantum, 1) units the head moves behind the last
  //    queued process. Alone, it keeps the processor and its turn, and
  //    PodeTrocar is set again after every further unit.
  void FimDaFatia(int Atual) {
    LarguraBarra = Arredonda16Saturado(TwipsPorUnidade * Fatia);
    ++Fatia;
    if (!(Fatia > s_.Quantum)) return;
    PodeTrocar = true;
    if (Restante[Atual] == 0) return;
    if constexpr (Relata)
      if (Fatia - 1 == std::max<int>(s_.Quantum, 1)) FatiaAcabou = Atual;
    int pos = 1;
    while (pos <= NumeroProcessos && Fila[pos + 1] != 0) {
      Fila[pos] = Fila[pos + 1];
      ++pos;
    }
    if (pos > 1 && pos <= NumeroProcessos) Fila[pos] = Atual;
  }

  // 7. Count a change of the running process.
  void ContaTroca(int Atual) {
    if (!Mesmo(Atual, UltimoNome)) ++Trocas;
    UltimoNome = Atual;
  }

  // ---- The steps told to the observer, from the state above. ----

  void GuardaTermino(int Atual) {
    const Processo& p = P[Atual];
    Terminou = Atual;
    FraseTermino = Letra(Atual) + " termina em " + Num(Relogio) + ": tempo de espera " +
                   ContaPasso(Relogio, Chegada[Atual], p.TEsp.Numero()) +
                   ", da chegada até o fim, e tempo de retorno " + Num(p.TCPU.Numero()) + " + " +
                   Num(p.TResp.Numero()) + " = " + Num(p.TRet.Numero()) +
                   ", o tempo de CPU mais o de resposta. " + FrasePadrao(Atual) + " " +
                   FraseContexto(Atual);
  }

  // The textbook's wait and turnaround, which this criterion's are not.
  std::string FrasePadrao(int Atual) const {
    const double retorno = Relogio - Chegada[Atual];
    const double cpu = P[Atual].TCPU.Numero();
    return "Pela definição padrão, tempo de retorno " + ContaPasso(Relogio, Chegada[Atual], retorno) +
           " e tempo de espera " + ContaPasso(retorno, cpu, retorno - cpu) + ".";
  }

  // TC: the changes of process counted from the scan that first found the
  // process (its mark: the step of its arrival, as every step scans every
  // instant up to the clock) to its last unit, whose own change is not
  // counted yet; one less when it also ran the unit before.
  std::string FraseContexto(int Atual) const {
    const Processo& p = P[Atual];
    const std::string a = Letra(Atual);
    std::string frase = "T. Contexto " + Num(p.TC.Numero()) +
                        ": trocas de processo desde a chegada de " + a +
                        " até antes da sua última unidade, ";
    if (!Mesmo(Atual, UltimoNome)) return frase + ContaPasso(Trocas, p.MarcaTC, p.TC.Numero()) + ".";
    return frase + Num(Trocas) + " − " + Num(p.MarcaTC) + " − 1 = " + Num(p.TC.Numero()) +
           ", menos 1 porque " + a + " já executava na unidade anterior à última.";
  }

  bool NaFilaAgora(int k) const {
    for (int j = 1; j <= NumeroProcessos && Fila[j] != 0; ++j)
      if (Fila[j] == k) return true;
    return false;
  }

  // The queue, the running process first, then the processes arrived and
  // waiting outside it, in the order the scan meets them.
  void PoeFila(Passo& passo) const {
    for (int j = 1; j <= NumeroProcessos && Fila[j] != 0; ++j)
      passo.Fila.push_back(relato_.NaFila(Fila[j], Restante[Fila[j]]));
    for (int n = 0; n < Chegam; ++n) {
      const int k = PorChegada[n];
      if (Chegada[k] <= Relogio && !Terminado[k] && !NaFilaAgora(k))
        passo.Fila.push_back(relato_.NaFila(k, Restante[k]));
    }
  }

  std::string Prior(int k) const { return Num(CopiaPrior[k]); }

  // A newcomer that does not run at once.
  std::string FraseChegada(int i, int Atual) const {
    std::string frase = Letra(i) + " chega com prioridade " + Prior(i);
    if (CopiaPrior[i] > MelhorPrior)
      return frase + ", pior que a " + Num(MelhorPrior) + " de " + Letra(Atual) + ": espera.";
    if (NaFilaAgora(i)) return frase + " e entra na fila.";
    return frase + ", a mesma de " + Letra(Atual) + ", mas espera o fim da fatia de " +
           Letra(Atual) + ".";
  }

  // Why the head takes the processor at this instant.
  std::string FraseDespacho(int Atual) const {
    const std::string a = Letra(Atual);
    const bool chega = Chegada[Atual] == Relogio;
    std::string frase;
    if (Corrente != 0 && !Terminado[Corrente] && CopiaPrior[Atual] < CopiaPrior[Corrente]) {
      frase = a + (chega ? " chega com prioridade " : " tem prioridade ") + Prior(Atual) +
              ", melhor que a " + Prior(Corrente) + " de " + Letra(Corrente) + ": " + a +
              " toma o processador.";
    } else if (Entrada[Atual] == Admissao::Frente && Fila[2] != 0) {
      frase =
          a + " tem a prioridade " + Prior(Atual) + ", a mesma de " + Letra(Fila[2]) +
          ", e entra à frente dele: a varredura admite os processos por ordem de chegada (de A a "
          "F no mesmo instante), e cada um que entra vai para a frente da fila.";
    } else if (Entrada[Atual] == Admissao::AntesDoAnterior) {
      frase = a + " tem a prioridade " + Prior(Atual) + ", a mesma de " + Letra(Anterior) +
              ", e entra na fila logo à frente de " + Letra(Anterior) + ", cuja fatia acabou.";
    } else if (Entrada[Atual] == Admissao::Sozinho) {
      const bool outros = Chegam > 0 && [&] {
        for (int n = 0; n < Chegam; ++n) {
          const int k = PorChegada[n];
          if (k != Atual && Chegada[k] <= Relogio && !Terminado[k]) return true;
        }
        return false;
      }();
      frase = outros ? a + " tem a melhor prioridade (" + Prior(Atual) + ") entre os que esperam."
                     : a + " é o único processo pronto.";
    } else {
      frase = a + " é o próximo da fila (prioridade " + Prior(Atual) + ").";
    }
    if (!Respondido[Atual])
      frase += " " + a + " começa: tempo de resposta " +
               ContaPasso(Relogio, Chegada[Atual], Relogio - Chegada[Atual]) + ".";
    else
      frase += " " + a + " volta a executar, com " + Num(Restante[Atual]) + " por fazer.";
    return frase;
  }

  // The end of the slice that lasted its quantum at this instant.
  std::string FraseFatia(int Atual) const {
    const int k = FatiaAcabou;
    const std::string usou = Letra(k) + " usou sua fatia de " + Num(std::max<int>(s_.Quantum, 1));
    if (k == Atual)
      return usou +
             ", mas é o único da sua prioridade na fila: continua executando, na mesma barra.";
    if (NaFilaAgora(k)) return usou + " e vai para o fim da fila.";
    return usou + ".";
  }

  // The step of the clock's instant after the scan, if anything happens at
  // it; the idleness the scan skipped, if any, is a step of its own.
  void RelataInstante(int RelogioAntes, int Atual) {
    if (Relogio != RelogioAntes) RelataOcio(RelogioAntes);
    bool chegada = false;
    for (int i = 1; i <= NumeroProcessos; ++i) chegada |= Chegada[i] == Relogio;
    if (!chegada && Terminou == 0 && FatiaAcabou == 0 && Atual == Corrente) return;
    Passo& passo = relato_.Em(Relogio);
    passo.Termina = Terminou;
    passo.Executa = Atual;
    PoeFila(passo);
    std::vector<std::string> frases;
    if (Terminou != 0) frases.push_back(FraseTermino);
    if (FatiaAcabou != 0) frases.push_back(FraseFatia(Atual));
    for (int i : passo.Chegam)
      if (i != Atual || Atual == Corrente) frases.push_back(FraseChegada(i, Atual));
    if (Atual != 0 && Atual != Corrente) frases.push_back(FraseDespacho(Atual));
    for (const std::string& f : frases) passo.Motivo += (passo.Motivo.empty() ? "" : " ") + f;
    Terminou = FatiaAcabou = 0;
  }

  void RelataOcio(int inicio) {
    Passo& passo = relato_.Em(inicio);
    passo.Termina = Terminou;
    passo.Motivo =
        (Terminou != 0 ? FraseTermino + " " : std::string()) + FraseOcio(Concluidos > 0, Relogio);
    Terminou = 0;
  }

  // The finish of the last process.
  void RelataFim() {
    Passo& passo = relato_.Em(Relogio);
    passo.Termina = Terminou;
    passo.Motivo = (Terminou != 0 ? FraseTermino + " " : std::string()) +
                   (Concluidos == NumeroProcessos ? "Todos os processos terminaram." : "");
    Terminou = 0;
    relato_.Encerra();
  }

  Simulacao& s_;
  std::array<Processo, NumeroProcessos + 1>& P;

  double SomaTempos = 0;               // bound on the clock while waiting for an arrival
  std::array<int16_t, 8>& CopiaPrior;  // cells 1 .. 6; 0 and 7 are never read
  int PriorTeto = 0;                   // worse than every priority present
  int MelhorPrior = 0;                 // the priority of the queued processes
  // The time fields hold numbers, as the input stores them. The arrival times
  // are only read; the remaining times are kept here and written back at
  // every unit; Respondido says whether TResp holds a number yet, Terminado
  // whether Situacao is "-".
  std::array<double, 7>& Chegada;
  std::array<double, 7>& Restante;
  std::array<bool, 7>& Respondido;
  std::array<bool, 7>& Terminado;
  // The processes the scan can meet, by arrival time, then A to F; Proximo
  // is the next one this step's scan meets.
  std::array<int, NumeroProcessos>& PorChegada;
  int Chegam = 0;
  int Proximo = 0;

  // The queue: cell 1 is the head, which runs; the queued processes fill cells
  // 1 .. n with no gap, 0 marking an empty cell. Only cells 1 .. 6 are ever
  // written: cell 0 is read as the empty cell in front of the head when the
  // queue moves back, cell 7 as the empty cell behind the sixth.
  std::array<int, 8>& Fila;

  int Relogio = 0;
  int Concluidos = 0;
  bool PodeTrocar = true;  // processes of the queue's own priority may join
  int Anterior = 0;        // process that ran during the previous step; 0 = none
  int16_t Fatia = 0;       // 1 at the dispatch, 1 more after every unit of the turn
  int16_t Corrente = 0;    // process whose turn is running; 0 = none
  int16_t NumBarra = 0;    // bar slot of the current turn
  double InicioBarra = 0;  // twips: 240 x the clock at the turn's dispatch
  int16_t LarguraBarra = 0;
  BarraCrescente& Barra;
  int Trocas = 1;  // changes of the running process, the first unit included
  const MesmoNome& Mesmo;
  int UltimoNome = 0;  // the process whose Nome ran during the previous unit; 0 = the empty text

  RelatoPassos& relato_;
  std::array<Admissao, NumeroProcessos + 1>& Entrada;  // this step's admissions
  int Terminou = 0;  // finished at the clock's instant, not told yet
  std::string& FraseTermino;
  int FatiaAcabou = 0;  // its turn lasted its slice at the clock's instant, not told yet
};

}  // namespace

void EscalonaPrioridades(Simulacao& s, ObservadorPassos* observador) {
  // The helpers and the tables live outside the procedure's object, which
  // holds scalars and references only (see the tables' comment above).
  BarraCrescente barra(s);
  const MesmoNome mesmo(s);
  RelatoPassos relato(s, observador);
  QuadrosPrioridades quadros;
  if (relato)
    Prioridades<true>(s, quadros, barra, mesmo, relato).Executa();
  else
    Prioridades<false>(s, quadros, barra, mesmo, relato).Executa();
}
