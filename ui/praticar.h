// "Praticar": the student computes the table in the main window by hand and
// types the figures; "Conferir" marks each one right or wrong (by colour, by
// a sign and for screen readers), gives the score and a hint per wrong
// figure that leads to the step where it is decided. It runs its own copy of
// the main window's table: the main window changes only by "Sortear" (a new
// table typed into its boxes, as a student would) and "Mostrar respostas"
// (its own run).
#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QWidget>

#include "core/execucao.h"
#include "core/passo.h"
#include "core/simulacao.h"
#include "pratica/conferencia.h"

class Anuncio;
class JanelaPrincipal;
class QBoxLayout;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class Sessao;

class Praticar : public QWidget {
  Q_OBJECT

 public:
  // A window of its own, `dono`'s child; it reads the main window's table
  // from `sessao` and its criterion from `principal`, and asks `principal`
  // for a drawn table, for its run and for the steps of a hint.
  Praticar(QWidget& dono, const Sessao& sessao, JanelaPrincipal& principal);

  // Takes the table, criterion and quantum of the main window again, shows
  // them and empties the answers and marks.
  void LeJanela();
  // A new table of the level and criterion chosen here, into the main window.
  void Sorteia();
  // Checks what was typed.
  void Confere();
  // Fills in the right figures and order, and runs the main window's chart.
  void MostraRespostas();

  void DefineEscala(double escala);

  // The cell of `campo` for process k (1 .. 6); of the averages with k = 0.
  QLineEdit* Celula(CampoResultado campo, int k) const;
  QLineEdit* Ordem() const { return ordem_; }
  // The last check, when one was made since the table was read.
  const std::optional<Conferencia>& UltimaConferencia() const { return conferencia_; }

 private:
  void CriaTabelaDoExercicio();
  QBoxLayout* CriaSorteio();
  QGridLayout* CriaGrade();
  QBoxLayout* CriaOrdem();
  QBoxLayout* CriaBotoes();
  void CriaPlacar();
  void MontaJanela(QBoxLayout* sorteio, QGridLayout* grade, QBoxLayout* ordem, QBoxLayout* botoes);
  void CriaTeclas();
  // The exercise's times (and priorities, when its criterion uses them) in
  // the read-only table.
  void MostraTabelaDoExercicio();
  void AjustaTabelaDoExercicio();
  void LimpaRespostas();
  void Marca(QLineEdit* celula, QLabel* sinal, const std::optional<bool>& certo,
             const QString& dica);
  void LimpaMarcas();
  // The score under the buttons and, for screen readers, on the buttons that
  // check, where the focus is when a check is made.
  void MostraPlacar(const QString& placar);
  void AbreDica(int linha);

  const Sessao& sessao_;
  JanelaPrincipal& principal_;
  // The exercise: the main window's table run on a copy, and its steps.
  bool executou_ = false;
  Simulacao estado_;
  Criterio criterio_ = Criterio::FCFS;
  std::vector<Passo> passos_;
  std::optional<Conferencia> conferencia_;
  std::vector<double> instantesDicas_;  // the step of each hint, -1 for none

  QLabel* tabela_;
  QTableWidget* tabelaExercicio_;
  QLabel* explica_;
  QComboBox* nivel_;
  QComboBox* criterioSorteio_;
  QComboBox* definicoes_;
  std::array<std::array<QLineEdit*, NumeroProcessos + 1>, 4> celulas_{};  // [campo][k], k 0 the average
  std::array<std::array<QLabel*, NumeroProcessos + 1>, 4> sinais_{};
  QLineEdit* ordem_;
  QLabel* sinalOrdem_;
  QPushButton* sorteia_;
  QPushButton* confere_;
  QPushButton* respostas_;
  QLabel* placar_;
  Anuncio* anuncio_ = nullptr;
  QListWidget* dicas_;
  QLabel* regra_ = nullptr;  // the marking rule
};
