// The exercise sheet and its answer key, as PDF pages of A4 portrait, one
// page per table: a line for the student's name and class, the processes'
// times (and priorities under that criterion), the criterion and quantum,
// the definitions the figures follow, the grid of the figures to compute and
// a time axis to draw the chart on. The key fills the grid with the run's
// figures by those definitions and draws the chart's bars on the same axis.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QRectF>
#include <QString>

#include "core/execucao.h"
#include "core/simulacao.h"

class QPainter;

// One table of the sheet: the state after its run, its criterion, how the
// answers name it ("Round Robin") and the definitions its figures follow:
// the simulator's (what the window's lists show) or the textbook's
// ("padrão"); the context switches are the simulator's in both.
struct Exercicio {
  Simulacao Estado;
  Criterio Escolhido = Criterio::FCFS;
  std::string Descricao;
  bool DefinicoesPadrao = false;
  // Those definitions in words, as the page prints them (two lines).
  std::string Definicoes;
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

// Where a page's chart stands, the same on the sheet and on its key: a time
// axis of UnidadesDoEixo units from Inicio, and above it the band the bars
// fill (on the key) or are drawn in (on the sheet), as tall as a row of the
// page's grids. A schedule past the axis's end is cut there.
inline constexpr int UnidadesDoEixo = 54;
struct EixoFolha {
  int Inicio = 0;           // the first tick: 0, or a multiple of 5 before the first bar
  double Esquerda = 0;      // x of Inicio on the page
  double Unidade = 0;       // the width of one time unit
  double TopoBarras = 0;    // the band's top; the axis is its bottom edge
  double AlturaBarras = 0;
  int Fim() const { return Inicio + UnidadesDoEixo; }
  double X(double t) const { return Esquerda + Unidade * (t - Inicio); }
  double YEixo() const { return TopoBarras + AlturaBarras; }
};

// The chart of the run `s` across `livre` from its top, with bars
// `alturaBarras` tall; half a unit is left on either side for the labels.
EixoFolha EixoDaFolha(const Simulacao& s, const QRectF& livre, double alturaBarras);

// An average as the key writes it from the sum of its six figures: a whole
// number as it is ("2"); any other with two decimals, rounded, and a comma,
// and beside it the exact fraction when the sum is whole in hundredths (times
// typed with up to two decimals) and the fraction, reduced, has a denominator
// up to 60 and a numerator under 10000 ("1,33 (4/3)", "0,42 (5/12)").
QString MediaDaFolha(double soma);
