// The main window driven through its controls, as a user drives it: the start
// state, the table input, the quantum box, the run and its messages, the chart's
// bars, the result columns and averages, and the end of the program.
#include <QAction>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QtTest>

#include "apoio_janela.h"
#include "core/execucao.h"
#include "escalonamento/escalonamento.h"
#include "ui/cores.h"
#include "ui/grafico_gantt.h"
#include "ui/retangulo.h"

namespace {

// The blank at the end belongs to the text. The labels are compared exactly, so trimming it here
// would fail the tests that use it.
const QString MensagemFCFS = QStringLiteral("Primeiro que chega, primeiro atendido ");

// What the chart shows: for each bar widget whether it is shown, where, in
// which colour.
struct VistaBarra {
  // Taken from isHidden(), which tells whether the bar itself was hidden. A bar clipped away by
  // the frame, or one in a window not yet shown, therefore still counts as shown.
  bool Visivel;
  QRect Geometria;
  QColor Cor;
  // Memberwise equality, which also lets two whole std::vector snapshots be compared with ==.
  bool operator==(const VistaBarra&) const = default;
};

// Records hidden bars too, in the order Barras() gives them. Two snapshots are equal when every
// slot kept its state, place and colour, so tests take one before and one after an action that
// must leave the chart alone.
std::vector<VistaBarra> VistaDoGrafico(const QWidget& janela) {
  std::vector<VistaBarra> vista;
  for (const Retangulo* barra : Barras(janela))
    vista.push_back({!barra->isHidden(), barra->geometry(), barra->Cor()});
  return vista;
}

// The shown bars read back as a timeline, in slot order: one letter per time
// unit ("A".."F", by the legend's colours), "." for every unit between bars.
QString LinhaDoGrafico(const Form1& janela) {
  QString linha;
  // End of the previous shown bar in time units, not pixels; the distance from it to the next
  // bar's start becomes dots.
  int fim = 0;
  for (const Retangulo* barra : Barras(janela)) {
    if (barra->isHidden()) continue;
    // Time 0 lies at x = 8 and one unit is 16 pixels wide, so a bar at x = 88 starts at (88 - 8) /
    // 16 = 5. Integer division drops fractions: a bar of 2.5 units, 40 pixels wide, would read as
    // two letters. Use this helper for whole times.
    const int inicio = (barra->x() - 8) / 16;
    const int unidades = barra->width() / 16;
    // Stays "?" when the colour belongs to no process, so a wrongly painted bar shows up in the
    // compared text instead of being skipped.
    QChar letra = '?';
    for (int k = 1; k <= NumeroProcessos; ++k)
      if (barra->Cor() == CorQt(CorDoProcesso(janela.Estado(), k))) letra = QChar('A' + k - 1);
    // With a bar ending at 10 and the next starting at 12 this adds two dots. A bar that starts
    // before the previous end would give a negative count, which max() turns into no dots.
    // Neighbouring bars of one process run together: two D bars of 2 units read "DDDD".
    linha += QString(std::max(0, inicio - fim), '.') + QString(unidades, letra);
    fim = inicio + unidades;
  }
  return linha;
}

// Fills CPU and arrival times (and, when given, priorities) through "Preencher".
void PreencheTabela(const Form1& janela, const QStringList& cpu, const QStringList& chegada,
                    const QStringList& prioridades = {}) {
  // QVERIFY returns from this helper only. After a failure the calling test is marked as failed
  // but goes on, so later failures in the same test may just be consequences of this one.
  QVERIFY(Preenche(janela, "Option5", cpu));
  QVERIFY(Preenche(janela, "Option7", chegada));
  // Without priorities the option stays on "Option7" and the priority column is never filled; with
  // them the last option selected is "Option6", and the combos are left holding the priorities.
  if (!prioridades.isEmpty()) QVERIFY(Preenche(janela, "Option6", prioridades));
}

// Fills the response, wait, return and context columns in turn, each with the check that no
// message box appears. These columns don't fill themselves after a run, so tests call this before
// they read List3 to List6.
void ClicaTodosOsResultados(const Form1& janela) {
  for (const char* botao : {"BotaoTResposta", "BotaoTEspera", "BotaoTRetorno", "BotaoTContexto"})
    QVERIFY(ClicaSemCaixa(Botao(janela, botao)));
}

// The worked first-come example: A 5, B 3, C 8, D 2, E 4, F 1 arriving at 0 .. 5.
const QStringList CPUExemplo{"5", "3", "8", "2", "4", "1"};
const QStringList ChegadaExemplo{"0", "1", "2", "3", "4", "5"};

// Ends an event loop that nothing else ends, with code 1, so that a window that
// fails to end the program fails the test instead of hanging it. It dies with
// the test, so it never reaches another test's loop.
class GuardaDoLaco {
 public:
  // The timer is started here but can fire only while an event loop runs, so the guard has to be
  // created before exec(). The exit code 1 is what separates a timeout from a normal end with 0.
  GuardaDoLaco() {
    relogio_.setSingleShot(true);
    QObject::connect(&relogio_, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    relogio_.start(10000);
  }

 private:
  // Held by value: destroying the guard stops the timer, so no pending timeout is left behind for
  // a later loop.
  QTimer relogio_;
};

}  // namespace

// Qt Test calls the private slots in the order they are declared, with a _data slot supplying rows
// to the slot of the same name. Each test, and each row, builds a new Form1, so nothing carries
// over except application-wide settings such as the style and the default locale. Expected states
// are mostly made from a copy of Estado() to which the awaited change is applied.
class TesteForm1 : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // A fixed style keeps sizes, palette and border pixels independent of the desktop, which the
    // geometry, colour and image tests rely on. It is set before the first window is built; the
    // application takes ownership of the style object.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QLocale::setDefault(QLocale::c());
  }
  // Also runs after a failed check, so a test that changes the default locale needs no restoring
  // code of its own.
  void cleanup() { QLocale::setDefault(QLocale::c()); }

  void estadoInicial() {
    Form1 janela;
    QCOMPARE(janela.objectName(), QStringLiteral("Form1"));
    QCOMPARE(janela.windowTitle(), QStringLiteral("Simulador de Varnelo"));

    // One checked button for each of the three groups: the column to fill, preemption and the
    // criterion. Listing the unchecked ones separately below catches a button that landed outside
    // its exclusive group.
    for (const char* nome : {"Option5", "Option1", "Option3"})
      QVERIFY2(Achar<QRadioButton>(janela, nome)->isChecked(), nome);
    for (const char* nome : {"Option7", "Option6", "Option2", "Option4", "Option8", "Option9"})
      QVERIFY2(!Achar<QRadioButton>(janela, nome)->isChecked(), nome);

    for (int k = 1; k <= NumeroProcessos; ++k) {
      auto* combo = Achar<QComboBox>(janela, QStringLiteral("Combo%1").arg(k));
      // The sixth box offers 0 to 22, the others 0 to 20. As the items start at 0, the count is
      // one more than the last value.
      const int ultimo = k == 6 ? 22 : 20;
      QCOMPARE(combo->currentText(), QStringLiteral("0"));
      QCOMPARE(combo->count(), ultimo + 1);
      for (int i = 0; i <= ultimo; ++i) QCOMPARE(combo->itemText(i), QString::number(i));
    }
    auto* quantum = Achar<QComboBox>(janela, "Combo7");
    // "Quantum" is just the text in the edit field, not an item: the eight items are 1 to 8, so
    // item i reads i + 1. Nothing counts as chosen yet.
    QCOMPARE(quantum->currentText(), QStringLiteral("Quantum"));
    QCOMPARE(quantum->count(), 8);
    for (int i = 0; i < 8; ++i) QCOMPARE(quantum->itemText(i), QString::number(i + 1));
    // Goes over all combo boxes of the window, Combo7 included. NoInsert matters because an
    // editable box would otherwise add typed text to its items on Return.
    for (QComboBox* combo : janela.findChildren<QComboBox*>()) {
      QVERIFY(combo->isEditable());
      QCOMPARE(combo->insertPolicy(), QComboBox::NoInsert);
    }

    for (const auto& [nome, linhas] : TodasAsListas(janela)) QVERIFY2(linhas.isEmpty(), qPrintable(nome));
    QCOMPARE(Achar<QLabel>(janela, "Label22")->text(), MensagemFCFS);

    // 60 slots, numbered in the order they lie on one another, all hidden.
    const QList<Retangulo*> barras = Barras(janela);
    QCOMPARE(barras.size(), NumeroSlots);
    for (int n = 0; n < NumeroSlots; ++n) {
      // Ties the position in the list to the slot number. The chart tests rely on it when they
      // take barras[n] as the bar of slot n.
      QCOMPARE(barras[n]->property("Index").toInt(), n);
      QVERIFY(barras[n]->isHidden());
    }

    // The expected start state comes from the same loading function that the core offers, applied
    // to a new Simulacao, so a change to the start values needs no change here.
    Simulacao carregada;
    CarregaTabela(carregada);
    QVERIFY(Identico(janela.Estado(), carregada));
  }

  void posicoes_data() {
    // Rectangles are relative to the parent named in "pai", not to the window. "legenda" is the
    // group title, the button or label text or the combo's current text; lists have none, so their
    // rows give an empty string.
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("pai");
    QTest::addColumn<QRect>("retangulo");
    QTest::addColumn<QString>("legenda");
    QTest::addColumn<double>("pontos");
    QTest::addColumn<bool>("negrito");
    const QString cliente = QStringLiteral("AreaCliente");
    QTest::newRow("moldura de preenchimento") << "Frame4" << cliente << QRect(0, 8, 153, 105)
                                              << "Preencher Tabela" << 8.25 << true;
    QTest::newRow("opcao sem fonte propria") << "Option5" << "Frame4" << QRect(8, 24, 105, 13)
                                             << "Tempo CPU" << 8.25 << false;
    QTest::newRow("opcao nao preemptivo") << "Option2" << "Frame2" << QRect(8, 32, 137, 17)
                                          << "Não Preemptivo" << 9.75 << true;
    QTest::newRow("caixa do quantum") << "Combo7" << "Frame7" << QRect(16, 56, 113, 21)
                                      << "Quantum" << 8.25 << false;
    QTest::newRow("combo do processo F") << "Combo6" << cliente << QRect(160, 152, 40, 21) << "0"
                                         << 8.25 << false;
    QTest::newRow("amostra de cor em rotulo") << "Label12" << cliente << QRect(200, 128, 33, 17)
                                              << "Label12" << 8.25 << false;
    QTest::newRow("letra do processo F") << "Label18" << cliente << QRect(232, 152, 17, 17)
                                         << "F" << 9.75 << true;
    QTest::newRow("titulo da tabela") << "Label19" << cliente << QRect(312, 0, 169, 17)
                                      << "Tabela de Processos" << 12.0 << true;
    QTest::newRow("cabecalho das colunas")
        << "Label9" << cliente << QRect(248, 16, 249, 17)
        << "Prior   TCPU  TCheg TResp TEsp TRet    TC" << 8.25 << false;
    QTest::newRow("coluna Prior") << "List9" << cliente << QRect(248, 32, 33, 148) << ""
                                  << 13.5 << true;
    QTest::newRow("coluna TRet, a mais larga") << "List5" << cliente << QRect(408, 32, 41, 148)
                                               << "" << 13.5 << true;
    QTest::newRow("criterio FCFS") << "Option3" << "Frame3" << QRect(8, 16, 193, 25)
                                   << "FCFS (first Come, first Server)" << 8.25 << true;
    QTest::newRow("criterio JTF em topo fracionario")
        << "Option4" << "Frame3" << QRect(8, 43, 177, 13) << "JTF (Short Test Job First)"
        << 8.25 << true;
    QTest::newRow("painel de mensagem") << "Label22" << "Frame5" << QRect(8, 24, 305, 49)
                                        << MensagemFCFS << 13.5 << true;
    QTest::newRow("mostrar grafico") << "BotaoMostraGrafico" << "Frame6" << QRect(3, 104, 105, 40)
                                     << "MOSTRAR GRAFICO" << 12.0 << true;
    QTest::newRow("sair") << "Command4" << "Frame6" << QRect(3, 152, 105, 40) << "Sair" << 12.0
                          << true;
    QTest::newRow("botao de contexto") << "BotaoTContexto" << cliente << QRect(592, 152, 89, 33)
                                       << "T. Contexto" << 8.25 << false;
    QTest::newRow("botao de medias") << "BotaoMedias" << cliente << QRect(680, 32, 113, 33)
                                     << "Medias" << 8.25 << false;
    QTest::newRow("lista das medias") << "List7" << cliente << QRect(680, 64, 113, 121) << ""
                                      << 8.25 << true;
    // The title is one string with exactly 62 blanks between its two parts, so changing the gap
    // fails this row.
    QTest::newRow("moldura do grafico")
        << "Frame1" << cliente << QRect(8, 328, 881, 121)
        << QStringLiteral("Gráfico de Gant") + QString(62, u' ') + QStringLiteral("INSTANTES")
        << 9.75 << true;
    QTest::newRow("escala 0") << "Escala0" << "Frame1" << QRect(8, 24, 9, 17) << "0" << 8.25
                              << true;
    // Time 40 is at x = 8 + 16 * 40 = 648, and its label starts 8 pixels to the left of that, at
    // 640. The label for 0 starts at 8, on its tick.
    QTest::newRow("escala 40, mais larga") << "Escala40" << "Frame1" << QRect(640, 24, 25, 17)
                                           << "40" << 8.25 << true;
  }

  void posicoes() {
    QFETCH(QString, nome);
    QFETCH(QString, pai);
    QFETCH(QRect, retangulo);
    QFETCH(QString, legenda);
    QFETCH(double, pontos);
    QFETCH(bool, negrito);
    // The window is not opened here, so these values are what the constructor sets up.
    Form1 janela;
    auto* w = Achar<QWidget>(janela, nome);
    // Checked before the geometry, because the same numbers inside another parent would put the
    // control somewhere else.
    QCOMPARE(w->parentWidget()->objectName(), pai);
    QCOMPARE(w->geometry(), retangulo);
    QCOMPARE(w->font().pointSizeF(), pontos);
    QCOMPARE(w->font().bold(), negrito);
    // QFontInfo describes the font actually in use, while font() gives the one requested. On a
    // machine without Liberation Sans the rows fail here instead of running with a substitute.
    QCOMPARE(QFontInfo(w->font()).family(), QStringLiteral("Liberation Sans"));

    // The cast gives null for every type but the matching one, and no widget is more than one of
    // these four, so at most one line sets the text. For a list it stays empty.
    QString texto;
    if (auto* moldura = qobject_cast<QGroupBox*>(w)) texto = moldura->title();
    if (auto* botao = qobject_cast<QAbstractButton*>(w)) texto = botao->text();
    if (auto* rotulo = qobject_cast<QLabel*>(w)) texto = rotulo->text();
    if (auto* combo = qobject_cast<QComboBox*>(w)) texto = combo->currentText();
    QCOMPARE(texto, legenda);
  }

  void cores_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("papel");  // a palette role, or -1 for a rectangle's fill
    QTest::addColumn<QColor>("cor");
    const QColor cinza(224, 224, 224);
    QTest::newRow("fundo da janela") << "Form1" << int(QPalette::Window) << cinza;
    QTest::newRow("fundo de moldura") << "Frame4" << int(QPalette::Window) << cinza;
    QTest::newRow("fundo de opcao") << "Option5" << int(QPalette::Window) << cinza;
    QTest::newRow("fundo de rotulo") << "Label23" << int(QPalette::Window) << cinza;
    QTest::newRow("fundo do grafico") << "Frame1" << int(QPalette::Window) << cinza;
    QTest::newRow("fundo de escala") << "Escala25" << int(QPalette::Window) << cinza;
    QTest::newRow("botao de comando") << "BotaoPreencher" << int(QPalette::Button) << cinza;
    QTest::newRow("legenda vermelha de Escalonamento")
        << "Frame2" << int(QPalette::WindowText) << QColor(255, 0, 0);
    QTest::newRow("legenda vermelha de Criterio")
        << "Frame3" << int(QPalette::WindowText) << QColor(255, 0, 0);
    // Palettes are passed on to child widgets, so the frame's red WindowText would reach the
    // option unless the option sets its own. This row guards that exception.
    QTest::newRow("opcao em moldura vermelha fica preta")
        << "Option2" << int(QPalette::WindowText) << QColor(0, 0, 0);
    QTest::newRow("cabecalho preto") << "Label9" << int(QPalette::WindowText) << QColor(0, 0, 0);
    QTest::newRow("coluna amarela") << "List3" << int(QPalette::Base) << QColor(255, 255, 0);
    QTest::newRow("lista das medias") << "List7" << int(QPalette::Base) << QColor(192, 64, 0);
    // Looked up when the data function runs, which is after initTestCase() has set the style. The
    // expected colour follows the palette in use instead of being a fixed value.
    QTest::newRow("amostra cor de texto de menu")
        << "Label12" << int(QPalette::Window)
        << QApplication::palette("QMenu").color(QPalette::WindowText);
    QTest::newRow("amostra de A") << "Shape4" << -1 << QColor(255, 0, 0);
    QTest::newRow("amostra de B") << "Shape5" << -1 << QColor(0, 255, 0);
    QTest::newRow("amostra de C") << "Shape6" << -1 << QColor(128, 128, 255);
    QTest::newRow("amostra de D") << "Shape7" << -1 << QColor(255, 255, 0);
    QTest::newRow("amostra de F, fundo de janela")
        << "Shape9" << -1 << QApplication::palette().color(QPalette::Base);
  }

  void cores() {
    QFETCH(QString, nome);
    QFETCH(int, papel);
    QFETCH(QColor, cor);
    Form1 janela;
    // The window is not among its own children, so it can't be found by name like the rest.
    QWidget* w = nome == "Form1" ? &janela : Achar<QWidget>(janela, nome);
    // The rectangles paint their own fill, which no palette role reports, so their rows ask Cor()
    // instead. A row with -1 has to name a Retangulo, as the cast result is used without a check.
    if (papel < 0)
      QCOMPARE(qobject_cast<Retangulo*>(w)->Cor(), cor);
    else
      QCOMPARE(w->palette().color(QPalette::ColorRole(papel)), cor);
  }

  void menuSemAcao() {
    Form1 janela;
    Abre(janela);
    auto* instrucoes = janela.findChild<QAction*>(QStringLiteral("Intrucoes"));
    QVERIFY(instrucoes);
    QCOMPARE(instrucoes->text(), QStringLiteral("&Instrucoes"));
    // With no submenu, and as the only entry of the bar, a click can at most trigger the action
    // itself.
    QVERIFY(!instrucoes->menu());
    QCOMPARE(janela.menuBar()->actions(), QList<QAction*>{instrucoes});

    const Simulacao antes = janela.Estado();
    // actionGeometry() is in the menu bar's own coordinates, which is what mouseClick() expects
    // for this widget. The window has to be open first, or the bar may not be laid out yet.
    QTest::mouseClick(janela.menuBar(), Qt::LeftButton, Qt::NoModifier,
                      janela.menuBar()->actionGeometry(instrucoes).center());
    // A popup covers a menu that opened, a modal widget a message box or dialog. The state and the
    // message label are compared as well, so the click must have no visible effect at all.
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(Identico(janela.Estado(), antes));
    QCOMPARE(Achar<QLabel>(janela, "Label22")->text(), MensagemFCFS);
  }

  void preencher_data() {
    QTest::addColumn<QString>("opcao");
    QTest::addColumn<QStringList>("textos");
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QStringList>("linhas");
    QTest::addColumn<QList<double>>("valores");
    // The leading number counts and the rest is dropped: " 7x" gives 7. Text with no number at the
    // start, such as "abc" or "", gives 0, and a negative time is accepted at this point.
    QTest::newRow("tempo CPU com letras, vazio, branco e sinal")
        << "Option5" << QStringList{"5", "abc", "", " 7x", "2.5", "-3"} << "List1"
        << QStringList{"5", "0", "0", "7", "2.5", "-3"} << QList<double>{5, 0, 0, 7, 2.5, -3};
    // An exponent is understood, so "1e1" is 10. The comma ends the number, so "2,5" is 2.
    QTest::newRow("tempo de chegada com expoente e virgula")
        << "Option7" << QStringList{"0", "1.25", "12", "-4", "1e1", "2,5"} << "List2"
        << QStringList{"0", "1.25", "12", "-4", "10", "2"} << QList<double>{0, 1.25, 12, -4, 10, 2};
    // Priorities are whole numbers and halves go to the even neighbour: 2.5 becomes 2, 3.5 becomes
    // 4 and -2.5 becomes -2, while 7.9 becomes 8. Plain rounding away from zero would give 3 and
    // -3.
    QTest::newRow("prioridades arredondadas ao par")
        << "Option6" << QStringList{"2.5", "3.5", "-2.5", "7.9", "1e2", "x"} << "List9"
        << QStringList{"2", "4", "-2", "8", "100", "0"} << QList<double>{2, 4, -2, 8, 100, 0};
  }

  void preencher() {
    QFETCH(QString, opcao);
    QFETCH(QStringList, textos);
    QFETCH(QString, lista);
    QFETCH(QStringList, linhas);
    QFETCH(QList<double>, valores);
    Form1 janela;
    Abre(janela);
    Clica(Botao(janela, opcao.toUtf8()));
    DefineTextos(janela, textos);

    // Copied before the click, then changed in the one field that the chosen option fills. The
    // final comparison thus also proves that the other fields of all processes stay as they were.
    Simulacao esperado = janela.Estado();
    for (int k = 1; k <= NumeroProcessos; ++k) {
      // Processes are numbered from 1, the row's values from 0, hence valores[k - 1].
      Processo& p = esperado.TabelaProcessos[k];
      if (opcao == "Option5") p.TCPU = valores[k - 1];
      if (opcao == "Option7") p.TCheg = valores[k - 1];
      if (opcao == "Option6") p.Prior = static_cast<int16_t>(valores[k - 1]);
    }
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoPreencher")));

    // The target list must hold the six lines and all the others must still be empty, which
    // catches a value written to a second column.
    for (const auto& [nome, linhasDaLista] : TodasAsListas(janela))
      QCOMPARE(linhasDaLista, nome == lista ? linhas : QStringList{});
    QVERIFY(Identico(janela.Estado(), esperado));
  }

  void preencherDuasVezesDaSeisLinhas() {
    Form1 janela;
    Abre(janela);
    QVERIFY(Preenche(janela, "Option5", {"1", "2", "3", "4", "5", "6"}));
    // The second fill must replace the first; appending would give twelve lines. The reversed
    // values also show that the new ones are listed and not the old.
    QVERIFY(Preenche(janela, "Option5", {"6", "5", "4", "3", "2", "1"}));
    QCOMPARE(Linhas(Achar<QListWidget>(janela, "List1")),
             (QStringList{"6", "5", "4", "3", "2", "1"}));
  }

  void linhaDeCadaProcessoAoLadoDoSeuCombo() {
    Form1 janela;
    Abre(janela);
    PreencheTabela(janela, CPUExemplo, ChegadaExemplo, {"1", "2", "3", "4", "5", "6"});
    for (const char* nome : {"List9", "List1", "List2"}) {
      auto* lista = Achar<QListWidget>(janela, nome);
      for (int k = 1; k <= NumeroProcessos; ++k) {
        auto* combo = Achar<QComboBox>(janela, QStringLiteral("Combo%1").arg(k));
        // visualItemRect() is in viewport coordinates and the combo's position is relative to its
        // parent. Both are mapped to the window before they are compared, as they lie in different
        // containers.
        const QRect linha = lista->visualItemRect(lista->item(k - 1));
        QCOMPARE(linha.height(), 24);
        const int meio = lista->viewport()->mapTo(&janela, linha.center()).y();
        const QRect caixa(combo->mapTo(&janela, QPoint(0, 0)), combo->size());
        // The row's middle has to fall within the height of the combo of the same process, so that
        // input and listed value read as one line. With rows of 24 pixels even a small shift adds
        // up towards process F.
        QVERIFY2(meio >= caixa.top() && meio <= caixa.bottom(), nome);
      }
    }
    // The nine lines of the averages fit their list without scrolling.
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMedias")));
    auto* medias = Achar<QListWidget>(janela, "List7");
    // Lets pending layout work finish, so that the item's rectangle and the viewport height are
    // final.
    QApplication::processEvents();
    // Item 8 is the ninth and last line. The bottom is an inclusive pixel position, so it must be
    // smaller than the height.
    QVERIFY(medias->visualItemRect(medias->item(8)).bottom() < medias->viewport()->height());
  }

  void prioridadeForaDe16BitsNaoMudaNada() {
    Form1 janela;
    Abre(janela);
    QVERIFY(Preenche(janela, "Option6", {"1", "2", "3", "4", "5", "6"}));
    const Simulacao antes = janela.Estado();

    // D and E are both out of range but one message names D, the first of them. A, B and C had
    // valid new values, yet none may be stored: all six must be checked before the first is
    // written.
    DefineTextos(janela, {"9", "9", "9", "40000", "-40000", "9"});
    QCOMPARE(ClicaComCaixa(Botao(janela, "BotaoPreencher")),
             CaixaDoSimulador(
                 QStringLiteral("A prioridade do processo D deve estar entre -32768 e 32767.")));
    QCOMPARE(Linhas(Achar<QListWidget>(janela, "List9")),
             (QStringList{"1", "2", "3", "4", "5", "6"}));
    QVERIFY(Identico(janela.Estado(), antes));
  }

  void textoDigitadoNaoViraItem() {
    Form1 janela;
    Abre(janela);
    auto* combo1 = Achar<QComboBox>(janela, "Combo1");
    auto* combo6 = Achar<QComboBox>(janela, "Combo6");
    for (auto [combo, texto] : {std::pair{combo1, "25"}, std::pair{combo6, "1.5"}}) {
      // Selecting all makes the typed text replace the current one; otherwise "25" would be added
      // to the "0" already there. Return is the key that would insert a new item under another
      // insert policy.
      combo->lineEdit()->selectAll();
      QTest::keyClicks(combo->lineEdit(), texto);
      QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    }
    // Still 21 and 23 items, the counts from the start.
    QCOMPARE(combo1->count(), 21);
    QCOMPARE(combo1->findText("25"), -1);
    QCOMPARE(combo6->count(), 23);
    QCOMPARE(combo6->findText("1.5"), -1);

    // The typed texts are no items but do count as input: A gets 25, beyond the highest item, and
    // F gets 1.5.
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoPreencher")));
    QCOMPARE(Linhas(Achar<QListWidget>(janela, "List1")),
             (QStringList{"25", "0", "0", "0", "0", "1.5"}));
  }

  void quantumSoPorItemEscolhido() {
    Form1 janela;
    Abre(janela);
    auto* combo = Achar<QComboBox>(janela, "Combo7");
    QLineEdit* edicao = combo->lineEdit();

    // Typed before any choice: the quantum stays unset.
    edicao->setFocus();
    // The box still shows "Quantum", so it is selected first and replaced by the typed digit.
    edicao->selectAll();
    QTest::keyClicks(edicao, "4");
    QTest::keyClick(edicao, Qt::Key_Return);
    // "4" is the text of an existing item, yet neither typing it nor Return may set the quantum.
    QCOMPARE(janela.Estado().Quantum, int16_t{0});

    EscolheQuantum(janela, "3");
    QCOMPARE(janela.Estado().Quantum, int16_t{3});
    QCOMPARE(combo->currentText(), QStringLiteral("3"));

    // Typing an item's text, Return and leaving the box are no choice.
    edicao->setFocus();
    edicao->selectAll();
    QTest::keyClicks(edicao, "5");
    // Checked after each step, typing, Return, Enter and loss of focus, because each of them could
    // be taken for a choice. A single check at the end would not tell which one changed the value.
    QCOMPARE(janela.Estado().Quantum, int16_t{3});
    QTest::keyClick(edicao, Qt::Key_Return);
    QCOMPARE(janela.Estado().Quantum, int16_t{3});
    QTest::keyClick(edicao, Qt::Key_Enter);
    QCOMPARE(janela.Estado().Quantum, int16_t{3});
    Achar<QWidget>(janela, "Combo1")->setFocus();
    QCOMPARE(janela.Estado().Quantum, int16_t{3});
    // Text and quantum may differ: the box shows 5 while runs still use 3.
    QCOMPARE(combo->currentText(), QStringLiteral("5"));

    edicao->selectAll();
    QTest::keyClicks(edicao, "12");
    QTest::keyClick(edicao, Qt::Key_Return);
    // "12" matches no item, and Return must neither add it nor change the quantum.
    QCOMPARE(combo->count(), 8);
    for (int i = 0; i < 8; ++i) QCOMPARE(combo->itemText(i), QString::number(i + 1));
    QCOMPARE(janela.Estado().Quantum, int16_t{3});

    // Typing must not have broken the real choice: after all the ignored input an item can still
    // be picked.
    EscolheQuantum(janela, "8");
    QCOMPARE(janela.Estado().Quantum, int16_t{8});

    // An item selected by a program counts as chosen, as the arrow keys do.
    combo->setCurrentIndex(1);
    // Index 1 is the second item, "2"; the Down key then moves on to "3". Code that reacts to
    // mouse choices alone would fail here.
    QCOMPARE(janela.Estado().Quantum, int16_t{2});
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(janela.Estado().Quantum, int16_t{3});
  }

  void limparGuardaMediasETextos() {
    Form1 janela;
    Abre(janela);
    PreencheTabela(janela, CPUExemplo, ChegadaExemplo, {"1", "2", "3", "4", "5", "6"});
    EscolheQuantum(janela, "3");
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMostraGrafico")));
    ClicaTodosOsResultados(janela);
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMedias")));
    // Selected after the run, so that clearing is tested with a criterion other than the one at
    // the start: a window that went back to its defaults would show the first-come message.
    Clica(Botao(janela, "Option8"));
    const QStringList medias = Linhas(Achar<QListWidget>(janela, "List7"));
    QCOMPARE(medias.size(), 9);

    // The expected state is the window's own, cleared by the core function. The button must
    // therefore do to the state what LimpaTabela does and nothing more.
    Simulacao esperado = janela.Estado();
    LimpaTabela(esperado);
    QVERIFY(ClicaSemCaixa(Botao(janela, "botaoLimpar")));

    // Only List7 keeps its lines; the columns and the chart are emptied.
    for (const auto& [nome, linhas] : TodasAsListas(janela))
      QCOMPARE(linhas, nome == "List7" ? medias : QStringList{});
    QVERIFY(Identico(janela.Estado(), esperado));
    // The quantum is back at 0 although its box still shows 3, so the user has to choose an item
    // again before the box counts.
    QCOMPARE(janela.Estado().Quantum, int16_t{0});
    QCOMPARE(Achar<QComboBox>(janela, "Combo7")->currentText(), QStringLiteral("3"));
    // The combos still hold the texts of the last fill. That was the priorities, so the first
    // reads 1 and the sixth 6, and "Option6" is still the checked column.
    QCOMPARE(Achar<QComboBox>(janela, "Combo1")->currentText(), QStringLiteral("1"));
    QCOMPARE(Achar<QComboBox>(janela, "Combo6")->currentText(), QStringLiteral("6"));
    QVERIFY(Achar<QRadioButton>(janela, "Option6")->isChecked());
    QVERIFY(Achar<QRadioButton>(janela, "Option8")->isChecked());
    QCOMPARE(Achar<QLabel>(janela, "Label22")->text(),
             QStringLiteral("Circular com tempo de quantum"));
    for (const Retangulo* barra : Barras(janela)) QVERIFY(barra->isHidden());
  }

  void criterios_data() {
    // "antes" is chosen first so that the label holds a known message. In the criterion rows it is
    // a different criterion, so the expected text can't simply be left over from the start.
    QTest::addColumn<QString>("antes");
    QTest::addColumn<QString>("opcao");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("FCFS, com branco no fim") << "Option9" << "Option3" << MensagemFCFS;
    QTest::newRow("JTF") << "Option3" << "Option4"
                         << QStringLiteral("Menor tempo de CPU, primeiro atendido");
    QTest::newRow("round robin") << "Option3" << "Option8"
                                 << QStringLiteral("Circular com tempo de quantum");
    QTest::newRow("prioridades") << "Option3" << "Option9"
                                 << QStringLiteral("Maior prioridade executa primeiro");
    // Preemption is a separate choice: the label keeps the message of the criterion in "antes",
    // which stays checked.
    QTest::newRow("nao preemptivo nao muda a mensagem")
        << "Option8" << "Option2" << QStringLiteral("Circular com tempo de quantum");
    QTest::newRow("preemptivo nao muda a mensagem")
        << "Option9" << "Option1" << QStringLiteral("Maior prioridade executa primeiro");
  }

  void criterios() {
    QFETCH(QString, antes);
    QFETCH(QString, opcao);
    QFETCH(QString, mensagem);
    Form1 janela;
    Abre(janela);
    Clica(Botao(janela, antes.toUtf8()));
    Clica(Botao(janela, opcao.toUtf8()));
    QVERIFY(Achar<QRadioButton>(janela, opcao)->isChecked());
    QCOMPARE(Achar<QLabel>(janela, "Label22")->text(), mensagem);

    // Selected by a program instead of a click: the same message.
    Clica(Botao(janela, antes.toUtf8()));
    // setChecked() sends no clicked signal, so a label updated on clicks alone would still show
    // the message of "antes".
    Achar<QRadioButton>(janela, opcao)->setChecked(true);
    QCOMPARE(Achar<QLabel>(janela, "Label22")->text(), mensagem);
  }

  void graficoFCFSMostraAsBarrasDoNucleo() {
    Form1 janela;
    Abre(janela);
    PreencheTabela(janela, CPUExemplo, ChegadaExemplo);
    ClicaTodosOsResultados(janela);  // six rows of "0" that the run empties
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMedias")));
    // These averages are all zero, as they were taken before the run. The run must leave them
    // listed instead of computing new ones.
    const QStringList medias = Linhas(Achar<QListWidget>(janela, "List7"));

    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMostraGrafico")));

    ConfereGraficoComNucleo(janela);
    // A 0-5, B 5-8, C 8-16, D 16-18, E 18-22, F 22-23, each at x = 8 + 16 t pixels.
    const std::vector<std::pair<int, int>> De_Ate{{0, 5}, {5, 8}, {8, 16}, {16, 18}, {18, 22}, {22, 23}};
    const QList<Retangulo*> barras = Barras(janela);
    for (int n = 0; n < NumeroSlots; ++n) {
      // First-come needs one bar for each process, so slots 0 to 5 are shown and the rest stay
      // hidden.
      QCOMPARE(!barras[n]->isHidden(), n < NumeroProcessos);
      if (n >= NumeroProcessos) continue;
      const auto [de, ate] = De_Ate[n];
      // B runs from 5 to 8: x = 8 + 16 * 5 = 88 and the width is 16 * 3 = 48. Top and height are
      // the same for every bar.
      QCOMPARE(barras[n]->geometry(), QRect(8 + 16 * de, 72, 16 * (ate - de), 25));
      QCOMPARE(barras[n]->Cor(), CorQt(CorDoProcesso(janela.Estado(), n + 1)));
    }
    // Fixed colours for A and C, in addition to the comparison with CorDoProcesso, which would not
    // notice a change made to the colour table itself. F follows the palette's base colour.
    QCOMPARE(barras[0]->Cor(), QColor(255, 0, 0));
    QCOMPARE(barras[2]->Cor(), QColor(128, 128, 255));
    QCOMPARE(barras[5]->Cor(), QApplication::palette().color(QPalette::Base));

    // The run empties the result columns filled above but leaves the averages and the two input
    // columns. List9 is empty because no priorities were given.
    for (const auto& [nome, linhas] : TodasAsListas(janela)) {
      if (nome == "List7")
        QCOMPARE(linhas, medias);
      else if (nome == "List1" || nome == "List2")
        QCOMPARE(linhas.size(), 6);
      else
        QVERIFY2(linhas.isEmpty(), qPrintable(nome));
    }
  }

  void barrasCortadasNaBordaDoGrafico() {
    Form1 janela;
    Abre(janela);
    // C runs from 40 to 55 and crosses the frame's edge; D, E and F lie beyond it.
    PreencheTabela(janela, {"20", "20", "15", "1", "1", "1"}, {"0", "0", "0", "0", "0", "0"});
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMostraGrafico")));
    ConfereGraficoComNucleo(janela);

    auto* moldura = Achar<QWidget>(janela, "Frame1");
    const QList<Retangulo*> barras = Barras(janela);
    Retangulo* barraC = barras[2];
    QCOMPARE(barraC->geometry(), QRect(648, 72, 240, 25));
    // C covers x = 648 to 887, past the frame's width of 881. The bar keeps its full size and is
    // cut when drawn, not shortened.
    QVERIFY(barraC->geometry().right() >= moldura->width());
    // Clipped at the inner edge: the frame's two border lines stay in view.
    QCOMPARE(barraC->x() + barraC->visibleRegion().boundingRect().right(), moldura->width() - 3);
    for (int n = 3; n < NumeroProcessos; ++n) {
      // D starts at 55, that is x = 888, outside the frame: it counts as shown, but no pixel of it
      // is visible. isHidden() and visibleRegion() therefore have to be checked separately.
      QVERIFY(!barras[n]->isHidden());
      QVERIFY(barras[n]->visibleRegion().isEmpty());
    }

    const QImage imagem = moldura->grab().toImage();
    QCOMPARE(imagem.width(), moldura->width());
    // At y = 84 the row runs through the bars, which cover 72 to 96. The last inner pixel still
    // has C's colour and the next two are the frame's dark and light lines, so the bar may not
    // paint over the border.
    QCOMPARE(imagem.pixelColor(moldura->width() - 3, 84), QColor(128, 128, 255));
    const QPalette& paleta = moldura->palette();
    QCOMPARE(imagem.pixelColor(moldura->width() - 2, 84).rgb(), paleta.color(QPalette::Dark).rgb());
    QCOMPARE(imagem.pixelColor(moldura->width() - 1, 84).rgb(), paleta.color(QPalette::Light).rgb());
    QCOMPARE(imagem.pixelColor(700, 84), QColor(128, 128, 255));
    QCOMPARE(imagem.pixelColor(600, 84), QColor(0, 255, 0));  // B, 20 .. 40
  }

  void eixoEMarcasDoGrafico() {
    Form1 janela;
    Abre(janela);
    auto* moldura = Achar<QWidget>(janela, "Frame1");
    // No run has been made, so no bar covers the drawing and each pixel belongs to the frame, a
    // tick or the axis.
    const QImage imagem = moldura->grab().toImage();
    const QColor fundo(224, 224, 224);
    const QColor eixo = CorQt(CorMolduraJanela);
    // Ticks at x = 8 + 16 t: long ones from y = 40, short ones from y = 48, down to the axis.
    QCOMPARE(imagem.pixelColor(8, 45), QColor(Qt::black));
    // x = 88 is time 5, a long tick that is already black at y = 42. x = 24 is time 1, a short
    // one: background at 45, black at 50.
    QCOMPARE(imagem.pixelColor(88, 42), QColor(Qt::black));
    QCOMPARE(imagem.pixelColor(24, 45), fundo);
    QCOMPARE(imagem.pixelColor(24, 50), QColor(Qt::black));
    QCOMPARE(imagem.pixelColor(808, 41), QColor(Qt::black));  // t = 50
    // x = 824 would be time 51. The axis below goes on to 864 without ticks.
    QCOMPARE(imagem.pixelColor(824, 50), fundo);              // no tick past 50
    QCOMPARE(imagem.pixelColor(16, 55), fundo);
    // The axis: 3 pixels high around y = 64, from x = 8 to 864.
    for (int y : {63, 64, 65}) {
      QCOMPARE(imagem.pixelColor(8, y), eixo);
      QCOMPARE(imagem.pixelColor(400, y), eixo);
      QCOMPARE(imagem.pixelColor(864, y), eixo);
    }
    // The rows just above and below the three axis rows are background, which fixes the line's
    // thickness. x = 400 lies halfway between the ticks for 24 and 25, so none of them gets in the
    // way.
    QCOMPARE(imagem.pixelColor(400, 62), fundo);
    QCOMPARE(imagem.pixelColor(400, 66), fundo);
    QCOMPARE(imagem.pixelColor(866, 64), fundo);
  }

  void resultados_data() {
    QTest::addColumn<QString>("criterio");
    QTest::addColumn<QString>("preempcao");  // Option1 or Option2
    QTest::addColumn<QString>("quantum");    // an item to choose, or empty
    QTest::addColumn<QStringList>("cpu");
    QTest::addColumn<QStringList>("chegada");
    QTest::addColumn<QStringList>("prioridades");  // or empty
    QTest::addColumn<QString>("grafico");
    QTest::addColumn<QStringList>("resposta");
    QTest::addColumn<QStringList>("espera");
    QTest::addColumn<QStringList>("retorno");
    QTest::addColumn<QStringList>("contexto");
    QTest::addColumn<QStringList>("medias");
    // A process's start is the sum of the CPU times before it: D starts at 5 + 3 + 8 = 16, arrived
    // at 3, so its response is 13, and it ends at 18 for a return of 15. The averages are 54 / 6 =
    // 9 and 77 / 6 = 12.8333.
    QTest::newRow("primeiro que chega")
        << "Option3" << "Option1" << "" << CPUExemplo << ChegadaExemplo << QStringList{}
        << "AAAAABBBCCCCCCCCDDEEEEF"
        << QStringList{"0", "4", "6", "13", "14", "17"} << QStringList{"0", "4", "6", "13", "14", "17"}
        << QStringList{"5", "7", "14", "15", "18", "18"} << QStringList{"0", "0", "0", "0", "0", "0"}
        << QStringList{"Média T.Resposta", "    9", "", "Média T. Espera", "    9", "",
                       "Média T. Retorno", "    12.8333333333333", ""};
    // A runs 0 to 2, B to 4, C to 5, A again to 6, then D takes two turns to 10, read back as
    // "DDDD". E and F arrive at 12, after two idle units. A returns in 6 and needs 3, so it waits
    // 3 although its response is 0.
    QTest::newRow("round robin com quantum 2")
        << "Option8" << "Option1" << "2" << QStringList{"3", "2", "1", "4", "2", "1"}
        << QStringList{"0", "1", "2", "3", "12", "12"} << QStringList{} << "AABBCADDDD..EEF"
        << QStringList{"0", "1", "2", "3", "0", "2"}
        << QStringList{"3", "1", "2", "3", "0", "2"} << QStringList{"6", "3", "3", "7", "2", "3"}
        << QStringList{"3", "1", "1", "4", "0", "1"}
        << QStringList{"Média T.Resposta", "    1.33333333333333", "", "Média T. Espera",
                       "    1.83333333333333", "", "Média T. Retorno", "    4", ""};
    const QStringList cpuSJF{"5", "3", "1", "2", "4", "2"};
    const QStringList chegadaSJF{"0", "1", "2", "3", "4", "20"};
    // The choice is made when the CPU becomes free: at 5 C, D, B and E are all waiting and run in
    // order of CPU time. E ends at 15 and arrived at 4, so its return is 11 and its wait 11 - 4 =
    // 7.
    QTest::newRow("menor primeiro sem preempcao")
        << "Option4" << "Option2" << "" << cpuSJF << chegadaSJF << QStringList{}
        << "AAAAACDDBBBEEEE.....FF" << QStringList{"0", "7", "3", "3", "7", "0"}
        << QStringList{"0", "7", "3", "3", "7", "0"} << QStringList{"5", "10", "4", "5", "11", "2"}
        << QStringList{"0", "3", "1", "2", "4", "0"}
        << QStringList{"Média T.Resposta", "    3.33333333333333", "", "Média T. Espera",
                       "    3.33333333333333", "", "Média T. Retorno", "    6.16666666666667", ""};
    // Same input as the row above, so the two differ by preemption alone: C, the shortest, now
    // runs on arrival at 2 instead of at 5, and the average return drops from 37 / 6 to 33 / 6 =
    // 5.5. At 7 A and E both need 4 units and A goes first.
    QTest::newRow("menor primeiro com preempcao")
        << "Option4" << "Option1" << "" << cpuSJF << chegadaSJF << QStringList{}
        << "ABCBBDDAAAAEEEE.....FF" << QStringList{"6", "1", "0", "2", "7", "0"}
        << QStringList{"6", "1", "0", "2", "7", "0"} << QStringList{"11", "4", "1", "4", "11", "2"}
        << QStringList{"4", "3", "0", "2", "2", "1"}
        << QStringList{"Média T.Resposta", "    2.66666666666667", "", "Média T. Espera",
                       "    2.66666666666667", "", "Média T. Retorno", "    5.5", ""};
    // C arrives at 2 and first runs at 4, after B's turn and D: response 2. E arrives at 13 and
    // runs after F at 15: also 2. The others start on arrival, so the average is 4 / 6 = 0.6667.
    QTest::newRow("prioridades com quantum 2")
        << "Option9" << "Option1" << "2" << QStringList{"4", "3", "2", "1", "2", "2"}
        << QStringList{"0", "1", "2", "3", "13", "13"} << QStringList{"3", "2", "2", "1", "3", "3"}
        << "ABBDCCBAAA...FFEE" << QStringList{"0", "0", "2", "0", "2", "0"}
        << QStringList{"10", "6", "4", "1", "4", "2"} << QStringList{"4", "3", "4", "1", "4", "2"}
        << QStringList{"5", "3", "1", "0", "1", "0"}
        << QStringList{"Média T.Resposta", "    0.666666666666667", "", "Média T. Espera",
                       "    4.5", "", "Média T. Retorno", "    3", ""};
  }

  void resultados() {
    QFETCH(QString, criterio);
    QFETCH(QString, preempcao);
    QFETCH(QString, quantum);
    QFETCH(QStringList, cpu);
    QFETCH(QStringList, chegada);
    QFETCH(QStringList, prioridades);
    QFETCH(QString, grafico);
    QFETCH(QStringList, resposta);
    QFETCH(QStringList, espera);
    QFETCH(QStringList, retorno);
    QFETCH(QStringList, contexto);
    QFETCH(QStringList, medias);
    Form1 janela;
    Abre(janela);
    PreencheTabela(janela, cpu, chegada, prioridades);
    // Rows without a quantum leave it unset, so those criteria must run without one.
    if (!quantum.isEmpty()) EscolheQuantum(janela, quantum);
    Clica(Botao(janela, criterio.toUtf8()));
    Clica(Botao(janela, preempcao.toUtf8()));
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMostraGrafico")));
    // Read before the result buttons are clicked; the chart is then checked once more at the end,
    // when bars disturbed by those clicks would show.
    QCOMPARE(LinhaDoGrafico(janela), grafico);

    ClicaTodosOsResultados(janela);
    QCOMPARE(Linhas(Achar<QListWidget>(janela, "List3")), resposta);
    QCOMPARE(Linhas(Achar<QListWidget>(janela, "List4")), espera);
    QCOMPARE(Linhas(Achar<QListWidget>(janela, "List5")), retorno);
    QCOMPARE(Linhas(Achar<QListWidget>(janela, "List6")), contexto);
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMedias")));
    QCOMPARE(Linhas(Achar<QListWidget>(janela, "List7")), medias);
    // The repeated click must give the same nine lines, neither added to the first nor changed by
    // having been computed before.
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMedias")));
    QCOMPARE(Linhas(Achar<QListWidget>(janela, "List7")), medias);
    ConfereGraficoComNucleo(janela);
  }

  void resultadosLogoAoAbrir() {
    Form1 janela;
    Abre(janela);
    ClicaTodosOsResultados(janela);
    for (const char* lista : {"List3", "List4", "List5", "List6"})
      QCOMPARE(Linhas(Achar<QListWidget>(janela, lista)), QStringList(6, QStringLiteral("0")));
    // The times start as the number 0 and not as empty text, so averages are possible at once and
    // bring up no message.
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMedias")));
    QCOMPARE(Linhas(Achar<QListWidget>(janela, "List7")),
             (QStringList{"Média T.Resposta", "    0", "", "Média T. Espera", "    0", "",
                          "Média T. Retorno", "    0", ""}));
  }

  void cpuZeroMostraMensagemENaoMudaAJanela() {
    Form1 janela;
    Abre(janela);
    PreencheTabela(janela, CPUExemplo, ChegadaExemplo);
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMostraGrafico")));
    ClicaTodosOsResultados(janela);
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMedias")));
    QVERIFY(Preenche(janela, "Option5", {"5", "3", "0", "2", "4", "1"}));

    const auto listas = TodasAsListas(janela);
    const auto grafico = VistaDoGrafico(janela);
    Simulacao esperado = janela.Estado();
    // This call does more than check the result: it applies the stopped run to the copy, resetting
    // A and B before it meets C's zero. Without it "esperado" would not match the window's state
    // below.
    QCOMPARE(MostraGrafico(esperado, Criterio::FCFS, false).Resultado,
             ResultadoExecucao::Tipo::CPUZero);

    QCOMPARE(ClicaComCaixa(Botao(janela, "BotaoMostraGrafico")),
             CaixaDoSimulador(
                 QStringLiteral("Os tempos de CPUS estão com valores zeros. Favor preenche-lo")));

    // The message must come before anything on screen is cleared: lists and bars still show the
    // finished run, although part of the state behind them has been reset.
    QCOMPARE(TodasAsListas(janela), listas);
    QVERIFY(VistaDoGrafico(janela) == grafico);
    QVERIFY(Identico(janela.Estado(), esperado));
    QVERIFY(janela.Estado().TabelaProcessos[1].TResp.EhTexto());  // A and B were reset
    ConfereGraficoComNucleo(janela);

    // The reset processes list empty lines; the others keep the earlier run.
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoTResposta")));
    QCOMPARE(Linhas(Achar<QListWidget>(janela, "List3")),
             (QStringList{"", "", "6", "13", "14", "17"}));
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoTRetorno")));
    QCOMPARE(Linhas(Achar<QListWidget>(janela, "List5")),
             (QStringList{"0", "0", "14", "15", "18", "18"}));
  }

  void mediasSemTemposMostraMensagem() {
    Form1 janela;
    Abre(janela);
    PreencheTabela(janela, CPUExemplo, ChegadaExemplo);
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMostraGrafico")));
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMedias")));
    const QStringList medias = Linhas(Achar<QListWidget>(janela, "List7"));
    QVERIFY(Preenche(janela, "Option5", {"5", "3", "0", "2", "4", "1"}));
    // Stops a run on purpose. A and B are left with empty response and wait texts, which is the
    // condition the averages refuse.
    QCOMPARE(ClicaComCaixa(Botao(janela, "BotaoMostraGrafico")).Quantas, 1);
    const Simulacao antes = janela.Estado();

    QCOMPARE(ClicaComCaixa(Botao(janela, "BotaoMedias")),
             CaixaDoSimulador(QStringLiteral("Há processos sem tempo de resposta ou de espera. "
                                             "Mostre o gráfico antes de calcular as médias.")));
    // The nine earlier lines stay, and the state compared next shows that the refusal stored
    // nothing either.
    QCOMPARE(Linhas(Achar<QListWidget>(janela, "List7")), medias);
    QVERIFY(Identico(janela.Estado(), antes));
  }

  void entradaInvalida_data() {
    QTest::addColumn<QString>("criterio");
    QTest::addColumn<QStringList>("cpu");
    QTest::addColumn<QStringList>("chegada");
    QTest::addColumn<QString>("mensagem");
    // First-come takes fractions but limits a CPU time to 136.5. The message is written with a
    // comma although this test runs under the C locale.
    QTest::newRow("FCFS com CPU de 200")
        << "Option3" << QStringList{"200", "3", "8", "2", "4", "1"} << ChegadaExemplo
        << QStringLiteral("O tempo de CPU do processo A deve ser maior que 0 e no máximo 136,5.");
    QTest::newRow("FCFS com chegada fora de 16 bits")
        << "Option3" << CPUExemplo << QStringList{"0", "1", "40000", "3", "4", "5"}
        << QStringLiteral("O tempo de chegada do processo C deve estar entre -32768 e 32767.");
    // 2.5 would be accepted by first-come, as the decimal-comma test shows; this criterion demands
    // whole numbers from 1 to 136.
    QTest::newRow("JTF com CPU fracionaria")
        << "Option4" << QStringList{"5", "2.5", "8", "2", "4", "1"} << ChegadaExemplo
        << QStringLiteral("O tempo de CPU do processo B deve ser um número inteiro de 1 a 136.");
    // The arrival range depends on the criterion too: -1 lies within the limits that first-come
    // names but below the 0 required here.
    QTest::newRow("prioridades com chegada negativa")
        << "Option9" << CPUExemplo << QStringList{"0", "1", "2", "3", "-1", "5"}
        << QStringLiteral(
               "O tempo de chegada do processo E deve ser um número inteiro de 0 a 999.");
  }

  void entradaInvalida() {
    QFETCH(QString, criterio);
    QFETCH(QStringList, cpu);
    QFETCH(QStringList, chegada);
    QFETCH(QString, mensagem);
    Form1 janela;
    Abre(janela);
    // An earlier run leaves bars, results and averages that must stay.
    PreencheTabela(janela, CPUExemplo, ChegadaExemplo);
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMostraGrafico")));
    ClicaTodosOsResultados(janela);
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMedias")));
    // Filling accepts these values without a message; the limits are applied when the run is
    // started.
    PreencheTabela(janela, cpu, chegada);
    Clica(Botao(janela, criterio.toUtf8()));

    // Taken after the second fill, which has already changed List1, List2 and the state.
    const auto listas = TodasAsListas(janela);
    const auto grafico = VistaDoGrafico(janela);
    const Simulacao antes = janela.Estado();
    QCOMPARE(ClicaComCaixa(Botao(janela, "BotaoMostraGrafico")), CaixaDoSimulador(mensagem));
    QCOMPARE(TodasAsListas(janela), listas);
    QVERIFY(VistaDoGrafico(janela) == grafico);
    // Stricter than the stop at a zero CPU time, which resets the processes before the zero: here
    // the input must be checked in full before the state is touched.
    QVERIFY(Identico(janela.Estado(), antes));
  }

  void virgulaDecimalNasColunasPontoNasMedias() {
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    Form1 janela;
    Abre(janela);
    // The input is typed with a point under the Brazilian locale too; the comma appears when the
    // columns are written.
    PreencheTabela(janela, {"2.5", "1", "1", "1", "1", "1"}, {"0", "0", "0", "0", "0", "0"});
    QCOMPARE(Linhas(Achar<QListWidget>(janela, "List1")),
             (QStringList{"2,5", "1", "1", "1", "1", "1"}));
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMostraGrafico")));
    ClicaTodosOsResultados(janela);
    QCOMPARE(Linhas(Achar<QListWidget>(janela, "List3")),
             (QStringList{"0", "2,5", "3,5", "4,5", "5,5", "6,5"}));
    QCOMPARE(Linhas(Achar<QListWidget>(janela, "List5")),
             (QStringList{"2,5", "3,5", "4,5", "5,5", "6,5", "7,5"}));
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMedias")));
    // The averages keep the point under the same locale, so columns and averages must turn numbers
    // into text in different ways. The response average is 22.5 / 6 = 3.75.
    QCOMPARE(Linhas(Achar<QListWidget>(janela, "List7")),
             (QStringList{"Média T.Resposta", "    3.75", "", "Média T. Espera", "    3.75", "",
                          "Média T. Retorno", "    5", ""}));
    // A bar of 2.5 units: 600 twips from 120, 8 .. 48 pixels.
    QCOMPARE(Barras(janela)[0]->geometry(), QRect(8, 72, 40, 25));

    // Fractional arrivals go through the status texts, which keep "." whatever
    // the locale: B (2.4) lies below A's 2.6 rounded to 3 and runs first.
    QVERIFY(Preenche(janela, "Option7", {"2.6", "2.4", "10", "10", "10", "10"}));
    QCOMPARE(Linhas(Achar<QListWidget>(janela, "List2")),
             (QStringList{"2,6", "2,4", "10", "10", "10", "10"}));
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMostraGrafico")));
    // Bars are in order of execution, not of process: slot 0 is green, B's colour, and slot 1 is
    // red, A's.
    QCOMPARE(Barras(janela)[0]->Cor(), QColor(0, 255, 0));
    QCOMPARE(Barras(janela)[1]->Cor(), QColor(255, 0, 0));
    ClicaTodosOsResultados(janela);
    QCOMPARE(Linhas(Achar<QListWidget>(janela, "List3")),
             (QStringList{"0,8", "0", "0", "1", "2", "3"}));
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMedias")));
    // A runs from 3.4 to 5.9 and returns in 5.9 - 2.6 = 3.3; the others return in 1, 1, 2, 3 and
    // 4. That is 14.3 / 6 = 2.3833.
    QCOMPARE(Linhas(Achar<QListWidget>(janela, "List7")),
             (QStringList{"Média T.Resposta", "    1.13333333333333", "", "Média T. Espera",
                          "    1.13333333333333", "", "Média T. Retorno",
                          "    2.38333333333333", ""}));
  }

  void janelaMenorRolaSemMoverControles() {
    Form1 janela;
    Abre(janela);
    auto* rolagem = janela.findChild<QScrollArea*>();
    QVERIFY(rolagem);
    // At its opening size the window shows everything; a maximum of 0 means there is nothing to
    // scroll.
    QCOMPARE(rolagem->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(rolagem->verticalScrollBar()->maximum(), 0);
    const QRect grafico = Achar<QWidget>(janela, "Frame1")->geometry();

    janela.resize(400, 300);
    // The scroll ranges are updated by events that follow the resize, so they have to be processed
    // before the bars are read.
    QApplication::processEvents();
    QVERIFY(rolagem->horizontalScrollBar()->maximum() > 0);
    QVERIFY(rolagem->verticalScrollBar()->maximum() > 0);
    QCOMPARE(Achar<QWidget>(janela, "Frame1")->geometry(), grafico);
    // The content keeps its size instead of shrinking with the window. Its width of 889 is the
    // right edge of the chart frame, 8 + 881.
    QCOMPARE(rolagem->widget()->size(), QSize(889, 546));
  }

  // Both ways out end the event loop at once; these run last.
  void sairTerminaOPrograma() {
    Form1 janela;
    Abre(janela);
    // The click is queued and happens once exec() is running; clicked directly, it would ask a
    // loop to end that has not started. The window as context cancels the call if it is destroyed
    // first.
    QTimer::singleShot(0, &janela, [&janela] { Clica(Botao(janela, "Command4")); });
    const GuardaDoLaco guarda;
    // 0 means that the button ended the loop, 1 that the guard had to.
    QCOMPARE(QApplication::exec(), 0);
  }

  void fecharAJanelaTerminaOPrograma() {
    Form1 janela;
    Abre(janela);
    // Closing is queued for the same reason. The window lives on the stack, so closing it may not
    // delete it.
    QTimer::singleShot(0, &janela, [&janela] { janela.close(); });
    const GuardaDoLaco guarda;
    QCOMPARE(QApplication::exec(), 0);
  }
};

// Provides main() with a QApplication, then runs the class. The generated moc file must come after
// the class it refers to.
QTEST_MAIN(TesteForm1)
#include "form1_test.moc"
