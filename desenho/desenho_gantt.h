// The whole schedule of a run drawn as the window draws its chart, for a file:
// every bar of Cronograma, past slot 59 and time 54.5 too, each labelled with
// its process letter, over the axis and scale extended to the schedule's end,
// on a white page. Positions in twips map to pixels as in the window. A page
// may carry a title line above the scale, naming the run it draws.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include "core/simulacao.h"
#include "desenho/arquivo_desenho.h"
#include "desenho/cores.h"
#include "desenho/geometria.h"

class QPainter;

// The time span a drawing covers, in whole time units, both multiples of 5:
// from 0, or earlier when a bar starts before 0, to the schedule's end rounded
// up, at least 50 as in the window. Bars with no finite edges are left out.
struct EscalaGantt {
  int Inicio = 0;
  int Fim = UltimaMarca;
};

EscalaGantt EscalaDoCronograma(const Simulacao& s);

// Distance in twips from the page's left edge of time t: 120 + 240 (t - Inicio).
double TwipsDoTempo(const EscalaGantt& escala, double t);

// The pixel rectangle of a schedule entry on the page: the slot's rectangle of
// the window, moved right by the time before 0 the page shows.
QRect RetanguloBarraDesenho(const EscalaGantt& escala, const BarraCronograma& barra);

// Page size in pixels: the scale's last tick and a margin wide, the chart
// frame's 1815 twips high.
QSize TamanhoDesenhoGantt(const Simulacao& s);

// Draws the page at the painter's origin. The system colours of processes E
// and F come from `paletas`; when `titulo` is not empty, "Gráfico de Gantt — "
// and it stand at the top left, above the scale.
void DesenhaGantt(QPainter& pintor, const Simulacao& s, const PaletasSistema& paletas,
                  const QString& titulo = {});

// The same page as the schedule stood at time `ate`: the scale of the whole
// schedule, the bars only up to `ate` (a bar that runs on past it is cut
// there, one that starts at or after it is left out) and a marker at `ate`;
// `titulo` as in DesenhaGantt.
void DesenhaGanttAte(QPainter& pintor, const Simulacao& s, const PaletasSistema& paletas,
                     double ate, const QString& titulo = {});

// Pages wider than this are not drawn as PNG: the raster engine's coordinates
// end there. An FCFS table with arrival times in the thousands gets that wide.
inline constexpr int LarguraMaximaPng = 32767;

// The page as an image at 96 dots per inch; a null image past LarguraMaximaPng.
// As in DesenhaGantt, E and F take their colours from `paletas`: the window
// passes its own, so that what leaves it looks as its chart does.
QImage ImagemGantt(const Simulacao& s, const PaletasSistema& paletas = PaletasDaAplicacao(),
                   const QString& titulo = {});

// The page as an SVG document, whose own title is "Gráfico de Gantt", then
// " — " and `titulo` when given.
QByteArray SvgGantt(const Simulacao& s, const PaletasSistema& paletas = PaletasDaAplicacao(),
                    const QString& titulo = {});

// The page as a drawing for a file: SVG, or PNG up to LarguraMaximaPng wide.
// It refers to `s`, which must outlive it.
Desenho DesenhoDoGantt(const Simulacao& s, const PaletasSistema& paletas = PaletasDaAplicacao(),
                       const QString& titulo = {});

// Writes the page to `arquivo`, SVG or PNG by its extension (either case),
// through SalvaDesenho. On failure returns false and, when `erro` is given,
// says why in Portuguese; `arquivo` is then as it was.
bool SalvaGantt(const Simulacao& s, const QString& arquivo, QString* erro,
                const PaletasSistema& paletas = PaletasDaAplicacao(), const QString& titulo = {});
