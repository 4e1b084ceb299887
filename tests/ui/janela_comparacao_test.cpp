// "Comparar critérios…": opened from the context menu and by its shortcut,
// not modal; the table's cells for the main window's table, the best values
// in bold and with "*"; "Atualizar" and a run of the main window read the
// table again; a refused table's message; the copy; names and the chart's
// description for screen readers, the rows' headers, the labels' texts and
// the status heard after a comparison; the keyboard and the zoom; and the
// main window left as it was.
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
#include "tests/apoio/apoio_form1.h"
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

// The comparison active, with the keys: on the offscreen platform the main
// window takes the activation back once its own events run.
void Ativa(JanelaComparacao* c) {
  c->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(c));
  QTest::qWait(0);
  QApplication::setActiveWindow(c);
  QCOMPARE(QApplication::activeWindow(), c);
}

// The comparison of the SJF example, opened, then the main window's table
// changed by "Preencher" (`opcao`, `textos`) without a new comparison, and
// the comparison made active; null if any step failed.
JanelaComparacao* AtivaEMudaATabela(Form1& janela, const char* opcao, const QStringList& textos) {
  AbreAtiva(janela);
  PreencheTabela(janela, CPU, Chegada, Prioridades);
  JanelaComparacao* c = janela.AbreComparacao();
  if (!Preenche(janela, opcao, textos)) return nullptr;
  Ativa(c);
  return QTest::currentTestFailed() ? nullptr : c;
}

// The object of the window's accessible tree whose state says it has the focus.
QObject* ObjetoFocado(QAccessibleInterface* i) {
  if (!i || !i->isValid() || i->state().invisible) return nullptr;
  if (i->state().focused) return i->object();
  for (int k = 0; k < i->childCount(); ++k)
    if (QObject* o = ObjetoFocado(i->child(k))) return o;
  return nullptr;
}

// What a screen reader hears where the student is: the description (or
// `parte`) of the object whose state says it has the focus, when it is the widget that has
// it (Qt sends the focus event for that widget); empty otherwise. Qt 6.4
// hands the events themselves to no spy on the offscreen platform, where
// accessibility never becomes active.
QString OuvidoNoFoco(JanelaComparacao& c, QAccessible::Text parte = QAccessible::Description) {
  QObject* focado = ObjetoFocado(QAccessible::queryAccessibleInterface(&c));
  if (!focado || focado != QApplication::focusWidget()) return {};
  return QAccessible::queryAccessibleInterface(focado)->text(parte);
}

// The accessible text of the header of row `linha` of the table, as a screen
// reader reaches it from the row's cells.
QString CabecalhoDaLinha(const JanelaComparacao& c, int linha) {
  QAccessibleTableInterface* t = QAccessible::queryAccessibleInterface(Tabela(c))->tableInterface();
  if (!t) return {};
  QAccessibleInterface* celula = t->cellAt(linha, 2);
  if (!celula || !celula->tableCellInterface()) return {};
  // Qt makes the header cells anew for each call and leaves them to the caller.
  const QList<QAccessibleInterface*> cabecalhos = celula->tableCellInterface()->rowHeaderCells();
  const QString nome = cabecalhos.size() == 1 ? cabecalhos[0]->text(QAccessible::Name) : QString();
  for (QAccessibleInterface* c : cabecalhos)
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(c));
  return nome;
}

