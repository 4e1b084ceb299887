// A chart drawn as SVG, read back as the tests see it: the page's width (the
// third number of its viewBox), the letter of every bar in the order drawn,
// and the fill of every bar's rectangle, which is that of the group holding
// it. A bar's rectangle is the one 25 pixels high at y = 72, the slots' band.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

struct SvgDoGrafico {
  int Largura = 0;
  QString Letras;
  QStringList Preenchimentos;
  QString Erro;  // empty when the document is well-formed
};

inline SvgDoGrafico LeSvgDoGrafico(const QByteArray& svg) {
  SvgDoGrafico lido;
  QXmlStreamReader xml(svg);
  QString preenchimentoDoGrupo;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QXmlStreamAttributes atributos = xml.attributes();
    if (xml.name() == QLatin1String("svg"))
      lido.Largura = atributos.value("viewBox").toString().split(' ').value(2).toInt();
    if (xml.name() == QLatin1String("g")) preenchimentoDoGrupo = atributos.value("fill").toString();
    if (xml.name() == QLatin1String("rect") && atributos.value("y").toInt() == 72 &&
        atributos.value("height").toInt() == 25)
      lido.Preenchimentos << preenchimentoDoGrupo;
    if (xml.name() == QLatin1String("text")) {
      const QString texto = xml.readElementText();
      if (texto.size() == 1 && texto[0] >= 'A' && texto[0] <= 'F') lido.Letras += texto;
    }
  }
  if (xml.hasError()) lido.Erro = xml.errorString();
  return lido;
}
