// The window's editable combo boxes. The mouse wheel changes the value only of
// the box that has the focus; over any other box it scrolls the window, so a
// user scrolling the page never changes a box by passing over it.
#pragma once

#include <QComboBox>

class CaixaCombinacao : public QComboBox {
  Q_OBJECT

 public:
  explicit CaixaCombinacao(QWidget* pai = nullptr);

 protected:
  QSize sizeHint() const override;
  void changeEvent(QEvent* evento) override;
  void wheelEvent(QWheelEvent* evento) override;

 private:
  void TornaEditavel();

  mutable bool medida_ = false;  // sizeHint asked at least once
};
