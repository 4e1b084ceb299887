// How a typed figure is marked, as a teacher marks it: right when it is the
// right value, or the right value rounded to the decimals the student typed
// (two or more). A text that is no number is wrong; a number past the range
// of a double cannot be checked at all.
#pragma once

#include <string>
#include <string_view>

// The rule as the student reads it beside the averages (and in the help).
inline constexpr const char* RegraDaMarcacao =
    "Uma resposta está certa quando é o valor certo, ou o valor certo arredondado às casas "
    "decimais digitadas, com duas casas ou mais: para 4/3, 1,33 e 1,333 estão certos, 1,3 e "
    "1,34 não; para 1,5, 1,5 e 1,50. A metade arredonda para longe do zero (2,675 dá 2,68). "
    "Escreva as casas depois de uma vírgula ou de um ponto.";

enum class Marca {
  Certa,
  Errada,
  NaoNumero,      // wrong: "?", "abc", "nan", "0x0", "½" ...
  ForaDoAlcance,  // past the largest double ("1e309"): not checked
};

struct Marcacao {
  Marca Veredito = Marca::Errada;
  double Digitado = 0;  // the typed number, for Certa and Errada
};

// The typed text is a number: blanks and tabs around it, an optional sign,
// digits with at most one decimal sign ("." or `separador`) and an optional
// exponent ("e" or "E", an optional sign, digits), at least one digit before
// the exponent. It is compared with `certo` in decimal, on the text of `certo`
// with 15 significant digits (what the lists show): equal, or equal to it
// rounded half away from zero to the typed decimals when there are two or
// more; a text with more decimals than a 15-digit value shows is rounded to
// that value's decimals instead.
Marcacao MarcaFigura(std::string_view digitado, double certo, char separador = '.');
