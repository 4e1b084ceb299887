// The dialog that asks where to save a chart: PNG or SVG, the kind chosen in
// its list giving the extension of a name typed without one.
#pragma once

#include <QString>

class QWidget;

// The file chosen, or an empty text when the dialog was cancelled. It opens
// modal over `dono` in `pasta`, proposing `nomeProposto` (a name ending in .png).
QString EscolheArquivoDeGrafico(QWidget& dono, const QString& pasta, const QString& nomeProposto);
