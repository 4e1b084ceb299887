/*
 * Paints the button in two passes: the style draws it without a caption, then the caption is drawn
 * apart, wrapped, inside the style's contents rectangle.
 */
#include "ui/botao_quebra_linha.h"

#include <QStyleOptionButton>
#include <QStylePainter>

BotaoQuebraLinha::BotaoQuebraLinha(const QString& legenda, QWidget* pai)
    : QPushButton(legenda, pai) {}

QRect BotaoQuebraLinha::AreaLegenda() const {
  QStyleOptionButton opcao;
  initStyleOption(&opcao);
  return style()->subElementRect(QStyle::SE_PushButtonContents, &opcao, this);
}

void BotaoQuebraLinha::paintEvent(QPaintEvent*) {
  QStylePainter pintor(this);
  QStyleOptionButton opcao;
  initStyleOption(&opcao);
  const QString legenda = opcao.text;
  // Emptied so that the style does not draw the caption a second time, on one line.
  opcao.text.clear();
  pintor.drawControl(QStyle::CE_PushButton, opcao);

  QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &opcao, this);
  // AreaLegenda leaves this shift out.
  if (isDown() || isChecked())
    area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &opcao, this),
                   style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &opcao, this));
  pintor.drawItemText(area, Alinhamento, opcao.palette, isEnabled(), legenda,
                      QPalette::ButtonText);
}
