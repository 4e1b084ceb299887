// How a procedure tells its observer the steps of its schedule. Every event
// of one instant goes into one step: the step of an instant is held while the
// procedure is still at that instant and told once it moves on (or ends).
// Without an observer a procedure builds nothing: it tests the relator first.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/passo.h"
#include "core/simulacao.h"

class RelatoPassos {
 public:
  RelatoPassos(const Simulacao& s, ObservadorPassos* observador);
  RelatoPassos(const RelatoPassos&) = delete;
  RelatoPassos& operator=(const RelatoPassos&) = delete;
  // Tells the step still held.
  ~RelatoPassos() { Encerra(); }

  // Whether anybody listens.
  explicit operator bool() const { return observador_ != nullptr; }

  // The step of instant t. A step held for another instant is told first;
  // a new step starts with Chegam: the processes whose arrival time is t.
  Passo& Em(double t);

  // Tells the step held, if any.
  void Encerra();

  // Process k as the step's queue shows it, its remaining time given by the
  // procedure (the table's TRestante may lag behind the procedure's own).
  ProcessoNaFila NaFila(int k, double restante) const;

  // The distinct arrival times strictly between `de` and `ate`, in order:
  // the instants at which processes arrive while the clock jumps over them.
  std::vector<double> ChegadasEntre(double de, double ate) const;

 private:
  const Simulacao& s_;
  ObservadorPassos* observador_;
  bool aberto_ = false;
  Passo passo_;
};

// Texts the steps' sentences share. Numbers are written as the lists write
// them, with a comma for the decimal sign: "3", "2,5".
std::string NumeroPasso(double x);
// "A", "A e B", "A, B e C".
std::string ListaComE(const std::vector<std::string>& itens);
// The letters of the processes, as ListaComE: "B e C".
std::string LetrasComE(const std::vector<int>& processos);

// "3 − 0 = 3": how a step shows the subtraction that gives a result, the
// value subtracted in parentheses when negative.
std::string ContaPasso(double a, double b, double resultado);

// The order in which a procedure's selection takes `candidatos` (visited in
// the given order) one after the other: the first visited is the candidate
// until a later one passes ahead of it (`passaAFrente(i, candidato)`), as the
// procedures choose; the one taken leaves and the selection starts again.
template <class PassaAFrente>
std::vector<int> OrdemDeEscolha(std::vector<int> candidatos, PassaAFrente passaAFrente) {
  std::vector<int> ordem;
  while (!candidatos.empty()) {
    size_t escolhido = 0;
    for (size_t i = 1; i < candidatos.size(); ++i)
      if (passaAFrente(candidatos[i], candidatos[escolhido])) escolhido = i;
    ordem.push_back(candidatos[escolhido]);
    candidatos.erase(candidatos.begin() + static_cast<std::ptrdiff_t>(escolhido));
  }
  return ordem;
}

// The sentence of a step at which the processor falls idle until `ate`:
// "Nenhum processo chegou: ..." before any arrival, "Nenhum processo espera:
// ..." after.
std::string FraseOcio(bool algumChegou, double ate);

// A step as one line of text: "t=5: termina A; executa C. " and its motivo.
// The events are the arrivals ("chega B", "chegam B e C"), the finish and the
// process that runs, or "ocioso" when none runs, `ultimo` is false and the
// instant is not before 0, when the processor starts.
std::string LinhaDoPasso(const Passo& passo, bool ultimo);

// The line's events alone, up to their full stop: "t=2: chega C; executa B.".
std::string EventosDoPasso(const Passo& passo, bool ultimo);
