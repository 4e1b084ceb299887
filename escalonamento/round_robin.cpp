// Round robin: the process at the head of the ready queue runs for at most
// Quantum units. A process with time left goes back to the tail, behind every
// process that arrived during its slice or at the instant the slice ended. One
// bar per slice, from slot 0 upward in dispatch order.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/conversoes.h"
#include "escalonamento/escalonamento.h"
#include "escalonamento/mesmo_nome.h"
#include "escalonamento/relato_passos.h"

namespace {

std::string Letra(int k) { return LetraProcesso(k); }
std::string Num(double x) { return NumeroPasso(x); }

// The slice being run, until its end is told at the step of its last instant.
struct FimDaFatia {
  int Processo = 0;  // 0: none pending
  double Inicio = 0, Fim = 0;
  double RestanteNoInicio = 0;
  bool Termina = false;
  std::string Frase;  // the finish's results, when it finishes
};

// The procedure's tables, apart from its scalar working values: an object
// that holds tables read at computed indices stays in memory as a whole, so
// the scalars live in an object of their own, which the compiler keeps in
// registers (measured on the benchmark tables: 1 % fewer instructions).
struct QuadrosRoundRobin {
  std::array<int, 8> Fila{};
  std::array<double, NumeroProcessos + 1> Chegada{}, Restante{};
  std::array<bool, NumeroProcessos + 1> Respondido{}, Terminado{};
  FimDaFatia Pendente;  // the report's alone
};

// One call of the procedure: its working values, and its steps as functions.
// Relata: whether an observer listens; without one, nothing of the report is
// even compiled into the procedure.
template <bool Relata>
class RoundRobin {
 public:
  RoundRobin(Simulacao& s, QuadrosRoundRobin& q, const MesmoNome& mesmo, RelatoPassos& relato)
      : s_(s),
        P(s.TabelaProcessos),
        Quantum(s.Quantum),
        Fila(q.Fila),
        Mesmo(mesmo),
        Chegada(q.Chegada),
        Restante(q.Restante),
        Respondido(q.Respondido),
        Terminado(q.Terminado),
        relato_(relato),
        Pendente(q.Pendente) {
    for (int i = 1; i <= NumeroProcessos; ++i) {
      Chegada[i] = P[i].TCheg.Numero();
      Restante[i] = P[i].TRestante.Numero();
      Respondido[i] = !(P[i].TResp == Valor(""));
      Terminado[i] = P[i].Situacao == "-";
    }
  }

  void Executa() {
    while (Concluidos < NumeroProcessos) {
      ++s_.Voltas;
      Varre();
      const int Atual = Despacha();
      const int Fatia = ExecutaFatia(Atual);
      ContaTroca(Atual);
      AvancaFila();
      MostraFatia(Atual, Fatia);
    }
    if constexpr (Relata) RelataFim();
  }

 private:
  // 1. Queue the arrivals up to the clock; idle, one unit at a time, while
  //    the queue is empty. Every whole instant is scanned once, in order.
  void Varre() {
    while (TempoVarredura <= Relogio) {
      ++s_.Voltas;
      bool chegou = false;
      for (int i = 1; i <= NumeroProcessos; ++i)
        if (!Terminado[i] && Chegada[i] == TempoVarredura) chegou |= Enfileira(i);
      if constexpr (Relata)
        if (chegou && TempoVarredura < Relogio) RelataChegadaNaFatia(TempoVarredura);
      ++TempoVarredura;
      if (TempoVarredura > Relogio && Fila[1] == 0) {
        if constexpr (Relata)
          if (InicioOcioso < 0) RelataOcio();
        ++Relogio;  // idle unit: no bar, no one's wait
        TempoVarredura = Relogio;
      }
    }
  }

