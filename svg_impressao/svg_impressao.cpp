// The operations of ModuloSvgImpressao: Qt's SVG generator and renderer, the
// printer and its dialog. Built into svg_impressao.so, which the program loads
// on first use, and linked as it is into the tests.
#include <QBuffer>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSvgGenerator>
#include <QSvgRenderer>

#include "desenho/modulo_svg_impressao.h"

namespace {

// Returns the finished document as bytes; pinta draws on a painter that lives only during this
// call.
QByteArray Svg(const QSize& tamanho, int pontosPorPolegada, const QString& titulo,
               const QString& descricao, const std::function<void(QPainter&)>& pinta) {
  QByteArray svg;
  QBuffer buffer(&svg);
  QSvgGenerator gerador;
  gerador.setOutputDevice(&buffer);
  gerador.setSize(tamanho);
  // The same size as the image, so one unit in pinta's coordinates is one unit of tamanho.
  gerador.setViewBox(QRect(QPoint(0, 0), tamanho));
  gerador.setResolution(pontosPorPolegada);
  gerador.setTitle(titulo);
  if (!descricao.isEmpty()) gerador.setDescription(descricao);
  QPainter pintor(&gerador);
  pinta(pintor);
  // The generator writes the document to the buffer when painting ends, so svg must not be read
  // before this.
  pintor.end();
  return svg;
}

void DesenhaSvg(const QByteArray& svg, QPainter& pintor, const QRectF& lugar) {
  QSvgRenderer desenho(svg);
  desenho.render(&pintor, lugar);
}

void PreparaImpressora(QPrinter& impressora, const QString& documento) {
  impressora.setPageOrientation(QPageLayout::Landscape);
  impressora.setDocName(documento);
}

// NaoAbriu means pinta was never called; Falhou means it ran but the painter could not finish.
Impressao Imprime(QPrinter& impressora, const std::function<void(QPainter&, const QRect&)>& pinta) {
  QPainter pintor;
  if (!pintor.begin(&impressora)) return Impressao::NaoAbriu;
  // The origin is (0, 0) because the painter's own origin is the corner of the printable area;
  // only the size is taken from the layout, in printer pixels.
  const QRect area(QPoint(0, 0),
                   impressora.pageLayout().paintRectPixels(impressora.resolution()).size());
  pinta(pintor, area);
  return pintor.end() ? Impressao::Feita : Impressao::Falhou;
}

// The printer lives only during this call, so aceito must not keep a reference to it. Cancelling
// the dialog leaves aceito uncalled.
void ImprimeComDialogo(QWidget& dono, const QString& titulo, const QString& documento,
                       const std::function<void(QPrinter&)>& aceito) {
  QPrinter impressora(QPrinter::HighResolution);
  // Done before the dialog opens, so that what the user changes there is not overwritten.
  PreparaImpressora(impressora, documento);
  QPrintDialog dialogo(&impressora, &dono);
  dialogo.setWindowTitle(titulo);
  if (dialogo.exec() == QDialog::Accepted) aceito(impressora);
}

const ModuloSvgImpressao Modulo{VersaoModuloSvgImpressao, Svg, DesenhaSvg, PreparaImpressora,
                                Imprime, ImprimeComDialogo};

}  // namespace

// C linkage keeps the symbol's name unmangled, so it can be looked up by name in the loaded
// library.
extern "C" __attribute__((visibility("default"))) const ModuloSvgImpressao* simulador_svg_impressao() {
  return &Modulo;
}
