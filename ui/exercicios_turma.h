// "Exercícios para a turma…": tables drawn from a seed, as the command line's
// --sorteia draws them, saved into one folder as the class needs them: the
// exercise sheet and its key (PDF), the Moodle quiz (XML) and the file of
// the tables (CSV, what --sorteia writes), each table answered once for all
// four.
#pragma once

#include <cstdint>
#include <optional>

#include <QDialog>
#include <QString>
#include <QStringList>

#include "linha/moodle.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class Zoom;

// The four files of a draw in `pasta`, named after it:
// "exercicios-sjf-nivel2-semente42-folha.pdf" (no criterion when they take
// turns; "-padrao" after the seed for the textbook's definitions), then
// "-gabarito.pdf", "-moodle.xml" and "-tabelas.csv".
struct ArquivosTurma {
  QString Folha, Gabarito, Moodle, Tabelas;
};
ArquivosTurma ArquivosDaTurma(const QString& pasta, const OrigemQuiz& origem);

// Draws `quantas` tables as `origem` says and writes the four files, each
// whole or not at all. The messages of the files not written, naming each
// file and the cause; none when all four were.
QStringList GravaTurma(const OrigemQuiz& origem, int quantas, const ArquivosTurma& arquivos);

class ExerciciosTurma : public QDialog {
  Q_OBJECT

 public:
  // A dialog of `dono`'s, following `zoom`; a new seed drawn.
  ExerciciosTurma(QWidget& dono, Zoom& zoom);

  // What the controls choose; none while the seed is no number of 0 .. 2^32 - 1.
  std::optional<OrigemQuiz> Origem() const;
  int Quantas() const;
  QString Pasta() const;
  void DefinePasta(const QString& pasta);

  // Writes the four files into the folder; a failure is told in a message
  // box. What "Salvar" does.
  bool Salva();
  // A new seed, drawn at random.
  void NovaSemente();

  void DefineEscala(double escala);

 private:
  void CriaCampos();
  void CriaBotoes();
  void MontaJanela();
  void MostraNomes();

  QSpinBox* quantas_;
  QComboBox* nivel_;
  QComboBox* criterio_;
  QLineEdit* semente_;
  QPushButton* novaSemente_;
  QComboBox* definicoes_;
  QLineEdit* pasta_;
  QPushButton* escolhePasta_;
  QLabel* nomes_;
  QPushButton* salvar_;
  QDialogButtonBox* botoes_;
};