// The sentence of a description that starts with `inicio`.
QString Frase(const QString& descricao, const QString& inicio) {
  const qsizetype onde = descricao.indexOf(inicio);
  if (onde < 0) return {};
  return descricao.mid(onde, descricao.indexOf(QStringLiteral(". "), onde) - onde);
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
    // The status, which takes the focus, says itself in its name.
    auto* situacao = Achar<QLabel>(*c, QStringLiteral("Situacao"));
    QCOMPARE(QAccessible::queryAccessibleInterface(situacao)->text(QAccessible::Name),
             QString::fromUtf8("Situação da comparação: Todas as 12 execuções simularam a tabela."));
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

  // Space, Enter and Return press the focused button, whatever it does; Esc
  // on a button still closes the window.
  void teclasNosBotoes_data() {
    QTest::addColumn<QString>("botao");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<QString>("efeito");
    const std::pair<const char*, Qt::Key> teclas[] = {
        {"espaco", Qt::Key_Space}, {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}};
    const std::pair<const char*, const char*> botoes[] = {{"BotaoAtualizar", "atualiza"},
                                                          {"BotaoCopiarTabela", "copia"},
                                                          {"BotaoSalvarGrafico", "pergunta"},
                                                          {"BotaoFechar", "fecha"}};
    for (const auto& [botao, efeito] : botoes)
      for (const auto& [nome, tecla] : teclas)
        QTest::addRow("%s em %s", nome, botao) << botao << int(tecla) << efeito;
    QTest::newRow("Esc em BotaoAtualizar") << "BotaoAtualizar" << int(Qt::Key_Escape) << "fecha";
  }
  void teclasNosBotoes() {
    QFETCH(QString, botao);
    QFETCH(int, tecla);
    QFETCH(QString, efeito);
    Form1 janela;
    // F arrives at 10: only a new comparison ends FCFS at 17.
    JanelaComparacao* c = AtivaEMudaATabela(janela, "Option7", {"0", "1", "2", "3", "4", "10"});
    QVERIFY(c);
    QApplication::clipboard()->clear();
    auto* alvo = Achar<QPushButton>(*c, botao);
    alvo->setFocus();
    QCOMPARE(QApplication::focusWidget(), alvo);
    int dialogos = 0;
    ComJanelasModais([&] { QTest::keyClick(alvo, Qt::Key(tecla)); },
                     [&dialogos](QWidget* modal) {
                       ++dialogos;
                       modal->close();
                     });
    QCOMPARE(Celula(*c, 0, 10), efeito == "atualiza" ? QStringLiteral("17") : QStringLiteral("22"));
    QCOMPARE(QApplication::clipboard()->text().startsWith(QString::fromUtf8("Critério\t")),
             efeito == "copia");
    QCOMPARE(dialogos, efeito == "pergunta" ? 1 : 0);
    QCOMPARE(c->isVisible(), efeito != "fecha");
  }

  // Each row is headed, for screen readers, by its run: the criterion and
  // the quantum it read; the header stays hidden on screen.
  void cabecalhosDasLinhas_data() {
    QTest::addColumn<int>("linha");
    QTest::addColumn<QString>("cabecalho");
    QTest::newRow("FCFS") << 0 << "FCFS";
    QTest::newRow("SJF sem preempcao") << 1 << QString::fromUtf8("SJF não preemptivo");
    QTest::newRow("SJF com preempcao") << 2 << "SJF preemptivo";
    QTest::newRow("prioridades com o quantum da tabela") << 3 << "Prioridades, quantum 2";
    QTest::newRow("round robin quantum 1") << 4 << "Round Robin, quantum 1";
    QTest::newRow("round robin quantum 8") << 11 << "Round Robin, quantum 8";
  }
  void cabecalhosDasLinhas() {
    QFETCH(int, linha);
    QFETCH(QString, cabecalho);
    Form1 janela;
    PreencheTabela(janela, CPURoundRobin, ChegadaRoundRobin);
    EscolheQuantum(janela, "2");
    JanelaComparacao* c = janela.AbreComparacao();
    QVERIFY(QTest::qWaitForWindowExposed(c));
    QCOMPARE(CabecalhoDaLinha(*c, linha), cabecalho);
    QVERIFY(!Tabela(*c)->verticalHeader()->isVisible());
  }

  // The chart's words read every line the round-robin chart draws, quantum
  // by quantum. On the round-robin worked example, by hand: with quantum 2
  // the bars are A 0-2, B 2-4, C 4-5, A 5-6, D 6-10, idle to 12, E 12-14,
  // F 14-15: responses 0 1 2 3 0 2 (8/6), turnarounds 6 3 3 7 2 3 (24/6),
  // waits 3 1 2 3 0 2 (11/6), 7 switches (the idle gap counts two); with
  // quantum 8 the bars are FCFS's, A 0-3, B 3-5, C 5-6, D 6-10, E 12-14,
  // F 14-15: responses 0 2 3 3 0 2 (10/6), turnarounds 3 4 4 7 2 3 (23/6),
  // waits as the responses, 6 switches.
  void palavrasDoGraficoDoRoundRobin_data() {
    QTest::addColumn<QString>("linha");
    QTest::addColumn<QString>("quantum2");
    QTest::addColumn<QString>("quantum8");
    QTest::newRow("resposta") << QString::fromUtf8("Round Robin, resposta média padrão por quantum")
                              << "quantum 2 1.33" << "quantum 8 1.67";
    QTest::newRow("espera") << QString::fromUtf8("Espera média padrão por quantum")
                            << "quantum 2 1.83" << "quantum 8 1.67";
    QTest::newRow("retorno") << QString::fromUtf8("Retorno médio padrão por quantum")
                             << "quantum 2 4;" << "quantum 8 3.83";
    QTest::newRow("trocas") << QString::fromUtf8("Trocas de um processo a outro")
                            << "quantum 2 7;" << "quantum 8 6";
  }
  void palavrasDoGraficoDoRoundRobin() {
    QFETCH(QString, linha);
    QFETCH(QString, quantum2);
    QFETCH(QString, quantum8);
    Form1 janela;
    PreencheTabela(janela, CPURoundRobin, ChegadaRoundRobin);
    JanelaComparacao* c = janela.AbreComparacao();
    const QString descricao =
        QAccessible::queryAccessibleInterface(Achar<QWidget>(*c, QStringLiteral("GraficoComparacao")))
            ->text(QAccessible::Description);
    const QString frase = Frase(descricao, linha + QStringLiteral(": "));
    QVERIFY2(frase.contains(quantum2), qPrintable(descricao));
    QVERIFY2(frase.contains(quantum8), qPrintable(frase));
    // One figure per quantum, 1 to 8.
    QCOMPARE(frase.count(QStringLiteral("quantum ")), 8);
  }

  // After a comparison the status is heard where the student is: the focus
  // goes to it (or stays there) and its description is the new status; the
  // labels expose the texts they show.
  void situacaoOuvidaNoFoco_data() {
    QTest::addColumn<QString>("foco");
    QTest::addColumn<int>("tecla");
    QTest::newRow("F5 na tabela") << "TabelaComparacao" << int(Qt::Key_F5);
    QTest::newRow("espaco em Atualizar") << "BotaoAtualizar" << int(Qt::Key_Space);
    QTest::newRow("F5 no grafico") << "GraficoComparacao" << int(Qt::Key_F5);
    QTest::newRow("F5 na propria situacao") << "Situacao" << int(Qt::Key_F5);
  }
  void situacaoOuvidaNoFoco() {
    QFETCH(QString, foco);
    QFETCH(int, tecla);
    Form1 janela;
    // B's CPU time of 1.5: every criterion but FCFS refuses it.
    JanelaComparacao* c = AtivaEMudaATabela(janela, "Option5", {"5", "1.5", "1", "2", "4", "2"});
    QVERIFY(c);
    // The window opens with the status of its first comparison in focus.
    auto* situacao = Achar<QLabel>(*c, QStringLiteral("Situacao"));
    QCOMPARE(QApplication::focusWidget(), situacao);
    Achar<QWidget>(*c, foco)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(tecla));
    const QString esperado =
        QString::fromUtf8("1 de 12 execuções simularam a tabela; as outras dizem por quê.");
    QCOMPARE(situacao->text(), esperado);
    QCOMPARE(OuvidoNoFoco(*c), esperado);
    QCOMPARE(OuvidoNoFoco(*c, QAccessible::Name), QString::fromUtf8("Situação da comparação: ") + esperado);
    QCOMPARE(QApplication::focusWidget(), situacao);
    for (const char* rotulo : {"Definicoes", "TabelaLida", "Situacao"}) {
      auto* r = Achar<QLabel>(*c, QString::fromUtf8(rotulo));
      QCOMPARE(QAccessible::queryAccessibleInterface(r)->text(QAccessible::Description), r->text());
    }
    QVERIFY(Achar<QLabel>(*c, QStringLiteral("TabelaLida"))->text().contains("CPU 5 1.5 1"));
  }

  // A run of the main window compares again with the comparison behind it:
  // the focus stays on the main window's button, and the status waits for
  // the student in the comparison, focused there when it comes back.
  void execucaoNaPrincipalDeixaOFoco() {
    Form1 janela;
    AbreAtiva(janela);
    PreencheTabela(janela, CPU, Chegada, Prioridades);
    JanelaComparacao* c = janela.AbreComparacao();
    QVERIFY(QTest::qWaitForWindowExposed(c));
    Ativa(c);
    Tabela(*c)->setFocus();
    janela.activateWindow();
    QTest::qWait(0);
    QApplication::setActiveWindow(&janela);
    QAbstractButton* mostra = Botao(janela, "BotaoMostraGrafico");
    mostra->setFocus();
    QTest::keyClick(mostra, Qt::Key_Space);
    QCOMPARE(janela.Estado().Cronograma.empty(), false);
    QCOMPARE(QApplication::focusWidget(), mostra);
    auto* situacao = Achar<QLabel>(*c, QStringLiteral("Situacao"));
    QCOMPARE(c->focusWidget(), situacao);
    Ativa(c);
    QCOMPARE(OuvidoNoFoco(*c), situacao->text());
  }
};

QTEST_MAIN(TesteComparacao)
#include "janela_comparacao_test.moc"
