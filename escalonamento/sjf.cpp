// Shortest job first without preemption: whenever the processor is free it goes
// to the arrived, unfinished process with the smallest CPU time, which then runs
// to its end. The processor idles, without a bar, until the next arrival.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/conversoes.h"
#include "escalonamento/ate_o_fim.h"
#include "escalonamento/escalonamento.h"
#include "escalonamento/relato_passos.h"
#include "escalonamento/tabela_da_execucao.h"

namespace {

// The working values of one call, and its named steps. The steps run inline
// and those with an observer are told by a copy of the values (Copia): no
// code out of line ever sees them, so the compiler keeps them as it would
// plain locals.
struct SJF {
  explicit SJF(Simulacao& s) : s(s), T(s) {}

  SJF Copia() const { return *this; }

  // Arrival scan from the pass's first time up to the clock: arrival times in
  // increasing order, within one time in index order. A later arrival
  // displaces the candidate only with a strictly smaller CPU time, so of equal
  // CPU times the earlier arrival wins, and of equal arrivals too the lower
  // index. While nothing has arrived the clock moves on one idle unit at a
  // time. Each process is marked when the scan first finds it. Gives the
  // candidate, 0 for none.
  [[gnu::always_inline]] int Varre(int16_t TempoVarredura) {
    bool Achou = false;
    int Escolhido = 0;
    InicioVarredura = 0;
    int InicioGuardado = 0;
    while (TempoVarredura <= Relogio) {
      ++s.Voltas;
      for (int i = 1; i <= NumeroProcessos; ++i) {
        if (!(T.Chegada[i] == TempoVarredura) || T.Terminado[i]) continue;
        Marca(i, TempoVarredura);
        if (!Achou || T.CPU[i] < T.CPU[Escolhido]) {
          Escolhido = i;
          Achou = true;
        }
      }
      // The next pass begins at the earliest arrival at which this one found
      // a candidate: every earlier arrival has finished by then.
      if (InicioGuardado == 0 && InicioVarredura == 0 && Achou) {
        InicioVarredura = TempoVarredura;
        InicioGuardado = 1;
      }
      if (TempoVarredura == INT16_MAX) break;  // only arrival times the run rejects get here
      ++TempoVarredura;
      if (!Achou && TempoVarredura > Relogio) Relogio += 1;
    }
    return Escolhido;
  }

  // The mark from which TC counts: an arrival while the processor was busy
  // counts the run in progress as one it waited through; an arrival now does not.
  [[gnu::always_inline]] void Marca(int i, int16_t TempoVarredura) {
    Processo& p = s.TabelaProcessos[i];
    if (p.MarcaTC == 0) p.MarcaTC = static_cast<int16_t>(TempoVarredura < Relogio ? Trocas - 1 : Trocas);
  }

  // One pass: the candidate runs to its end from the clock. False when the
  // scan found none.
  [[gnu::always_inline]] bool Passa(RelatoPassos& relato) {
    ++s.Voltas;
    const int inicioPasse = Relogio;
    const int k = Varre(Arredonda16Saturado(InicioVarredura));
    // No unfinished process with a whole arrival time: only input the run rejects.
    if (k == 0) return false;
    if (relato && Relogio > inicioPasse) Copia().RelataOcio(relato, inicioPasse);

    Processo& p = s.TabelaProcessos[k];
    p.Situacao = "-";
    T.Terminado[k] = true;
    const int inicio = Relogio;
    // A whole start plus a whole CPU time: the end is whole, and exact.
    Relogio = static_cast<int>(ExecutaAteOFim(s, k, Relogio, Concluidos));
    // The runs of other processes that ended after this one's arrival.
    p.TC = Trocas - p.MarcaTC;
    if (relato) Copia().RelataDespacho(relato, k, inicio);
    ++Trocas;
    ++Concluidos;
    return true;
  }

