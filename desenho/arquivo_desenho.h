// A drawing written to a file, as SVG or PNG by the file's extension: the one
// writer of the chart files, of the Gantt chart and of the comparison alike.
#pragma once

#include <functional>
#include <optional>

#include <QByteArray>
#include <QImage>
#include <QString>

// 96 dots per inch, the logical resolution the window's pixels are measured
// in: the PNG files' dots per metre and the SVG files' resolution.
inline constexpr int PontosPorMetro = 3780;
inline constexpr int PontosPorPolegadaDaTela = PontosPorMetro * 254 / 10000;

struct Desenho {
  // The SVG document; nothing when it cannot be made, and the argument, when
  // not null, says why.
  std::function<std::optional<QByteArray>(QString*)> Svg;
  std::function<QImage()> Imagem;   // the image for PNG; a null image when it cannot be one
  std::function<QString()> SemImagem;  // why, when Imagem gives a null image
};

// The bytes of the file `arquivo` asks for: `desenho` as SVG or PNG by its
// extension (either case). On failure nothing and, when `erro` is given, why
// in Portuguese: another extension, no image for PNG.
std::optional<QByteArray> ConteudoDoDesenho(const QString& arquivo, const Desenho& desenho, QString* erro);

// Writes `desenho` to `arquivo`: the target checked first (DestinoDoArquivo),
// then the bytes made and written through GravaArquivo, whole or not at all.
// On failure returns false, `arquivo` is as it was and, when `erro` is given,
// the message says why in Portuguese.
bool SalvaDesenho(const QString& arquivo, const Desenho& desenho, QString* erro);
