// A frame drawn as the design draws it: an etched border whose top line runs
// through the middle of the caption, the caption standing in a gap of it, and
// the frame's own background inside. Its option buttons are exclusive.
#pragma once

#include <QGroupBox>

class Moldura : public QGroupBox {
  Q_OBJECT

 public:
  explicit Moldura(const QString& legenda, QWidget* pai = nullptr);

  // Where the caption is drawn; empty without a caption.
  QRect AreaLegenda() const;

  // The frame's area from its top left corner up to its inner right and
  // bottom edges: what it holds is clipped there, not on its border.
  QRect AreaInterna() const;

  // The zoom: the caption's gap grows with it (the border stays thin).
  virtual void DefineEscala(double escala);
  double Escala() const { return escala_; }

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  double escala_ = 1;
};
