// The "Praticar" window: the main window's table checked as the student types
// it, by keyboard; each cell marked right or wrong by colour, sign and
// accessible description; the score and the hints, which lead to the step;
// the order of execution; "Mostrar respostas" and "Sortear", the only two
// that change the main window; its keys, and what a screen reader hears of
// a check where the student is.
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <QTableWidget>

#include "tests/apoio/apoio_janela.h"
#include "tests/apoio/espia_acessivel.h"
#include "tests/apoio/identico.h"
#include "ui/passo_a_passo.h"
#include "ui/posicao_janela.h"
#include "ui/praticar.h"

namespace {

// The round-robin worked example's figures A to F (checked by hand against
// its chart A 0-2, B 2-4, C 4-5, A 5-6, D 6-10, idle, E 12-14, F 14-15).
const QStringList TResp{"0", "1", "2", "3", "0", "2"};
const QStringList TEsp{"3", "1", "2", "3", "0", "2"};
const QStringList TRet{"6", "3", "3", "7", "2", "3"};
const QStringList TC{"3", "1", "1", "4", "0", "1"};
const QString OrdemRR = QStringLiteral("A2 B2 C1 A1 D4 -2 E2 F1");

const char* const Campos[] = {"TResp", "TEsp", "TRet", "TC"};

QLineEdit* Celula(const QWidget& w, int campo, int k) {
  return Achar<QLineEdit>(w, QStringLiteral("Resposta") + Campos[campo] +
                                 (k == 0 ? QStringLiteral("Media") : QString(QChar('A' + k - 1))));
}

// Types the figures into the grid by keyboard: the first cell focused, then
// each next cell of a row reached with Tab.
void DigitaColuna(const QWidget& w, int campo, const QStringList& valores) {
  for (int k = 1; k <= 6; ++k) {
    QLineEdit* c = Celula(w, campo, k);
    c->setFocus();
    c->selectAll();
    QTest::keyClicks(c, valores[k - 1]);
  }
}

// Everything of the main window a student sees or "Preencher" reads but the
// averages ("Limpar" keeps them, a draw does not): the lists, the six boxes'
// texts, which options are selected, the quantum box and the criterion's
// message.
std::map<QString, QStringList> Controles(const Form1& janela) {
  std::map<QString, QStringList> vistos = TodasAsListas(janela);
  vistos.erase("List7");
  QStringList caixas;
  for (int k = 1; k <= 7; ++k) caixas << Achar<QComboBox>(janela, QStringLiteral("Combo%1").arg(k))->currentText();
  vistos["caixas"] = caixas;
  QStringList opcoes;
  for (int o = 1; o <= 9; ++o)
    if (Achar<QRadioButton>(janela, QStringLiteral("Option%1").arg(o))->isChecked()) opcoes << QString::number(o);
  vistos["opcoes"] = opcoes;
  vistos["mensagem"] = QStringList{Achar<QLabel>(janela, "Label22")->text()};
  return vistos;
}

// An earlier table run, its averages listed: what a draw must not leave behind.
void TabelaAnterior(Form1& janela) {
  PreencheTabela(janela, CPURoundRobin, ChegadaRoundRobin, {"3", "1", "4", "1", "5", "9"});
  EscolheQuantum(janela, "2");
  Clica(Botao(janela, "Option9"));
  QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMostraGrafico")));
  ListaResultados(janela);
  QCOMPARE(Achar<QListWidget>(janela, "List7")->count() > 0, true);
}

// What a screen reader hears of a cell after "Conferir".
QString Descricao(const QWidget& w, int campo, int k) { return Celula(w, campo, k)->accessibleDescription(); }

// The whole grid of the worked example typed in, each figure right but B's
// wait (2 for 1) when `erraEspera`, F's context switches (0 for 1) when
// `erraTrocas`; no average; the order right.
void DigitaRespostas(const QWidget& w, bool erraEspera, bool erraTrocas) {
  QStringList espera = TEsp, trocas = TC;
  if (erraEspera) espera[1] = "2";
  if (erraTrocas) trocas[5] = "0";
  for (int k = 1; k <= 6; ++k) {
    Celula(w, 0, k)->setText(TResp[k - 1]);
    Celula(w, 1, k)->setText(espera[k - 1]);
    Celula(w, 2, k)->setText(TRet[k - 1]);
    Celula(w, 3, k)->setText(trocas[k - 1]);
  }
  Achar<QLineEdit>(w, "OrdemExecucao")->setText(OrdemRR);
}

// How many events of `tipo` the spy heard for `objeto`.
int Ouvidos(const EspiaAcessivel& espia, QAccessible::Event tipo, QObject* objeto) {
  return static_cast<int>(espia.De(tipo).count(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(objeto))));
}

