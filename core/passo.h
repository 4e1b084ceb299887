// The steps of a schedule, as a procedure tells them while it decides: one
// step per instant at which something happens (a process arrives, the running
// process finishes or its quantum or turn ends, another process takes the
// processor, the processor falls idle or leaves idleness).
#pragma once

#include <string>
#include <vector>

// A process that has arrived and not finished, at a step's instant.
struct ProcessoNaFila {
  int Processo = 0;     // 1 .. 6
  double Chegada = 0;   // its arrival time
  double Restante = 0;  // CPU time still to run at the instant
  int Prioridade = 0;

  bool operator==(const ProcessoNaFila&) const = default;
};

struct Passo {
  double Instante = 0;
  std::vector<int> Chegam;  // the processes whose arrival time is the instant, A to F
  int Termina = 0;          // the process that finishes at the instant; 0 none
  int Executa = 0;          // the process that runs from the instant on; 0 none (idle, or all finished)
  // Every process arrived and not finished at the instant: the running one
  // first, then the others in the order the criterion would take them next
  // (round robin: its ready queue).
  std::vector<ProcessoNaFila> Fila;
  // One or two plain Portuguese sentences: the rule applied with the values
  // compared, the tie-break when a tie decided, the result a step fixes.
  std::string Motivo;

  bool operator==(const Passo&) const = default;
};

// What a run tells, if the caller installs one: every step, in the order of
// their instants, the finish of the last process last.
class ObservadorPassos {
 public:
  virtual ~ObservadorPassos() = default;
  virtual void Registra(const Passo& passo) = 0;
};

// Keeps every step it is told.
class ColetorPassos final : public ObservadorPassos {
 public:
  void Registra(const Passo& passo) override { Passos.push_back(passo); }
  std::vector<Passo> Passos;
};
