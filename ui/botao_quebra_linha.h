// A command button whose caption wraps at word boundaries, as "MOSTRAR
// GRAFICO" stands on two lines in its button; text() keeps the caption as it is.
#pragma once

#include <QPushButton>

class BotaoQuebraLinha : public QPushButton {
  Q_OBJECT

 public:
  explicit BotaoQuebraLinha(const QString& legenda, QWidget* pai = nullptr);

  // Where the caption is drawn, and how, for a caption of this button.
  QRect AreaLegenda() const;
  static constexpr int Alinhamento = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

 protected:
  void paintEvent(QPaintEvent* evento) override;
};
