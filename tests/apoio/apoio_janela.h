// Helpers of the window tests: the tests' style and locale, finding controls
// by their design names, filling the combo boxes, clicking, answering the
// message boxes a click opens, one run typed into the window, the options of
// a criterion and the two worked examples.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QRadioButton>
#include <QStringList>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <array>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/execucao.h"
#include "core/simulacao.h"
#include "desenho/geometria.h"
#include "ui/paletas_janela.h"
#include "ui/form1.h"
#include "ui/grafico_gantt.h"

// Every window test: Fusion, whose metrics the design's pixels are measured
// against, and the C locale (numbers with "."), as the acceptance tests run
// the window; a test may set another locale.
inline void PreparaJanelas() {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QLocale::setDefault(QLocale::c());
}

// The control named `nome`; a missing control throws, which fails the test.
template <class W>
W* Achar(const QWidget& janela, const QString& nome) {
  W* w = janela.findChild<W*>(nome);
  if (!w) throw std::runtime_error("no control " + nome.toStdString());
  return w;
}

inline QStringList Linhas(const QListWidget* lista) {
  QStringList linhas;
  for (int i = 0; i < lista->count(); ++i) linhas << lista->item(i)->text();
  return linhas;
}

inline QStringList Linhas(const std::vector<std::string>& linhas) {
  QStringList r;
  for (const std::string& l : linhas) r << QString::fromStdString(l);
  return r;
}

// Every list of the window, by name, with its rows.
inline std::map<QString, QStringList> TodasAsListas(const QWidget& janela) {
  std::map<QString, QStringList> listas;
  for (const char* nome : {"List1", "List2", "List3", "List4", "List5", "List6", "List7", "List9"})
    listas[nome] = Linhas(Achar<QListWidget>(janela, nome));
  return listas;
}

// The six combo boxes of the processes A to F get these texts.
inline void DefineTextos(const QWidget& janela, const QStringList& textos) {
  for (int k = 1; k <= NumeroProcessos; ++k)
    Achar<QComboBox>(janela, QStringLiteral("Combo%1").arg(k))->setCurrentText(textos.value(k - 1));
}

// A click where the user would click: on an option button's circle, in the
// middle of a command button.
inline void Clica(QAbstractButton* botao) {
  const QPoint ponto = qobject_cast<QRadioButton*>(botao) ? QPoint(6, botao->height() / 2)
                                                          : botao->rect().center();
  QTest::mouseClick(botao, Qt::LeftButton, Qt::NoModifier, ponto);
}

// What the message boxes opened during one click showed.
struct CaixaVista {
  int Quantas = 0;
  QString Titulo;
  QString Texto;
  QMessageBox::Icon Icone = QMessageBox::NoIcon;
  int Botoes = 0;
  bool BotaoOk = false;
  bool Modal = false;

  friend bool operator==(const CaixaVista&, const CaixaVista&) = default;
};

// The simulator's only kind of message box, shown once: its title, the text,
// no icon, one OK button, modal.
inline CaixaVista CaixaDoSimulador(const QString& texto) {
  return {1, QStringLiteral("Simulador de Varnelo"), texto, QMessageBox::NoIcon, 1, true, true};
}

// How QCOMPARE prints a box that differs.
inline char* toString(const CaixaVista& c) {
  return QTest::toString(QStringLiteral("%1 box(es) \"%2\": \"%3\", icon %4, %5 button(s), OK %6, modal %7")
                             .arg(c.Quantas)
                             .arg(c.Titulo, c.Texto)
                             .arg(int(c.Icone))
                             .arg(c.Botoes)
                             .arg(c.BotaoOk)
                             .arg(c.Modal));
}

// Does `acao`, handing each modal window it opens, once shown, to `responde`,
// which must close it (so that a window that should not appear cannot hang
// the test).
inline void ComJanelasModais(const std::function<void()>& acao,
                             const std::function<void(QWidget*)>& responde) {
  QTimer vigia;
  vigia.setInterval(0);
  QObject::connect(&vigia, &QTimer::timeout, [&responde] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible()) responde(modal);
  });
  vigia.start();
  acao();
  vigia.stop();
}

