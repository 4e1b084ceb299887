// The exercise sheet and its answer key, as PDF pages of A4 portrait, one
// page per table: the processes' times (and priorities under that
// criterion), the criterion and quantum, the grid of the figures to compute
// and a time axis 0 to 54 to draw the chart on. The key fills the grid with
// the run's figures (those the window's lists show) and draws the chart.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QRectF>
#include <QString>

#include "core/execucao.h"
#include "core/simulacao.h"

class QPainter;

// One table of the sheet: the state after its run, its criterion and how the
// answers name it ("Round Robin").
struct Exercicio {
  Simulacao Estado;
  Criterio Escolhido = Criterio::FCFS;
  std::string Descricao;
};

// Draws the page of `e`, exercise number `numero`, inside `area`.
void DesenhaFolha(QPainter& pintor, const QRectF& area, const Exercicio& e, int numero,
                  bool gabarito);

// The exercise of page `i` (0 for the first), made when its page is drawn.
using ExercicioDaPagina = std::function<Exercicio(size_t i)>;

// Writes `paginas` pages into `arquivo`, a PDF, each page written to the file
// as soon as it is drawn: one exercise and one page in memory at a time. On
// failure the file is untouched, false is returned and `erro` says why in
// Portuguese.
bool SalvaFolhas(size_t paginas, const ExercicioDaPagina& exercicio, const QString& arquivo, bool gabarito,
                 QString* erro);
