// The chart in words: what a screen reader says of it and what a bar's
// tooltip shows. The window's from its bar slots alone, times read from each
// slot as the chart draws it (BarraDoSlot); the web page's from the whole
// schedule. Times are written as the result lists write numbers.
#pragma once

#include <string>

#include "core/simulacao.h"

// The visible bars in the order of their start (slot order among equal
// starts), each as "A de 0 a 2", separated by "; ", with every idle stretch
// between two bars as "ocioso de 10 a 12". Empty when no bar is visible.
std::string DescricaoDoGrafico(const Simulacao& s, char separador);

// The same of every bar of the whole schedule (the record Cronograma holds),
// as the web page draws it.
std::string DescricaoDoCronograma(const Simulacao& s, char separador);
// The same of the schedule as it stood at time `ate`: a bar that runs on past
// `ate` ends there, one that starts at or after it is left out.
std::string DescricaoDoCronogramaAte(const Simulacao& s, double ate, char separador);

// The letter of the process slot n shows; "?" for a slot no process was
// shown in.
std::string NomeDaBarra(const Simulacao& s, int n);

// The tooltip of slot n: "A: de 0 a 2 (2 unidades)", "(1 unidade)" for a
// length of exactly 1.
std::string DicaDaBarra(const Simulacao& s, int n, char separador);
// The same of the bar `barra` of the process named `nome`.
std::string DicaDeBarra(const std::string& nome, const BarraCronograma& barra, char separador);

// The span of times the chart frame shows whole: from its left edge at -0.5
// (120 twips before time 0) to 54.5, the last half unit inside its 13215 twips.
inline constexpr double InicioVisivelDoQuadro = -0.5;
inline constexpr double FimVisivelDoQuadro = 54.5;

// When the whole schedule (every bar recorded, past slot 59 too) starts
// before or ends after what the frame shows, where it runs and how to see it
// whole: "O escalonamento termina em 69; o quadro mostra até 54,5. Salve o
// gráfico (Ctrl+S) para vê-lo inteiro." Empty when the frame shows it all.
std::string AvisoDeCorte(const Simulacao& s, char separador);
