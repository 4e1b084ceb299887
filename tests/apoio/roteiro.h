// A script of the window's actions on the table, without the window: what a
// student does between the load and "Sair". One action per line, its letter
// first; the texts of a line are separated by "|" and may be anything else:
//
//   C t1|..|t6   "Preencher" in the mode "Tempo CPU" with the six combo texts
//   H t1|..|t6   "Preencher" in the mode "Tempo de chegada"
//   P t1|..|t6   "Preencher" in the mode "Prioridades"
//   L            "Limpar"
//   Q t          an item chosen in the quantum box
//   X k          "MOSTRAR GRAFICO" with criterion k: F (FCFS), N (SJF, "Não
//                Preemptivo"), S (SJF, "Preemptivo"), R (round robin), P
//                (priorities); any other k runs all five on copies of the
//                state and keeps the last
//   R n          result column n: 1 TResp, 2 TEsp, 3 TRet, 4 TC
//   M            "Medias"
//
// A lower-case c, h or r lists the column with a decimal comma. A line with
// any other first character is no action; missing texts are empty.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/entrada.h"
#include "core/resultados.h"
#include "tests/apoio/propriedades.h"

struct Acao {
  enum class Tipo { Preenche, Limpa, Quantum, Executa, ExecutaCinco, Coluna, Medias };
  Tipo tipo = Tipo::Limpa;
  ModoPreenchimento modo = ModoPreenchimento::TempoCPU;
  std::array<std::string, NumeroProcessos> textos;  // Preenche
  std::string texto;                                // Quantum
  Criterio criterio = Criterio::FCFS;              // Executa
  CampoResultado campo = CampoResultado::TResp;     // Coluna
  char separador = '.';                             // Preenche, Coluna
};

// The actions of a script, in order.
std::vector<Acao> LeRoteiro(std::string_view roteiro);

// The script line of an action (LeRoteiro reads it back to the same action,
// unless a text holds "|" or a line feed).
std::string LinhaDoRoteiro(const Acao& a);

// Applies the action to the state through its one core call, as the window's
// handler does, and checks what it changed. Runs are checked by
// ConfereExecucao (and ConfereCincoCriterios), then run again with an
// observer of their steps (ConfereObservador); the other actions against
// their rules: the field each mode fills and its rows, the clear action, the
// quantum, and the result lines, which change nothing.
Falhas AplicaEConfere(Simulacao& s, const Acao& a);

// The first `maximo` actions of the script from the loaded window; the faults
// of the first action that has any, after the script up to it.
Falhas ExecutaRoteiro(std::string_view roteiro, size_t maximo = SIZE_MAX);
