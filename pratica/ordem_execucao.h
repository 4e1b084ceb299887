// The order of execution written as runs, "A2 B2 C1 A1 D4 -2 E2 F1": each a
// process letter, or "-" for the processor idle, and the run's length in the
// schedule's own units ("A0.3" where the table has fractions). The order
// starts at 0, or at the first bar when that starts before 0.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/simulacao.h"

// The order checked: the first instant where it differs from the schedule,
// none when it is the schedule; or, for a text that is no such order, why.
// Runs are separated by blanks, tabs or commas (a comma between two digits
// is a decimal sign, as "." is); letters in either case; a length is any
// number above 0. Two runs of one process in a row are one run ("D2 D2" is
// "D4"). Nothing is expanded: the text is read twice, in constant memory.
struct ConferenciaOrdem {
  std::string Erro;                  // the text is no order
  std::optional<double> Diferenca;   // the first instant that differs
  bool Certa() const { return Erro.empty() && !Diferenca; }
};
ConferenciaOrdem ConfereOrdem(const Simulacao& s, std::string_view ordem);

// The verdict as the practice shows it, numbers with `separador`.
struct VereditoOrdem {
  bool Certa = false;
  std::string Dica;        // for the list of hints; empty when right
  std::string NoPlacar;    // after the score: "; a ordem está certa"
  std::string Descricao;   // for screen readers: "certa", "errada. " + Dica, or Erro
  std::optional<double> Instante;  // the step the hint leads to
};
VereditoOrdem VereditoDaOrdem(const Simulacao& s, std::string_view ordem, char separador);

// The schedule in that notation, lengths with up to 15 significant digits and
// no exponent, `separador` as their decimal sign: "A2 B2 C1 A1 D4 -2 E2 F1".
std::string OrdemDoCronograma(const Simulacao& s, char separador = '.');
