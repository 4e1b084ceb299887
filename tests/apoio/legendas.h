// Where and how each kind of control draws its caption, and whether a caption
// fits its control: shared by the window tests of the geometry and the zoom.
#pragma once

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>

#include <optional>

#include "ui/botao_quebra_linha.h"
#include "ui/moldura.h"

// Where and how a control draws its caption.
struct Legenda {
  QString Texto;
  QRect Area;
  int Alinhamento;
  QFont Fonte;
};

inline std::optional<Legenda> LegendaDe(QWidget* w) {
  if (auto* moldura = qobject_cast<Moldura*>(w)) {
    const int margem = moldura->AreaLegenda().left();
    return Legenda{moldura->title(), QRect(margem, 0, w->width() - 2 * margem, w->height()),
                   Qt::AlignLeft | Qt::AlignTop, w->font()};
  }
  if (auto* botao = qobject_cast<BotaoQuebraLinha*>(w))
    return Legenda{botao->text(), botao->AreaLegenda(), BotaoQuebraLinha::Alinhamento, w->font()};
  if (auto* botao = qobject_cast<QPushButton*>(w)) {
    QStyleOptionButton opcao;
    opcao.initFrom(botao);
    opcao.text = botao->text();
    return Legenda{botao->text(),
                   w->style()->subElementRect(QStyle::SE_PushButtonContents, &opcao, w),
                   Qt::AlignCenter | Qt::TextShowMnemonic, w->font()};
  }
  if (auto* opcao = qobject_cast<QRadioButton*>(w)) {
    QStyleOptionButton estilo;
    estilo.initFrom(opcao);
    estilo.text = opcao->text();
    return Legenda{opcao->text(),
                   w->style()->subElementRect(QStyle::SE_RadioButtonContents, &estilo, w),
                   Qt::AlignLeft | Qt::AlignVCenter, w->font()};
  }
  if (auto* rotulo = qobject_cast<QLabel*>(w)) {
    const int quebra = rotulo->wordWrap() ? int(Qt::TextWordWrap) : 0;
    return Legenda{rotulo->text(), rotulo->contentsRect(), int(rotulo->alignment()) | quebra,
                   w->font()};
  }
  if (auto* combo = qobject_cast<QComboBox*>(w)) {
    QLineEdit* edicao = combo->lineEdit();
    return Legenda{combo->currentText(), edicao->rect().adjusted(2, 0, -2, 0),
                   Qt::AlignLeft | Qt::AlignVCenter, edicao->font()};
  }
  return std::nullopt;
}

// The caption's lines fit the area across, and its ink fits it from top to
// bottom (the line box may reach past a low control where no glyph does).
inline QString PorQueNaoCabe(const Legenda& l) {
  const QFontMetrics medidas(l.Fonte);
  const QRect ocupado = medidas.boundingRect(l.Area, l.Alinhamento, l.Texto);
  if (ocupado.left() < l.Area.left() || ocupado.right() > l.Area.right())
    return QStringLiteral("across: %1 .. %2 in %3 .. %4")
        .arg(ocupado.left()).arg(ocupado.right()).arg(l.Area.left()).arg(l.Area.right());
  const QRect tinta = medidas.tightBoundingRect(QString(l.Texto).replace('\n', ' '));
  const int linhas = std::max(1, (ocupado.height() + medidas.leading()) / medidas.lineSpacing());
  const int topo = ocupado.top() + medidas.ascent() + tinta.top();
  const int base = ocupado.top() + (linhas - 1) * medidas.lineSpacing() + medidas.ascent() +
                   tinta.bottom();
  if (topo < l.Area.top() || base > l.Area.bottom())
    return QStringLiteral("down: %1 .. %2 in %3 .. %4")
        .arg(topo).arg(base).arg(l.Area.top()).arg(l.Area.bottom());
  return {};
}

inline int LinhasDe(const Legenda& l) {
  const QFontMetrics medidas(l.Fonte);
  const QRect ocupado = medidas.boundingRect(l.Area, l.Alinhamento, l.Texto);
  return std::max(1, (ocupado.height() + medidas.leading()) / medidas.lineSpacing());
}