// Does `acao` and answers with OK every modal message box it opens; an
// action that opens none returns Quantas 0.
inline CaixaVista ComCaixa(const std::function<void()>& acao) {
  CaixaVista vista;
  ComJanelasModais(acao, [&vista](QWidget* modal) {
    auto* caixa = qobject_cast<QMessageBox*>(modal);
    if (!caixa) return;
    ++vista.Quantas;
    vista.Titulo = caixa->windowTitle();
    vista.Texto = caixa->text();
    vista.Icone = caixa->icon();
    vista.Botoes = caixa->buttons().size();
    vista.BotaoOk = caixa->button(QMessageBox::Ok) != nullptr;
    vista.Modal = caixa->isModal();
    if (QAbstractButton* ok = caixa->button(QMessageBox::Ok))
      ok->click();
    else
      caixa->reject();
  });
  return vista;
}

// Clicks the button, answering its message boxes as ComCaixa does.
inline CaixaVista ClicaComCaixa(QAbstractButton* botao) {
  return ComCaixa([botao] { Clica(botao); });
}

// Clicks a button that must open no message box.
inline bool ClicaSemCaixa(QAbstractButton* botao) { return ClicaComCaixa(botao).Quantas == 0; }

inline QAbstractButton* Botao(const QWidget& janela, const char* nome) {
  return Achar<QAbstractButton>(janela, QString::fromUtf8(nome));
}

// Every control of the window and its client area under another name, as an
// outside tool may leave them: the window reaches them through its members,
// so what it does stays the same. The design names find nothing afterwards.
inline void RenomeiaControles(const Form1& janela) {
  const ControlesJanela& c = janela.ControlesDaJanela();
  for (QWidget* w : c.Todos) w->setObjectName(QStringLiteral("Renomeado") + w->objectName());
  c.Cliente->setObjectName(QStringLiteral("RenomeadaAreaCliente"));
}

// Every action of the window (the menu's, the zoom's) under another name.
inline void RenomeiaAcoes(const QWidget& janela) {
  for (QAction* acao : janela.findChildren<QAction*>())
    acao->setObjectName(QStringLiteral("Renomeada") + acao->objectName());
}

// Selects the fill mode's option, sets the six texts and presses "Preencher".
inline bool Preenche(const QWidget& janela, const char* opcao, const QStringList& textos) {
  Clica(Botao(janela, opcao));
  DefineTextos(janela, textos);
  return ClicaSemCaixa(Botao(janela, "BotaoPreencher"));
}

inline void Abre(Form1& janela) {
  janela.show();
  QVERIFY(QTest::qWaitForWindowExposed(&janela));
}

inline const GraficoGantt& Grafico(const QWidget& janela) {
  return *Achar<GraficoGantt>(janela, "Frame1");
}

// What the chart paints in slot n: whether it paints a bar there, its pixel
// rectangle in the frame at the window's zoom, its colour and letter.
struct BarraVista {
  int Slot = 0;
  bool Visivel = false;
  QRect Geometria;
  QColor Cor;
  QString Letra;
  bool operator==(const BarraVista&) const = default;
};

// The 60 slots as the chart paints them, in slot order; a slot it has no bar
// for is not visible.
inline std::vector<BarraVista> Barras(const QWidget& janela) {
  const GraficoGantt& grafico = Grafico(janela);
  std::vector<BarraVista> vista(NumeroSlots);
  for (int n = 0; n < NumeroSlots; ++n) vista[n].Slot = n;
  for (const BarraGrafico& b : grafico.Barras())
    vista.at(b.Slot) = {b.Slot, true, grafico.RetanguloDaBarra(b), b.Cor, b.Letra};
  return vista;
}

