// Shortest job first with preemption (shortest remaining time): every time unit
// goes to the arrived, unfinished process with the least CPU time left, so a
// newcomer with less work left takes the processor from the running one. Each
// uninterrupted stretch of one process is one bar, grown unit by unit, in the
// slots from 1 on; slot 0 is never used.
#include <cstdint>
#include <string>
#include <vector>

#include "core/conversoes.h"
#include "escalonamento/barra_crescente.h"
#include "escalonamento/escalonamento.h"
#include "escalonamento/mesmo_nome.h"
#include "escalonamento/relato_passos.h"
#include "escalonamento/tabela_da_execucao.h"

namespace {

// The working values of one call, and its named steps. The steps run inline
// and those with an observer are told by a copy of the values (Copia); the bar
// and the names are reached through references. No code out of line ever sees
// these values, so the compiler keeps them as it would plain locals, and the
// procedure without an observer runs as fast as one written in one piece.
struct SJFPreemptivo {
  SJFPreemptivo(Simulacao& s, const MesmoNome& Mesmo, BarraCrescente& Barra)
      : s(s), Mesmo(Mesmo), Barra(Barra), T(s), ChegadaLida(ChegadasDaSituacao(s)) {}

  SJFPreemptivo Copia() const { return *this; }

  // Earliest arrival among the unfinished processes, the lower index among
  // equals, read from the status texts; `Achou` is false at every pass's start.
  [[gnu::always_inline]] void MaisCedo() {
    int16_t MinCheg = 0;
    for (int i = 1; i <= NumeroProcessos; ++i) {
      if (T.Terminado[i]) continue;
      const double c = ChegadaLida[i];
      if (!Achou || (T.Restante[i] > 0 && c < MinCheg)) {
        MinCheg = Arredonda16Saturado(c);
        Escolhido = i;
        Achou = true;
      }
    }
  }

  // Choice: the least remaining time among the arrived, unfinished processes,
  // the lower index among equals; the process that ran last has no precedence.
  // A process is marked when first found here; a mark of 0 leaves it
  // unmarked, so it is marked again in the next unit. The mark is one more
  // when the candidate so far is the process that ran in the unit before.
  [[gnu::always_inline]] void Escolhe() {
    Achou = false;
    for (int i = 1; i <= NumeroProcessos; ++i) {
      Processo& p = s.TabelaProcessos[i];
      if (!(T.Chegada[i] <= Relogio) || T.Terminado[i]) continue;
      if (!Achou || T.Restante[i] < T.Restante[Escolhido]) {
        Escolhido = i;
        Achou = true;
      }
      if (p.MarcaTC <= 0)
        p.MarcaTC = static_cast<int16_t>(Mesmo(Escolhido, UltimoNome) ? Trocas + 1 : Trocas);
    }
  }

  // One unit of k, from Relogio to Relogio + 1.
  [[gnu::always_inline]] void ExecutaUnidade(int k) {
    T.Restante[k] -= 1;
    s.TabelaProcessos[k].TRestante = T.Restante[k];
    Relogio += 1;
  }

  // k has no time left: it finishes at the clock. The response time is the
  // whole time it spent waiting; Trocas does not yet count a change to k made
  // in this unit.
  [[gnu::always_inline]] void Termina(int k, RelatoPassos& relato) {
    Processo& p = s.TabelaProcessos[k];
    p.Situacao = "-";
    T.Terminado[k] = true;
    ++Concluidos;
    const double Retorno = Relogio - T.Chegada[k];
    const double Espera = Retorno - p.TCPU.Numero();
    p.TRet = Retorno;
    p.TEsp = Espera;
    p.TResp = Espera;
    const int trocasEsperadas = Trocas - p.MarcaTC;
    p.TC = trocasEsperadas < 0 ? 0 : trocasEsperadas;
    if (relato) Copia().RelataFim(relato, k, trocasEsperadas);
  }

  // A change of process starts a new bar in the next slot; otherwise the
  // running process's bar grows by one unit. Shown once the stretch ends.
  [[gnu::always_inline]] void MostraBarra(int k) {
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
  }

  [[gnu::always_inline]] void Passa(RelatoPassos& relato) {
    ++s.Voltas;
    MaisCedo();
    // Nothing has arrived yet: the processor idles until the first arrival,
    // with no bar for the skipped time.
    if (T.Chegada[Escolhido] > Relogio) {
      if (relato) Copia().RelataOcio(relato, static_cast<int>(T.Chegada[Escolhido]));
      Relogio = static_cast<int>(T.Chegada[Escolhido]);
    }
    Escolhe();
    const int k = Escolhido;
    if (relato) Copia().RelataEscolha(relato, k);
    ExecutaUnidade(k);
    if (T.Restante[k] <= 0) Termina(k, relato);
    MostraBarra(k);
    Achou = false;
  }

  // What the steps tell, from the state above: the arrived, unfinished
  // processes in the order of the choice, with the time each has left.
  std::vector<int> Prontos() const {
    std::vector<int> prontos;
    for (int i = 1; i <= NumeroProcessos; ++i)
      if (T.Chegada[i] <= Relogio && !T.Terminado[i]) prontos.push_back(i);
    return OrdemDeEscolha(prontos, [this](int i, int e) { return T.Restante[i] < T.Restante[e]; });
  }

