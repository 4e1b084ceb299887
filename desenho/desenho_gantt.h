// The whole schedule of a run drawn as the window draws its chart, for a file:
// every bar of Cronograma, past slot 59 and time 54.5 too, each labelled with
// its process letter, over the axis and scale extended to the schedule's end,
// on a white page. Positions in twips map to pixels as in the window. A page
// may carry a title line above the scale, naming the run it draws.
#pragma once

#include <optional>

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QRectF>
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

// The pieces the page and the window's chart view both draw with, at zoom
// `escala` (1 is 100 %, the page's), in pixels relative to the chart frame's
// corner.

// The axis and its ticks: a tick for every whole t from PrimeiraMarca to
// UltimaMarca at x = 120 + 240 (t - Origem) twips, long at multiples of 5;
// the axis from InicioTwips to FimTwips. Ticks one pixel thick up to a zoom
// of 125 %, as many pixels as the zoom is beyond; the axis 3 pixels at 100 %,
// in `corEixo`.
struct EixoGantt {
  int PrimeiraMarca = 0;
  int UltimaMarca = ::UltimaMarca;
  int Origem = 0;
  double InicioTwips = EixoInicio;
  double FimTwips = EixoFim;
};
void DesenhaEixo(QPainter& pintor, const EixoGantt& eixo, double escala, const QColor& corEixo);

// A bar filling `r` in `cor` inside a black border one device pixel wide,
// `pixel` in the painter's units: each edge of `r` goes to the nearest whole
// device pixel (a half rounds up) and the border's inner edges lie one device
// pixel inside, normalised as Qt normalises a rectangle of negative width, so
// a bar one device pixel wide shows its colour between a black top and
// bottom. An empty `r` draws nothing.
void DesenhaBarra(QPainter& pintor, const QRect& r, const QColor& cor, double pixel);

// A coordinate in the painter's units moved to the nearest whole device pixel
// (`pixel` wide), as DesenhaBarra places the edges of a bar.
double BordaEmPixels(double coordenada, double pixel);

// Black or white, whichever stands out more against `fundo` (the contrast
// ratio of their relative luminances): white only on dark bars.
QColor CorDaLetra(const QColor& fundo);

// The process letter centred on the bar `r` of colour `fundo`, in the
// painter's font, in CorDaLetra; on a narrow bar it may stand out half a time
// unit on either side.
void DesenhaLetra(QPainter& pintor, const QRect& r, const QColor& fundo, const QString& letra,
                  double escala);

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
// " — " and `titulo` when given. Made by the module svg_impressao: nothing when
// it cannot be loaded, and `erro`, when given, says why in Portuguese.
std::optional<QByteArray> SvgGantt(const Simulacao& s,
                                   const PaletasSistema& paletas = PaletasDaAplicacao(),
                                   const QString& titulo = {}, QString* erro = nullptr);

// The page with no title line, as its SVG document draws, as large as fits in
// `livre` with its proportions kept (LugarNaPagina): its letters keep their
// size against its bars on a device of any resolution. Returns where it went;
// nothing is drawn, and an empty rectangle returned, when the module
// svg_impressao cannot be loaded.
QRectF DesenhaGanttNoLugar(QPainter& pintor, const Simulacao& s, const PaletasSistema& paletas,
                           const QRectF& livre);

// The page as a drawing for a file: SVG, or PNG up to LarguraMaximaPng wide.
// It refers to `s`, which must outlive it.
Desenho DesenhoDoGantt(const Simulacao& s, const PaletasSistema& paletas = PaletasDaAplicacao(),
                       const QString& titulo = {});

// Writes the page to `arquivo`, SVG or PNG by its extension (either case),
// through SalvaDesenho. On failure returns false and, when `erro` is given,
// says why in Portuguese; `arquivo` is then as it was.
bool SalvaGantt(const Simulacao& s, const QString& arquivo, QString* erro,
                const PaletasSistema& paletas = PaletasDaAplicacao(), const QString& titulo = {});
