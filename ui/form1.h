// The simulator's main window: it builds its controls from the design's table
// and gives each user event one handler that reads the controls, makes one
// call to the record of its work (ui/sessao.h) and shows the outcome.
#pragma once

#include <array>
#include <vector>

#include <QMainWindow>

#include "core/entrada.h"
#include "core/execucao.h"
#include "core/resultados.h"
#include "core/simulacao.h"
#include "ui/controles_janela.h"
#include "ui/janela_principal.h"
#include "ui/sessao.h"

class ExerciciosTurma;
class Exportacao;
class JanelaComparacao;
class TabelasDaJanela;
class PassoAPasso;
class Praticar;
class Zoom;

class Form1 : public QMainWindow, public JanelaPrincipal {
  Q_OBJECT

 public:
  explicit Form1(QWidget* pai = nullptr);

  // The process table, quantum and bar slots as the window left them.
  const Simulacao& Estado() const { return sessao_->Estado(); }
  // The record of the window's work, which the windows it opens follow.
  const Sessao& SessaoDaJanela() const { return *sessao_; }

  // The controls, built once from the control table.
  const ControlesJanela& ControlesDaJanela() const { return c_; }
  // The projector zoom of the window's content (Ctrl++, Ctrl+-, Ctrl+0).
  const Zoom& Ampliacao() const { return *zoom_; }

  // "Passo a passo…" (its context-menu entry, Ctrl+Shift+P): the window of
  // the last run's steps, opened and brought to the front.
  void AbrePassoAPasso();
  // That window, once opened; null before.
  PassoAPasso* JanelaPassos() const { return passos_; }
  void MostraPassos(const Simulacao& estado, std::vector<Passo> passos, double instante) override;

  // "Praticar…" (its context-menu entry, Ctrl+Shift+E): the exercise window
  // for the table in the window.
  void AbrePraticar();
  Praticar* JanelaPraticar() const { return praticar_; }

  // "Comparar critérios…" (its context-menu entry, Ctrl+M): the one
  // comparison window, opened, or brought to the front reading the table
  // again when it is open already.
  JanelaComparacao* AbreComparacao();

  // "Exercícios para a turma…" (its context-menu entry): the dialog that
  // saves a class's sheet, key, quiz and tables, opened and brought to the front.
  ExerciciosTurma* AbreExerciciosTurma();

  // Tables opened, saved and pasted.
  TabelasDaJanela& Tabelas() const { return *tabelas_; }

  Criterio CriterioEscolhido() const override;
  void DigitaTabela(const Pedido& tabela) override;
  void ExecutaTabela() override { BotaoMostraGrafico_Click(); }

 private:
  void Form_Load();
  void BotaoPreencher_Click();
  // "Preencher" in the fill mode `modo`, with the six boxes' texts.
  void PreencheColuna(ModoPreenchimento modo);
  // The drawn `valores` typed into the six boxes in the fill mode `modo`,
  // that option selected, and "Preencher".
  void DigitaColuna(ModoPreenchimento modo, const std::array<std::string, NumeroProcessos>& textos);
  // Selects criterion option `opcao`, as its click does.
  void EscolheCriterio(Criterio opcao);
  void botaoLimpar_Click();
  void Combo7_Click(int indice);
  void BotaoMostraGrafico_Click();
  void BotaoResultado_Click(CampoResultado campo, QListWidget* lista);
  void BotaoMedias_Click();
  void Criterio_Click(Criterio criterio);
  void Command4_Click();

  void CriaControles();
  void LigaEventos();
  void CriaMenu();
  // "Abrir tabelas…", "Salvar tabela…", "Colar tabela".
  void CriaMenuDeTabelas(Exportacao& exportacao);
  void AtualizaGrafico();
  // The steps window follows the last run, or empties.
  void AtualizaPassoAPasso();

  Sessao* sessao_;
  ControlesJanela c_;
  Zoom* zoom_ = nullptr;
  PassoAPasso* passos_ = nullptr;
  Praticar* praticar_ = nullptr;
  JanelaComparacao* comparacao_ = nullptr;
  TabelasDaJanela* tabelas_ = nullptr;
  ExerciciosTurma* turma_ = nullptr;
};