// The chart paints every shown slot as the core holds it, once, in slot
// order (a later slot over an earlier one), and nothing for a hidden slot.
inline void ConfereGraficoComNucleo(const Form1& janela) {
  const std::vector<BarraGrafico>& pintadas = Grafico(janela).Barras();
  for (size_t i = 1; i < pintadas.size(); ++i) QVERIFY(pintadas[i - 1].Slot < pintadas[i].Slot);
  const std::vector<BarraVista> barras = Barras(janela);
  int visiveis = 0;
  for (int n = 0; n < NumeroSlots; ++n) {
    const SlotGantt& slot = janela.Estado().BarraGantt[n];
    QCOMPARE(barras[n].Visivel, slot.Visible);
    if (!slot.Visible) continue;
    ++visiveis;
    QCOMPARE(barras[n].Geometria, RetanguloSlot(slot.Left, slot.Width));
    QCOMPARE(barras[n].Cor, CorQt(slot.BackColor));
  }
  QCOMPARE(static_cast<int>(pintadas.size()), visiveis);
}

// Chooses item `texto` from the quantum box's list, as the user does with the
// popup open.
inline void EscolheQuantum(const Form1& janela, const QString& texto) {
  auto* combo = Achar<QComboBox>(janela, "Combo7");
  const int indice = combo->findText(texto);
  QVERIFY(indice >= 0);
  combo->showPopup();
  QAbstractItemView* lista = combo->view();
  QVERIFY(lista->isVisible());
  lista->setCurrentIndex(combo->model()->index(indice, 0));
  QTest::keyClick(lista, Qt::Key_Return);
  QVERIFY(!lista->isVisible());
}

// Shown and active, as the user's window is: keys and tooltips go to it.
inline void AbreAtiva(Form1& janela) {
  janela.show();
  janela.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&janela));
}

// Fills CPU and arrival times (and, when given, priorities) through "Preencher".
inline void PreencheTabela(const QWidget& janela, const QStringList& cpu, const QStringList& chegada,
                           const QStringList& prioridades = {}) {
  QVERIFY(Preenche(janela, "Option5", cpu));
  QVERIFY(Preenche(janela, "Option7", chegada));
  if (!prioridades.isEmpty()) QVERIFY(Preenche(janela, "Option6", prioridades));
}

// The option buttons that choose a criterion: for the two SJF also the preemption option.
inline QStringList OpcoesDoCriterio(Criterio criterio) {
  switch (criterio) {
    case Criterio::FCFS:
      return {"Option3"};
    case Criterio::SJF:
      return {"Option4", "Option2"};
    case Criterio::SJFPreemptivo:
      return {"Option4", "Option1"};
    case Criterio::RoundRobin:
      return {"Option8"};
    case Criterio::Prioridades:
      break;
  }
  return {"Option9"};
}

// The worked first-come example: A 5, B 3, C 8, D 2, E 4, F 1 arriving at 0 .. 5.
inline const QStringList CPUExemplo{"5", "3", "8", "2", "4", "1"};
inline const QStringList ChegadaExemplo{"0", "1", "2", "3", "4", "5"};

// The round-robin worked example: quantum 2, A (3, 0), B (2, 1), C (1, 2),
// D (4, 3), E (2, 12), F (1, 12).
inline const QStringList CPURoundRobin{"3", "2", "1", "4", "2", "1"};
inline const QStringList ChegadaRoundRobin{"0", "1", "2", "3", "12", "12"};

// Fills the table through "Preencher" (priorities when given), chooses the
// quantum item when given, selects the criterion and presses "MOSTRAR
// GRAFICO". A window that was active is active again after the quantum's popup.
inline void RodaPelaJanela(Form1& janela, const QString& criterio, const QString& quantum,
                           const QStringList& cpu, const QStringList& chegada,
                           const QStringList& prioridades = {}) {
  const bool ativa = janela.isActiveWindow();
  PreencheTabela(janela, cpu, chegada, prioridades);
  if (!quantum.isEmpty()) EscolheQuantum(janela, quantum);
  Clica(Botao(janela, criterio.toUtf8()));
  QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMostraGrafico")));
  if (ativa) AbreAtiva(janela);
}

// Presses the four result buttons.
inline void ClicaTodosOsResultados(const QWidget& janela) {
  for (const char* botao : {"BotaoTResposta", "BotaoTEspera", "BotaoTRetorno", "BotaoTContexto"})
    QVERIFY(ClicaSemCaixa(Botao(janela, botao)));
}

// Presses the four result buttons and "Medias".
inline void ListaResultados(const QWidget& janela) {
  ClicaTodosOsResultados(janela);
  QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMedias")));
}
