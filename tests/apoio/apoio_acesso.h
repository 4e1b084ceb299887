// What the window tests of readability, keyboard, screen readers and zoom
// share beyond apoio_janela.h: the part of a list row that the list shows.
#pragma once

#include <QAccessible>
#include <QRegularExpression>
#include <QTextDocument>

#include "tests/apoio/apoio_janela.h"

// Row i of the list as far as the list shows it.
inline QRect LinhaVisivel(const QListWidget* lista, int i) {
  return lista->visualItemRect(lista->item(i)).intersected(lista->viewport()->rect());
}

namespace apoio_acesso {

// A private-use code point or a non-character (Qt's rich text puts U+FDD0
// and its kin between a table's cells), which a reader spells or skips.
inline bool Privado(QChar c) {
  const ushort u = c.unicode();
  return (u >= 0xE000 && u <= 0xF8FF) || (u >= 0xFDD0 && u <= 0xFDEF) || u == 0xFFFE ||
         u == 0xFFFF || u == 0xFFFC;
}

inline bool TemPrivado(const QString& s) {
  for (QChar c : s)
    if (Privado(c)) return true;
  return false;
}

// What a label shows, as plain text: the `&` that marks a buddy's shortcut
// key is not shown ("&&" shows one).
inline QString TextoMostrado(const QLabel& rotulo) {
  const bool simples = rotulo.textFormat() == Qt::PlainText ||
                       (rotulo.textFormat() == Qt::AutoText && !Qt::mightBeRichText(rotulo.text()));
  if (rotulo.buddy() && simples)
    return QString(rotulo.text()).replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1")).simplified();
  if (rotulo.textFormat() == Qt::PlainText) return rotulo.text().simplified();
  QTextDocument documento;
  documento.setHtml(rotulo.text());
  return documento.toPlainText().simplified();
}

inline bool EhConteiner(QAccessible::Role papel) {
  return papel == QAccessible::Client || papel == QAccessible::Pane ||
         papel == QAccessible::Grouping || papel == QAccessible::Window ||
         papel == QAccessible::Dialog || papel == QAccessible::Separator ||
         papel == QAccessible::ScrollBar || papel == QAccessible::Splitter ||
         papel == QAccessible::Border || papel == QAccessible::Whitespace ||
         papel == QAccessible::Grip || papel == QAccessible::MenuBar ||
         papel == QAccessible::ToolBar || papel == QAccessible::StatusBar;
}

inline void Visita(QAccessibleInterface* i, QStringList& faltas) {
  if (!i || !i->isValid() || i->state().invisible) return;
  QObject* o = i->object();
  const QString nome = i->text(QAccessible::Name);
  const QString valor = i->text(QAccessible::Value);
  const QString descricao = i->text(QAccessible::Description);
  const QString onde = QStringLiteral("%1 (%2, papel %3)")
                           .arg(o ? o->objectName() : QStringLiteral("?"),
                                o ? QString::fromLatin1(o->metaObject()->className())
                                  : QStringLiteral("item"))
                           .arg(int(i->role()));
  if (!EhConteiner(i->role()) && nome.trimmed().isEmpty())
    faltas << onde + QStringLiteral(": sem nome");
  if (i->role() == QAccessible::ComboBox && !valor.isEmpty() && nome == valor)
    faltas << onde + QStringLiteral(": nomeada pelo valor \"") + valor + '"';
  if (auto* rotulo = qobject_cast<QLabel*>(o)) {
    const QString mostrado = TextoMostrado(*rotulo);
    if (!mostrado.isEmpty() && !nome.simplified().contains(mostrado) &&
        !descricao.simplified().contains(mostrado))
      faltas << onde + QStringLiteral(": mostra \"") + mostrado.left(60) +
                    QStringLiteral("\" e expõe \"") + nome.left(60) + '"';
  }
  QString exposto = nome + valor + descricao;
  if (QAccessibleTextInterface* t = i->textInterface())
    exposto += t->text(0, t->characterCount());
  if (TemPrivado(exposto)) faltas << onde + QStringLiteral(": caracteres privados");
  for (int k = 0; k < i->childCount(); ++k) Visita(i->child(k), faltas);
}

}  // namespace apoio_acesso

// What a screen reader could not use in a window's accessible tree, one line
// per fault naming the object: a control without a name, a box named by its
// value, a label whose shown text is exposed neither in its name nor in its
// description, private-use or non-character code points anywhere in what is
// exposed. Plain containers (panes, groupings, clients) may be unnamed;
// hidden objects are not visited.
inline QStringList FaltasDeAcesso(QWidget& janela) {
  QStringList faltas;
  apoio_acesso::Visita(QAccessible::queryAccessibleInterface(&janela), faltas);
  return faltas;
}
