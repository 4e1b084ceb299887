// The ways out of the window, with no visible control of their own: the
// window's context menu and the platform's shortcuts copy the table and the
// chart, save the chart and print the table, results and chart on one page.
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QString>

#include "core/simulacao.h"
#include "ui/tabela_exportada.h"

class QAction;
class QMenu;
class QPrinter;
class QWidget;

class Exportacao : public QObject {
  Q_OBJECT

 public:
  // Adds the actions and their shortcuts to `janela` and shows its context
  // menu wherever a right click or the menu key reaches the window: the
  // chart, the lists, the buttons, the frames; a combo box's text field keeps
  // its own editing menu. Reads the table from the window's lists and the
  // chart from `estado`, the window's own state. Lives as long as the window.
  Exportacao(QWidget& janela, const Simulacao& estado);

  // The table as the window's lists show it now.
  QList<QStringList> Tabela() const;

  void CopiaTabela() const;
  // The whole schedule's chart, as an image and as an SVG drawing.
  void CopiaGrafico() const;

  // The whole schedule's chart into `arquivo`, PNG or SVG by its extension;
  // a failure is told in a message box. What "Salvar gráfico como…" calls
  // with the chosen name.
  bool SalvaGrafico(const QString& arquivo);

  // The printer as the print dialog first offers it: landscape, the window's
  // title as the document's name.
  static void PreparaImpressora(QPrinter& impressora);

  // The page of the table, results and chart on `impressora`; a printer that
  // cannot be opened is told in a message box. What "Imprimir…" calls once
  // the dialog is accepted.
  bool Imprime(QPrinter& impressora);

  // A new entry at the end of the context menu, after a separator, its
  // shortcut working in the whole window: how the windows the main window
  // opens are reached. The caller connects it.
  QAction* AcrescentaAoMenu(const char* nome, const char* legenda, const QKeySequence& atalho);
 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void SalvaGraficoComo();
  void ImprimeComDialogo();
  QAction* NovaAcao(const char* nome, const char* legenda, QKeySequence::StandardKey atalho);

  QWidget& janela_;
  const Simulacao& estado_;
  QMenu* menu_;
  QString pastaGrafico_;  // where the last chart was saved, offered again
};
