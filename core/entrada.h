// Table input: "Preencher" and the quantum box.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/simulacao.h"

enum class ModoPreenchimento { TempoCPU, TempoChegada, Prioridades };

struct ResultadoPreenchimento {
  bool Aceito = true;
  std::vector<std::string> Linhas;  // the six rows of the mode's column, A to F
  std::string Mensagem;             // why nothing was stored, when not Aceito
};

// Stores LeNumero of each text (combo box k for process k) in the mode's field
// and gives the rows of its column. CPU and arrival times are stored as read and
// listed with TextoNumero and `separador`; priorities are rounded to 16 bits and
// listed as whole numbers. A priority that does not fit 16 bits rejects the
// whole column: nothing is stored.
ResultadoPreenchimento Preenche(Simulacao& s, ModoPreenchimento modo,
                                const std::array<std::string, NumeroProcessos>& textos,
                                char separador);

// An item chosen in the quantum box: Quantum = LeNumero(texto) rounded to 16
// bits. A number that does not fit leaves Quantum as it was.
void DefineQuantum(Simulacao& s, std::string_view texto);

