// A filled rectangle with a thin solid black border, one device pixel wide at
// every scale factor: the legend's colour swatches. The fill is the palette's
// Window colour.
#pragma once

#include <QColor>
#include <QWidget>

class Retangulo : public QWidget {
  Q_OBJECT

 public:
  explicit Retangulo(QWidget* pai = nullptr);

  void DefineCor(const QColor& cor);
  QColor Cor() const { return palette().color(QPalette::Window); }

 protected:
  void paintEvent(QPaintEvent* evento) override;
};
