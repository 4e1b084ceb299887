// The chart in words, from the bar slots alone: what a screen reader says of
// it and what a bar's tooltip shows. Times are read from each slot as the
// chart draws it (BarraDoSlot), and written as the result lists write numbers.
#pragma once

#include <string>

#include "core/simulacao.h"

// The visible bars in the order of their start (slot order among equal
// starts), each as "A de 0 a 2", separated by "; ", with every idle stretch
// between two bars as "ocioso de 10 a 12". Empty when no bar is visible.
std::string DescricaoDoGrafico(const Simulacao& s, char separador);

// The tooltip of slot n: "A: de 0 a 2 (2 unidades)", "(1 unidade)" for a
// length of exactly 1.
std::string DicaDaBarra(const Simulacao& s, int n, char separador);
