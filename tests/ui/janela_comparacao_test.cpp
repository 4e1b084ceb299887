// "Comparar critérios…": opened from the context menu and by its shortcut,
// not modal; the table's cells for the main window's table, the best values
// in bold and with "*"; "Atualizar" and a run of the main window read the
// table again; a refused table's message; the copy; names and the chart's
// description for screen readers; the keyboard and the zoom; and the main
// window left as it was.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "comparacao/execucao_comparada.h"
#include "desenho/desenho_comparacao.h"
#include "pratica/sorteio.h"
#include "tests/apoio/apoio_janela.h"
#include "tests/apoio/identico.h"
#include "ui/janela_comparacao.h"
#include "ui/zoom.h"

namespace {

// The table of the SJF worked example with priorities: SJF preemptivo has
// the smallest waits (16 / 6) and turnarounds (33 / 6), round robin with
// quantum 1 the smallest responses (1).
const QStringList CPU{"5", "3", "1", "2", "4", "2"};
const QStringList Chegada{"0", "1", "2", "3", "4", "20"};
const QStringList Prioridades{"3", "1", "2", "5", "4", "6"};

JanelaComparacao* Comparacao(const Form1& janela) {
  return janela.findChild<JanelaComparacao*>();
}

QTableWidget* Tabela(const JanelaComparacao& c) {
  return Achar<QTableWidget>(c, QStringLiteral("TabelaComparacao"));
}

QString Celula(const JanelaComparacao& c, int linha, int coluna) {
  const QTableWidgetItem* item = Tabela(c)->item(linha, coluna);
  return item ? item->text() : QString();
}

bool Negrito(const JanelaComparacao& c, int linha, int coluna) {
  return Tabela(c)->item(linha, coluna)->font().bold();
}

JanelaComparacao* AbrePeloAtalho(Form1& janela) {
  QTest::keyClick(&janela, Qt::Key_M, Qt::ControlModifier);
  JanelaComparacao* c = Comparacao(janela);
  if (c && !QTest::qWaitForWindowExposed(c)) return nullptr;
  return c;
}

}  // namespace

