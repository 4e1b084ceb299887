// Tables into the window and out of it, with no control of their own on the
// main window: "Abrir tabelas…" types a line of a file of tables into the
// boxes and options (a list of the file's tables to walk through when it
// has several), "Salvar tabela…" writes the window's table as such a file,
// and "Colar tabela" types the table of the clipboard's text, as "Copiar
// tabela" or a file of tables writes it.
#pragma once

#include <vector>

#include <QObject>
#include <QString>
#include <QWidget>

#include "linha/tabela_da_janela.h"

class JanelaPrincipal;
class QLabel;
class QListWidget;
class QPushButton;
class Sessao;
class Zoom;

// The tables of a file, one line each, the one chosen typed into the main
// window; "Anterior" and "Próxima" (Ctrl+PgUp, Ctrl+PgDown, here and in the
// main window) move through them. A refused line is shown with its message
// and changes nothing.
class ListaTabelas : public QWidget {
  Q_OBJECT

 public:
  ListaTabelas(QWidget& dono, JanelaPrincipal& principal);

  // Lists `tabelas`, from the file `nome`, and types the first.
  void Mostra(std::vector<TabelaParaDigitar> tabelas, const QString& nome);
  void Anterior();
  void Proxima();
  // The table in the list that is in the main window, or the refused line
  // chosen last (0 for the first).
  int Atual() const;

  void DefineEscala(double escala);

 private:
  void CriaPartes();
  void Escolhe(int linha);

  JanelaPrincipal& principal_;
  std::vector<TabelaParaDigitar> tabelas_;
  QString nome_;
  QListWidget* lista_;
  QPushButton* anterior_;
  QPushButton* proxima_;
  QLabel* situacao_;
};

class TabelasDaJanela : public QObject {
  Q_OBJECT

 public:
  // `janela` is the main window, `principal` its operations, `sessao` its
  // table; the list window follows `zoom`.
  TabelasDaJanela(QWidget& janela, JanelaPrincipal& principal, const Sessao& sessao, Zoom& zoom);

  // The file at `caminho`: refused as a whole, with no table, one table
  // (typed, or its refusal told) or several (the list window).
  void AbreArquivo(const QString& caminho);
  // The window's table, criterion and quantum into `caminho`, whole or not
  // at all; a table the run would refuse is not saved (its message is told).
  bool SalvaTabela(const QString& caminho);
  // The table in `texto`: "Copiar tabela"'s text or lines of a file of tables.
  void ColaTexto(const QString& texto);

  // With their dialogs, and the clipboard's text.
  void Abre();
  void Salva();
  void Cola();

  // The list window, once a file of several tables opened; null before.
  ListaTabelas* Lista() const { return lista_; }

 private:
  void MostraTabelas(std::vector<TabelaParaDigitar> tabelas, const QString& nome);

  QWidget& janela_;
  JanelaPrincipal& principal_;
  const Sessao& sessao_;
  Zoom& zoom_;
  ListaTabelas* lista_ = nullptr;
  QString pasta_;  // where the last file of tables was opened or saved
};