QAccessibleInterface* Interface(const QWidget& janela, const QString& nome) {
  return QAccessible::queryAccessibleInterface(Achar<QWidget>(janela, nome));
}

// The names a reader hears of the rows of a list.
QStringList NomesDasLinhas(QAccessibleInterface* lista) {
  QStringList nomes;
  for (int i = 0; i < lista->childCount(); ++i) nomes << lista->child(i)->text(QAccessible::Name);
  return nomes;
}

}  // namespace

class TestePraticar : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PreparaJanelas(); }

  void init() {
    principal_ = std::make_unique<Form1>();
    AbreAtiva(*principal_);
    PreencheTabela(*principal_, CPURoundRobin, ChegadaRoundRobin);
    EscolheQuantum(*principal_, "2");
    Clica(Botao(*principal_, "Option8"));
    antes_ = principal_->Estado();
    listasAntes_ = TodasAsListas(*principal_);
    principal_->findChild<QAction*>(QStringLiteral("AcaoPraticar"))->trigger();
    pratica_ = principal_->JanelaPraticar();
    QVERIFY(pratica_ && pratica_->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(pratica_));
    // On the offscreen platform the main window is active again once the
    // events run; the keys below must reach this window.
    QTest::qWait(0);
    QApplication::setActiveWindow(pratica_);
    QVERIFY(QApplication::activeWindow() == pratica_);
  }

  void cleanup() {
    pratica_ = nullptr;
    principal_.reset();
  }

  void abreComATabelaDaJanela() {
    QCOMPARE(Achar<QLabel>(*pratica_, "TabelaPratica")->text(),
             QString::fromUtf8("Tabela da janela principal: Round Robin, quantum 2."));
    QVERIFY(Achar<QPushButton>(*pratica_, "BotaoConferir")->isEnabled());
  }

  // Typed by keyboard, two figures wrong: those two marked by colour, sign and
  // description, the others right; the score; a hint each, naming its step.
  void conferirMarcaCadaCelula() {
    DigitaColuna(*pratica_, 0, TResp);
    DigitaColuna(*pratica_, 1, {"3", "2", "2", "3", "0", "2"});  // B's wait wrong
    DigitaColuna(*pratica_, 2, TRet);
    DigitaColuna(*pratica_, 3, {"3", "1", "1", "4", "0", "0"});  // F's switches wrong
    // From the last cell, Tab on to "Conferir" past the order and the definitions.
    Achar<QPushButton>(*pratica_, "BotaoConferir")->setFocus();
    QCOMPARE(QApplication::focusWidget(), Achar<QWidget>(*pratica_, "BotaoConferir"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);

    QCOMPARE(Achar<QLabel>(*pratica_, "Placar")->text(), QStringLiteral("22 de 24 certos."));
    QCOMPARE(Descricao(*pratica_, 0, 1), QStringLiteral("certo"));
    QCOMPARE(Descricao(*pratica_, 1, 2),
             QString::fromUtf8("errado. T. Espera de B: veja t=4, quando B termina."));
    QCOMPARE(Descricao(*pratica_, 3, 6),
             QString::fromUtf8("errado. T. Contexto de F: veja t=15, quando F termina."));
    QVERIFY(Celula(*pratica_, 1, 2)->palette().color(QPalette::Base) !=
            Celula(*pratica_, 1, 1)->palette().color(QPalette::Base));
    auto* dicas = Achar<QListWidget>(*pratica_, "ListaDicas");
    QCOMPARE(dicas->count(), 2);

    // A hint opens the steps at the step it names.
    dicas->setCurrentRow(1);
    emit dicas->itemActivated(dicas->item(1));
    PassoAPasso* passos = principal_->JanelaPassos();
    QVERIFY(passos && passos->isVisible());
    QCOMPARE(passos->Passos().at(passos->Atual()).Instante, 15.0);

    // Nothing of the main window changed.
    QVERIFY(Identico(principal_->Estado(), antes_));
    QCOMPARE(TodasAsListas(*principal_), listasAntes_);
  }

  void ordemDeExecucao_data() {
    QTest::addColumn<QString>("ordem");
    QTest::addColumn<QString>("placar");
    QTest::newRow("certa") << OrdemRR << QString::fromUtf8("0 de 0 certos; a ordem está certa.");
    QTest::newRow("minusculas e virgulas") << "a2, b2, c1, a1, d4, -2, e2, f1"
                                           << QString::fromUtf8("0 de 0 certos; a ordem está certa.");
    QTest::newRow("D em trechos") << "A2 B2 C1 A1 D2 D2 -2 E2 F1"
                                  << QString::fromUtf8("0 de 0 certos; a ordem está certa.");
    QTest::newRow("B curto") << "A2 B1 C1 A1 D4 -2 E2 F1"
                             << QString::fromUtf8("0 de 0 certos; a ordem difere a partir de t=3.");
    QTest::newRow("sem o ocioso") << "A2 B2 C1 A1 D4 E2 F1"
                                  << QString::fromUtf8("0 de 0 certos; a ordem difere a partir de t=10.");
    QTest::newRow("falta o fim") << "A2 B2 C1 A1 D4 -2 E2"
                                 << QString::fromUtf8("0 de 0 certos; a ordem difere a partir de t=14.");
    QTest::newRow("letra fora") << "A2 X3" << QString::fromUtf8("0 de 0 certos.");
  }

  void ordemDeExecucao() {
    QFETCH(QString, ordem);
    QFETCH(QString, placar);
    Achar<QLineEdit>(*pratica_, "OrdemExecucao")->setText(ordem);
    pratica_->Confere();
    QCOMPARE(Achar<QLabel>(*pratica_, "Placar")->text(), placar);
  }

  // The averages, typed with the locale's decimal sign.
  void mediasComVirgula() {
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    Celula(*pratica_, 0, 0)->setText("1,33333333333333");
    Celula(*pratica_, 1, 0)->setText("1,8");
    Celula(*pratica_, 2, 0)->setText("4");
    pratica_->Confere();
    QLocale::setDefault(QLocale::c());
    QCOMPARE(Achar<QLabel>(*pratica_, "Placar")->text(), QStringLiteral("2 de 3 certos."));
    QCOMPARE(Descricao(*pratica_, 0, 0), QStringLiteral("certo"));
    QVERIFY(Descricao(*pratica_, 1, 0).startsWith(QStringLiteral("errado.")));
  }

  // Averages rounded as a student rounds them are right, a text that is no
  // number is wrong and says so; the rule is told beside the averages.
  void mediasArredondadas_data() {
    QTest::addColumn<QString>("resposta");
    QTest::addColumn<QString>("descricao");
    QTest::newRow("duas casas com virgula") << "1,33" << "certo";
    QTest::newRow("tres casas com ponto") << "1.333" << "certo";
    QTest::newRow("uma casa") << "1,3"
                              << QString::fromUtf8("errado. Média de T. Resposta: a soma dos seis dividida por 6.");
    QTest::newRow("arredondada para cima") << "1,34"
                                           << QString::fromUtf8("errado. Média de T. Resposta: a soma dos seis dividida por 6.");
    QTest::newRow("nao e numero") << "abc"
                                  << QString::fromUtf8("errado. Média de T. Resposta: \"abc\" não é um número; "
                                                       "a soma dos seis dividida por 6.");
  }

  void mediasArredondadas() {
    QFETCH(QString, resposta);
    QFETCH(QString, descricao);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    Celula(*pratica_, 0, 0)->setText(resposta);  // 8/6
    pratica_->Confere();
    QLocale::setDefault(QLocale::c());
    QCOMPARE(Descricao(*pratica_, 0, 0), descricao);
    QVERIFY(Celula(*pratica_, 0, 0)->toolTip().contains(QStringLiteral("1,33")));
    QVERIFY(Achar<QLabel>(*pratica_, "RegraDaMarcacao")->isVisible());
  }

  // A number past a double's range is not marked: the score says why.
  void numeroAlemDoDouble() {
    Celula(*pratica_, 1, 2)->setText("1e309");
    Celula(*pratica_, 0, 1)->setText("0");
    pratica_->Confere();
    QCOMPARE(Achar<QLabel>(*pratica_, "Placar")->text(),
             QString::fromUtf8("T. Espera de B: \"1e309\" passa do maior número."));
    QCOMPARE(Descricao(*pratica_, 0, 1), QString());
  }

  // A fractional schedule: "Mostrar respostas" writes an order that
  // "Conferir" calls right, and a run cut short differs where it ends.
  void ordemFracionaria() {
    PreencheTabela(*principal_, {"0.3", "0.3", "0.3", "0.3", "0.3", "0.3"},
                   {"0", "0.1", "0.2", "0.3", "0.4", "0.5"});
    Clica(Botao(*principal_, "Option3"));
    pratica_->LeJanela();
    QTest::mouseClick(Achar<QPushButton>(*pratica_, "BotaoMostrarRespostas"), Qt::LeftButton);
    QCOMPARE(Achar<QLineEdit>(*pratica_, "OrdemExecucao")->text(),
             QStringLiteral("A0.3 B0.3 C0.3 D0.3 E0.3 F0.3"));
    QVERIFY(Achar<QLabel>(*pratica_, "Placar")->text().endsWith(QString::fromUtf8("; a ordem está certa.")));
    Achar<QLineEdit>(*pratica_, "OrdemExecucao")->setText("D1");
    pratica_->Confere();
    QVERIFY(Achar<QLabel>(*pratica_, "Placar")->text().endsWith(QString::fromUtf8("; a ordem difere a partir de t=0.")));
  }

  // Under the textbook's definitions the same figures are judged otherwise:
  // under priorities the wait here runs to the finish.
  void definicoes() {
    PreencheTabela(*principal_, {"4", "3", "2", "1", "2", "2"}, {"0", "1", "2", "3", "13", "13"},
                   {"3", "2", "2", "1", "3", "3"});
    Clica(Botao(*principal_, "Option9"));
    pratica_->LeJanela();
    Celula(*pratica_, 1, 1)->setText("10");  // A: 10 - 0 here, 10 - 0 - 4 in the textbook
    pratica_->Confere();
    QCOMPARE(Descricao(*pratica_, 1, 1), QStringLiteral("certo"));
    Achar<QComboBox>(*pratica_, "Definicoes")->setCurrentIndex(1);
    pratica_->Confere();
    QVERIFY(Descricao(*pratica_, 1, 1).startsWith(QStringLiteral("errado.")));
  }

  void mostrarRespostas() {
    QVERIFY(principal_->Estado().Cronograma.empty());
    QTest::mouseClick(Achar<QPushButton>(*pratica_, "BotaoMostrarRespostas"), Qt::LeftButton);
    QCOMPARE(Celula(*pratica_, 3, 4)->text(), QStringLiteral("4"));
    QCOMPARE(Achar<QLineEdit>(*pratica_, "OrdemExecucao")->text(), OrdemRR);
    QCOMPARE(Achar<QLabel>(*pratica_, "Placar")->text(),
             QString::fromUtf8("27 de 27 certos; a ordem está certa."));
    // The main window ran its chart.
    QCOMPARE(principal_->Estado().Cronograma.size(), size_t{8});
  }

  // A new table into the main window's boxes and options, as a student
  // types it: its lists hold the drawn times, its chart is empty.
  void sortear() {
    Achar<QComboBox>(*pratica_, "NivelSorteio")->setCurrentIndex(0);
    Achar<QComboBox>(*pratica_, "CriterioSorteio")->setCurrentIndex(3);  // Round Robin
    QTest::mouseClick(Achar<QPushButton>(*pratica_, "BotaoSortear"), Qt::LeftButton);
    QVERIFY(Achar<QRadioButton>(*principal_, "Option8")->isChecked());
    QStringList cpus = Linhas(Achar<QListWidget>(*principal_, "List1"));
    QCOMPARE(cpus.size(), 6);
    cpus.sort();
    QCOMPARE(cpus, (QStringList{"1", "2", "3", "4", "5", "6"}));  // level 1: the six of 1 to 6
    QVERIFY(principal_->Estado().Quantum >= 2 && principal_->Estado().Quantum <= 4);
    for (const char* l : {"List3", "List4", "List5", "List6"})
      QCOMPARE(Achar<QListWidget>(*principal_, l)->count(), 0);
    QVERIFY(principal_->Estado().Cronograma.empty());
    QVERIFY(Achar<QLabel>(*pratica_, "TabelaPratica")->text().contains("Round Robin, quantum"));
    QCOMPARE(Celula(*pratica_, 0, 1)->text(), QString());
  }

  void sorteioComoDigitado_data() {
    QTest::addColumn<int>("criterio");
    QTest::addColumn<int>("nivel");
    QTest::newRow("FCFS, nível 1") << int(Criterio::FCFS) << 0;
    QTest::newRow("SJF não preemptivo, nível 2") << int(Criterio::SJF) << 1;
    QTest::newRow("SJF preemptivo, nível 3") << int(Criterio::SJFPreemptivo) << 2;
    QTest::newRow("Round Robin, nível 2") << int(Criterio::RoundRobin) << 1;
    QTest::newRow("Prioridades, nível 3") << int(Criterio::Prioridades) << 2;
  }

  // After "Sortear" the main window is as after "Limpar" and typing the drawn
  // table (arrivals, priorities, then CPU times): nothing of the table before,
  // the averages gone, the fill mode and the boxes on the CPU column, so that
  // "Preencher" changes nothing. "Praticar" shows the table it checks.
  void sorteioComoDigitado() {
    QFETCH(int, criterio);
    QFETCH(int, nivel);
    TabelaAnterior(*principal_);
    Achar<QComboBox>(*pratica_, "NivelSorteio")->setCurrentIndex(nivel);
    Achar<QComboBox>(*pratica_, "CriterioSorteio")->setCurrentIndex(criterio);
    QTest::mouseClick(Achar<QPushButton>(*pratica_, "BotaoSortear"), Qt::LeftButton);
    QCOMPARE(Achar<QListWidget>(*principal_, "List7")->count(), 0);
    QVERIFY(Achar<QRadioButton>(*principal_, "Option5")->isChecked());

    // The same history, then the drawn table typed by hand.
    const Simulacao sorteada = principal_->Estado();
    const auto coluna = [&](auto campo) {
      QStringList textos;
      for (int k = 1; k <= NumeroProcessos; ++k) textos << QString::number(campo(sorteada.TabelaProcessos[k]));
      return textos;
    };
    const bool prioridades = criterio == int(Criterio::Prioridades);
    Form1 digitada;
    AbreAtiva(digitada);
    TabelaAnterior(digitada);
    QVERIFY(ClicaSemCaixa(Botao(digitada, "botaoLimpar")));
    QVERIFY(Preenche(digitada, "Option7", coluna([](const Processo& p) { return p.TCheg.Numero(); })));
    if (prioridades) QVERIFY(Preenche(digitada, "Option6", coluna([](const Processo& p) { return p.Prior; })));
    QVERIFY(Preenche(digitada, "Option5", coluna([](const Processo& p) { return p.TCPU.Numero(); })));
    if (sorteada.Quantum != 0) EscolheQuantum(digitada, QString::number(sorteada.Quantum));
    for (const QString& opcao : OpcoesDoCriterio(static_cast<Criterio>(criterio)))
      Clica(Botao(digitada, opcao.toUtf8()));
    QCOMPARE(Controles(*principal_), Controles(digitada));
    QVERIFY(Identico(principal_->Estado(), digitada.Estado()));
    QCOMPARE(principal_->CriterioEscolhido(), static_cast<Criterio>(criterio));

    QVERIFY(ClicaSemCaixa(Botao(*principal_, "BotaoPreencher")));
    QCOMPARE(Controles(*principal_), Controles(digitada));
    QCOMPARE(Achar<QListWidget>(*principal_, "List7")->count(), 0);
    QVERIFY(Identico(principal_->Estado(), sorteada));

    // The table checked, in "Praticar": CPU, arrival and, for priorities, priority.
    auto* tabela = Achar<QTableWidget>(*pratica_, "TabelaExercicio");
    QCOMPARE(tabela->rowCount(), 6);
    QCOMPARE(tabela->columnCount(), prioridades ? 3 : 2);
    QCOMPARE(tabela->horizontalHeaderItem(0)->text(), QStringLiteral("CPU"));
    QCOMPARE(tabela->horizontalHeaderItem(1)->text(), QStringLiteral("Chegada"));
    for (int k = 0; k < NumeroProcessos; ++k) {
      QCOMPARE(tabela->verticalHeaderItem(k)->text(), QString(QChar('A' + k)));
      QCOMPARE(tabela->item(k, 0)->text(), Linhas(Achar<QListWidget>(digitada, "List1"))[k]);
      QCOMPARE(tabela->item(k, 1)->text(), Linhas(Achar<QListWidget>(digitada, "List2"))[k]);
      if (prioridades)
        QCOMPARE(tabela->item(k, 2)->text(), Linhas(Achar<QListWidget>(digitada, "List9"))[k]);
    }
    QCOMPARE(tabela->editTriggers(), QAbstractItemView::NoEditTriggers);
  }

  // Beside the main window, to its right or else to its left, never over it;
  // where the screen has room for neither, where the system puts it.
  void posicaoAoLado_data() {
    QTest::addColumn<QRect>("principal");
    QTest::addColumn<QSize>("tamanho");
    QTest::addColumn<QRect>("tela");
    QTest::addColumn<bool>("cabe");
    QTest::addColumn<QPoint>("canto");
    const QRect tela(0, 0, 1920, 1080);
    QTest::newRow("à direita") << QRect(0, 0, 900, 600) << QSize(760, 620) << tela << true << QPoint(908, 0);
    QTest::newRow("à esquerda") << QRect(1000, 50, 900, 600) << QSize(760, 620) << tela << true << QPoint(232, 50);
    QTest::newRow("descida até caber na altura") << QRect(0, 700, 900, 300) << QSize(760, 620) << tela << true
                                               << QPoint(908, 460);
    QTest::newRow("sem lugar dos lados") << QRect(400, 0, 900, 600) << QSize(760, 620) << tela << false << QPoint();
    QTest::newRow("tela pequena") << QRect(0, 0, 900, 600) << QSize(760, 620) << QRect(0, 0, 1400, 900) << false
                                  << QPoint();
    QTest::newRow("segunda tela") << QRect(1920, 0, 900, 600) << QSize(760, 620) << QRect(1920, 0, 1920, 1080)
                                  << true << QPoint(2828, 0);
  }

  void posicaoAoLado() {
    QFETCH(QRect, principal);
    QFETCH(QSize, tamanho);
    QFETCH(QRect, tela);
    QFETCH(bool, cabe);
    QFETCH(QPoint, canto);
    const std::optional<QPoint> obtido = PosicaoAoLado(principal, tamanho, tela);
    QCOMPARE(obtido.has_value(), cabe);
    if (!cabe) return;
    QCOMPARE(*obtido, canto);
    QVERIFY(!QRect(*obtido, tamanho).intersects(principal));
    QVERIFY(tela.contains(QRect(*obtido, tamanho)));
  }

  void semTabela() {
    QVERIFY(ClicaSemCaixa(Botao(*principal_, "botaoLimpar")));
    pratica_->LeJanela();
    QCOMPARE(Achar<QLabel>(*pratica_, "TabelaPratica")->text(),
             QString::fromUtf8("Os tempos de CPUS estão com valores zeros. Favor preenche-lo"));
    QVERIFY(!Achar<QPushButton>(*pratica_, "BotaoConferir")->isEnabled());
  }

  void nomesAcessiveis() {
    for (QWidget* w : pratica_->findChildren<QWidget*>()) {
      if (!w->focusPolicy() || !w->isVisible() || qobject_cast<QScrollBar*>(w)) continue;
      QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    }
  }

  // Space and Enter (Return or the keypad's) press the focused button; Enter
  // in a figure's box goes on to the next box as Tab does, and in the order
  // checks from "Conferir"; Esc closes the window wherever the focus is.
  void teclas_data() {
    QTest::addColumn<QString>("foco");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<QString>("focoDepois");
    QTest::addColumn<QString>("efeito");
    const QString conferir = "BotaoConferir", respostas = "BotaoMostrarRespostas", sortear = "BotaoSortear";
    QTest::newRow("Espaço em Conferir") << conferir << int(Qt::Key_Space) << conferir << "confere";
    QTest::newRow("Return em Conferir") << conferir << int(Qt::Key_Return) << conferir << "confere";
    QTest::newRow("Enter em Conferir") << conferir << int(Qt::Key_Enter) << conferir << "confere";
    QTest::newRow("Espaço em Mostrar respostas") << respostas << int(Qt::Key_Space) << respostas << "responde";
    QTest::newRow("Return em Mostrar respostas") << respostas << int(Qt::Key_Return) << respostas << "responde";
    QTest::newRow("Espaço em Sortear") << sortear << int(Qt::Key_Space) << sortear << "sorteia";
    QTest::newRow("Return em Sortear") << sortear << int(Qt::Key_Return) << sortear << "sorteia";
    QTest::newRow("Return numa figura") << "RespostaTRespA" << int(Qt::Key_Return) << "RespostaTEspA" << "nada";
    QTest::newRow("Enter no fim da linha") << "RespostaTCA" << int(Qt::Key_Enter) << "RespostaTRespB" << "nada";
    QTest::newRow("Return na última média") << "RespostaTRetMedia" << int(Qt::Key_Return) << "OrdemExecucao"
                                            << "nada";
    QTest::newRow("Return na ordem") << "OrdemExecucao" << int(Qt::Key_Return) << conferir << "confere";
    QTest::newRow("Esc numa figura") << "RespostaTEspB" << int(Qt::Key_Escape) << QString() << "fecha";
    QTest::newRow("Esc em Conferir") << conferir << int(Qt::Key_Escape) << QString() << "fecha";
    QTest::newRow("Esc nas dicas") << "ListaDicas" << int(Qt::Key_Escape) << QString() << "fecha";
  }

  void teclas() {
    QFETCH(QString, foco);
    QFETCH(int, tecla);
    QFETCH(QString, focoDepois);
    QFETCH(QString, efeito);
    DigitaRespostas(*pratica_, true, false);
    Achar<QWidget>(*pratica_, foco)->setFocus();
    QCOMPARE(QApplication::focusWidget(), Achar<QWidget>(*pratica_, foco));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(tecla));

    QCOMPARE(pratica_->isVisible(), efeito != "fecha");
    if (!focoDepois.isEmpty()) QCOMPARE(QApplication::focusWidget(), Achar<QWidget>(*pratica_, focoDepois));
    const QString placar = Achar<QLabel>(*pratica_, "Placar")->text();
    QCOMPARE(placar, efeito == "confere" ? QString::fromUtf8("23 de 24 certos; a ordem está certa.")
                     : efeito == "responde" ? QString::fromUtf8("27 de 27 certos; a ordem está certa.")
                                            : QString());
    QCOMPARE(Achar<QLabel>(*pratica_, "TabelaPratica")->text().contains("FCFS"), efeito == "sorteia");
    // The table drawn is heard on "Sortear", where the focus stays.
    QCOMPARE(Achar<QWidget>(*pratica_, "BotaoSortear")->accessibleDescription(),
             efeito == "sorteia" ? QString::fromUtf8("Tabela da janela principal: FCFS.") : QString());
  }

  // The score reaches a screen reader where the student is: the focused
  // button's description says it, with an event each time, even when a new
  // check gives the same score; the focus event and the focused state name
  // that same button.
  void placarOuvidoNoFoco_data() {
    QTest::addColumn<QString>("foco");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<QString>("placar");
    QTest::newRow("Espaço em Conferir") << "BotaoConferir" << int(Qt::Key_Space)
                                        << QString::fromUtf8("23 de 24 certos; a ordem está certa.");
    QTest::newRow("Return na ordem") << "OrdemExecucao" << int(Qt::Key_Return)
                                     << QString::fromUtf8("23 de 24 certos; a ordem está certa.");
    QTest::newRow("Espaço em Mostrar respostas") << "BotaoMostrarRespostas" << int(Qt::Key_Space)
                                                 << QString::fromUtf8("27 de 27 certos; a ordem está certa.");
  }

  void placarOuvidoNoFoco() {
    QFETCH(QString, foco);
    QFETCH(int, tecla);
    QFETCH(QString, placar);
    QVERIFY(LigaAcessibilidade());
    EspiaAcessivel espia;
    DigitaRespostas(*pratica_, true, false);
    Achar<QWidget>(*pratica_, foco)->setFocus();
    for (int vez = 1; vez <= 2; ++vez) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key(tecla));
      const QList<QAccessibleInterface*> focados = FocadosDe(*pratica_);
      QCOMPARE(focados.size(), 1);
      QVERIFY(qobject_cast<QPushButton*>(focados[0]->object()));
      QCOMPARE(espia.De(QAccessible::Focus).last(), QAccessible::uniqueId(focados[0]));
      QCOMPARE(focados[0]->text(QAccessible::Description), placar);
      QCOMPARE(Ouvidos(espia, QAccessible::DescriptionChanged, focados[0]->object()), vez);
      if (foco == "OrdemExecucao") Achar<QWidget>(*pratica_, foco)->setFocus();
    }
    QCOMPARE(Achar<QLabel>(*pratica_, "Placar")->text(), placar);
    QCOMPARE(Interface(*pratica_, "Placar")->text(QAccessible::Name), placar);
  }

  // A new check replaces the hints: the list tells a reader its rows
  // changed, and its rows are new objects, heard as the new hints (none of
  // what a reader kept of the old rows stands for them).
  void dicasNovasOuvidas() {
    QVERIFY(LigaAcessibilidade());
    DigitaRespostas(*pratica_, true, false);
    pratica_->Confere();
    QAccessibleInterface* lista = Interface(*pratica_, "ListaDicas");
    QCOMPARE(NomesDasLinhas(lista), QStringList{QString::fromUtf8("T. Espera de B: veja t=4, quando B termina.")});
    const QAccessible::Id antiga = QAccessible::uniqueId(lista->child(0));
    EspiaAcessivel espia;
    DigitaRespostas(*pratica_, false, true);
    pratica_->Confere();
    QVERIFY(Ouvidos(espia, QAccessible::TableModelChanged, Achar<QWidget>(*pratica_, "ListaDicas")) > 0);
    QCOMPARE(NomesDasLinhas(lista), QStringList{QString::fromUtf8("T. Contexto de F: veja t=15, quando F termina.")});
    QVERIFY(QAccessible::uniqueId(lista->child(0)) != antiga);
  }

  // From "Conferir", Tab reaches the first hint: the focus event and the
  // focused state name that row; Enter opens the steps at its step.
  void dicaPeloTeclado() {
    QVERIFY(LigaAcessibilidade());
    DigitaRespostas(*pratica_, false, true);
    auto* conferir = Achar<QPushButton>(*pratica_, "BotaoConferir");
    conferir->setFocus();
    QTest::keyClick(conferir, Qt::Key_Space);
    EspiaAcessivel espia;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::qWait(0);
    QCOMPARE(QApplication::focusWidget(), Achar<QWidget>(*pratica_, "ListaDicas"));
    const QList<QAccessibleInterface*> focados = FocadosDe(*pratica_);
    QCOMPARE(focados.size(), 1);
    QCOMPARE(focados[0]->text(QAccessible::Name), QString::fromUtf8("T. Contexto de F: veja t=15, quando F termina."));
    QCOMPARE(espia.De(QAccessible::Focus).last(), QAccessible::uniqueId(focados[0]));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    PassoAPasso* passos = principal_->JanelaPassos();
    QVERIFY(passos && passos->isVisible());
    QCOMPARE(passos->Passos().at(passos->Atual()).Instante, 15.0);
  }

  // Nothing only seen: each box named by what it chooses, its item its
  // value; the order's mark and the score heard in words.
  void nomesOuvidos_data() {
    QTest::addColumn<QString>("objeto");
    QTest::addColumn<QString>("ordem");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("valor");
    QTest::newRow("nível do sorteio") << "NivelSorteio" << QString() << QString::fromUtf8("Nível do sorteio")
                                      << QString::fromUtf8("Nível 1");
    QTest::newRow("critério do sorteio") << "CriterioSorteio" << QString()
                                         << QString::fromUtf8("Critério do sorteio") << "FCFS";
    QTest::newRow("definições") << "Definicoes" << QString() << QString::fromUtf8("Definições") << "do simulador";
    QTest::newRow("ordem certa") << "SinalOrdem" << OrdemRR << "certo" << QString();
    QTest::newRow("ordem errada") << "SinalOrdem" << "A2 B1 C1 A1 D4 -2 E2 F1" << "errado" << QString();
    QTest::newRow("placar") << "Placar" << OrdemRR << QString::fromUtf8("0 de 0 certos; a ordem está certa.")
                            << QString();
  }

  void nomesOuvidos() {
    QFETCH(QString, objeto);
    QFETCH(QString, ordem);
    QFETCH(QString, nome);
    QFETCH(QString, valor);
    if (!ordem.isEmpty()) {
      Achar<QLineEdit>(*pratica_, "OrdemExecucao")->setText(ordem);
      pratica_->Confere();
    }
    QAccessibleInterface* ouvido = Interface(*pratica_, objeto);
    QVERIFY(!ouvido->state().invisible);
    QCOMPARE(ouvido->text(QAccessible::Name), nome);
    QCOMPARE(ouvido->text(QAccessible::Value), valor);
    // A box shows its item as text too, where a reader looks for it.
    if (ouvido->role() == QAccessible::ComboBox) {
      QAccessibleTextInterface* texto = ouvido->textInterface();
      QVERIFY(texto);
      QCOMPARE(texto->text(0, texto->characterCount()), valor);
    }
  }

  // A mark that shows nothing is hidden from readers, its room kept: the
  // grid does not move when "Conferir" marks it.
  void marcasVaziasCaladas() {
    QLabel* sinal = Achar<QLabel>(*pratica_, "SinalOrdem");
    QLineEdit* celula = Celula(*pratica_, 3, 1);
    const QRect antes = celula->geometry();
    QVERIFY(QAccessible::queryAccessibleInterface(sinal)->state().invisible);
    QVERIFY(QAccessible::queryAccessibleInterface(Achar<QLabel>(*pratica_, "Placar"))->state().invisible);
    DigitaRespostas(*pratica_, true, false);
    pratica_->Confere();
    QCOMPARE(celula->geometry(), antes);
    QVERIFY(!QAccessible::queryAccessibleInterface(sinal)->state().invisible);
    pratica_->LeJanela();
    QVERIFY(QAccessible::queryAccessibleInterface(sinal)->state().invisible);
  }

 private:
  std::unique_ptr<Form1> principal_;
  Praticar* pratica_ = nullptr;
  Simulacao antes_;
  std::map<QString, QStringList> listasAntes_;
};

QTEST_MAIN(TestePraticar)
#include "praticar_test.moc"
