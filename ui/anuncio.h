// A sentence spoken by a screen reader wherever the student is. Qt 6.4 has
// no announcement event, and its AT-SPI bridge sends a changed name or
// description without its text, which Orca cannot speak; what readers do
// speak is a notification that appears. An Anuncio is such a notification:
// an empty, zero-sized child of a window that draws nothing and takes no
// focus, shown again with each new sentence as its name.
#pragma once

#include <QWidget>

class Anuncio : public QWidget {
  Q_OBJECT

 public:
  explicit Anuncio(QWidget& janela);

  // Makes `frase` the notification's text and shows it anew, so that a
  // reader speaks it; nothing when the window is hidden.
  void Diz(const QString& frase);
};
