// The main window's controls as typed members, built once from the control
// table: the window reaches each control through its member, never by its
// name (the design names stay as objectName for tests and outside tools).
#pragma once

#include <array>

#include "core/simulacao.h"
#include "ui/controles.h"

class GraficoGantt;
class QButtonGroup;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

struct ControlesJanela {
  // Every control of the table, indexed by its IdControle.
  std::array<QWidget*, NumeroControles> Todos{};
  QWidget* Cliente = nullptr;  // the client area that holds them

  // Fill mode: which column "Preencher" fills.
  QRadioButton* opcaoTempoCpu = nullptr;      // Option5
  QRadioButton* opcaoTempoChegada = nullptr;  // Option7
  QRadioButton* opcaoPrioridades = nullptr;   // Option6
  // The six boxes of the processes A to F; the fill mode says what they hold.
  std::array<QComboBox*, NumeroProcessos> caixaCpu{};  // Combo1 .. Combo6
  // The criterion options Option3, Option4, Option8 and Option9, whose ids in
  // the group are the Criterio they choose: FCFS, SJF, RoundRobin, Prioridades.
  QButtonGroup* grupoCriterio = nullptr;
  QRadioButton* opcaoNaoPreemptivo = nullptr;  // Option2
  QRadioButton* opcaoPreemptivo = nullptr;     // Option1
  QComboBox* caixaQuantum = nullptr;           // Combo7

  QPushButton* botaoPreencher = nullptr;
  QPushButton* botaoLimpar = nullptr;
  QPushButton* botaoMostraGrafico = nullptr;
  QPushButton* botaoSair = nullptr;  // Command4
  QPushButton* botaoTResposta = nullptr;
  QPushButton* botaoTEspera = nullptr;
  QPushButton* botaoTRetorno = nullptr;
  QPushButton* botaoTContexto = nullptr;
  QPushButton* botaoMedias = nullptr;

  // The table's columns and the averages.
  QListWidget* listaPrioridade = nullptr;  // List9
  QListWidget* listaCpu = nullptr;         // List1
  QListWidget* listaChegada = nullptr;     // List2
  QListWidget* listaResposta = nullptr;    // List3
  QListWidget* listaEspera = nullptr;      // List4
  QListWidget* listaRetorno = nullptr;     // List5
  QListWidget* listaContexto = nullptr;    // List6
  QListWidget* listaMedias = nullptr;      // List7

  QLabel* rotuloMensagem = nullptr;  // Label22
  GraficoGantt* grafico = nullptr;   // Frame1

  QWidget* Controle(IdControle id) const { return Todos[Indice(id)]; }
};

// The table's seven columns, whose line i belongs to process i, in the order
// "Limpar" empties them; the averages list is none of them.
inline constexpr QListWidget* ControlesJanela::*ColunasDaTabela[] = {
    &ControlesJanela::listaCpu,      &ControlesJanela::listaChegada, &ControlesJanela::listaResposta,
    &ControlesJanela::listaEspera,   &ControlesJanela::listaRetorno, &ControlesJanela::listaContexto,
    &ControlesJanela::listaPrioridade};

// Creates every control of the table inside `cliente`, each frame before what
// it holds, and the criterion options' group, and fills the members.
ControlesJanela CriaControlesJanela(QWidget* cliente);
