// The simulator's main window: it owns the simulation state, builds its
// controls from the design's table and gives each user event one handler that
// reads the controls, makes one call to the core and shows the outcome.
#pragma once

#include <optional>
#include <vector>

#include <QMainWindow>

#include "core/execucao.h"
#include "core/relatorio.h"
#include "core/resultados.h"
#include "core/simulacao.h"
#include "ui/controles_janela.h"

class JanelaComparacao;
class PassoAPasso;
class Praticar;
class Zoom;
struct TabelaSorteada;

class Form1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit Form1(QWidget* pai = nullptr);

  // The process table, quantum and bar slots as the window left them.
  const Simulacao& Estado() const { return simulacao_; }

  // The controls, built once from the control table.
  const ControlesJanela& ControlesDaJanela() const { return c_; }
  // The last run that scheduled since the window opened or "Limpar" was
  // pressed, whose bars the chart still shows: what copies and printouts name.
  const std::optional<ExecucaoFeita>& ExecucaoDasCopias() const { return execucaoDasCopias_; }

  // The projector zoom of the window's content (Ctrl++, Ctrl+-, Ctrl+0).
  const Zoom& Ampliacao() const { return *zoom_; }

  // "Passo a passo…" (its context-menu entry, Ctrl+Shift+P): the window of
  // the last run's steps, opened and brought to the front.
  void AbrePassoAPasso();
  // That window, once opened; null before.
  PassoAPasso* JanelaPassos() const { return passos_; }
  // The steps window showing the steps of another run (an exercise's) at the
  // step of instant `instante`.
  void MostraPassos(const Simulacao& estado, std::vector<Passo> passos, double instante);

  // "Praticar…" (its context-menu entry, Ctrl+Shift+E): the exercise window
  // for the table in the window.
  void AbrePraticar();
  Praticar* JanelaPraticar() const { return praticar_; }

  // "Comparar critérios…" (its context-menu entry, Ctrl+M): the one
  // comparison window, opened, or brought to the front reading the table
  // again when it is open already.
  JanelaComparacao* AbreComparacao();

  // The criterion the options choose now.
  Criterio CriterioEscolhido() const;
  // Fills the boxes and options with a drawn table as a student would:
  // "Limpar", each column through "Preencher", the quantum's item, the
  // criterion's options. The chart and the result lists are left empty.
  void PreencheExercicio(const TabelaSorteada& tabela);
  // "MOSTRAR GRAFICO", as its click.
  void ClicaMostraGrafico();

 private:
  void Form_Load();
  void BotaoPreencher_Click();
  void botaoLimpar_Click();
  void Combo7_Click(int indice);
  void BotaoMostraGrafico_Click();
  void BotaoResultado_Click(CampoResultado campo, QListWidget* lista);
  void BotaoMedias_Click();
  void Criterio_Click(Criterio criterio);
  void Command4_Click();

  void CriaControles();
  void LigaEventos();
  void AtualizaGrafico();
  // The steps window, if open, follows the last run, or empties.
  void AtualizaPassoAPasso();

  Simulacao simulacao_;
  ControlesJanela c_;
  std::optional<ExecucaoFeita> execucaoDasCopias_;
  Zoom* zoom_ = nullptr;
  PassoAPasso* passos_ = nullptr;
  Praticar* praticar_ = nullptr;
  JanelaComparacao* comparacao_ = nullptr;
  // What the last run that scheduled started from, and its criterion: the
  // steps window runs a copy of it again, with an observer, so that the run
  // itself listens to nobody. None before any, after "Limpar" and after a
  // refused run.
  struct ExecucaoGuardada {
    Simulacao Antes;
    Criterio Escolhido;
  };
  std::optional<ExecucaoGuardada> ultimaExecucao_;
};
