// Table input through the window: "Preencher" in its three modes, typed texts,
// the quantum box, "Limpar", the criterion options and their messages, and
// the tables "MOSTRAR GRAFICO" refuses.
#include <QLineEdit>

#include "tests/apoio/apoio_form1.h"
#include "tests/apoio/entradas_recusadas.h"
#include "tests/apoio/identico.h"

// Each test slot drives a window of its own, fresh or taken from JanelaAposExecucao with a run
// already done, so no case depends on what another left behind. The common path is to set options
// and texts, press a button, and then compare the lists, the message box and a copy of the
// simulation state with what is expected. Comparing the whole Simulacao through Identico, not just
// the field in question, is what lets a case claim that nothing else changed. A slot whose name
// has a _data partner runs once for each row that the partner adds.
class TesteEntrada : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this once, ahead of the first test slot, so the preparation is in place before
  // any window here is built.
  void initTestCase() { PreparaJanelas(); }

  // Each row gives the option to click, the six texts for processes A to F, the one list that must
  // show them, its expected lines, and the numbers that must reach the table.
  void preencher_data() {
    QTest::addColumn<QString>("opcao");
    QTest::addColumn<QStringList>("textos");
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QStringList>("linhas");
    QTest::addColumn<QList<double>>("valores");
    // Only the numeric start of a text counts: " 7x" gives 7, while "abc" and the empty text give
    // 0. Negative times are accepted at this stage.
    QTest::newRow("tempo CPU com letras, vazio, branco e sinal")
        << "Option5" << QStringList{"5", "abc", "", " 7x", "2.5", "-3"} << "List1"
        << QStringList{"5", "0", "0", "7", "2.5", "-3"} << QList<double>{5, 0, 0, 7, 2.5, -3};
    // An exponent is read as part of the number, so "1e1" is 10. A comma ends it, so "2,5" gives 2
    // and not 2.5.
    QTest::newRow("tempo de chegada com expoente e virgula")
        << "Option7" << QStringList{"0", "1.25", "12", "-4", "1e1", "2,5"} << "List2"
        << QStringList{"0", "1.25", "12", "-4", "10", "2"} << QList<double>{0, 1.25, 12, -4, 10, 2};
    // Priorities are whole numbers and a half goes to the even neighbour: 2.5 becomes 2, 3.5
    // becomes 4 and -2.5 becomes -2. Other fractions go to the nearest, so 7.9 becomes 8.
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

    // Copied before the click and then changed in a single column, so the last comparison also
    // fails if the button writes to a column of another mode.
    Simulacao esperado = janela.Estado();
    for (int k = 1; k <= NumeroProcessos; ++k) {
      // The table counts processes from 1 and the row's values from 0, hence k - 1.
      Processo& p = esperado.TabelaProcessos[k];
      if (opcao == "Option5") p.TCPU = valores[k - 1];
      if (opcao == "Option7") p.TCheg = valores[k - 1];
      // The row already holds the rounded priority, so the cast drops no fraction.
      if (opcao == "Option6") p.Prior = static_cast<int16_t>(valores[k - 1]);
    }
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoPreencher")));

    // Each mode fills one list. The others must still be empty, as nothing was filled before in
    // this window.
    for (const auto& [nome, linhasDaLista] : TodasAsListas(janela))
      QCOMPARE(linhasDaLista, nome == lista ? linhas : QStringList{});
    QVERIFY(Identico(janela.Estado(), esperado));
  }

  // The second fill has to replace the first. Appending would leave twelve lines, and the reversed
  // values show up any line that was kept.
  void preencherDuasVezesDaSeisLinhas() {
    Form1 janela;
    Abre(janela);
    QVERIFY(Preenche(janela, "Option5", {"1", "2", "3", "4", "5", "6"}));
    QVERIFY(Preenche(janela, "Option5", {"6", "5", "4", "3", "2", "1"}));
    QCOMPARE(Linhas(Achar<QListWidget>(janela, "List1")),
             (QStringList{"6", "5", "4", "3", "2", "1"}));
  }

  // The lists have no process letters of their own, so a line is matched to its process only by
  // standing level with that process's combo box. This ties the line height to the combos'
  // spacing.
  void linhaDeCadaProcessoAoLadoDoSeuCombo() {
    Form1 janela;
    Abre(janela);
    PreencheTabela(janela, CPUExemplo, ChegadaExemplo, {"1", "2", "3", "4", "5", "6"});
    for (const char* nome : {"List9", "List1", "List2"}) {
      auto* lista = Achar<QListWidget>(janela, nome);
      for (int k = 1; k <= NumeroProcessos; ++k) {
        auto* combo = Achar<QComboBox>(janela, QStringLiteral("Combo%1").arg(k));
        const QRect linha = lista->visualItemRect(lista->item(k - 1));
        QCOMPARE(linha.height(), 24);
        // Line and combo are measured from different parents, so both are mapped to the window
        // before comparing. Testing the middle of the line allows a small offset but not a shift
        // onto the next combo.
        const int meio = lista->viewport()->mapTo(&janela, linha.center()).y();
        const QRect caixa(combo->mapTo(&janela, QPoint(0, 0)), combo->size());
        QVERIFY2(meio >= caixa.top() && meio <= caixa.bottom(), nome);
      }
    }
    // The nine lines of the averages fit their list without scrolling.
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMedias")));
    auto* medias = Achar<QListWidget>(janela, "List7");
    // Lets pending layout and paint events run, so that the item's rectangle is read in its final
    // place.
    QApplication::processEvents();
    // Item 8 is the ninth line. The comparison is strict because bottom() is the last pixel row
    // inside the rectangle, and the viewport's rows end at height() - 1.
    QVERIFY(medias->visualItemRect(medias->item(8)).bottom() < medias->viewport()->height());
  }

  // One bad priority refuses the whole fill, including the valid 9s. Both the fourth text, 40000,
  // and the fifth, -40000, are out of range, yet the message names only D, the first of them.
  void prioridadeForaDe16BitsNaoMudaNada() {
    Form1 janela;
    Abre(janela);
    QVERIFY(Preenche(janela, "Option6", {"1", "2", "3", "4", "5", "6"}));
    const Simulacao antes = janela.Estado();

    DefineTextos(janela, {"9", "9", "9", "40000", "-40000", "9"});
    QCOMPARE(ClicaComCaixa(Botao(janela, "BotaoPreencher")),
             CaixaDoSimulador(
                 QStringLiteral("A prioridade do processo D deve estar entre -32768 e 32767.")));
    QCOMPARE(Linhas(Achar<QListWidget>(janela, "List9")),
             (QStringList{"1", "2", "3", "4", "5", "6"}));
    QVERIFY(Identico(janela.Estado(), antes));
  }

  // Return in an editable combo box can add the text to its items, which must not happen here. The
  // typed text still has to count when the table is filled.
  void textoDigitadoNaoViraItem() {
    Form1 janela;
    Abre(janela);
    auto* combo1 = Achar<QComboBox>(janela, "Combo1");
    auto* combo6 = Achar<QComboBox>(janela, "Combo6");
    for (auto [combo, texto] : {std::pair{combo1, "25"}, std::pair{combo6, "1.5"}}) {
      combo->lineEdit()->selectAll();
      QTest::keyClicks(combo->lineEdit(), texto);
      QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    }
    // Combo1 offers 0 to 20, which is 21 items, and Combo6 offers 0 to 22, which is 23.
    QCOMPARE(combo1->count(), 21);
    QCOMPARE(combo1->findText("25"), -1);
    QCOMPARE(combo6->count(), 23);
    QCOMPARE(combo6->findText("1.5"), -1);

    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoPreencher")));
    // 25 lies beyond the last item of Combo1 and 1.5 between two items of Combo6, so the fill
    // reads the text in the box and not the selected item.
    QCOMPARE(Linhas(Achar<QListWidget>(janela, "List1")),
             (QStringList{"25", "0", "0", "0", "0", "1.5"}));
  }

  // The text in the box and the quantum in force are separate things: only selecting an item sets
  // the quantum. The steps share one window and each starts from the quantum the previous one
  // left, so their order matters.
  void quantumSoPorItemEscolhido() {
    Form1 janela;
    Abre(janela);
    auto* combo = Achar<QComboBox>(janela, "Combo7");
    QLineEdit* edicao = combo->lineEdit();

    // Typed before any choice: the quantum stays unset.
    edicao->setFocus();
    // With the text selected, the keys replace it instead of adding to it.
    edicao->selectAll();
    QTest::keyClicks(edicao, "4");
    QTest::keyClick(edicao, Qt::Key_Return);
    QCOMPARE(janela.Estado().Quantum, int16_t{0});

    EscolheQuantum(janela, "3");
    QCOMPARE(janela.Estado().Quantum, int16_t{3});
    QCOMPARE(combo->currentText(), QStringLiteral("3"));

    // Typing an item's text, Return and leaving the box are no choice.
    edicao->setFocus();
    edicao->selectAll();
    QTest::keyClicks(edicao, "5");
    QCOMPARE(janela.Estado().Quantum, int16_t{3});
    QTest::keyClick(edicao, Qt::Key_Return);
    QCOMPARE(janela.Estado().Quantum, int16_t{3});
    QTest::keyClick(edicao, Qt::Key_Enter);
    QCOMPARE(janela.Estado().Quantum, int16_t{3});
    // Moving the focus elsewhere makes the box finish its editing, which is one more moment when
    // the typed 5 could be taken by mistake.
    Achar<QWidget>(janela, "Combo1")->setFocus();
    QCOMPARE(janela.Estado().Quantum, int16_t{3});
    // The box now shows 5 while the quantum is still 3.
    QCOMPARE(combo->currentText(), QStringLiteral("5"));

    // Unlike 5, the text 12 matches no item, so this covers both a new item being added and a
    // quantum out of the offered range.
    edicao->selectAll();
    QTest::keyClicks(edicao, "12");
    QTest::keyClick(edicao, Qt::Key_Return);
    QCOMPARE(combo->count(), 8);
    for (int i = 0; i < 8; ++i) QCOMPARE(combo->itemText(i), QString::number(i + 1));
    QCOMPARE(janela.Estado().Quantum, int16_t{3});

    EscolheQuantum(janela, "8");
    QCOMPARE(janela.Estado().Quantum, int16_t{8});

    // An item selected by a program counts as chosen, as the arrow keys do.
    combo->setCurrentIndex(1);
    // Index 1 is the item "2", since the items start at 1. The Down key then moves on to index 2,
    // the item "3".
    QCOMPARE(janela.Estado().Quantum, int16_t{2});
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(janela.Estado().Quantum, int16_t{3});
  }

  void limparGuardaMediasETextos() {
    JanelaAposExecucao apos;
    Form1& janela = apos.janela;
    // Priorities, a quantum and a criterion are set on top of the finished run, so that there is
    // something of each kind for the button to clear or keep.
    QVERIFY(Preenche(janela, "Option6", {"1", "2", "3", "4", "5", "6"}));
    EscolheQuantum(janela, "3");
    Clica(Botao(janela, "Option8"));

    QVERIFY(ClicaSemCaixa(Botao(janela, "botaoLimpar")));

    for (const auto& [nome, linhas] : TodasAsListas(janela))
      QCOMPARE(linhas, nome == "List7" ? MediasExemplo : QStringList{});
    // Times, priorities, results and the quantum 0 as when the window opened;
    // the status texts, the CPU time left and the bars' places kept, hidden.
    Simulacao esperado = EstadoAoAbrir();
    const double restante[] = {5, 3, 8, 2, 4, 1};
    for (int k = 1; k <= NumeroProcessos; ++k) {
      esperado.TabelaProcessos[k].Situacao = "-";
      esperado.TabelaProcessos[k].TRestante = restante[k - 1];
    }
    PoeBarras(esperado, LinhaExemplo, false);
    QVERIFY(Identico(janela.Estado(), esperado));
    // After clearing, the box still reads 3 although the quantum is 0, so its text can't be used
    // to tell the quantum.
    QCOMPARE(janela.Estado().Quantum, int16_t{0});
    QCOMPARE(Achar<QComboBox>(janela, "Combo7")->currentText(), QStringLiteral("3"));
    QCOMPARE(Achar<QComboBox>(janela, "Combo1")->currentText(), QStringLiteral("1"));
    QCOMPARE(Achar<QComboBox>(janela, "Combo6")->currentText(), QStringLiteral("6"));
    QVERIFY(Achar<QRadioButton>(janela, "Option6")->isChecked());
    QVERIFY(Achar<QRadioButton>(janela, "Option8")->isChecked());
    QCOMPARE(Achar<QLabel>(janela, "Label22")->text(),
             QStringLiteral("Circular com tempo de quantum"));
    for (const Retangulo* barra : Barras(janela)) QVERIFY(barra->isHidden());
  }

  // The first option is clicked beforehand so that the message has to change. FCFS starts from
  // Option9 because Option3 is already checked when the window opens.
  void criterios_data() {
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
    // Preemption is a choice apart from the criterion, so the message of the last criterion stays.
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
    // setChecked emits no clicked signal, so a message updated only on clicks would fail here.
    Achar<QRadioButton>(janela, opcao)->setChecked(true);
    QCOMPARE(Achar<QLabel>(janela, "Label22")->text(), mensagem);
  }

  // The rows of tests/apoio/entradas_recusadas.h, typed into the window.
  void entradaVerificada_data() {
    QTest::addColumn<QStringList>("opcoes");
    QTest::addColumn<QStringList>("cpu");
    QTest::addColumn<QStringList>("chegada");
    QTest::addColumn<QString>("mensagem");
    const auto textos = [](const std::array<std::string, NumeroProcessos>& t) {
      return Linhas(std::vector<std::string>(t.begin(), t.end()));
    };
    // A case with an empty message is one the criterion accepts, and entradaVerificada branches on
    // that.
    for (const CasoEntrada& c : CasosEntrada)
      QTest::newRow(c.Nome) << OpcoesDoCriterio(c.Escolhido) << textos(c.TCPU) << textos(c.TCheg)
                            << QString::fromUtf8(c.Mensagem);
  }

  void entradaVerificada() {
    QFETCH(QStringList, opcoes);
    QFETCH(QStringList, cpu);
    QFETCH(QStringList, chegada);
    QFETCH(QString, mensagem);
    // An earlier run leaves bars, results and averages that must stay.
    JanelaAposExecucao apos;
    Form1& janela = apos.janela;
    PreencheTabela(janela, cpu, chegada);
    for (const QString& opcao : opcoes) Clica(Botao(janela, opcao.toUtf8()));

    // Taken after the table is filled and the criterion chosen, since those steps change lists and
    // state themselves. What follows then measures the chart button alone.
    const auto listas = TodasAsListas(janela);
    const auto grafico = VistaDoGrafico(janela);
    const Simulacao antes = janela.Estado();
    if (mensagem.isEmpty()) {  // a table the criterion takes: it runs
      QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMostraGrafico")));
      // The chart must differ from the earlier run's, which shows that a new run took place and
      // not just that no message appeared.
      QVERIFY(VistaDoGrafico(janela) != grafico);
      return;
    }
    // A refused table must be caught before anything is cleared: lists, chart and state all stay
    // as the earlier run and the fill left them.
    QCOMPARE(ClicaComCaixa(Botao(janela, "BotaoMostraGrafico")), CaixaDoSimulador(mensagem));
    QCOMPARE(TodasAsListas(janela), listas);
    QVERIFY(VistaDoGrafico(janela) == grafico);
    QVERIFY(Identico(janela.Estado(), antes));
  }
};

// Supplies main() with a QApplication. The .moc include after it is needed because a class with
// Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TesteEntrada)
#include "form1_entrada_test.moc"
