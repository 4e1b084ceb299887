// One table asked for outside the window: the texts its boxes would hold.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/execucao.h"
#include "core/simulacao.h"

struct Pedido {
  std::string Criterio;                   // "fcfs", "sjf", "srtf", "rr" or "prioridades"
  std::string CPU;                        // six texts separated by commas, A to F
  std::string Chegada;                    // likewise
  std::optional<std::string> Prioridade;  // likewise; none leaves every priority 0
  std::optional<std::string> Quantum;     // an item of the quantum box; none or blank: none chosen
};

// What the messages about a malformed part call each part: the option or the
// field of a table line.
struct NomesCampos {
  std::string Criterio, CPU, Chegada, Prioridade, Quantum;
  // The decimal sign of a limit in the messages: a point where lists of
  // values separate theirs by commas.
  char Separador = '.';
};

// "--criterio", "--cpu", "--chegada", "--prioridade", "--quantum".
NomesCampos NomesDasOpcoes();
// "campo 1 (critério)" .. "campo 5 (quantum)".
NomesCampos NomesDosCampos();
// The web page's boxes, as its table heads them ("Tempo CPU", "Tempo de
// chegada", "Prioridade", "Time Slice"), with its decimal comma.
NomesCampos NomesDaPagina();

// A criterion as the command line names it.
struct CriterioLinha {
  std::string_view Nome;       // as typed: "fcfs", "sjf", "srtf", "rr", "prioridades"
  std::string_view Descricao;  // in the answers
  Criterio criterio;
};

// The name of a criterion as the command line types it: "fcfs" .. "prioridades".
std::string_view NomeNaLinha(Criterio criterio);

// The criterion of a name (blanks around it and case ignored); none for another.
std::optional<CriterioLinha> CriterioDoNome(std::string_view nome);

// The command line's name and description of a criterion.
const CriterioLinha& CriterioDaLinha(Criterio criterio);

// The six texts of a list separated by commas, as they would be typed into
// the combo boxes of A to F; none unless there are exactly six.
std::optional<std::array<std::string, NumeroProcessos>> SeparaSeis(std::string_view lista);

// The text without the blanks and tabs around it.
std::string_view SemBrancos(std::string_view texto);

// The same without the blanks around it, ASCII capitals made small: how a
// criterion's name and a file's header are compared, whatever their case.
std::string MinusculoSemBrancos(std::string_view texto);

// The range QuantumMinimo .. QuantumMaximo, in words.
inline constexpr const char* MensagemQuantum = "O quantum deve ser um número inteiro de 1 a 8.";
static_assert(QuantumMinimo == 1 && QuantumMaximo == 8, "MensagemQuantum names the quantum's range");