class TesteComparacao : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PreparaJanelas(); }
  // A test that set another locale and failed leaves none behind.
  void cleanup() { QLocale::setDefault(QLocale::c()); }

  // The menu entry and Ctrl+M open one window, not modal: the main window
  // still takes input, and a second request brings the same window back.
  void abrePeloMenuEPeloAtalho() {
    Form1 janela;
    AbreAtiva(janela);
    QVERIFY(!Comparacao(janela));
    auto* acao = Achar<QAction>(janela, QStringLiteral("AcaoCompararCriterios"));
    QCOMPARE(acao->text(), QString::fromUtf8("Co&mparar critérios…"));
    QCOMPARE(acao->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    acao->trigger();
    JanelaComparacao* c = Comparacao(janela);
    QVERIFY(c);
    QVERIFY(QTest::qWaitForWindowExposed(c));
    QVERIFY(c->isWindow());
    QVERIFY(!c->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    c->close();
    QVERIFY(!c->isVisible());

    janela.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    QCOMPARE(AbrePeloAtalho(janela), c);
    QVERIFY(c->isVisible());
    QCOMPARE(janela.findChildren<JanelaComparacao*>().size(), 1);
  }

  // No two actions of the main window share a key: the new shortcut clashes
  // with nothing.
  void atalhosSemConflito() {
    Form1 janela;
    QMap<QKeySequence, QString> donos;
    for (const QAction* acao : janela.findChildren<QAction*>())
      for (const QKeySequence& tecla : acao->shortcuts()) {
        QVERIFY2(!donos.contains(tecla), qPrintable(tecla.toString() + ": " + donos.value(tecla) +
                                                    " e " + acao->objectName()));
        donos[tecla] = acao->objectName();
      }
    QVERIFY(donos.contains(QKeySequence(Qt::CTRL | Qt::Key_M)));
  }

  // The rows of the comparison, as the command line prints them for the same
  // table (its figures rounded to 2 decimals), the best of each yardstick
  // column in bold with "*", the others plain.
  void celulasDaTabela() {
    Form1 janela;
    PreencheTabela(janela, CPU, Chegada, Prioridades);
    const Simulacao antes = janela.Estado();
    JanelaComparacao* c = janela.AbreComparacao();
    QVERIFY(Identico(janela.Estado(), antes));
    QCOMPARE(Tabela(*c)->rowCount(), 12);
    QCOMPARE(Tabela(*c)->columnCount(), 12);
    QCOMPARE(Tabela(*c)->horizontalHeaderItem(2)->text(), QString::fromUtf8("Resposta padrão"));
    QCOMPARE(Tabela(*c)->horizontalHeaderItem(5)->text(), QString::fromUtf8("Média T.Resposta"));
    const QStringList fcfs{"FCFS", "-", "3.83", "3.83", "6.67", "3.83", "3.83", "6.67", "0", "6", "22",
                            "5"};
    const QStringList srtf{"SJF preemptivo", "-", "1.5", "2.67 *", "5.5 *", "2.67", "2.67", "5.5",
                           "12", "8", "22", "5"};
    const QStringList rr1{"Round Robin", "1", "1 *", "4.33", "7.17", "1", "4.33", "7.17", "37",
                          "15", "22", "5"};
    for (int coluna = 0; coluna < 12; ++coluna) {
      QCOMPARE(Celula(*c, 0, coluna), fcfs[coluna]);
      QCOMPARE(Celula(*c, 2, coluna), srtf[coluna]);
      QCOMPARE(Celula(*c, 4, coluna), rr1[coluna]);
    }
    QCOMPARE(Achar<QLabel>(*c, QStringLiteral("TabelaLida"))->text(),
             QString::fromUtf8("Tabela comparada (A a F): CPU 5 3 1 2 4 2; chegada 0 1 2 3 4 20; "
                               "prioridade 3 1 2 5 4 6; quantum nenhum."));
    QVERIFY(Negrito(*c, 2, 3));
    QVERIFY(Negrito(*c, 2, 4));
    QVERIFY(Negrito(*c, 4, 2));
    QVERIFY(!Negrito(*c, 2, 2));
    QVERIFY(!Negrito(*c, 0, 3));
    // The simulator's own columns are never marked.
    QVERIFY(!Negrito(*c, 2, 6));
    QCOMPARE(Tabela(*c)->item(2, 3)->data(Qt::AccessibleTextRole).toString(),
             QString::fromUtf8("2.67, o menor da coluna"));
    QCOMPARE(Tabela(*c)->item(2, 3)->toolTip(), QStringLiteral("2.66666666666667"));
  }

  // "Atualizar" reads the main window's table again; a run of the main
  // window does it by itself.
  void atualizaEAcompanhaAsExecucoes() {
    Form1 janela;
    PreencheTabela(janela, CPU, Chegada, Prioridades);
    JanelaComparacao* c = janela.AbreComparacao();
    QCOMPARE(Celula(*c, 0, 10), QStringLiteral("22"));

    // F arrives at 10 instead of 20: FCFS then ends at 17 with no idle time.
    QVERIFY(Preenche(janela, "Option7", {"0", "1", "2", "3", "4", "10"}));
    QCOMPARE(Celula(*c, 0, 10), QStringLiteral("22"));
    QVERIFY(ClicaSemCaixa(Achar<QPushButton>(*c, QStringLiteral("BotaoAtualizar"))));
    QCOMPARE(Celula(*c, 0, 10), QStringLiteral("17"));
    QCOMPARE(Celula(*c, 0, 11), QStringLiteral("0"));

    // A CPU time of 6 for A and a click on "MOSTRAR GRAFICO": FCFS ends at 18.
    QVERIFY(Preenche(janela, "Option5", {"6", "3", "1", "2", "4", "2"}));
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMostraGrafico")));
    QCOMPARE(Celula(*c, 0, 10), QStringLiteral("18"));
  }

  // The comparison holds the main window's "MOSTRAR GRAFICO" and zoom
  // themselves: with the controls, the client area or the actions under other
  // names, as an outside tool may leave them, a run of the main window still
  // reads the table again and Ctrl++ in the comparison still zooms both.
  void acompanhaComOutrosNomes_data() {
    QTest::addColumn<bool>("controles");
    QTest::addColumn<bool>("acoes");
    QTest::newRow("nomes do projeto") << false << false;
    QTest::newRow("controles renomeados") << true << false;
    QTest::newRow("acoes renomeadas") << false << true;
    QTest::newRow("tudo renomeado") << true << true;
  }
  void acompanhaComOutrosNomes() {
    QFETCH(bool, controles);
    QFETCH(bool, acoes);
    Form1 janela;
    AbreAtiva(janela);
    PreencheTabela(janela, CPU, Chegada, Prioridades);
    if (controles) RenomeiaControles(janela);
    if (acoes) RenomeiaAcoes(janela);
    JanelaComparacao* c = janela.AbreComparacao();
    QVERIFY(QTest::qWaitForWindowExposed(c));
    QCOMPARE(Celula(*c, 0, 10), QStringLiteral("22"));

    // A CPU time of 6 for A and F arriving at 10, typed in through the
    // window's own operations, and its run of "MOSTRAR GRAFICO": FCFS ends at 18.
    TabelaSorteada tabela;
    tabela.Escolhido = Criterio::FCFS;
    tabela.CPU = {6, 3, 1, 2, 4, 2};
    tabela.Chegada = {0, 1, 2, 3, 4, 10};
    tabela.Prioridade = std::array<int, NumeroProcessos>{3, 1, 2, 5, 4, 6};
    janela.PreencheExercicio(tabela);
    QCOMPARE(Celula(*c, 0, 10), QStringLiteral("22"));
    janela.ExecutaTabela();
    QCOMPARE(Celula(*c, 0, 10), QStringLiteral("18"));

    c->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(c));
    QTest::keyClick(c, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(janela.Ampliacao().Escala(), 1.25);
    QCOMPARE(Achar<QWidget>(*c, QStringLiteral("GraficoComparacao"))->size(),
             TamanhoDesenhoComparacao() * 1.25);
  }

  // A table every criterion refuses gives its message in every row and in
  // the window's own line; one some criteria refuse, in those rows only.
  void tabelaRecusada() {
    Form1 janela;
    JanelaComparacao* c = janela.AbreComparacao();
    const QString zeros = QString::fromUtf8(MensagemCPUZero);
    for (int linha = 0; linha < 12; ++linha) {
      QCOMPARE(Celula(*c, linha, 2), zeros);
      QCOMPARE(Tabela(*c)->columnSpan(linha, 2), 10);
    }
    QCOMPARE(Achar<QLabel>(*c, QStringLiteral("Situacao"))->text(),
             QString::fromUtf8("Nenhum critério simulou a tabela: ") + zeros);

    PreencheTabela(janela, {"5", "1.5", "1", "2", "4", "2"}, Chegada);
    c->Atualiza();
    QCOMPARE(Celula(*c, 0, 10), QStringLiteral("22"));
    QCOMPARE(Celula(*c, 1, 2),
             QString::fromUtf8("O tempo de CPU do processo B deve ser um número inteiro de 1 a 136."));
    QCOMPARE(Achar<QLabel>(*c, QStringLiteral("Situacao"))->text(),
             QString::fromUtf8("1 de 12 execuções simularam a tabela; as outras dizem por quê."));
  }

  // "Copiar tabela": a header and twelve rows, tab-separated, numbers in full.
  void copiaTabela() {
    Form1 janela;
    PreencheTabela(janela, CPU, Chegada, Prioridades);
    JanelaComparacao* c = janela.AbreComparacao();
    QApplication::clipboard()->clear();
    QVERIFY(ClicaSemCaixa(Achar<QPushButton>(*c, QStringLiteral("BotaoCopiarTabela"))));
    const QStringList linhas = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(linhas.size(), 13);
    QCOMPARE(linhas[0], QString::fromUtf8("Critério\tQuantum\tResposta padrão\tEspera padrão\t"
                                          "Retorno padrão\tMédia T.Resposta\tMédia T. Espera\t"
                                          "Média T. Retorno\tSoma T. Contexto\tTrocas\tFim\tOcioso"));
    QCOMPARE(linhas[3], QString::fromUtf8("SJF preemptivo\t-\t1.5\t2.66666666666667\t5.5\t"
                                          "2.66666666666667\t2.66666666666667\t5.5\t12\t8\t22\t5"));
  }

  // The charts saved as the button saves them, and drawn from the same rows.
  void salvaGrafico() {
    Form1 janela;
    PreencheTabela(janela, CPU, Chegada, Prioridades);
    JanelaComparacao* c = janela.AbreComparacao();
    QTemporaryDir pasta;
    QVERIFY(c->SalvaGrafico(pasta.filePath("c.svg")));
    QFile svg(pasta.filePath("c.svg"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QCOMPARE(svg.readAll(), SvgComparacao(c->Execucoes(), '.').value());
  }

  // Every control has a Portuguese name; the chart is described in words,
  // the smallest wait named with its value.
  void nomesParaOLeitorDeTela() {
    Form1 janela;
    PreencheTabela(janela, CPU, Chegada, Prioridades);
    JanelaComparacao* c = janela.AbreComparacao();
    const std::vector<std::pair<const char*, const char*>> nomes{
        {"TabelaComparacao", "Tabela da comparação dos critérios"},
        {"GraficoComparacao", "Gráficos da comparação"},
        {"Definicoes", "Definições das colunas"},
        {"Situacao", "Situação da comparação"},
        {"TabelaLida", "Tabela comparada"},
        {"BotaoAtualizar", "Atualizar: comparar de novo a tabela da janela principal"},
        {"BotaoCopiarTabela", "Copiar a tabela da comparação"},
        {"BotaoSalvarGrafico", "Salvar os gráficos da comparação"},
        {"BotaoFechar", "Fechar a comparação"},
    };
    for (const auto& [objeto, nome] : nomes) {
      QAccessibleInterface* i =
          QAccessible::queryAccessibleInterface(Achar<QWidget>(*c, QString::fromUtf8(objeto)));
      QVERIFY2(i, objeto);
      QCOMPARE(i->text(QAccessible::Name), QString::fromUtf8(nome));
    }
    const QString descricao = Achar<QWidget>(*c, QStringLiteral("GraficoComparacao"))
                                  ->accessibleDescription();
    QVERIFY2(descricao.startsWith(QString::fromUtf8(
                 "Menor resposta média: Round Robin (quantum 1), 1. "
                 "Menor espera média: SJF preemptivo, 2.67. "
                 "Menor retorno médio: SJF preemptivo, 5.5.")),
             qPrintable(descricao));
    QVERIFY(Achar<QLabel>(*c, QStringLiteral("Definicoes"))
                ->text()
                .contains(QString::fromUtf8("resposta = primeiro início − chegada")));
  }

  // Under a locale that writes a decimal comma, the cells, the copy and the
  // chart's words use it, as the main window's lists do.
  void virgulaDecimal() {
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    Form1 janela;
    PreencheTabela(janela, CPU, Chegada, Prioridades);
    JanelaComparacao* c = janela.AbreComparacao();
    QCOMPARE(Celula(*c, 2, 3), QStringLiteral("2,67 *"));
    QCOMPARE(Celula(*c, 0, 4), QStringLiteral("6,67"));
    QVERIFY(Achar<QWidget>(*c, QStringLiteral("GraficoComparacao"))
                ->accessibleDescription()
                .contains(QString::fromUtf8("Menor espera média: SJF preemptivo, 2,67.")));
    c->CopiaTabela();
    QVERIFY(QApplication::clipboard()->text().contains(
        QString::fromUtf8("SJF preemptivo\t-\t1,5\t2,66666666666667\t5,5\t")));
  }

  // Tab reaches the table, the chart and the four buttons in this order; F5,
  // Ctrl+C and Esc work from anywhere in the window.
  void teclado() {
    Form1 janela;
    PreencheTabela(janela, CPU, Chegada, Prioridades);
    JanelaComparacao* c = janela.AbreComparacao();
    c->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(c));
    Tabela(*c)->setFocus();
    QStringList ordem;
    for (int i = 0; i < 6; ++i) {
      ordem << QApplication::focusWidget()->objectName();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(ordem, (QStringList{"TabelaComparacao", "GraficoComparacao", "BotaoAtualizar",
                                 "BotaoCopiarTabela", "BotaoSalvarGrafico", "BotaoFechar"}));
    QApplication::clipboard()->clear();
    QTest::keyClick(Tabela(*c), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QApplication::clipboard()->text().startsWith(QString::fromUtf8("Critério\t")));
    QTest::keyClick(Tabela(*c), Qt::Key_Escape);
    QVERIFY(!c->isVisible());
  }

  // Ctrl++ in the comparison zooms the main window and the comparison with
  // it: the chart and the fonts grow by the zoom's factor.
  void segueOZoom() {
    Form1 janela;
    AbreAtiva(janela);
    JanelaComparacao* c = AbrePeloAtalho(janela);
    QVERIFY(c);
    auto* grafico = Achar<QWidget>(*c, QStringLiteral("GraficoComparacao"));
    QCOMPARE(grafico->size(), TamanhoDesenhoComparacao());
    const qreal fonte = c->font().pointSizeF();
    c->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(c));
    QTest::keyClick(c, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(janela.Ampliacao().Escala(), 1.25);
    QCOMPARE(grafico->size(), TamanhoDesenhoComparacao() * 1.25);
    QCOMPARE(c->font().pointSizeF(), fonte * 1.25);
    QTest::keyClick(c, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(janela.Ampliacao().Escala(), 1.0);
    QCOMPARE(grafico->size(), TamanhoDesenhoComparacao());
  }
};

QTEST_MAIN(TesteComparacao)
#include "janela_comparacao_test.moc"
