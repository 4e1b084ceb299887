// First come, first served: each process runs to its end, in order of arrival;
// the processor idles, without a bar, until the next arrival.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/conversoes.h"
#include "escalonamento/ate_o_fim.h"
#include "escalonamento/escalonamento.h"
#include "escalonamento/relato_passos.h"
#include "escalonamento/tabela_da_execucao.h"

namespace {

struct FCFS {
  FCFS(Simulacao& s, ObservadorPassos* observador)
      : s(s), T(s), ChegadaLida(ChegadasDaSituacao(s)), relato(s, observador) {}

  // Selection among the processes not `tomado`: the earliest arrival, the
  // lower index among equals. A later candidate displaces the current one
  // only when its exact arrival lies strictly below the current one's rounded
  // to 16 bits, so with fractional arrivals a later arrival may go first. The
  // arrivals are those the status texts held before the first pass: a status
  // text changes only to "-", and then its process is taken. 0 when every
  // process is taken.
  int Seleciona(const std::array<bool, NumeroProcessos + 1>& tomado) const {
    bool Achou = false;
    int16_t MinCheg = 0;
    int Escolhido = 0;
    for (int k = 1; k <= NumeroProcessos; ++k) {
      if (tomado[k]) continue;
      const double c = ChegadaLida[k];
      if (!Achou || c < MinCheg) {
        MinCheg = Arredonda16Saturado(c);
        Escolhido = k;
        Achou = true;
      }
    }
    return Escolhido;
  }

  // One pass: the selected process runs to its end from the clock, or from its
  // arrival when that is later (the processor idles, without a bar, until
  // then), in slot `barra`. False when no process was left.
  bool Passa(int barra) {
    ++s.Voltas;
    const int k = Seleciona(T.Terminado);
    if (k == 0) return false;  // every process already finished: cannot happen after the run's reset
    Processo& p = s.TabelaProcessos[k];
    p.Situacao = "-";
    T.Terminado[k] = true;
    if (p.TCheg > Valor(Relogio)) {
      if (relato) RelataOcio(k, Relogio, p.TCheg.Numero());
      Relogio = p.TCheg.Numero();
    }
    const double inicio = Relogio;
    Relogio = ExecutaAteOFim(s, k, Relogio, barra);
    p.TC = 0;
    if (relato)
      RelataAteOFim(relato, s, k, inicio, Relogio, Escolha(k, inicio), Contexto(),
                    [this](double t) { return Espera(t); });
    ++Despachados;
    return true;
  }

  // The processes that have arrived by t and not been taken, in the order of
  // the selection.
  std::vector<int> Espera(double t) const {
    std::vector<int> espera;
    std::array<bool, NumeroProcessos + 1> tomado = T.Terminado;
    for (int k = Seleciona(tomado); k != 0; k = Seleciona(tomado)) {
      tomado[k] = true;
      if (T.Chegada[k] <= t) espera.push_back(k);
    }
    return espera;
  }

  // Why k, taken at `inicio`, runs before the others waiting then.
  std::string Escolha(int k, double inicio) const {
    const std::string nome = LetraProcesso(k);
    const double c = T.Chegada[k];
    std::vector<int> antes, juntos{k}, depois;
    for (int i : Espera(inicio)) {
      if (T.Chegada[i] < c) antes.push_back(i);
      else if (T.Chegada[i] == c) juntos.push_back(i);
      else depois.push_back(i);
    }
    if (!antes.empty())
      return LetrasComE(antes) + (antes.size() == 1 ? " chegou" : " chegaram") + " antes, mas " +
             nome + " (chegada " + NumeroPasso(c) + ") vai primeiro: " + SobreArredondamento() + ".";
    if (juntos.size() > 1)
      return LetrasComE(juntos) + " chegaram juntos (em " + NumeroPasso(c) + "); " + nome +
             " vem antes na tabela.";
    if (depois.empty()) return nome + " é o único processo à espera (chegou em " + NumeroPasso(c) + ").";
    std::vector<std::string> outros;
    for (int i : depois) outros.push_back(LetraProcesso(i) + " (" + NumeroPasso(T.Chegada[i]) + ")");
    return nome + " é o primeiro da fila: chegou em " + NumeroPasso(c) + ", antes de " +
           ListaComE(outros) + ".";
  }

  // What TC is here: 0 for every process, told at its start.
  static const char* Contexto() {
    return " T. Contexto 0: o FCFS nunca interrompe um processo (cada um executa do início ao "
           "fim), e este critério dá 0 a todos.";
  }

  static const char* SobreArredondamento() {
    return "este FCFS só passa um processo à frente do escolhido quando a chegada dele é menor "
           "que a do escolhido arredondada a inteiro";
  }

  // The processor idles from `de` until k's arrival at `ate`. With fractional
  // arrivals others may arrive, or have arrived, meanwhile and wait for k.
  void RelataOcio(int k, double de, double ate) {
    Passo& passo = relato.Em(de);
    passo.Executa = 0;
    const std::vector<int> espera = Espera(de);
    passo.Fila.clear();
    for (int i : espera) passo.Fila.push_back(relato.NaFila(i, T.CPU[i]));
    const std::string frase = espera.empty() ? FraseOcio(Despachados > 0, ate)
                                             : EsperaPor(espera, k, ate);
    passo.Motivo += (passo.Motivo.empty() ? "" : " ") + frase;
    for (double t : relato.ChegadasEntre(de, ate)) {
      Passo& chegada = relato.Em(t);
      chegada.Executa = 0;
      const std::vector<int> agora = Espera(t);
      for (int i : agora) chegada.Fila.push_back(relato.NaFila(i, T.CPU[i]));
      chegada.Motivo = EsperaPor(agora, k, ate);
    }
  }

  // The clock starts at 0: a process that arrives before waits for it, at a
  // step of its arrival's instant.
  void RelataAntesDoInicio() {
    for (double t : relato.ChegadasEntre(-INFINITY, 0)) {
      Passo& passo = relato.Em(t);
      passo.Executa = 0;
      for (int i : Espera(t)) passo.Fila.push_back(relato.NaFila(i, T.CPU[i]));
      const bool um = passo.Chegam.size() == 1;
      passo.Motivo = LetrasComE(passo.Chegam) + (um ? " chega" : " chegam") +
                     " antes de t=0, quando o processador começa: " + (um ? "espera." : "esperam.");
    }
  }

  static std::string EsperaPor(const std::vector<int>& espera, int k, double ate) {
    return LetrasComE(espera) + (espera.size() == 1 ? " espera" : " esperam") + ", mas " +
           LetraProcesso(k) + " vai primeiro: " + SobreArredondamento() +
           ". O processador fica ocioso até " + NumeroPasso(ate) + ", a chegada de " +
           LetraProcesso(k) + ".";
  }

  Simulacao& s;
  TabelaDaExecucao T;
  const std::array<double, NumeroProcessos + 1> ChegadaLida;
  RelatoPassos relato;
  // FCFS alone takes fractional CPU and arrival times (the input check), so
  // its clock is a double; the other criteria's clocks count whole units.
  double Relogio = 0;
  int Despachados = 0;
};

}  // namespace

void EscalonaFCFS(Simulacao& s, ObservadorPassos* observador) {
  FCFS fcfs(s, observador);
  if (observador) fcfs.RelataAntesDoInicio();
  for (int ProximaBarra = 0; ProximaBarra < NumeroProcessos; ++ProximaBarra)
    if (!fcfs.Passa(ProximaBarra)) return;
}