  // The newcomer takes the first empty cell, or the cell of the process whose
  // slice was just cut, which then moves one cell back and stays last.
  bool Enfileira(int i) {
    int Posicao = 1;
    while (Posicao <= 6 && !(Fila[Posicao] == 0 || Fila[1] == Preemptado ||
                             (Posicao == TamanhoFila && Preemptado != 0)))
      ++Posicao;
    if (Posicao > 6) return false;  // never: an arriving process is not yet queued
    Fila[Posicao] = i;
    ++TamanhoFila;
    if (Preemptado != 0) Fila[TamanhoFila] = Preemptado;

    // Arrived while a slice was running: that slice counts among the ones it waits through.
    if (P[i].MarcaTC == 0)
      P[i].MarcaTC = static_cast<int16_t>(TempoVarredura == Relogio ? Trocas : Trocas - 1);
    return true;
  }

  // 2. Dispatch the head; 3. its response time, at the first dispatch only.
  int Despacha() {
    const int Atual = Fila[1];
    if constexpr (Relata) RelataDespacho(Atual);
    Preemptado = 0;
    if (!Respondido[Atual]) {
      const double Resposta = Relogio - Chegada[Atual];
      P[Atual].TResp = Resposta;
      Respondido[Atual] = true;
    }
    return Atual;
  }

  // 4. The slice: a remaining time equal to the quantum still finishes; a
  //    longer one is cut and its process written one cell past the last.
  int ExecutaFatia(int Atual) {
    Processo& p = P[Atual];
    const double RestanteNoInicio = Restante[Atual];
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
      if constexpr (Relata) GuardaFimDaFatia(Atual, Fatia, RestanteNoInicio, Retorno, Espera);
    } else {
      Fatia = Quantum;
      Restante[Atual] -= Quantum;
      p.TRestante = Restante[Atual];
      Fila[TamanhoFila + 1] = Atual;  // one cell past the last; TamanhoFila unchanged
      Fila[1] = 0;
      Preemptado = Atual;
      if constexpr (Relata) GuardaFimDaFatia(Atual, Fatia, RestanteNoInicio, 0, 0);
    }
    return Fatia;
  }

  // 5. Context switch: a process cut while alone runs on without one.
  void ContaTroca(int Atual) {
    if (!Mesmo(Atual, UltimoNome)) {
      UltimoNome = Atual;
      ++Trocas;
    }
  }

  // 6. Move the queue up. With cells 2 to 7 all full, cell 7 keeps its
  //    process: a left-over copy that stays behind the queue and is never
  //    dispatched, since no process arrives any more once all six are queued.
  void AvancaFila() {
    for (int Posicao = 1; Posicao <= 6; ++Posicao) {
      if (Fila[Posicao + 1] != 0) {
        Fila[Posicao] = Fila[Posicao + 1];
      } else {
        Fila[Posicao] = 0;
        break;
      }
    }
  }

  // 7. Show the slice. Slots past 59 do not exist: MostraBarraTwips draws
  //    nothing for them, and the schedule goes on in full.
  void MostraFatia(int Atual, int Fatia) {
    InicioBarra = TwipsPorUnidade * Relogio;
    Relogio += Fatia;
    LarguraBarra = Arredonda16Saturado(TwipsPorUnidade * Fatia);
    MostraBarraTwips(s_, ProximaBarra, InicioBarra + OrigemTwips, LarguraBarra, Atual);
    ++ProximaBarra;
  }

  // ---- The steps told to the observer, from the state above. ----

  void GuardaFimDaFatia(int Atual, int Fatia, double restante, int16_t Retorno, double Espera) {
    Pendente = {Atual,    double(Relogio),      double(Relogio) + Fatia,
                restante, Restante[Atual] == 0, ""};
    if (Pendente.Termina)
      Pendente.Frase = Letra(Atual) + " termina em " + Num(Pendente.Fim) + ": tempo de retorno " +
                       ContaPasso(Pendente.Fim, Chegada[Atual], Retorno) + ", tempo de espera " +
                       ContaPasso(Retorno, P[Atual].TCPU.Numero(), Espera) + ". " +
                       FraseContexto(Atual);
  }

