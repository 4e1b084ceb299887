// "Comparar critérios…": a window of its own, not modal, beside the main
// window. It compares every criterion on a copy of the main window's table
// (the CPU and arrival times, priorities and quantum "Preencher" and the
// quantum box stored) and shows the runs as a table, the best yardstick
// values marked in bold and with "*", and as the drawing layer's two charts.
// It reads the table again on "Atualizar" and after every run of "MOSTRAR
// GRAFICO", refused or not; it never changes the main window. For screen
// readers, each row's hidden header names its run ("Round Robin, quantum
// 2"), each label's text is also its description, and after every
// comparison the status takes the focus, so that it is heard.
#pragma once

#include <vector>

#include <QWidget>

#include "comparacao/execucao_comparada.h"
#include "core/simulacao.h"

class Anuncio;
class QBoxLayout;
class QLabel;
class QPushButton;
class QTableWidget;
class Sessao;
class Zoom;

// Draws the comparison's page, scaled by the zoom; its accessible
// description is the comparison in words.
class GraficoComparacao : public QWidget {
  Q_OBJECT

 public:
  explicit GraficoComparacao(QWidget* pai = nullptr);
  void Mostra(const std::vector<ExecucaoComparada>& execucoes, char separador);
  void DefineEscala(double escala);

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  std::vector<ExecucaoComparada> execucoes_;
  char separador_ = '.';
  double escala_ = 1;
};

class JanelaComparacao : public QWidget {
  Q_OBJECT

 public:
  // `principal` is the main window, the record of whose work `sessao` is;
  // the window is its child, so it closes with it. It reads the table again
  // after every run the record announces, and follows `zoom`, the main
  // window's.
  JanelaComparacao(QWidget& principal, const Sessao& sessao, Zoom& zoom);

  const std::vector<ExecucaoComparada>& Execucoes() const { return execucoes_; }

  // "Atualizar": compares the main window's table again.
  void Atualiza();
  // "Copiar tabela": every row tab-separated, the numbers in full as the
  // result lists write them.
  void CopiaTabela() const;
  // The charts into `arquivo`, PNG or SVG by its extension; a failure is
  // told in a message box.
  bool SalvaGrafico(const QString& arquivo);

 private:
  void CriaRotulos();
  void CriaTabela();
  QWidget* CriaConteudo();
  // The buttons, each with its shortcut of the whole window, in the order
  // they are read after `antes`.
  QBoxLayout* CriaBotoes(std::vector<QWidget*> antes);
  void SegueJanelaPrincipal(const Sessao& sessao, Zoom& zoom);
  void SalvaGraficoComo();
  void MostraTabela();
  void DefineEscala(double escala);

  const Simulacao& estado_;
  std::vector<ExecucaoComparada> execucoes_;
  QLabel* definicoes_;
  QLabel* tabelaLida_;
  QLabel* situacao_;
  Anuncio* anuncio_ = nullptr;
  QTableWidget* tabela_;
  GraficoComparacao* grafico_;
  QString pastaGrafico_;
  double escala_ = 1;
};
