// Pieces of the pages the program prints or writes as PDF: a grid of cells,
// the fonts of a page, and where a drawing fits on what is left of one.
#pragma once

#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

class QPaintDevice;
class QPainter;

// The design's font at `pontos`, bold or not, for a page.
QFont FontePagina(double pontos, bool negrito);

// The height of a grid's row on `dispositivo`, before any scaling down.
double AlturaLinhaGrade(QPaintDevice* dispositivo);

// Draws the rows as a grid whose columns are as wide as their longest cell,
// the first row and the first column in bold, the numbers right-aligned; a
// table wider than `largura` is scaled down to it. Returns the height used.
double DesenhaGrade(QPainter& pintor, const QPointF& canto, double largura,
                    const QList<QStringList>& tabela);

// Where a drawing of size `desenho` goes in `livre`: as large as fits with
// its proportions kept, at the top left corner. Empty when either is empty.
QRectF LugarNaPagina(const QSizeF& desenho, const QRectF& livre);