  // TC: Trocas as the last slice begins, not yet counting its own switch,
  // less the mark, which is one below Trocas for an arrival during a slice,
  // so that slice counts among those the process waited through.
  std::string FraseContexto(int Atual) const {
    return "T. Contexto " + Num(P[Atual].TC.Numero()) +
           ": trocas de processo nos despachos desde a chegada de " + Letra(Atual) +
           " (contando a fatia que executava nela) até antes da sua última fatia, " +
           ContaPasso(Trocas, P[Atual].MarcaTC, P[Atual].TC.Numero()) + ".";
  }

  // The queue as it stands, from cell `de`, with the remaining times.
  void PoeFila(Passo& passo, int de, int ate) const {
    for (int j = de; j <= ate; ++j)
      passo.Fila.push_back(relato_.NaFila(Fila[j], Restante[Fila[j]]));
  }

  // An arrival while a slice runs: the running process first, with what it
  // has left at that instant, then the queue without the process cut at the
  // slice's end, which is still running.
  void RelataChegadaNaFatia(int t) {
    Passo& passo = relato_.Em(t);
    const int k = Pendente.Processo;
    passo.Executa = k;
    passo.Fila.push_back(relato_.NaFila(k, Pendente.RestanteNoInicio - (t - Pendente.Inicio)));
    const int ultimo = Preemptado != 0 ? TamanhoFila - 1 : TamanhoFila;
    PoeFila(passo, 1, ultimo);
    const bool varios = passo.Chegam.size() > 1;
    passo.Motivo = LetrasComE(passo.Chegam) + (varios ? " chegam e entram" : " chega e entra") +
                   " no fim da fila" + (varios ? ", em ordem de A a F" : "") + "; " + Letra(k) +
                   " continua executando" +
                   (Pendente.Termina ? " e termina em " : " até o fim do seu quantum, em ") +
                   Num(Pendente.Fim) + ".";
  }

  // The end of the pending slice, told at the step of its last instant.
  std::string FraseFimDaFatia(int Atual) const {
    const int k = Pendente.Processo;
    if (k == 0) return "";
    if (Pendente.Termina) return Pendente.Frase + " ";
    const std::string usou = Letra(k) + " usou seu quantum de " + Num(Quantum);
    if (Atual == k && TamanhoFila == 1)
      return usou + " e, sozinho na fila, executa de novo, numa nova barra. ";
    const int antes = Fila[TamanhoFila - 1];
    std::string frase = usou + " e volta ao fim da fila, atrás de " + Letra(antes);
    if (Chegada[antes] == Pendente.Fim)
      frase += ", que chegou em " + Num(Chegada[antes]) +
               ", no fim da fatia: quem chega nesse instante entra antes do processo cortado";
    else if (Chegada[antes] > Pendente.Inicio)
      frase += ", que chegou em " + Num(Chegada[antes]);
    return frase + ". ";
  }

  // The dispatch completes the step of its instant: the finish of the slice
  // before it, the arrivals, the cut slice (which goes behind them), and why
  // the head runs. After idleness, the idle step learns its end first.
  void RelataDespacho(int Atual) {
    if (InicioOcioso >= 0) {
      relato_.Em(InicioOcioso).Motivo += FraseOcio(Concluidos > 0, Relogio);
      InicioOcioso = -1;
    }
    Passo& passo = relato_.Em(Relogio);
    if (Pendente.Termina) passo.Termina = Pendente.Processo;
    passo.Executa = Atual;
    PoeFila(passo, 1, TamanhoFila);
    const std::string fim = FraseFimDaFatia(Atual);
    std::string motivo = Pendente.Termina ? fim : "";
    if (!passo.Chegam.empty()) {
      const bool varios = passo.Chegam.size() > 1;
      motivo += LetrasComE(passo.Chegam) + (varios ? " chegam e entram" : " chega e entra") +
                " na fila" + (varios ? " em ordem de A a F" : "") + ". ";
    }
    if (!Pendente.Termina) motivo += fim;
    // A process cut alone runs again: its sentence has said so.
    if (Pendente.Termina || Pendente.Processo != Atual || TamanhoFila != 1) {
      motivo += Letra(Atual) + " é o primeiro da fila";
      if (!Respondido[Atual])
        motivo += " e começa: tempo de resposta " +
                  ContaPasso(Relogio, Chegada[Atual], Relogio - Chegada[Atual]) + ".";
      else
        motivo += " e volta a executar, com " + Num(Restante[Atual]) + " por fazer.";
    }
    if (!motivo.empty() && motivo.back() == ' ') motivo.pop_back();
    passo.Motivo = motivo;
    Pendente = {};
  }

