// The help window: opened by F1 from anywhere in the window and by "Ajuda"
// in the context menu, never by the menu "Instrucoes"; closed by Esc; its
// page from the program's resources, every link inside it reaching its
// place; its worked example the figures a run of the window gives; its
// sections on the windows and sheets added to the simulator, naming what
// those windows show; the boxes' tooltip; its size and font following the
// zoom; and its text as a screen reader walks it: whole and in order, tables
// cell by cell under their headers, links heard as Tab selects them, Return
// taking the caret to the link's section.
#include <functional>

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QtTest>

#include "tests/apoio/apoio_acesso.h"
#include "tests/apoio/apoio_janela.h"
#include "core/resultados.h"
#include "pratica/conferencia.h"
#include "ui/ajuda.h"
#include "ui/zoom.h"

namespace {

Ajuda& AjudaDe(Form1& janela) {
  auto* ajuda = janela.findChild<Ajuda*>(QStringLiteral("Ajuda"));
  if (!ajuda) throw std::runtime_error("no Ajuda");
  return *ajuda;
}

bool AjudaVisivel(Form1& janela) {
  QWidget* w = AjudaDe(janela).Janela();
  return w && w->isVisible();
}

// The page as the resource holds it, its blanks and line breaks made single blanks.
QString Pagina() {
  QFile arquivo(QStringLiteral(":/ajuda/ajuda.html"));
  if (!arquivo.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(arquivo.readAll()).simplified();
}

// The section of the page under the anchor `nome`, to the next heading of its
// rank; empty when there is no such anchor.
QString Secao(const QString& pagina, const QString& nome) {
  const qsizetype inicio = pagina.indexOf(QStringLiteral("<a name=\"%1\"></a>").arg(nome));
  if (inicio < 0) return {};
  return pagina.mid(inicio, pagina.indexOf(QStringLiteral("<h2>"), inicio) - inicio);
}

// A control's caption as the page writes it: without its "&".
QString Legenda(const QString& texto) { return QString(texto).remove(QLatin1Char('&')); }

// A row of the example's table: its heading and the six figures.
QString LinhaDaTabela(const QString& titulo, const std::vector<std::string>& valores) {
  QString linha = QStringLiteral("<tr><td>%1</td>").arg(titulo);
  for (const std::string& v : valores) linha += QStringLiteral("<td>%1</td>").arg(QString::fromStdString(v));
  return linha + QStringLiteral("</tr>");
}

// The help opened by F1, active, with the focus in its text.
TextoAjuda* AbreAjuda(Form1& janela) {
  AbreAtiva(janela);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
  QWidget* ajuda = AjudaDe(janela).Janela();
  if (!ajuda || !QTest::qWaitForWindowExposed(ajuda)) return nullptr;
  QTest::qWait(0);
  QApplication::setActiveWindow(ajuda);
  return qobject_cast<TextoAjuda*>(AjudaDe(janela).Texto());
}

// The help's blocks that `escolhe` takes, in the document's order.
std::vector<QTextBlock> Blocos(const TextoAjuda& texto,
                               const std::function<bool(const QTextBlock&)>& escolhe) {
  std::vector<QTextBlock> blocos;
  for (QTextBlock b = texto.document()->begin(); b.isValid(); b = b.next())
    if (escolhe(b)) blocos.push_back(b);
  return blocos;
}

bool ComTexto(const QTextBlock& b) { return !b.text().trimmed().isEmpty(); }

QAccessibleTextInterface* TextoExposto(TextoAjuda* texto) {
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(texto);
  return i ? i->textInterface() : nullptr;
}

QString TodoOTexto(QAccessibleTextInterface* t) { return t->text(0, t->characterCount()); }

// The exposed text of the selection.
QString TextoSelecionado(QAccessibleTextInterface* t) {
  int inicio = 0, fim = 0;
  t->selection(0, &inicio, &fim);
  return t->text(inicio, fim);
}

}  // namespace

class TesteAjuda : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PreparaJanelas(); }

  // F1 opens the help wherever the focus stands in the window.
  void f1AbreAAjuda_data() {
    QTest::addColumn<QString>("foco");
    QTest::newRow("caixa A") << "Combo1";
    QTest::newRow("botao MOSTRAR GRAFICO") << "BotaoMostraGrafico";
    QTest::newRow("opcao Round Robin") << "Option8";
  }
  void f1AbreAAjuda() {
    QFETCH(QString, foco);
    Form1 janela;
    AbreAtiva(janela);
    QVERIFY(!AjudaDe(janela).Janela());
    QWidget* controle = Achar<QWidget>(janela, foco);
    controle->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QVERIFY(AjudaVisivel(janela));
    QWidget* ajuda = AjudaDe(janela).Janela();
    QVERIFY(ajuda->isWindow());
    QCOMPARE(ajuda->windowTitle(), QString::fromUtf8("Ajuda — Simulador de Varnelo"));
    QTextBrowser* texto = AjudaDe(janela).Texto();
    QCOMPARE(texto->source(), QUrl(QString::fromUtf8(EnderecoAjuda)));
    QVERIFY(texto->toPlainText().contains(QStringLiteral("Trocas de contexto")));
    QCOMPARE(QAccessible::queryAccessibleInterface(texto)->text(QAccessible::Name),
             QStringLiteral("Ajuda"));
    // Esc in the help closes it; F1 again opens the same window.
    // The help comes to the front with the focus in its text.
    QTRY_COMPARE(QApplication::activeWindow(), ajuda);
    QCOMPARE(QApplication::focusWidget(), texto);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!ajuda->isVisible());
    AbreAtiva(janela);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QCOMPARE(AjudaDe(janela).Janela(), ajuda);
    QVERIFY(ajuda->isVisible());
  }

  // The context menu's last entry opens it; the menu "Instrucoes" does not.
  void menuDeContextoAbreInstrucoesNao() {
    Form1 janela;
    Abre(janela);
    auto* instrucoes = janela.findChild<QAction*>(QStringLiteral("Intrucoes"));
    QVERIFY(instrucoes);
    instrucoes->trigger();
    QVERIFY(!AjudaVisivel(janela));
    auto* menu = Achar<QMenu>(janela, "MenuExportacao");
    QAction* ultima = menu->actions().constLast();
    QCOMPARE(ultima->text(), QStringLiteral("A&juda"));
    ultima->trigger();
    QVERIFY(AjudaVisivel(janela));
  }

  // Every link of the page leads to an anchor of the page.
  void ligacoesInternas() {
    const QString pagina = Pagina();
    QVERIFY(!pagina.isEmpty());
    const QRegularExpression href(QStringLiteral("href=\"#([a-z]+)\""));
    int ligacoes = 0;
    for (const QRegularExpressionMatch& m : href.globalMatch(pagina)) {
      ++ligacoes;
      QVERIFY2(pagina.contains(QStringLiteral("<a name=\"%1\"></a>").arg(m.captured(1))),
               qPrintable(m.captured(1)));
    }
    QVERIFY(ligacoes >= 7);
  }

  // The worked example is what the window computes: priorities, quantum 2,
  // the table of the page; its bars, its four rows and its averages.
  void exemploComoAJanelaCalcula() {
    Form1 janela;
    Abre(janela);
    RodaPelaJanela(janela, "Option9", "2", {"4", "3", "2", "1", "2", "2"},
                   {"0", "1", "2", "3", "13", "13"}, {"3", "2", "2", "1", "3", "3"});
    if (QTest::currentTestFailed()) return;
    const QString pagina = Pagina();
    QVERIFY(pagina.contains(QStringLiteral(
        "A (4, 0, 3), B (3, 1, 2), C (2, 2, 2), D (1, 3, 1), E (2, 13, 3), F (2, 13, 3)")));
    const QString barras = Achar<QWidget>(janela, "Frame1")->accessibleDescription();
    QVERIFY2(pagina.contains(QStringLiteral("Barras: ") + barras + "."), qPrintable(barras));
    const Simulacao& s = janela.Estado();
    const struct {
      const char* Titulo;
      CampoResultado Campo;
    } linhas[] = {{"T. Resposta", CampoResultado::TResp},
                  {"T. Espera", CampoResultado::TEsp},
                  {"T. Retorno", CampoResultado::TRet},
                  {"T. Contexto", CampoResultado::TC}};
    for (const auto& l : linhas) {
      const QString linha = LinhaDaTabela(QString::fromUtf8(l.Titulo), ColunaResultado(s, l.Campo, '.'));
      QVERIFY2(pagina.contains(linha), qPrintable(linha));
    }
    const std::vector<std::string> medias = Medias(s).Linhas;
    const QString textoMedias = QStringLiteral("Medias: resposta %1, espera %2, retorno %3.")
                                    .arg(QString::fromStdString(medias.at(1)).trimmed(),
                                         QString::fromStdString(medias.at(4)).trimmed(),
                                         QString::fromStdString(medias.at(7)).trimmed());
    QVERIFY2(pagina.contains(textoMedias), qPrintable(textoMedias));
  }

  // Each window added to the simulator has its section, which names what the
  // window shows: its entry in the context menu, its buttons, its choices
  // and columns.
  void secoesDasJanelas() {
    Form1 janela;
    Abre(janela);
    const QString pagina = Pagina();
    const auto acao = [&](const char* nome) -> QAction& {
      auto* a = janela.findChild<QAction*>(QString::fromUtf8(nome));
      if (!a) throw std::runtime_error(std::string("no action ") + nome);
      return *a;
    };
    const auto confere = [&](const char* secao, const QStringList& nomes) {
      const QString texto = Secao(pagina, QString::fromUtf8(secao));
      QVERIFY2(!texto.isEmpty(), secao);
      for (const QString& n : nomes)
        QVERIFY2(texto.contains(n), qPrintable(QStringLiteral("%1: %2").arg(secao, n)));
    };

    confere("letras", {Legenda(acao("AcaoLetrasNasBarras").text())});

    acao("AcaoPassoAPasso").trigger();
    QStringList passos{Legenda(acao("AcaoPassoAPasso").text()), QStringLiteral("Ctrl+Shift+P")};
    for (const QPushButton* b : Achar<QWidget>(janela, "PassoAPasso")->findChildren<QPushButton*>())
      passos << Legenda(b->text());
    confere("passos", passos);

    acao("AcaoPraticar").trigger();
    const QWidget* praticar = Achar<QWidget>(janela, "Praticar");
    QStringList pratica{Legenda(acao("AcaoPraticar").text()), QStringLiteral("Ctrl+Shift+E")};
    for (const char* botao : {"BotaoSortear", "BotaoConferir", "BotaoMostrarRespostas"})
      pratica << Legenda(Achar<QPushButton>(*praticar, botao)->text());
    const auto* definicoes = Achar<QComboBox>(*praticar, "Definicoes");
    for (int i = 0; i < definicoes->count(); ++i) pratica << definicoes->itemText(i);
    confere("praticar", pratica);

    acao("AcaoCompararCriterios").trigger();
    const auto* tabela = Achar<QTableWidget>(janela, "TabelaComparacao");
    QStringList colunas{Legenda(acao("AcaoCompararCriterios").text()), QStringLiteral("Ctrl+M")};
    for (int c = 0; c < tabela->columnCount(); ++c) colunas << tabela->horizontalHeaderItem(c)->text();
    confere("comparar", colunas);

    confere("folhas", {QStringLiteral("--folha"), QStringLiteral("--gabarito"),
                       QStringLiteral("--definicoes padrao"), QStringLiteral("--confere"),
                       QStringLiteral("Nome: ____ Turma: ____")});
  }

  // The page's example of the order of execution is one the practice reads,
  // and the order of the schedule it describes.
  void exemploDaOrdemDeExecucao() {
    const QString texto = Secao(Pagina(), QStringLiteral("praticar"));
    const QRegularExpression exemplo(QStringLiteral("<tt>([A-F0-9 -]+)</tt>: A de 0 a 2"));
    const QRegularExpressionMatch m = exemplo.match(texto);
    QVERIFY(m.hasMatch());
    Simulacao s;
    // A 0-2, B 2-4, C 4-5, A 5-6, D 6-10, idle 10-12, E 12-14, F 14-15.
    s.Cronograma = {{1, 0, 2}, {2, 2, 2}, {3, 4, 1}, {1, 5, 1}, {4, 6, 4}, {5, 12, 2}, {6, 14, 1}};
    const ConferenciaOrdem ordem = ConfereOrdem(s, m.captured(1).toStdString());
    QCOMPARE(QString::fromStdString(ordem.Erro), QString());
    QVERIFY(!ordem.Diferenca);
  }

  // The six boxes say how they read a decimal, as the page does, and they do
  // read it so: "2,5" is 2 and "2.5" is 2.5. The quantum's box reads no
  // typed text, and says nothing.
  void dicaDasCaixas() {
    Form1 janela;
    Abre(janela);
    const QString pagina = Pagina();
    const QString dica = Achar<QComboBox>(janela, "Combo1")->toolTip();
    QVERIFY(dica.contains(QStringLiteral("2.5")));
    QVERIFY(pagina.contains(dica));
    for (const char* caixa : {"Combo2", "Combo3", "Combo4", "Combo5", "Combo6"})
      QCOMPARE(Achar<QComboBox>(janela, caixa)->toolTip(), dica);
    QCOMPARE(Achar<QComboBox>(janela, "Combo7")->toolTip(), QString());
    QVERIFY(Preenche(janela, "Option5", {"2,5", "2.5", "1", "1", "1", "1"}));
    const QStringList cpu = Linhas(Achar<QListWidget>(janela, "List1"));
    QCOMPARE(cpu.mid(0, 2), (QStringList{"2", "2.5"}));
  }

  // The help's size grows with the zoom up to the screen's free area.
  void tamanhoDaAjuda_data() {
    QTest::addColumn<double>("escala");
    QTest::addColumn<QSize>("tela");
    QTest::addColumn<QSize>("esperado");
    QTest::newRow("100 % numa tela grande") << 1.0 << QSize(1920, 1080) << QSize(760, 620);
    QTest::newRow("125 %") << 1.25 << QSize(1920, 1080) << QSize(950, 775);
    QTest::newRow("200 % limitado pela tela") << 2.0 << QSize(1400, 900) << QSize(1400, 900);
    QTest::newRow("300 % so a altura limitada") << 3.0 << QSize(2560, 1400) << QSize(2280, 1400);
    QTest::newRow("tela desconhecida") << 2.0 << QSize() << QSize(1520, 1240);
  }
  void tamanhoDaAjuda() {
    QFETCH(double, escala);
    QFETCH(QSize, tela);
    QFETCH(QSize, esperado);
    QCOMPARE(TamanhoDaAjuda(escala, tela), esperado);
  }

  // The zoom of the main window enlarges the help's font and size, and its
  // keys work in the help window too.
  void segueOZoom() {
    Form1 janela;
    AbreAtiva(janela);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QWidget* ajuda = AjudaDe(janela).Janela();
    QVERIFY(ajuda);
    const QSize tela = ajuda->screen()->availableGeometry().size();
    QCOMPARE(AjudaDe(janela).Texto()->font().pointSizeF(), 10.0);
    QCOMPARE(ajuda->size(), TamanhoDaAjuda(1, tela));
    QTRY_COMPARE(QApplication::activeWindow(), ajuda);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(janela.Ampliacao().Escala(), 1.25);
    QCOMPARE(AjudaDe(janela).Texto()->font().pointSizeF(), 12.5);
    QCOMPARE(ajuda->size(), TamanhoDaAjuda(1.25, tela));
    const_cast<Zoom&>(janela.Ampliacao()).DefineEscala(2);
    QCOMPARE(AjudaDe(janela).Texto()->font().pointSizeF(), 20.0);
    QCOMPARE(ajuda->size(), TamanhoDaAjuda(2, tela));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(janela.Ampliacao().Escala(), 1.0);
    QCOMPARE(AjudaDe(janela).Texto()->font().pointSizeF(), 10.0);
  }

  // The text a screen reader reads is the page's whole, in order, free of
  // private characters; its tables come cell by cell, each cell under a
  // header row with its column's header; numbered steps keep their numbers.
  void textoExposto_data() {
    QTest::addColumn<QString>("linha");
    QTest::newRow("cabecalho dos resultados")
        << QString::fromUtf8("Critério, T. Resposta, T. Espera, T. Retorno");
    QTest::newRow("linha dos resultados")
        << QString::fromUtf8("FCFS, T. Resposta: início − chegada, T. Espera: início − chegada, "
                             "T. Retorno: fim − chegada");
    QTest::newRow("cabecalho do exemplo, sem a celula vazia") << "A, B, C, D, E, F";
    QTest::newRow("linha do exemplo") << "T. Resposta, A: 0, B: 0, C: 2, D: 0, E: 2, F: 0";
    QTest::newRow("tabela sem cabecalho") << "F1, esta ajuda";
    QTest::newRow("primeiro passo numerado") << QString::fromUtf8("1. Em Preencher Tabela, escolha");
    QTest::newRow("titulo de secao") << "Resultados";
  }
  void textoExposto() {
    QFETCH(QString, linha);
    Form1 janela;
    TextoAjuda* texto = AbreAjuda(janela);
    QVERIFY(texto);
    QAccessibleTextInterface* t = TextoExposto(texto);
    QVERIFY(t);
    const QString exposto = TodoOTexto(t);
    QVERIFY(!apoio_acesso::TemPrivado(exposto));
    const QStringList linhas = exposto.split(QLatin1Char('\n'));
    QVERIFY2(std::any_of(linhas.begin(), linhas.end(),
                         [&](const QString& l) { return l.simplified().startsWith(linha); }),
             qPrintable(exposto.left(3000)));
    // Every block's text, in the document's order.
    qsizetype depois = 0;
    for (const QTextBlock& b : Blocos(*texto, ComTexto)) {
      const QString bloco = b.text().simplified();
      const qsizetype onde = exposto.indexOf(bloco.left(20), depois);
      QVERIFY2(onde >= 0, qPrintable(bloco));
      depois = onde;
    }
  }

  // The caret of the text a reader reads is the browser's: at each block's
  // start it stands before that block's text, and a reader moving it moves
  // the browser's to the same place.
  void cursorDoLeitorEDoNavegador() {
    Form1 janela;
    TextoAjuda* texto = AbreAjuda(janela);
    QVERIFY(texto);
    QAccessibleTextInterface* t = TextoExposto(texto);
    const std::vector<QTextBlock> blocos = Blocos(*texto, ComTexto);
    for (const QTextBlock& b : blocos) {
      QTextCursor cursor(texto->document());
      cursor.setPosition(b.position() + 1);
      texto->setTextCursor(cursor);
      const int deslocamento = t->cursorPosition();
      const int tamanho = qMin(11, b.length() - 1);
      QCOMPARE(t->text(deslocamento - 1, deslocamento - 1 + tamanho), b.text().left(tamanho));
      t->setCursorPosition(0);
      QCOMPARE(texto->textCursor().position(), 0);
      t->setCursorPosition(deslocamento);
      QCOMPARE(texto->textCursor().position(), b.position() + 1);
    }
    QVERIFY(blocos.size() > 100);
  }

  // Tab selects the links one after the other, each heard by its text;
  // Return on one takes the caret to its section, whose title it selects,
  // and Tab goes on from there to the next link of the page.
  void ligacoesPeloTeclado_data() {
    QTest::addColumn<int>("tabs");
    QTest::addColumn<QString>("ligacao");
    QTest::addColumn<QString>("secao");
    QTest::addColumn<QString>("seguinte");
    QTest::newRow("primeira ligacao") << 1 << "Resultados" << "Resultados" << "Resultados";
    QTest::newRow("indice: criterios") << 3 << QString::fromUtf8("Critérios")
                                       << QString::fromUtf8("Critérios") << "Resultados";
    QTest::newRow("indice: praticar") << 9 << "Praticar" << "Praticar" << "Resultados";
    QTest::newRow("indice: comparar") << 10 << QString::fromUtf8("Comparar critérios")
                                      << QString::fromUtf8("Comparar critérios")
                                      << "Trocas de contexto";
  }
  void ligacoesPeloTeclado() {
    QFETCH(int, tabs);
    QFETCH(QString, ligacao);
    QFETCH(QString, secao);
    QFETCH(QString, seguinte);
    Form1 janela;
    TextoAjuda* texto = AbreAjuda(janela);
    QVERIFY(texto);
    QCOMPARE(QApplication::focusWidget(), texto);
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(texto);
    QAccessibleTextInterface* t = i->textInterface();
    for (int k = 0; k < tabs; ++k) QTest::keyClick(texto, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), texto);
    QCOMPARE(TextoSelecionado(t).simplified(), ligacao);
    QCOMPARE(i->text(QAccessible::Description), QString::fromUtf8("Ligação: ") + ligacao);

    QTest::keyClick(texto, Qt::Key_Return);
    // The section's title selected, heard as a new selection, the caret at
    // its end.
    QCOMPARE(TextoSelecionado(t), secao);
    int inicio = 0, fim = 0;
    t->selection(0, &inicio, &fim);
    QCOMPARE(t->cursorPosition(), fim);
    QCOMPARE(TodoOTexto(t).mid(inicio - 1, 1), QStringLiteral("\n"));
    QCOMPARE(i->text(QAccessible::Description), QString());
    // The section is in sight, from its title on.
    QVERIFY(texto->viewport()->rect().contains(texto->cursorRect()));
    // Down reads on: the caret leaves the title for the line under it.
    QTest::keyClick(texto, Qt::Key_Down);
    QVERIFY(!texto->textCursor().hasSelection());
    QVERIFY(t->cursorPosition() > fim);
    QTest::keyClick(texto, Qt::Key_Up);
    QTest::keyClick(texto, Qt::Key_Tab);
    QCOMPARE(TextoSelecionado(t).simplified(), seguinte);
    QVERIFY(t->cursorPosition() > TodoOTexto(t).indexOf(QLatin1Char('\n') + secao));
  }

  // A reader reads by lines as the caret moves on screen: a paragraph's line
  // is its first line as laid out; in a table, a line is the row in words.
  void linhasComoNaTela() {
    Form1 janela;
    TextoAjuda* texto = AbreAjuda(janela);
    QVERIFY(texto);
    QAccessibleTextInterface* t = TextoExposto(texto);
    const std::vector<QTextBlock> longos = Blocos(*texto, [](const QTextBlock& b) {
      return b.layout()->lineCount() > 1 && !QTextCursor(b).currentTable();
    });
    for (const QTextBlock& b : longos) {
      const QString primeira = b.text().left(b.layout()->lineAt(0).textLength());
      const int deslocamento = texto->Leitura().NoTexto(b.position() + 1);
      int inicio = 0, fim = 0;
      QCOMPARE(t->textAtOffset(deslocamento, QAccessible::LineBoundary, &inicio, &fim), primeira);
      QCOMPARE(inicio, texto->Leitura().NoTexto(b.position()));
    }
    QVERIFY(longos.size() > 10);
    const QString exposto = TodoOTexto(t);
    const int linha = static_cast<int>(exposto.indexOf(QStringLiteral("T. Espera, A: 10"))) + 12;
    int inicio = 0, fim = 0;
    QCOMPARE(t->textAtOffset(linha, QAccessible::LineBoundary, &inicio, &fim),
             QStringLiteral("T. Espera, A: 10, B: 6, C: 4, D: 1, E: 4, F: 2\n"));
  }
};

QTEST_MAIN(TesteAjuda)
#include "ajuda_test.moc"
