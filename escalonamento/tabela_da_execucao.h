// What a procedure reads of the process table once, before its first pass.
#pragma once

#include <array>

#include "core/conversoes.h"
#include "core/simulacao.h"

// Indexed by process, 1 to 6 (0 unused). The time fields hold numbers, as the
// input stores them, and no procedure writes them; TRestante is the run's
// reset, TCPU, and Terminado says whether Situacao is "-", as it is once a
// process finishes. A procedure that counts time down or marks its processes
// finished keeps doing so here and writes the table's fields itself.
// Everything is inline: a procedure keeps this among its working values, which
// the compiler keeps in registers only while no code out of line sees them.
struct TabelaDaExecucao {
  explicit TabelaDaExecucao(const Simulacao& s) {
    for (int i = 1; i <= NumeroProcessos; ++i) {
      const Processo& p = s.TabelaProcessos[i];
      Chegada[i] = p.TCheg.Numero();
      CPU[i] = p.TCPU.Numero();
      Restante[i] = p.TRestante.Numero();
      Terminado[i] = p.Situacao == "-";
    }
  }

  std::array<double, NumeroProcessos + 1> Chegada{}, CPU{}, Restante{};
  std::array<bool, NumeroProcessos + 1> Terminado{};
};

// The arrival times as each status text holds them until its process
// finishes (LeNumero(Situacao)), for the criteria that choose by them.
inline std::array<double, NumeroProcessos + 1> ChegadasDaSituacao(const Simulacao& s) {
  std::array<double, NumeroProcessos + 1> chegadas{};
  for (int i = 1; i <= NumeroProcessos; ++i) chegadas[i] = LeNumero(s.TabelaProcessos[i].Situacao);
  return chegadas;
}
