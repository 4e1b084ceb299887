// The runs of every criterion through the window, read back from the chart
// and the result lists; the averages; the messages of a run stopped at a zero
// CPU time and of averages without results; a decimal-comma locale.

#include "tests/apoio/apoio_form1.h"
#include "tests/apoio/identico.h"

// Each test function builds a window of its own or takes one from the fixture in which the example
// has already run, so the tests share no window state, only the application-wide default locale.
class TesteResultados : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PreparaJanelas(); }
  // Runs after every test function and data row, also when a failed check returned early, so the
  // Brazilian locale set by one test can't change the number texts of the next.
  void cleanup() { QLocale::setDefault(QLocale::c()); }

  void resultados_data() {
    // Row values are matched by position: the << values of each row must follow this order and
    // have exactly these types. The QFETCH calls in resultados() then read them back by name.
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
    // Return minus wait gives the CPU time: C returns in 14 after waiting 6, so it ran for 8. Each
    // process runs in one piece here, which is why response and wait are the same.
    QTest::newRow("primeiro que chega")
        << "Option3" << "Option1" << "" << CPUExemplo << ChegadaExemplo << QStringList{}
        << LinhaExemplo
        << QStringList{"0", "4", "6", "13", "14", "17"} << QStringList{"0", "4", "6", "13", "14", "17"}
        << QStringList{"5", "7", "14", "15", "18", "18"} << QStringList{"0", "0", "0", "0", "0", "0"}
        << MediasExemplo;
    // D's four units take two turns of 2, with "|" between them. The response average is (0 + 1 +
    // 2 + 3 + 0 + 2) / 6 = 1.333. Wait exceeds response for A alone, which starts at once but
    // needs a second turn.
    QTest::newRow("round robin com quantum 2")
        << "Option8" << "Option1" << "2" << CPURoundRobin << ChegadaRoundRobin << QStringList{}
        << "AABBCADD|DD..EEF"
        << QStringList{"0", "1", "2", "3", "0", "2"}
        << QStringList{"3", "1", "2", "3", "0", "2"} << QStringList{"6", "3", "3", "7", "2", "3"}
        << QStringList{"3", "1", "1", "4", "0", "1"}
        << QStringList{"Média T.Resposta", "    1.33333333333333", "", "Média T. Espera",
                       "    1.83333333333333", "", "Média T. Retorno", "    4", ""};
    const QStringList cpuSJF{"5", "3", "1", "2", "4", "2"};
    const QStringList chegadaSJF{"0", "1", "2", "3", "4", "20"};
    // A holds the CPU until 5. Of those waiting by then C (1 unit) goes first, then D (2), B (3)
    // and E (4). B arrived at 1 and starts at 8, so its response is 7. F arrives at 20, which
    // leaves a gap of five units from 15.
    QTest::newRow("menor primeiro sem preempcao")
        << "Option4" << "Option2" << "" << cpuSJF << chegadaSJF << QStringList{}
        << "AAAAACDDBBBEEEE.....FF" << QStringList{"0", "7", "3", "3", "7", "0"}
        << QStringList{"0", "7", "3", "3", "7", "0"} << QStringList{"5", "10", "4", "5", "11", "2"}
        << QStringList{"0", "3", "1", "2", "4", "0"}
        << QStringList{"Média T.Resposta", "    3.33333333333333", "", "Média T. Espera",
                       "    3.33333333333333", "", "Média T. Retorno", "    6.16666666666667", ""};
    // At 1 B needs 3 units and displaces A, which has 4 left; at 2 C displaces B. At 3 B and D
    // both need 2 and B goes on. A ends at 11, so it waits 11 - 5 = 6, and its response is listed
    // as 6 too.
    QTest::newRow("menor primeiro com preempcao")
        << "Option4" << "Option1" << "" << cpuSJF << chegadaSJF << QStringList{}
        << "ABCBBDDAAAAEEEE.....FF" << QStringList{"6", "1", "0", "2", "7", "0"}
        << QStringList{"6", "1", "0", "2", "7", "0"} << QStringList{"11", "4", "1", "4", "11", "2"}
        << QStringList{"4", "3", "0", "2", "2", "1"}
        << QStringList{"Média T.Resposta", "    2.66666666666667", "", "Média T. Espera",
                       "    2.66666666666667", "", "Média T. Retorno", "    5.5", ""};
    // The lower number wins: B (2) displaces A (3) at 1, and D (1) runs at 3, the moment it
    // arrives. E and F arrive together at 13 with equal priority, and the expected chart puts F
    // first.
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
    // An empty quantum leaves the box untouched. Table, quantum and options all have to be set
    // before "BotaoMostraGrafico" is clicked, since the lists read below come from that run.
    if (!quantum.isEmpty()) EscolheQuantum(janela, quantum);
    Clica(Botao(janela, criterio.toUtf8()));
    Clica(Botao(janela, preempcao.toUtf8()));
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMostraGrafico")));
    QCOMPARE(LinhaDoGrafico(janela), grafico);

    ClicaTodosOsResultados(janela);
    QCOMPARE(Linhas(Achar<QListWidget>(janela, "List3")), resposta);
    QCOMPARE(Linhas(Achar<QListWidget>(janela, "List4")), espera);
    QCOMPARE(Linhas(Achar<QListWidget>(janela, "List5")), retorno);
    QCOMPARE(Linhas(Achar<QListWidget>(janela, "List6")), contexto);
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMedias")));
    QCOMPARE(Linhas(Achar<QListWidget>(janela, "List7")), medias);
    // A second click must replace the nine lines; if it appended them, the list would hold
    // eighteen.
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMedias")));
    QCOMPARE(Linhas(Achar<QListWidget>(janela, "List7")), medias);
    ConfereGraficoComNucleo(janela);
  }

  // The shared fixture holds what the worked example gives, written out.
  void janelaAposExecucaoDoExemplo() {
    JanelaAposExecucao apos;
    // The other tests that start from this fixture build on these values, so when this one fails
    // too, look here first.
    QVERIFY(Identico(apos.janela.Estado(), EstadoAposExemplo()));
    QCOMPARE(LinhaDoGrafico(apos.janela), QString(LinhaExemplo));
    // The whole map is compared, so a missing or an extra list fails as well as a wrong line.
    // List9 is empty because the example sets no priorities.
    const std::map<QString, QStringList> listas{
        {"List1", CPUExemplo},
        {"List2", ChegadaExemplo},
        {"List3", {"0", "4", "6", "13", "14", "17"}},
        {"List4", {"0", "4", "6", "13", "14", "17"}},
        {"List5", {"5", "7", "14", "15", "18", "18"}},
        {"List6", {"0", "0", "0", "0", "0", "0"}},
        {"List7", MediasExemplo},
        {"List9", {}}};
    QCOMPARE(TodasAsListas(apos.janela), listas);
  }

  void resultadosLogoAoAbrir() {
    Form1 janela;
    Abre(janela);
    ClicaTodosOsResultados(janela);
    // Before a run the times are still numbers, so each column lists six zeros and the averages
    // come out as 0 without a message. Empty texts appear after a stopped run.
    for (const char* lista : {"List3", "List4", "List5", "List6"})
      QCOMPARE(Linhas(Achar<QListWidget>(janela, lista)), QStringList(6, QStringLiteral("0")));
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMedias")));
    QCOMPARE(Linhas(Achar<QListWidget>(janela, "List7")),
             (QStringList{"Média T.Resposta", "    0", "", "Média T. Espera", "    0", "",
                          "Média T. Retorno", "    0", ""}));
  }

  void cpuZeroMostraMensagemENaoMudaAJanela() {
    JanelaAposExecucao apos;
    Form1& janela = apos.janela;
    QVERIFY(Preenche(janela, "Option5", {"5", "3", "0", "2", "4", "1"}));

    // Taken after the refill, which has already put the new CPU times into List1; taken earlier,
    // the comparison below would fail on that column.
    const auto listas = TodasAsListas(janela);
    const auto grafico = VistaDoGrafico(janela);
    // C's CPU time 0; A and B, before it, back to the start of a run: no
    // response or wait time, their arrivals as status, all CPU time left.
    Simulacao esperado = EstadoAposExemplo();
    esperado.TabelaProcessos[3].TCPU = 0;
    // Processes are numbered from 1, so k = 1 and 2 are A and B. The run stops at C, so D, E and F
    // keep the values of the finished run.
    for (int k = 1; k <= 2; ++k) {
      Processo& p = esperado.TabelaProcessos[k];
      p.TResp = p.TEsp = "";
      p.TRet = 0;
      // The leading blank is part of the text: arrival 0 becomes " 0" and arrival 1 becomes " 1".
      p.Situacao = k == 1 ? " 0" : " 1";
    }

    QCOMPARE(ClicaComCaixa(Botao(janela, "BotaoMostraGrafico")),
             CaixaDoSimulador(
                 QStringLiteral("Os tempos de CPUS estão com valores zeros. Favor preenche-lo")));

    QCOMPARE(TodasAsListas(janela), listas);
    QVERIFY(VistaDoGrafico(janela) == grafico);
    QVERIFY(Identico(janela.Estado(), esperado));
    QVERIFY(janela.Estado().TabelaProcessos[1].TResp.EhTexto());  // A and B were reset
    ConfereGraficoComNucleo(janela);

    // The reset processes list empty lines; the others keep the earlier run.
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoTResposta")));
    QCOMPARE(Linhas(Achar<QListWidget>(janela, "List3")),
             (QStringList{"", "", "6", "13", "14", "17"}));
    // TRet was reset to the number 0, so A and B list "0" here, where their emptied response texts
    // gave blank lines.
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoTRetorno")));
    QCOMPARE(Linhas(Achar<QListWidget>(janela, "List5")),
             (QStringList{"0", "0", "14", "15", "18", "18"}));
  }

  void mediasSemTemposMostraMensagem() {
    JanelaAposExecucao apos;
    Form1& janela = apos.janela;
    const QStringList medias = Linhas(Achar<QListWidget>(janela, "List7"));
    QCOMPARE(medias, MediasExemplo);
    QVERIFY(Preenche(janela, "Option5", {"5", "3", "0", "2", "4", "1"}));
    // The number of boxes is enough here: the run is stopped just to leave A and B without
    // response and wait times.
    QCOMPARE(ClicaComCaixa(Botao(janela, "BotaoMostraGrafico")).Quantas, 1);
    const Simulacao antes = janela.Estado();

    QCOMPARE(ClicaComCaixa(Botao(janela, "BotaoMedias")),
             CaixaDoSimulador(QStringLiteral("Há processos sem tempo de resposta ou de espera. "
                                             "Mostre o gráfico antes de calcular as médias.")));
    // The earlier averages stay listed, so a refused calculation may not clear List7 first.
    QCOMPARE(Linhas(Achar<QListWidget>(janela, "List7")), medias);
    QVERIFY(Identico(janela.Estado(), antes));
  }

  void virgulaDecimalNasColunasPontoNasMedias() {
    // Set before the window is built, so that all its texts are made under this locale.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    Form1 janela;
    Abre(janela);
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
    // Response: (0 + 2.5 + 3.5 + 4.5 + 5.5 + 6.5) / 6 = 3.75. Return: 30 / 6 = 5.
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
    QCOMPARE(Barras(janela)[0]->Cor(), QColor(0, 255, 0));
    QCOMPARE(Barras(janela)[1]->Cor(), QColor(255, 0, 0));
    ClicaTodosOsResultados(janela);
    // B runs from 2.4 to 3.4, so A waits 3.4 - 2.6 = 0.8. C starts on arrival at 10, and D, E and
    // F follow one unit apart. The average below is 6.8 / 6 = 1.1333.
    QCOMPARE(Linhas(Achar<QListWidget>(janela, "List3")),
             (QStringList{"0,8", "0", "0", "1", "2", "3"}));
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMedias")));
    QCOMPARE(Linhas(Achar<QListWidget>(janela, "List7")),
             (QStringList{"Média T.Resposta", "    1.13333333333333", "", "Média T. Espera",
                          "    1.13333333333333", "", "Média T. Retorno",
                          "    2.38333333333333", ""}));
  }
};

// QTEST_MAIN creates the QApplication that widgets need. The moc file is included after the class
// because a Q_OBJECT class defined in a .cpp file needs its generated code in the same translation
// unit.
QTEST_MAIN(TesteResultados)
#include "form1_resultados_test.moc"
