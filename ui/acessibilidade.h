// What a screen reader finds in the window: a Portuguese name for every
// control, saying what it is rather than its value; the lines of the table's
// columns with their process ("A: 3"), the averages' lines without their
// aligning blanks and empty lines; the chart as one object whose description
// is the schedule in words; and nothing for the bars, the colour swatches and
// the labels that show no text.
#pragma once

#include <string>

#include "core/simulacao.h"

class QWidget;
class GraficoGantt;

// The program's own accessible interfaces, installed once per program; to be
// called before the window's controls exist, since each control keeps the
// first interface made for it.
void InstalaInterfacesAcessiveis();

// Names the controls of `janela` and hides from screen readers what shows no
// text of its own.
void PreparaAcessibilidade(QWidget* janela);

// After every change of the bar slots: the chart's description and each shown
// bar's tooltip, with numbers written with `separador`.
void DescreveGrafico(GraficoGantt& grafico, const Simulacao& s, char separador);
