// A drawing written to a file, as SVG or PNG by the file's extension: the one
// writer of the chart files, of the Gantt chart and of the comparison alike.
#pragma once

#include <functional>

#include <QByteArray>
#include <QImage>
#include <QString>

struct Desenho {
  std::function<QByteArray()> Svg;  // the SVG document
  std::function<QImage()> Imagem;   // the image for PNG; a null image when it cannot be one
  std::function<QString()> SemImagem;  // why, when Imagem gives a null image
};

// Writes `desenho` to `arquivo`, SVG or PNG by its extension (either case),
// through a temporary file renamed over it once complete. On failure returns
// false and, when `erro` is given, says why in Portuguese.
bool SalvaDesenho(const QString& arquivo, const Desenho& desenho, QString* erro);
