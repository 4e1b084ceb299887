// The design's font on this desktop.
#pragma once

#include <QFont>

// "MS Sans Serif" as this desktop has it: Liberation Sans, or the default
// sans-serif when it is missing. Bold at `pontos`; 0 gives the window's font,
// 8.25 points regular. Both sizes grow with the zoom `escala` (1 is 100 %).
QFont FonteDoControle(double pontos, double escala = 1);
