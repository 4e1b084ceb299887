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

class Form1;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class Praticar : public QWidget {
  Q_OBJECT

 public:
  explicit Praticar(Form1& principal);

  // Takes the table, criterion and quantum of the main window again and
  // empties the answers and marks.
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
  void Marca(QLineEdit* celula, QLabel* sinal, const std::optional<bool>& certo,
             const QString& dica);
  void LimpaMarcas();
  void AbreDica(int linha);

  Form1& principal_;
  // The exercise: the main window's table run on a copy, and its steps.
  bool executou_ = false;
  Simulacao estado_;
  Criterio criterio_ = Criterio::FCFS;
  std::vector<Passo> passos_;
  std::optional<Conferencia> conferencia_;
  std::vector<double> instantesDicas_;  // the step of each hint, -1 for none

  QLabel* tabela_;
  QComboBox* nivel_;
  QComboBox* criterioSorteio_;
  QComboBox* definicoes_;
  std::array<std::array<QLineEdit*, NumeroProcessos + 1>, 4> celulas_{};  // [campo][k], k 0 the average
  std::array<std::array<QLabel*, NumeroProcessos + 1>, 4> sinais_{};
  QLineEdit* ordem_;
  QLabel* sinalOrdem_;
  QPushButton* confere_;
  QPushButton* respostas_;
  QLabel* placar_;
  QListWidget* dicas_;
};
