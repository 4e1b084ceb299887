// How a procedure tells its observer the steps of its schedule. Every event
// of one instant goes into one step: the step of an instant is held while the
// procedure is still at that instant and told once it moves on (or ends).
// Without an observer a procedure builds nothing: it tests the relator first.
#pragma once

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
