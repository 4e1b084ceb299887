/*
 * Builds a save dialog whose default extension follows the selected file kind.
 */
#include "ui/dialogo_grafico.h"

#include <QFileDialog>

namespace {

const QString FiltroPNG = QStringLiteral("Imagem PNG (*.png)");
const QString FiltroSVG = QStringLiteral("Desenho SVG (*.svg)");

}  // namespace

QString EscolheArquivoDeGrafico(QWidget& dono, const QString& pasta, const QString& nomeProposto) {
  QFileDialog dialogo(&dono, QString::fromUtf8("Salvar gráfico como"), pasta,
                      FiltroPNG + QStringLiteral(";;") + FiltroSVG);
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  // A name typed without an extension takes that of the chosen kind.
  dialogo.setDefaultSuffix(QStringLiteral("png"));
  // The comparison holds because the filter list is built from these same two constants; without
  // this update an SVG choice would still get .png.
  QObject::connect(&dialogo, &QFileDialog::filterSelected, &dialogo,
                   [&dialogo](const QString& filtro) {
                     dialogo.setDefaultSuffix(filtro == FiltroSVG ? QStringLiteral("svg")
                                                                  : QStringLiteral("png"));
                   });
  dialogo.selectFile(nomeProposto);
  // Both a cancelled dialog and an accepted one without a file give the empty result.
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
  return dialogo.selectedFiles().constFirst();
}
