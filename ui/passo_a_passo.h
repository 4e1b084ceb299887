// "Passo a passo": the last run explained one step at a time. A window of its
// own beside the main one, never modal: the chart of the schedule up to the
// step's instant with a marker there, the queue at that instant as a row of
// boxes in the processes' colours (the running one first and marked), the
// step's sentence in large type, and the list of every step. It shows what it
// is given and computes nothing about schedules.
//
// Made for a projector: its layout stays put from one step to the next (the
// chart, the queue's row and the sentence's area keep their heights for the
// whole run, so the buttons never move under the pointer), it grows with the
// zoom up to the screen, and the chart scrolls to keep the step's marker, and
// the bar that leads up to it, in view.
//
// Made for the keyboard and screen readers: Enter, Return and Space press the
// focused button; P plays and pauses, as Space does where no button has the
// focus; Ctrl+C copies the steps; Esc closes; the arrows, Home and End step.
// Each new sentence reaches a reader where the student is: the focused
// control carries it as its accessible description (the sentence's own label
// and the list's line carry it already), and a button that a step disables
// hands its focus to the sentence. The chart is described by its schedule up
// to the step's instant in words, as the main window's chart is.
#pragma once

#include <vector>

#include <QPointer>
#include <QSize>
#include <QWidget>

#include "core/passo.h"
#include "core/simulacao.h"

class Anuncio;
class QHBoxLayout;
class QLabel;
class ListaDosPassos;
class QPushButton;
class QScrollArea;
class QTimer;
class QVBoxLayout;
class VistaPassoGantt;

inline constexpr const char* MensagemSemExecucao =
    "Nenhuma execução: pressione MOSTRAR GRAFICO.";

// The window's size at 100 %; the zoom multiplies it, up to the screen.
inline constexpr QSize TamanhoPassoAPasso(900, 600);

// Where a chart `visivel` pixels wide in view, scrolled to `atual` (0 ..
// `maximo`), scrolls to show a step's marker at x = `marcador` with the bar
// that leads up to it from x = `inicio`, `margem` pixels beyond both: nowhere
// when all of it is in view already; else as little as shows it all; else,
// when it is wider than the view, the marker at the right with its margin.
int RolagemDoMarcador(int atual, int visivel, int maximo, int inicio, int marcador, int margem);

class PassoAPasso : public QWidget {
  Q_OBJECT

 public:
  explicit PassoAPasso(QWidget* dono = nullptr);
  ~PassoAPasso() override;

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
  // NameChanged event of the sentence's label, and the focused control's
  // description), with its new text.
  void Anunciado(const QString& texto);

 protected:
  void resizeEvent(QResizeEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

 private:
  // The parts of the window, built in this order.
  void CriaGrafico();
  void CriaFila();
  void CriaMotivo();
  void CriaLista();
  void CriaBotoes();
  void CriaAtalhos();
  void CriaRelogio();
  void MontaLeiaute();

  void MostraAtual();
  void MostraFila(const Passo& passo);
  // The chart scrolled to the marker of the step shown.
  void SegueMarcador();
  // The heights that stay put through a run at this zoom: the chart's, the
  // queue's row (as tall as its tallest box) and the list's least.
  void FixaAlturas();
  // The sentence's area as tall as the run's longest sentence at the
  // window's width, as far as the window leaves room; beyond that it scrolls.
  void AjustaMotivo();
  void Pausa();
  void AjustaBotoes();
  // The sentence's label shows `texto`; false when it showed it already.
  bool DefineFrase(const QString& texto);
  // The focused control of the window carries `texto` (see above).
  void LevaAoFoco(const QString& texto);
  void Anuncia(const QString& texto);

  Anuncio* anuncio_ = nullptr;
  Simulacao estado_;
  std::vector<Passo> passos_;
  int atual_ = -1;
  double escala_ = 1;

  VistaPassoGantt* grafico_;
  QScrollArea* rolagemGrafico_;
  QWidget* fila_;
  QScrollArea* rolagemMotivo_;
  QLabel* motivo_;
  ListaDosPassos* lista_;
  QPushButton* primeiro_;
  QPushButton* anterior_;
  QPushButton* proximo_;
  QPushButton* ultimo_;
  QPushButton* reproduz_;
  QPushButton* copia_;
  QTimer* relogio_;
  QHBoxLayout* botoes_;
  // The control whose description carries the sentence, until it loses the focus.
  QPointer<QWidget> descrito_;
  QMetaObject::Connection focoMudou_;
  QVBoxLayout* coluna_;
  // The height of the run's longest sentence at a width of the sentence's
  // area: measured again only when the width, the font or the run changes.
  struct MedidaDasFrases {
    int Largura = -1;
    int Altura = 0;
  } frases_;
};
