// "Passo a passo": the last run explained one step at a time. A window of its
// own beside the main one, never modal: the chart of the schedule up to the
// step's instant with a marker there, the queue at that instant as a row of
// boxes in the processes' colours (the running one first and marked), the
// step's sentence in large type, and the list of every step. It shows what it
// is given and computes nothing about schedules.
#pragma once

#include <vector>

#include <QWidget>

#include "core/passo.h"
#include "core/simulacao.h"

class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QTimer;
class VistaPassoGantt;

inline constexpr const char* MensagemSemExecucao =
    "Nenhuma execução: pressione MOSTRAR GRAFICO.";

class PassoAPasso : public QWidget {
  Q_OBJECT

 public:
  explicit PassoAPasso(QWidget* dono = nullptr);

  // The run to explain: its state after the run and its steps, in order.
  // Goes to the first step.
  void Mostra(const Simulacao& estado, std::vector<Passo> passos);
  // No run to explain: the empty window and its message.
  void Esvazia();

  // The zoom of the main window, 1 for 100 %: the fonts and the chart.
  void DefineEscala(double escala);

  // The step shown, 0 for the first; -1 with no steps.
  int Atual() const { return atual_; }
  const std::vector<Passo>& Passos() const { return passos_; }
  bool Reproduzindo() const;

  // Shows step `indice`, held within the steps.
  void VaiPara(int indice);
  // Shows the last step whose instant is at most `instante` (the first when none is).
  void VaiParaInstante(double instante);
  void Primeiro() { VaiPara(0); }
  void Anterior() { VaiPara(atual_ - 1); }
  void Proximo() { VaiPara(atual_ + 1); }
  void Ultimo() { VaiPara(static_cast<int>(passos_.size()) - 1); }
  // One step a second from the step shown, until the last; again: pause.
  void ReproduzOuPausa();
  // The steps as text, one line each, to the clipboard.
  void CopiaPassos() const;

  // Every step on its own line, as the list shows them.
  QString TextoPassos() const;

 signals:
  // The sentence changed and screen readers were told (an accessible
  // NameChanged event of the sentence's label), with its new text.
  void Anunciado(const QString& texto);

 private:
  void MostraAtual();
  void MostraFila(const Passo& passo);
  void Pausa();
  void AjustaBotoes();
  void Anuncia(const QString& texto);

  Simulacao estado_;
  std::vector<Passo> passos_;
  int atual_ = -1;
  double escala_ = 1;

  VistaPassoGantt* grafico_;
  QScrollArea* rolagemGrafico_;
  QWidget* fila_;
  QLabel* motivo_;
  QListWidget* lista_;
  QPushButton* primeiro_;
  QPushButton* anterior_;
  QPushButton* proximo_;
  QPushButton* ultimo_;
  QPushButton* reproduz_;
  QPushButton* copia_;
  QTimer* relogio_;
};