  // The processes arrived by t and not finished, in the order the scan takes
  // them: by CPU time, then in the scan's order of arrival and index.
  std::vector<int> Espera(double t) const {
    std::vector<int> chegados;
    for (int i = 1; i <= NumeroProcessos; ++i)
      if (!T.Terminado[i] && T.Chegada[i] <= t) chegados.push_back(i);
    std::stable_sort(chegados.begin(), chegados.end(),
                     [this](int a, int b) { return T.Chegada[a] < T.Chegada[b]; });
    return OrdemDeEscolha(chegados, [this](int i, int e) { return T.CPU[i] < T.CPU[e]; });
  }

  // Why k, dispatched at `inicio`, runs before the others waiting then.
  std::string Escolha(int k, double inicio) const {
    const std::string nome = LetraProcesso(k);
    const std::vector<int> outros = Espera(inicio);
    if (outros.empty()) return nome + " é o único processo à espera.";
    std::vector<int> candidatos = outros;
    candidatos.push_back(k);
    std::sort(candidatos.begin(), candidatos.end());
    std::vector<int> empatados, juntos;
    for (int i : candidatos) {
      if (T.CPU[i] == T.CPU[k]) empatados.push_back(i);
      if (T.CPU[i] == T.CPU[k] && T.Chegada[i] == T.Chegada[k]) juntos.push_back(i);
    }
    const std::string cpu = NumeroPasso(T.CPU[k]);
    if (empatados.size() == 1) {
      std::vector<std::string> valores;
      for (int i : candidatos) valores.push_back(LetraProcesso(i) + " (" + NumeroPasso(T.CPU[i]) + ")");
      return nome + " tem o menor tempo de CPU (" + cpu + ") entre " + ListaComE(valores) + ".";
    }
    std::string frase = LetrasComE(empatados) + " têm o menor tempo de CPU (" + cpu + "); ";
    const std::string chegada = NumeroPasso(T.Chegada[k]);
    if (juntos.size() == 1) return frase + nome + " chegou antes (em " + chegada + ").";
    frase += LetrasComE(juntos) + (juntos.size() == empatados.size() ? " chegaram juntos" : " chegaram antes");
    return frase + " (em " + chegada + ") e " + nome + " vem antes na tabela.";
  }

  // What TC counts here: the runs of other processes that end after k's
  // arrival and begin before its start, by the marks the scan set.
  static std::string Contexto(double tc) {
    if (tc == 0) return "não esperou por nenhuma execução de outro processo.";
    if (tc == 1) return "esperou, no todo ou em parte, 1 execução de outro processo.";
    return "esperou, no todo ou em parte, " + NumeroPasso(tc) + " execuções de outros processos.";
  }

  // The steps of k's run from `inicio` to the clock.
  void RelataDespacho(RelatoPassos& relato, int k, int inicio) const {
    const double tc = s.TabelaProcessos[k].TC.Numero();
    RelataAteOFim(relato, s, k, inicio, Relogio, Escolha(k, inicio),
                  " T. Contexto " + NumeroPasso(tc) + ": " + Contexto(tc),
                  [this](double t) { return Espera(t); });
  }

  // Nothing had arrived at `de`: the scan moved the clock on to the first arrival.
  void RelataOcio(RelatoPassos& relato, int de) const {
    Passo& passo = relato.Em(de);
    passo.Executa = 0;
    passo.Fila.clear();
    passo.Motivo += (passo.Motivo.empty() ? "" : " ") + FraseOcio(Concluidos > 0, Relogio);
  }

  Simulacao& s;
  TabelaDaExecucao T;
  int Relogio = 0;     // whole units: the input check takes whole times only
  int Concluidos = 0;  // also the slot of the next bar
  int Trocas = 1;      // number of the dispatch being made, counted from 1
  double InicioVarredura = 0;
};

}  // namespace

void EscalonaSJF(Simulacao& s, ObservadorPassos* observador) {
  RelatoPassos relato(s, observador);
  SJF sjf(s);
  while (sjf.Concluidos < NumeroProcessos)
    if (!sjf.Passa(relato)) return;
}
