// The main window as it opens: its title, the controls' start state, their
// positions, fonts, captions and colours, the menu, and scrolling in a smaller
// window.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>

#include "tests/apoio/apoio_form1.h"
#include "tests/apoio/identico.h"

// Reads the properties of controls in newly built windows and compares them with fixed values, so
// a deliberate change to the layout, a font, a caption or a colour has to be made here too.
// Controls are found by object name, which makes those names part of what is tested. The slots
// that only read work on the window as constructed, while the two that click or resize call Abre
// first. posicoes and cores check one control for each row of their _data partners, and every row
// gets a new window.
class TesteJanela : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PreparaJanelas(); }

  // Abre is not called, so everything checked here must already be set by the constructor.
  void estadoInicial() {
    Form1 janela;
    QCOMPARE(janela.objectName(), QStringLiteral("Form1"));
    QCOMPARE(janela.windowTitle(), QStringLiteral("Simulador de Varnelo"));

    // Three buttons can be checked at once because they belong to separate groups: what to fill,
    // preemption and criterion. The next loop covers the remaining buttons of those groups.
    for (const char* nome : {"Option5", "Option1", "Option3"})
      QVERIFY2(Achar<QRadioButton>(janela, nome)->isChecked(), nome);
    for (const char* nome : {"Option7", "Option6", "Option2", "Option4", "Option8", "Option9"})
      QVERIFY2(!Achar<QRadioButton>(janela, nome)->isChecked(), nome);

    for (int k = 1; k <= NumeroProcessos; ++k) {
      auto* combo = Achar<QComboBox>(janela, QStringLiteral("Combo%1").arg(k));
      // Combo6 goes up to 22 and the others up to 20, so they hold 23 and 21 items. The typed text
      // case in form1_entrada_test.cpp counts on the same numbers.
      const int ultimo = k == 6 ? 22 : 20;
      QCOMPARE(combo->currentText(), QStringLiteral("0"));
      QCOMPARE(combo->count(), ultimo + 1);
      for (int i = 0; i <= ultimo; ++i) QCOMPARE(combo->itemText(i), QString::number(i));
    }
    auto* quantum = Achar<QComboBox>(janela, "Combo7");
    // "Quantum" is only text in the editable box and not one of its items, which are 1 to 8.
    QCOMPARE(quantum->currentText(), QStringLiteral("Quantum"));
    QCOMPARE(quantum->count(), 8);
    for (int i = 0; i < 8; ++i) QCOMPARE(quantum->itemText(i), QString::number(i + 1));
    for (QComboBox* combo : janela.findChildren<QComboBox*>()) {
      QVERIFY(combo->isEditable());
      // NoInsert is what keeps Return from turning a typed text into a new item.
      QCOMPARE(combo->insertPolicy(), QComboBox::NoInsert);
    }

    for (const auto& [nome, linhas] : TodasAsListas(janela)) QVERIFY2(linhas.isEmpty(), qPrintable(nome));
    QCOMPARE(Achar<QLabel>(janela, "Label22")->text(), MensagemFCFS);

    // 60 slots, numbered in the order they lie on one another, all hidden.
    const QList<Retangulo*> barras = Barras(janela);
    QCOMPARE(barras.size(), NumeroSlots);
    for (int n = 0; n < NumeroSlots; ++n) {
      // Index has to follow the order of the list that Barras returns, because other tests take
      // bar n from that list by position.
      QCOMPARE(barras[n]->property("Index").toInt(), n);
      // isHidden() and not !isVisible(): in a window that is not shown no child is visible, so the
      // latter would hold even for a bar that appears as soon as the window opens.
      QVERIFY(barras[n]->isHidden());
    }

    QVERIFY(Identico(janela.Estado(), EstadoAoAbrir()));
  }

  // Rectangles are relative to the parent named in the row, not to the window. Combo7 at (16, 56),
  // for example, is measured inside Frame7.
  void posicoes_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("pai");
    QTest::addColumn<QRect>("retangulo");
    QTest::addColumn<QString>("legenda");
    // The sizes are compared exactly. This works because quarters such as 8.25 and 9.75 have an
    // exact binary form.
    QTest::addColumn<double>("pontos");
    QTest::addColumn<bool>("negrito");
    // Controls outside any frame are children of this widget and not of Form1, so the menu bar's
    // height does not enter into their positions.
    const QString cliente = QStringLiteral("AreaCliente");
    QTest::newRow("moldura de preenchimento") << "Frame4" << cliente << QRect(0, 8, 153, 105)
                                              << "Preencher Tabela" << 8.25 << true;
    // Qt hands a parent's font down to children that set none. Frame4 is bold, so this row fails
    // if Option5 simply takes over its frame's font.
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
    // One label heads all the columns, and the blanks in its text do the spacing, so their number
    // is part of the check.
    QTest::newRow("cabecalho das colunas")
        << "Label9" << cliente << QRect(248, 16, 249, 17)
        << "Prior   TCPU  TCheg TResp TEsp TRet    TC" << 8.25 << false;
    // The height of 148 holds six lines of 24 pixels, 144 in all, so the six processes fit without
    // scrolling.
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
    // The list starts at y = 64, which is the last pixel row of the button above it (32 + 33 - 1),
    // so the two overlap by one row.
    QTest::newRow("lista das medias") << "List7" << cliente << QRect(680, 64, 113, 121) << ""
                                      << 8.25 << true;
    // A single title carries both captions, held apart by exactly 62 blanks. With x = 8 and a
    // width of 881, the frame ends at 889, the width of the scrolled area checked in the last
    // slot.
    QTest::newRow("moldura do grafico")
        << "Frame1" << cliente << QRect(8, 328, 881, 121)
        << QStringLiteral("Gráfico de Gant") + QString(62, u' ') + QStringLiteral("INSTANTES")
        << 9.75 << true;
    QTest::newRow("escala 0") << "Escala0" << "Frame1" << QRect(8, 24, 9, 17) << "0" << 8.25
                              << true;
    // The chart puts instant t at x = 8 + 16 t, so 40 falls at 648, within this label's 640 to
    // 664.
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
    Form1 janela;
    auto* w = Achar<QWidget>(janela, nome);
    QCOMPARE(w->parentWidget()->objectName(), pai);
    QCOMPARE(w->geometry(), retangulo);
    QCOMPARE(w->font().pointSizeF(), pontos);
    QCOMPARE(w->font().bold(), negrito);
    // font() gives only the family that was asked for, while QFontInfo gives the one really used,
    // so a substituted font is caught here. The rectangles suit this font's text widths.
    QCOMPARE(QFontInfo(w->font()).family(), QStringLiteral("Liberation Sans"));

    // Each kind of control keeps its text under a different call. A list matches none of these
    // classes and leaves texto empty, which is why the list rows expect "".
    QString texto;
    if (auto* moldura = qobject_cast<QGroupBox*>(w)) texto = moldura->title();
    if (auto* botao = qobject_cast<QAbstractButton*>(w)) texto = botao->text();
    if (auto* rotulo = qobject_cast<QLabel*>(w)) texto = rotulo->text();
    if (auto* combo = qobject_cast<QComboBox*>(w)) texto = combo->currentText();
    QCOMPARE(texto, legenda);
  }

  // Fixed colours are written as numbers. Those that follow the desktop's palette are read from
  // QApplication instead, so the rows hold under any theme.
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
    // Palettes pass from parent to child as fonts do. Option2 sits in Frame2, whose text is red,
    // so it stays black only if it doesn't inherit that colour.
    QTest::newRow("opcao em moldura vermelha fica preta")
        << "Option2" << int(QPalette::WindowText) << QColor(0, 0, 0);
    QTest::newRow("cabecalho preto") << "Label9" << int(QPalette::WindowText) << QColor(0, 0, 0);
    QTest::newRow("coluna amarela") << "List3" << int(QPalette::Base) << QColor(255, 255, 0);
    QTest::newRow("lista das medias") << "List7" << int(QPalette::Base) << QColor(192, 64, 0);
    QTest::newRow("amostra cor de texto de menu")
        << "Label12" << int(QPalette::Window)
        << QApplication::palette("QMenu").color(QPalette::WindowText);
    // The samples act as the chart's key. Those of A, B, C and F have the colours
    // form1_grafico_test.cpp expects of the bars, so both must change together.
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
    // The window is not among its own children, so a search inside it would not find "Form1".
    QWidget* w = nome == "Form1" ? &janela : Achar<QWidget>(janela, nome);
    // A Retangulo is asked for its own fill colour, since the row has no palette role to look up.
    if (papel < 0)
      QCOMPARE(qobject_cast<Retangulo*>(w)->Cor(), cor);
    else
      QCOMPARE(w->palette().color(QPalette::ColorRole(papel)), cor);
  }

  // The menu bar has one entry with no submenu, and clicking it must open nothing and leave state
  // and message alone.
  void menuSemAcao() {
    Form1 janela;
    Abre(janela);
    // The object name is spelled "Intrucoes", unlike the caption "&Instrucoes", and the search
    // needs it exactly so. The & only marks the shortcut letter.
    auto* instrucoes = janela.findChild<QAction*>(QStringLiteral("Intrucoes"));
    QVERIFY(instrucoes);
    QCOMPARE(instrucoes->text(), QStringLiteral("&Instrucoes"));
    QVERIFY(!instrucoes->menu());
    QCOMPARE(janela.menuBar()->actions(), QList<QAction*>{instrucoes});

    const Simulacao antes = janela.Estado();
    // An action is not a widget and can't be clicked itself, so the click goes to the menu bar at
    // the middle of the entry's rectangle.
    QTest::mouseClick(janela.menuBar(), Qt::LeftButton, Qt::NoModifier,
                      janela.menuBar()->actionGeometry(instrucoes).center());
    // An open menu would count as a popup and a dialog as a modal widget, so the two checks cover
    // both.
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(Identico(janela.Estado(), antes));
    QCOMPARE(Achar<QLabel>(janela, "Label22")->text(), MensagemFCFS);
  }

  // Controls have fixed places, so a window too small for them must offer scroll bars and not
  // squeeze or move anything.
  void janelaMenorRolaSemMoverControles() {
    Form1 janela;
    Abre(janela);
    auto* rolagem = janela.findChild<QScrollArea*>();
    QVERIFY(rolagem);
    // A maximum of 0 means there is nothing to scroll: at its opening size the window shows the
    // whole area.
    QCOMPARE(rolagem->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(rolagem->verticalScrollBar()->maximum(), 0);
    const QRect grafico = Achar<QWidget>(janela, "Frame1")->geometry();

    janela.resize(400, 300);
    // The scroll ranges are worked out when the resize and layout events are handled, so these
    // must run before the checks.
    QApplication::processEvents();
    QVERIFY(rolagem->horizontalScrollBar()->maximum() > 0);
    QVERIFY(rolagem->verticalScrollBar()->maximum() > 0);
    // Geometry is relative to the parent, so scrolling does not alter it. A difference would mean
    // that the frame was moved or resized inside the area.
    QCOMPARE(Achar<QWidget>(janela, "Frame1")->geometry(), grafico);
    // The content keeps its full size however small the window gets; this is what gives the scroll
    // bars their range.
    QCOMPARE(rolagem->widget()->size(), QSize(889, 546));
  }
};

// Supplies main() for this binary. The include below it brings in the meta-object code that lets
// Qt Test find the private slots.
QTEST_MAIN(TesteJanela)
#include "form1_janela_test.moc"
