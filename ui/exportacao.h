// The ways out of the window, with no visible control of their own: the
// window's context menu and the platform's shortcuts copy the table and the
// chart, save the chart and print the table, results and chart on one page.
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QRectF>
#include <QString>

#include "core/relatorio.h"
#include "core/simulacao.h"
#include "ui/tabela_exportada.h"

class QAction;
class QMenu;
class QPainter;
class QPrinter;
class QWidget;
class Sessao;

class Exportacao : public QObject {
  Q_OBJECT

 public:
  // Adds the actions and their shortcuts to `janela` and shows its context
  // menu wherever a right click or the menu key reaches the window: the
  // chart, the lists, the buttons, the frames; a combo box's text field keeps
  // its own editing menu. Reads the table, the results and the chart from
  // `sessao`, the record of the window's work, and the run that made them
  // from its ExecucaoDasCopias (none before the first run and after
  // "Limpar"); never from the lists. Lives as long as the window.
  Exportacao(QWidget& janela, const Sessao& sessao);

  // The table and the results of the last run, when they are still this
  // table's (RelatorioDaTabela).
  Relatorio RelatorioAtual() const;
  // Its rows, the header first.
  QList<QStringList> Tabela() const;
  // The line naming the run the chart shows: the last run since "Limpar",
  // whatever "Preencher" did since, or TituloSemExecucao.
  QString TituloDoGrafico() const;

  void CopiaTabela() const;
  // The whole schedule's chart, as an image and as an SVG drawing.
  void CopiaGrafico() const;

  // The whole schedule's chart into `arquivo`, PNG or SVG by its extension;
  // a failure is told in a message box. What "Salvar gráfico como…" calls
  // with the chosen name.
  bool SalvaGrafico(const QString& arquivo);

  // The printer as the print dialog first offers it: landscape, the window's
  // title as the document's name. Printing is done by the module
  // svg_impressao: a printer is left as it is when the module cannot be loaded.
  static void PreparaImpressora(QPrinter& impressora);

  // The page of the table, results and chart on `impressora`; a printer that
  // cannot be opened, or the module that prints missing, is told in a message
  // box. What "Imprimir…" calls once the dialog is accepted.
  bool Imprime(QPrinter& impressora);

  // A new entry at the end of the context menu, after a separator unless it
  // joins the entry before it (`separada` false), its shortcut working in
  // the whole window: how the windows the main window opens are reached.
  // The caller connects it.
  QAction* AcrescentaAoMenu(const char* nome, const char* legenda, const QKeySequence& atalho,
                            bool separada = true);
  // What Imprime draws, inside `area` of the painter's device: the report's
  // title and rows and the chart of the run it names (no bars when the
  // report has no results). Returns where the chart went.
  QRectF DesenhaPagina(QPainter& pintor, const QRect& area) const;
 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void SalvaGraficoComo();
  void ImprimeComDialogo();
  QAction* NovaAcao(const char* nome, const char* legenda, QKeySequence::StandardKey atalho);

  QWidget& janela_;
  const Sessao& sessao_;
  QMenu* menu_;
  QString pastaGrafico_;  // where the last chart was saved, offered again
};
