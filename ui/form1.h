// The simulator's main window: it owns the simulation state, builds its
// controls from the design's table and gives each user event one handler that
// reads the controls, makes one call to the core and shows the outcome.
#pragma once

#include <optional>

#include <QMainWindow>

#include "core/relatorio.h"
#include "core/resultados.h"
#include "core/simulacao.h"

class GraficoGantt;
class Zoom;

class Form1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit Form1(QWidget* pai = nullptr);

  // The process table, quantum and bar slots as the window left them.
  const Simulacao& Estado() const { return simulacao_; }

  // The last run that scheduled since the window opened or "Limpar" was
  // pressed: what copies and printouts name.
  const std::optional<ExecucaoFeita>& UltimaExecucao() const { return ultimaExecucao_; }

  // The projector zoom of the window's content (Ctrl++, Ctrl+-, Ctrl+0).
  const Zoom& Ampliacao() const { return *zoom_; }

 private:
  void Form_Load();
  void BotaoPreencher_Click();
  void botaoLimpar_Click();
  void Combo7_Click(int indice);
  void BotaoMostraGrafico_Click();
  void BotaoResultado_Click(CampoResultado campo, const char* lista);
  void BotaoMedias_Click();
  void Criterio_Click(const char* mensagem);
  void Command4_Click();

  void CriaControles();
  void LigaEventos();
  void AtualizaGrafico();

  template <class W>
  W* Acha(const char* nome) const;

  Simulacao simulacao_;
  std::optional<ExecucaoFeita> ultimaExecucao_;
  GraficoGantt* grafico_ = nullptr;
  Zoom* zoom_ = nullptr;
};