  void PoeFila(const RelatoPassos& relato, Passo& passo) const {
    passo.Fila.clear();
    for (int i : Prontos()) passo.Fila.push_back(relato.NaFila(i, T.Restante[i]));
  }

  void RelataOcio(RelatoPassos& relato, int ate) const {
    Passo& passo = relato.Em(Relogio);
    passo.Executa = 0;
    PoeFila(relato, passo);
    passo.Motivo += (passo.Motivo.empty() ? "" : " ") + FraseOcio(Concluidos > 0 || Relogio > 0, ate);
  }

  // A step at the clock when a process arrives, one finished in the unit
  // before, the process changes, or the processor leaves idleness.
  void RelataEscolha(RelatoPassos& relato, int k) const {
    bool chega = false;
    for (int i = 1; i <= NumeroProcessos; ++i) chega = chega || T.Chegada[i] == Relogio;
    const bool terminou = UltimoNome != 0 && T.Terminado[UltimoNome];
    if (!chega && !terminou && Mesmo(k, UltimoNome)) return;
    Passo& passo = relato.Em(Relogio);
    passo.Executa = k;
    PoeFila(relato, passo);
    std::string frase = Escolha(k, passo.Fila);
    if (UltimoNome != 0 && !terminou)
      frase += Mesmo(k, UltimoNome) ? " " + LetraProcesso(k) + " continua."
                                    : " " + LetraProcesso(k) + " toma o processador de " +
                                          LetraProcesso(UltimoNome) + ".";
    if (T.Restante[k] == T.CPU[k]) frase += Comeco(k);
    passo.Motivo += (passo.Motivo.empty() ? "" : " ") + frase;
  }

  // k's first unit: the textbook's response, which this criterion's is not.
  std::string Comeco(int k) const {
    const std::string nome = LetraProcesso(k);
    return " " + nome + " começa: tempo de resposta padrão " +
           ContaPasso(Relogio, T.Chegada[k], Relogio - T.Chegada[k]) +
           "; a resposta deste critério é a espera inteira, dita quando " + nome + " termina.";
  }

  // The rule with the values compared, and the tie-break by index.
  std::string Escolha(int k, const std::vector<ProcessoNaFila>& fila) const {
    const std::string nome = LetraProcesso(k);
    const std::string resta = NumeroPasso(T.Restante[k]);
    if (fila.size() == 1) return nome + " é o único processo à espera (tempo restante " + resta + ").";
    std::vector<int> empatados;
    std::vector<std::string> valores;
    for (int i = 1; i <= NumeroProcessos; ++i) {
      bool naFila = false;
      for (const ProcessoNaFila& f : fila) naFila = naFila || f.Processo == i;
      if (!naFila) continue;
      valores.push_back(LetraProcesso(i) + " (" + NumeroPasso(T.Restante[i]) + ")");
      if (T.Restante[i] == T.Restante[k]) empatados.push_back(i);
    }
    if (empatados.size() == 1)
      return nome + " tem o menor tempo restante (" + resta + ") entre " + ListaComE(valores) + ".";
    return LetrasComE(empatados) + " têm o menor tempo restante (" + resta + "); " + nome +
           " vem antes na tabela.";
  }

  void RelataFim(RelatoPassos& relato, int k, int trocasEsperadas) const {
    const Processo& p = s.TabelaProcessos[k];
    Passo& passo = relato.Em(Relogio);
    passo.Termina = k;
    passo.Executa = 0;
    PoeFila(relato, passo);
    const std::string nome = LetraProcesso(k);
    std::string frase = nome + " termina: tempo de retorno " +
                        ContaPasso(Relogio, T.Chegada[k], p.TRet.Numero()) + "; tempo de espera " +
                        ContaPasso(p.TRet.Numero(), p.TCPU.Numero(), p.TEsp.Numero()) +
                        ", que este critério também dá como tempo de resposta. T. Contexto " +
                        NumeroPasso(p.TC.Numero()) + ": trocas de processo desde a marca de " + nome +
                        ", " + ContaPasso(Trocas, p.MarcaTC, trocasEsperadas) +
                        (trocasEsperadas < 0 ? ", que fica em 0." : ".");
    passo.Motivo += (passo.Motivo.empty() ? "" : " ") + frase;
  }

  Simulacao& s;
  const MesmoNome& Mesmo;
  BarraCrescente& Barra;
  TabelaDaExecucao T;
  // Each status text holds its process's arrival time until the process
  // finishes, when it becomes "-" and is no longer read: read once.
  std::array<double, NumeroProcessos + 1> ChegadaLida;
  int Relogio = 0;  // whole units: the input check takes whole times only
  int Concluidos = 0;
  int Trocas = 0;  // changes of the running process so far; the first unit counts as one
  int UltimoNome = 0;  // the process whose Nome ran in the previous unit; 0 = the empty text
  int Escolhido = 0;
  bool Achou = false;
  int16_t NumBarra = 0;      // slot of the bar being grown
  double InicioBarra = 0;    // its left offset from the time origin, twips
  int16_t LarguraBarra = 0;  // its width so far, twips
};

}  // namespace

void EscalonaSJFPreemptivo(Simulacao& s, ObservadorPassos* observador) {
  const MesmoNome Mesmo(s);
  BarraCrescente Barra(s);
  RelatoPassos relato(s, observador);
  SJFPreemptivo srtf(s, Mesmo, Barra);
  while (srtf.Concluidos < NumeroProcessos) srtf.Passa(relato);
  Barra.Mostra();
}
