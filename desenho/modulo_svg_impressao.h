// What only SVG files and printing need, kept in a module of the program's
// own (svg_impressao/, built as svg_impressao.so) that is loaded on first
// use: the window and the command line start without Qt's Svg and
// PrintSupport libraries, which only the module links. The program reaches
// the module through this table of operations and nothing else.
#pragma once

#include <functional>
#include <optional>

#include <QByteArray>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;
class QPrinter;
class QWidget;

// Raised whenever the table below changes; a module of another value is refused.
inline constexpr int VersaoModuloSvgImpressao = 1;

// How a page went to a printer.
enum class Impressao {
  NaoAbriu,  // the printer did not open: nothing painted
  Falhou,    // painted, but the printer did not finish the job
  Feita,
};

struct ModuloSvgImpressao {
  int Versao;  // VersaoModuloSvgImpressao; first, so that any module can be asked
  // An SVG document of `tamanho` pixels, its viewBox the same rectangle from
  // (0, 0), at `pontosPorPolegada`, with its title and, when not empty, its
  // description, painted by `pinta`.
  QByteArray (*Svg)(const QSize& tamanho, int pontosPorPolegada, const QString& titulo,
                    const QString& descricao, const std::function<void(QPainter&)>& pinta);
  // The SVG document `svg` drawn into `lugar` of the painter's units.
  void (*DesenhaSvg)(const QByteArray& svg, QPainter& pintor, const QRectF& lugar);
  // The printer as the print dialog first offers it: landscape, `documento`
  // as the document's name.
  void (*PreparaImpressora)(QPrinter& impressora, const QString& documento);
  // One page on `impressora`: `pinta` gets the painter and the page's paint
  // area in device pixels.
  Impressao (*Imprime)(QPrinter& impressora,
                       const std::function<void(QPainter&, const QRect&)>& pinta);
  // A high-resolution printer, prepared as PreparaImpressora does, offered in
  // the print dialog titled `titulo`, modal over `dono`; `aceito` gets it once
  // the dialog is accepted.
  void (*ImprimeComDialogo)(QWidget& dono, const QString& titulo, const QString& documento,
                            const std::function<void(QPrinter&)>& aceito);
};

// The module's one entry, by this name in svg_impressao.so.
extern "C" const ModuloSvgImpressao* simulador_svg_impressao();

// The module: linked into the process (tests that link it), or else loaded
// from svg_impressao.so in the program's own folder of modules, found from the
// running executable's own path, never from the environment or the current
// folder. Loaded by the first call (a local static, so a second thread would
// wait for it); the result, the module or the reason it failed, is kept for
// the process's life. The program calls it, and the module's operations,
// from the main thread only: they paint and open dialogs. Null when the
// module cannot be had, and `erro`, when given, says why in Portuguese.
const ModuloSvgImpressao* ModuloCarregado(QString* erro);

// The module's Svg at 96 dots per inch; nothing when the module cannot be had,
// and `erro` says why.
std::optional<QByteArray> SvgPintado(const QSize& tamanho, const QString& titulo,
                                     const QString& descricao,
                                     const std::function<void(QPainter&)>& pinta, QString* erro);
