// The printed page: the window's title, the line naming the run, the process
// table with its results and averages as a grid, and the chart of the whole
// schedule below, scaled to fit what is left of the page.
#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

#include "core/simulacao.h"
#include "desenho/grade.h"

class QPainter;

// Draws the page inside `area`, in the device pixels of the painter's
// device; the fonts follow the device's resolution. `execucao` names the run,
// `tabela` is the table's rows, the header first (LinhasTabela). The chart is the saved file's SVG
// drawing, so that its letters keep their size against its bars on a device
// of any resolution. Returns where the chart went.
QRectF DesenhaPagina(QPainter& pintor, const QRect& area, const QString& execucao,
                     const QList<QStringList>& tabela, const Simulacao& simulacao);
