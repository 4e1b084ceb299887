// The chart view's bars from the simulation state: the one place that reads
// the bar slots for the window's chart.
#pragma once

#include <vector>

#include "core/simulacao.h"
#include "ui/grafico_gantt.h"

// The visible slots in slot order, each with its place, its colour on this
// desktop, its process letter and its tooltip (numbers written with
// `separador`).
std::vector<BarraGrafico> BarrasDoGrafico(const Simulacao& s, char separador);
