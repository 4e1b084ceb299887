// What a procedure reads of the process table once, before its first pass.
#pragma once

#include <array>

#include "core/simulacao.h"

// Indexed by process, 1 to 6 (0 unused). The time fields hold numbers, as the
// input stores them, and no procedure writes them; TRestante is the run's
// reset, TCPU, and Terminado says whether Situacao is "-", as it is once a
// process finishes. A procedure that counts time down or marks its processes
// finished keeps doing so here and writes the table's fields itself.
struct TabelaDaExecucao {
  explicit TabelaDaExecucao(const Simulacao& s);

  // The arrival times as each status text holds them until its process
  // finishes (LeNumero(Situacao)), for the criteria that choose by them.
  std::array<double, NumeroProcessos + 1> ChegadasDaSituacao() const;

  std::array<double, NumeroProcessos + 1> Chegada{}, CPU{}, Restante{};
  std::array<bool, NumeroProcessos + 1> Terminado{};

 private:
  const Simulacao& s_;
};