  // The queue ran empty: the step of this instant says so; its end is told
  // when the next process is dispatched.
  void RelataOcio() {
    InicioOcioso = Relogio;
    Passo& passo = relato_.Em(Relogio);
    if (Pendente.Termina) passo.Termina = Pendente.Processo;
    passo.Motivo = FraseFimDaFatia(0);
    Pendente = {};
  }

  // The last slice's end: the finish of the last process.
  void RelataFim() {
    Passo& passo = relato_.Em(Relogio);
    passo.Termina = Pendente.Processo;
    passo.Motivo = FraseFimDaFatia(0) + "Todos os processos terminaram.";
    Pendente = {};
    relato_.Encerra();
  }

  Simulacao& s_;
  std::array<Processo, NumeroProcessos + 1>& P;
  const int16_t Quantum;

  // Ready queue: cell 1 is the head, cell 0 is never used, 0 is an empty cell.
  // Six processes fit in cells 1 to 6; cell 7 takes a cut process while all six
  // are queued, and then keeps a copy of it that is never dispatched.
  std::array<int, 8>& Fila;
  int TamanhoFila = 0;     // queued processes, a cut one waiting at the tail included
  int Relogio = 0;         // time units
  int TempoVarredura = 0;  // next instant whose arrivals are still to be queued
  int Concluidos = 0;
  int Preemptado = 0;  // the process whose slice was just cut, until the next dispatch
  int Trocas = 0;      // dispatches of a process other than the one dispatched before
  const MesmoNome& Mesmo;
  int UltimoNome = 0;  // the process whose Nome was dispatched last; 0 = the empty text
  int16_t ProximaBarra = 0;
  double InicioBarra = 0;  // twips from the time origin
  int16_t LarguraBarra = 0;

  // The time fields hold numbers, as the input stores them. The arrival times
  // are only read; the remaining times are kept here and written back at
  // every slice; Respondido says whether TResp holds a number yet, Terminado
  // whether Situacao is "-".
  std::array<double, NumeroProcessos + 1>& Chegada;
  std::array<double, NumeroProcessos + 1>& Restante;
  std::array<bool, NumeroProcessos + 1>& Respondido;
  std::array<bool, NumeroProcessos + 1>& Terminado;

  RelatoPassos& relato_;
  FimDaFatia& Pendente;
  int InicioOcioso = -1;  // the instant the processor fell idle; -1 while it is not
};

}  // namespace

void EscalonaRoundRobin(Simulacao& s, ObservadorPassos* observador) {
  // A slice shorter than one unit would never move the clock on (or would move
  // it back), so the queue would never empty. The run never passes such a
  // quantum (it sets QuantumPadrao for 0); a direct call with one changes nothing.
  if (s.Quantum < 1) return;
  // The helpers and the tables live outside the procedure's object, which
  // holds scalars and references only (see the tables' comment above).
  const MesmoNome mesmo(s);
  RelatoPassos relato(s, observador);
  QuadrosRoundRobin quadros;
  if (relato)
    RoundRobin<true>(s, quadros, mesmo, relato).Executa();
  else
    RoundRobin<false>(s, quadros, mesmo, relato).Executa();
}
