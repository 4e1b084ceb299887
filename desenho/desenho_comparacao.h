// The comparison of the criteria drawn as two charts on one white page, for
// the comparison window and for files alike: a grouped bar chart of the three
// textbook ("padrão") averages of every run, and a line chart of round
// robin's averages and switches (TrocasDoCronograma) against the quantum. Axes, labels
// and legends are Portuguese; the series have colours of their own, none of
// them a process's, and the lines also differ by their marks and dashes.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

#include "comparacao/execucao_comparada.h"
#include "desenho/arquivo_desenho.h"

class QPainter;

// The three yardstick series: response, wait, turnaround; and the switches.
extern const QColor CorSerieResposta;
extern const QColor CorSerieEspera;
extern const QColor CorSerieRetorno;
extern const QColor CorSerieTrocas;

// The page's size in logical pixels at zoom 1.
QSize TamanhoDesenhoComparacao();

// The largest value of a scale and its step: the smallest multiple of 1, 2 or
// 5 times a power of ten that covers `maximo` in at most 6 steps (1 and a
// step of 0.2 below any positive maximum's scale, 1 for none).
struct EscalaEixo {
  double Maximo = 1;
  double Passo = 0.2;
};
EscalaEixo EscalaDoMaximo(double maximo);

// Draws the page at the painter's origin, numbers written with `separador`.
void DesenhaComparacao(QPainter& pintor, const std::vector<ExecucaoComparada>& execucoes,
                       char separador);

// The page as an image at 96 dots per inch, scaled by `escala`.
QImage ImagemComparacao(const std::vector<ExecucaoComparada>& execucoes, char separador,
                        double escala = 1);

// The page as an SVG document, its description the comparison in words. Made
// by the module svg_impressao: nothing when it cannot be loaded, and `erro`,
// when given, says why in Portuguese.
std::optional<QByteArray> SvgComparacao(const std::vector<ExecucaoComparada>& execucoes,
                                        char separador, QString* erro = nullptr);

// The page as a drawing for a file; it refers to `execucoes`, which must
// outlive it.
Desenho DesenhoDaComparacao(const std::vector<ExecucaoComparada>& execucoes, char separador = '.');

// Writes the page to `arquivo`, SVG or PNG by its extension (either case).
// On failure returns false and, when `erro` is given, says why in Portuguese.
bool SalvaComparacao(const std::vector<ExecucaoComparada>& execucoes, const QString& arquivo,
                     QString* erro, char separador = '.');
