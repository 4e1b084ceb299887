// The ways out of the window: the table copied as tab-separated text, where
// the window-wide Ctrl+C applies and where a text field keeps it, the chart
// copied and saved as PNG and SVG (onto a full disk too), the page printed to
// a PDF file, and the window's context menu and shortcuts, reached by the
// mouse and by the keyboard alone.
#include <sys/stat.h>

#include <functional>

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include "desenho/desenho_gantt.h"
#include "tests/apoio/apoio_janela.h"
#include "tests/apoio/disco_cheio.h"
#include "ui/exportacao.h"
#include "ui/pagina_impressao.h"
#include "ui/tabela_exportada.h"

namespace {

// What a row does to the window before the copy.
using Preparo = std::function<void(Form1&)>;

// The worked round-robin example (quantum 2), with priorities that round
// robin only lists.
void ExemploCircular(Form1& janela) {
  RodaPelaJanela(janela, "Option8", "2", CPURoundRobin, ChegadaRoundRobin,
                 {"3", "1", "2", "5", "4", "6"});
}

// Round robin with quantum 1 over 122 time units: 122 slices, far past the
// 60 slots and past time 54.5, where the window's frame ends.
void ExemploLongo(Form1& janela) {
  RodaPelaJanela(janela, "Option8", "1", {"20", "20", "20", "20", "20", "22"}, ChegadaExemplo);
}

const QString Cabecalho = QStringLiteral("Processo\tPrior\tTCPU\tTCheg\tTResp\tTEsp\tTRet\tTC\n");

// A window just opened, or cleared: no run named, the table's zeros (the
// state holds 0 though the lists are empty) and no results.
const QString TabelaVazia = QString::fromUtf8("Nenhuma execução\n") + Cabecalho +
                            QStringLiteral(
                                "A\t0\t0\t0\t\t\t\t\n"
                                "B\t0\t0\t0\t\t\t\t\n"
                                "C\t0\t0\t0\t\t\t\t\n"
                                "D\t0\t0\t0\t\t\t\t\n"
                                "E\t0\t0\t0\t\t\t\t\n"
                                "F\t0\t0\t0\t\t\t\t\n");

// Presses Ctrl+C where the focus is, as the user does.
void CtrlC(QWidget* foco) {
  foco->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(foco, Qt::Key_C, Qt::ControlModifier);
}

// The chart's page is 121 pixels high; its width runs to the scale's last
// tick (time 50 at least, else the schedule's end rounded up to a multiple
// of 5) and 360 twips beyond: 832 pixels up to time 50, 2032 up to 125.
constexpr int AlturaGrafico = 121;

// The four process colours a chart can show besides black and white (E and
// F have the system's menu-text and window-background colours).
const QList<QColor> CoresDosProcessos{QColor(255, 0, 0), QColor(0, 255, 0), QColor(128, 128, 255),
                                      QColor(255, 255, 0)};

// Pixels of `imagem` in one of the four process colours, and how many of
// them lie outside `dentro`.
struct PixelsColoridos {
  int Total = 0;
  int Fora = 0;
};

PixelsColoridos ContaCores(const QImage& imagem, const QRect& dentro) {
  PixelsColoridos conta;
  for (int y = 0; y < imagem.height(); ++y)
    for (int x = 0; x < imagem.width(); ++x)
      if (CoresDosProcessos.contains(imagem.pixelColor(x, y))) {
        ++conta.Total;
        if (!dentro.contains(x, y)) ++conta.Fora;
      }
  return conta;
}

// A point well inside the first bar of slot 0 (from time 0), away from its
// border and its letter.
const QPoint DentroDaPrimeiraBarra(11, 76);

Exportacao& ExportacaoDe(Form1& janela) {
  auto* exportacao = janela.findChild<Exportacao*>(QStringLiteral("Exportacao"));
  if (!exportacao) throw std::runtime_error("no Exportacao");
  return *exportacao;
}

// Does `acao` and closes, without accepting, the dialog it opens; returns
// the dialog's class and title, empty when none opened.
QStringList DialogoAberto(const std::function<void()>& acao) {
  QStringList visto;
  ComJanelasModais(acao, [&visto](QWidget* modal) {
    auto* dialogo = qobject_cast<QDialog*>(modal);
    if (!dialogo) return;
    visto = QStringList{QString::fromLatin1(dialogo->metaObject()->className()),
                        dialogo->windowTitle()};
    dialogo->reject();
  });
  return visto;
}

// The part of a control that takes the keys and clicks: a list's viewport,
// a combo box's text field, or the control itself.
QWidget* ParteQueRecebe(const Form1& janela, const QString& nome) {
  QWidget* controle = Achar<QWidget>(janela, nome);
  if (auto* lista = qobject_cast<QListWidget*>(controle)) return lista->viewport();
  if (auto* combo = qobject_cast<QComboBox*>(controle)) return combo->lineEdit();
  return controle;
}

QMenu* MenuAberto() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

void FechaMenus() {
  while (QWidget* menu = QApplication::activePopupWidget()) menu->close();
}

}  // namespace

Q_DECLARE_METATYPE(Preparo)

class TesteExportacao : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PreparaJanelas(); }
  void init() { QApplication::clipboard()->setText(QStringLiteral("antes")); }
  void cleanup() {
    FechaMenus();
    QLocale::setDefault(QLocale::c());
  }

  // The rows of a report and the copied text, without a window: the title
  // line, the header, six rows of eight cells, the averages' row only when
  // the report has averages.
  void linhasDaTabela_data() {
    QTest::addColumn<bool>("comMedias");
    QTest::addColumn<QString>("esperado");

    QTest::newRow("sem medias") << false
                                << QStringLiteral("Título\n") + Cabecalho + QStringLiteral(
                                       "A\t1\t2\t3\t4\t5\t6\t7\n"
                                       "B\t\t\t\t\t\t\t\n"
                                       "C\t\t\t\t\t\t\t\n"
                                       "D\t\t\t\t\t\t\t\n"
                                       "E\t\t\t\t\t\t\t\n"
                                       "F\t\t\t\t\tx\t\t\n");
    QTest::newRow("com medias sob TResp, TEsp e TRet")
        << true << QStringLiteral("Título\n") + Cabecalho + QString::fromUtf8(
                       "A\t1\t2\t3\t4\t5\t6\t7\n"
                       "B\t\t\t\t\t\t\t\n"
                       "C\t\t\t\t\t\t\t\n"
                       "D\t\t\t\t\t\t\t\n"
                       "E\t\t\t\t\t\t\t\n"
                       "F\t\t\t\t\tx\t\t\n"
                       "Média\t\t\t\t-2\t0.5\t-1E+20\t\n");
  }
  void linhasDaTabela() {
    QFETCH(bool, comMedias);
    QFETCH(QString, esperado);
    Relatorio relatorio;
    relatorio.Celulas[0] = {"1", "2", "3", "4", "5", "6", "7"};
    relatorio.Celulas[5][4] = "x";
    if (comMedias) relatorio.Medias = std::array<std::string, 3>{"-2", "0.5", "-1E+20"};
    const QList<QStringList> linhas = LinhasTabela(relatorio);
    QCOMPARE(linhas.size(), comMedias ? 8 : 7);
    for (const QStringList& linha : linhas) QCOMPARE(linha.size(), 8);
    QCOMPARE(TextoTabela(QStringLiteral("Título"), linhas), esperado);
  }

  // Ctrl+C on the window copies the table and the results of the last run
  // from the state, under the line that names the run: the lists' lines,
  // earlier averages among them, never reach it.
  void textoCopiado_data() {
    QTest::addColumn<Preparo>("preparo");
    QTest::addColumn<QString>("esperado");

    const QString circular = Cabecalho + QString::fromUtf8(
                                             "A\t3\t3\t0\t0\t3\t6\t3\n"
                                             "B\t1\t2\t1\t1\t1\t3\t1\n"
                                             "C\t2\t1\t2\t2\t2\t3\t1\n"
                                             "D\t5\t4\t3\t3\t3\t7\t4\n"
                                             "E\t4\t2\t12\t0\t0\t2\t0\n"
                                             "F\t6\t1\t12\t2\t2\t3\t1\n"
                                             "Média\t\t\t\t1.33333333333333\t1.83333333333333\t4\t\n");
    QTest::newRow("janela recem-aberta") << Preparo([](Form1&) {}) << TabelaVazia;
    QTest::newRow("exemplo circular com resultados e medias")
        << Preparo([](Form1& janela) {
             ExemploCircular(janela);
             ListaResultados(janela);
           })
        << QStringLiteral("Round Robin, quantum 2\n") + circular;
    QTest::newRow("logo apos a execucao os resultados vem do estado, sem listar")
        << Preparo(ExemploCircular) << QStringLiteral("Round Robin, quantum 2\n") + circular;
    QTest::newRow("Limpar deixa a tabela zerada, sem resultados nem medias")
        << Preparo([](Form1& janela) {
             ExemploCircular(janela);
             ListaResultados(janela);
             QVERIFY(ClicaSemCaixa(Botao(janela, "botaoLimpar")));
           })
        << TabelaVazia;
    // SJF and "Medias" leave SJF's averages in the list; the copy after FCFS
    // has FCFS's: sums 23, 23 and 40 over six (A 0-5, B 5-8, C 8-9, D 9-11,
    // E 11-15, F 20-22).
    QTest::newRow("SJF, Medias e FCFS: so o FCFS")
        << Preparo([](Form1& janela) {
             Clica(Botao(janela, "Option2"));
             RodaPelaJanela(janela, "Option4", "", {"5", "3", "1", "2", "4", "2"},
                            {"0", "1", "2", "3", "4", "20"});
             ListaResultados(janela);
             Clica(Botao(janela, "Option3"));
             QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMostraGrafico")));
             QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoTResposta")));
           })
        << QStringLiteral("FCFS\n") + Cabecalho + QString::fromUtf8(
                                                  "A\t0\t5\t0\t0\t0\t5\t0\n"
                                                  "B\t0\t3\t1\t4\t4\t7\t0\n"
                                                  "C\t0\t1\t2\t6\t6\t7\t0\n"
                                                  "D\t0\t2\t3\t6\t6\t8\t0\n"
                                                  "E\t0\t4\t4\t7\t7\t11\t0\n"
                                                  "F\t0\t2\t20\t0\t0\t2\t0\n"
                                                  "Média\t\t\t\t3.83333333333333\t3.83333333333333\t6.66666666666667\t\n");
    QTest::newRow("Preencher depois da execucao: a tabela nova sem resultados")
        << Preparo([](Form1& janela) {
             ExemploCircular(janela);
             ListaResultados(janela);
             QVERIFY(Preenche(janela, "Option5", {"1", "1", "1", "1", "1", "1"}));
           })
        << QString::fromUtf8("Tabela alterada depois da última execução: sem resultados\n") +
               Cabecalho + QStringLiteral(
                               "A\t3\t1\t0\t\t\t\t\n"
                               "B\t1\t1\t1\t\t\t\t\n"
                               "C\t2\t1\t2\t\t\t\t\n"
                               "D\t5\t1\t3\t\t\t\t\n"
                               "E\t4\t1\t12\t\t\t\t\n"
                               "F\t6\t1\t12\t\t\t\t\n");
    QTest::newRow("SJF preemptivo pelo padrao da janela")
        << Preparo([](Form1& janela) {
             RodaPelaJanela(janela, "Option4", "", {"5", "3", "1", "2", "4", "2"},
                            {"0", "1", "2", "3", "4", "20"});
           })
        << QStringLiteral("SJF preemptivo\n") + Cabecalho + QString::fromUtf8(
                                                            "A\t0\t5\t0\t6\t6\t11\t4\n"
                                                            "B\t0\t3\t1\t1\t1\t4\t3\n"
                                                            "C\t0\t1\t2\t0\t0\t1\t0\n"
                                                            "D\t0\t2\t3\t2\t2\t4\t2\n"
                                                            "E\t0\t4\t4\t7\t7\t11\t2\n"
                                                            "F\t0\t2\t20\t0\t0\t2\t1\n"
                                                            "Média\t\t\t\t2.66666666666667\t2.66666666666667\t5.5\t\n");
    QTest::newRow("virgula nas colunas, ponto nas medias")
        << Preparo([](Form1& janela) {
             QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
             QVERIFY(Preenche(janela, "Option5", {"2.5", "3", "1", "2", "4", "1"}));
             QVERIFY(Preenche(janela, "Option7", ChegadaExemplo));
             QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMostraGrafico")));
           })
        << QStringLiteral("FCFS\n") + Cabecalho + QString::fromUtf8(
                           "A\t0\t2,5\t0\t0\t0\t2,5\t0\n"
                           "B\t0\t3\t1\t1,5\t1,5\t4,5\t0\n"
                           "C\t0\t1\t2\t3,5\t3,5\t4,5\t0\n"
                           "D\t0\t2\t3\t3,5\t3,5\t5,5\t0\n"
                           "E\t0\t4\t4\t4,5\t4,5\t8,5\t0\n"
                           "F\t0\t1\t5\t7,5\t7,5\t8,5\t0\n"
                           "Média\t\t\t\t3.41666666666667\t3.41666666666667\t5.66666666666667\t\n");
  }
  void textoCopiado() {
    QFETCH(Preparo, preparo);
    QFETCH(QString, esperado);
    Form1 janela;
    Abre(janela);
    preparo(janela);
    if (QTest::currentTestFailed()) return;
    CtrlC(Achar<QWidget>(janela, "BotaoMostraGrafico"));
    QCOMPARE(QApplication::clipboard()->text(), esperado);
  }

  // Every key the platform binds to copying copies the table.
  void todasAsTeclasDeCopiar() {
    Form1 janela;
    Abre(janela);
    const QList<QKeySequence> teclas = QKeySequence::keyBindings(QKeySequence::Copy);
    QVERIFY(!teclas.isEmpty());
    QWidget* botao = Achar<QWidget>(janela, "BotaoMedias");
    botao->setFocus(Qt::OtherFocusReason);
    for (const QKeySequence& tecla : teclas) {
      QApplication::clipboard()->setText(QStringLiteral("antes"));
      QTest::keyClick(botao, tecla[0].key(), tecla[0].keyboardModifiers());
      QVERIFY2(QApplication::clipboard()->text() == TabelaVazia, qPrintable(tecla.toString()));
    }
  }

  // The window-wide Ctrl+C copies the table wherever the focus is, except in
  // a combo box's text field, which copies its own selected text.
  void ctrlCConformeOFoco_data() {
    QTest::addColumn<QString>("controle");
    QTest::addColumn<bool>("copiaTabela");

    QTest::newRow("texto do Combo1") << "Combo1" << false;
    QTest::newRow("texto do Combo7") << "Combo7" << false;
    QTest::newRow("botao Preencher") << "BotaoPreencher" << true;
    QTest::newRow("opcao Round Robin") << "Option8" << true;
    QTest::newRow("lista TCPU com uma linha escolhida") << "List1" << true;
    QTest::newRow("lista das medias") << "List7" << true;
  }
  void ctrlCConformeOFoco() {
    QFETCH(QString, controle);
    QFETCH(bool, copiaTabela);
    Form1 janela;
    Abre(janela);
    QVERIFY(Preenche(janela, "Option5", {"12", "3", "1", "4", "2", "1"}));
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMedias")));

    QWidget* foco = ParteQueRecebe(janela, controle);
    QString textoDoCampo;
    if (auto* campo = qobject_cast<QLineEdit*>(foco)) {
      campo->selectAll();
      textoDoCampo = campo->selectedText();
      QVERIFY(!textoDoCampo.isEmpty());
    } else if (auto* lista = qobject_cast<QListWidget*>(foco->parentWidget())) {
      // A click on a row, as before the copy a student would.
      if (lista->count() > 0) {
        QTest::mouseClick(foco, Qt::LeftButton, Qt::NoModifier,
                          lista->visualItemRect(lista->item(0)).center());
        QVERIFY(lista->currentItem());
      }
      foco = lista;
    }
    CtrlC(foco);

    const QString esperado =
        // The averages listed before any run are no run's: not copied.
        copiaTabela ? QString::fromUtf8("Nenhuma execução\n") + Cabecalho +
                          QStringLiteral(
                              "A\t0\t12\t0\t\t\t\t\n"
                              "B\t0\t3\t0\t\t\t\t\n"
                              "C\t0\t1\t0\t\t\t\t\n"
                              "D\t0\t4\t0\t\t\t\t\n"
                              "E\t0\t2\t0\t\t\t\t\n"
                              "F\t0\t1\t0\t\t\t\t\n")
                    : textoDoCampo;
    QCOMPARE(QApplication::clipboard()->text(), esperado);
  }

  // A right click on the chart, the lists and the other controls opens the
  // window's menu; a combo box's text field opens its own editing menu.
  void menuDeContexto_data() {
    QTest::addColumn<QString>("controle");
    QTest::addColumn<bool>("menuDaJanela");

    QTest::newRow("grafico") << "Frame1" << true;
    QTest::newRow("lista TCPU") << "List1" << true;
    QTest::newRow("lista das medias") << "List7" << true;
    QTest::newRow("botao Medias") << "BotaoMedias" << true;
    QTest::newRow("moldura Mensagem") << "Frame5" << true;
    QTest::newRow("texto do Combo3") << "Combo3" << false;
  }
  void menuDeContexto() {
    QFETCH(QString, controle);
    QFETCH(bool, menuDaJanela);
    Form1 janela;
    Abre(janela);
    QWidget* alvo = ParteQueRecebe(janela, controle);

    const QPoint ponto = alvo->rect().center();
    QContextMenuEvent clique(QContextMenuEvent::Mouse, ponto, alvo->mapToGlobal(ponto));
    QApplication::sendEvent(alvo, &clique);

    QMenu* menu = MenuAberto();
    QVERIFY(menu);
    QCOMPARE(menu->objectName() == QStringLiteral("MenuExportacao"), menuDaJanela);
  }

  // With the keyboard alone: the menu key on a focused button opens the
  // window's menu there, and its first item copies the table.
  void menuPeloTeclado() {
    Form1 janela;
    Abre(janela);
    QWidget* botao = Achar<QWidget>(janela, "BotaoMedias");
    botao->setFocus(Qt::TabFocusReason);
    // What the platform sends for the menu key: a keyboard context menu
    // request to the window, which passes it to the focused control.
    QContextMenuEvent tecla(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos());
    QApplication::sendEvent(janela.windowHandle(), &tecla);

    QMenu* menu = MenuAberto();
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QStringLiteral("MenuExportacao"));
    // It opens over the focused control (moved to fit on the screen), not
    // where the mouse happens to be.
    const QRect lugarDoBotao(botao->mapToGlobal(QPoint(0, 0)), botao->size());
    QVERIFY(!lugarDoBotao.contains(QCursor::pos()));
    QVERIFY(menu->geometry().intersects(lugarDoBotao));
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    QVERIFY(!menu->isVisible());
    QCOMPARE(QApplication::clipboard()->text(), TabelaVazia);
  }

  // A screen reader names the menu and each of its items.
  void nomesAcessiveis() {
    Form1 janela;
    auto* menu = Achar<QMenu>(janela, "MenuExportacao");
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(menu);
    QVERIFY(interface);
    QCOMPARE(interface->text(QAccessible::Name), QString::fromUtf8("Menu do simulador"));
    QStringList itens;
    for (int i = 0; i < interface->childCount(); ++i) {
      QAccessibleInterface* item = interface->child(i);
      if (item->role() != QAccessible::Separator) itens << item->text(QAccessible::Name);
    }
    QCOMPARE(itens, (QStringList{QString::fromUtf8("Copiar tabela"),
                                 QString::fromUtf8("Copiar gráfico"),
                                 QString::fromUtf8("Salvar gráfico como…"),
                                 QString::fromUtf8("Imprimir…"),
                                 QString::fromUtf8("Passo a passo…"),
                                 QString::fromUtf8("Praticar…"),
                                 QString::fromUtf8("Comparar critérios…"),
                                 QString::fromUtf8("Abrir tabelas…"),
                                 QString::fromUtf8("Salvar tabela…"),
                                 QString::fromUtf8("Colar tabela"),
                                 QString::fromUtf8("Exercícios para a turma…"),
                                 QString::fromUtf8("Letras nas barras"),
                                 QStringLiteral("Ajuda")}));
  }

  // The platform's save and print keys open their dialogs from anywhere in
  // the window, a combo box's text field included.
  void atalhosAbremOsDialogos_data() {
    QTest::addColumn<int>("tecla");
    QTest::addColumn<QString>("controle");
    QTest::addColumn<QStringList>("dialogo");

    const QStringList salvar{"QFileDialog", QString::fromUtf8("Salvar gráfico como")};
    const QStringList imprimir{"QPrintDialog", "Imprimir"};
    QTest::newRow("salvar no botao") << int(QKeySequence::Save) << "BotaoMostraGrafico" << salvar;
    QTest::newRow("salvar no texto do Combo2") << int(QKeySequence::Save) << "Combo2" << salvar;
    QTest::newRow("imprimir no botao") << int(QKeySequence::Print) << "BotaoMedias" << imprimir;
    QTest::newRow("imprimir no texto do Combo7") << int(QKeySequence::Print) << "Combo7" << imprimir;
  }
  void atalhosAbremOsDialogos() {
    QFETCH(int, tecla);
    QFETCH(QString, controle);
    QFETCH(QStringList, dialogo);
    Form1 janela;
    Abre(janela);
    QWidget* foco = ParteQueRecebe(janela, controle);
    foco->setFocus(Qt::OtherFocusReason);
    const QKeyCombination combinacao =
        QKeySequence(QKeySequence::StandardKey(tecla))[0];
    QCOMPARE(DialogoAberto([&] {
               QTest::keyClick(foco, combinacao.key(), combinacao.keyboardModifiers());
             }),
             dialogo);
  }

  // "Salvar gráfico como…" accepted as it opens, after choosing a kind in the
  // dialog's list of kinds: the proposed name takes the kind chosen, so
  // choosing SVG and accepting writes an SVG file, not a PNG named for one.
  void nomePropostoSegueOTipo_data() {
    QTest::addColumn<int>("setasParaBaixo");
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QByteArray>("inicio");
    QTest::newRow("png, o tipo proposto") << 0 << "grafico-gantt.png" << QByteArray("\x89PNG");
    QTest::newRow("svg escolhido na lista") << 1 << "grafico-gantt.svg" << QByteArray("<?xml");
  }
  void nomePropostoSegueOTipo() {
    QFETCH(int, setasParaBaixo);
    QFETCH(QString, arquivo);
    QFETCH(QByteArray, inicio);
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    Form1 janela;
    Abre(janela);
    ExemploCircular(janela);
    QWidget* foco = Botao(janela, "BotaoMedias");
    foco->setFocus(Qt::OtherFocusReason);
    bool respondido = false;
    ComJanelasModais([&] { QTest::keySequence(foco, QKeySequence::Save); },
                     [&](QWidget* modal) {
                       auto* dialogo = qobject_cast<QFileDialog*>(modal);
                       if (!dialogo || respondido) return;
                       respondido = true;
                       dialogo->setDirectory(pasta.path());
                       auto* tipos = dialogo->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                       QVERIFY(tipos);
                       for (int i = 0; i < setasParaBaixo; ++i) QTest::keyClick(tipos, Qt::Key_Down);
                       static_cast<QDialog*>(dialogo)->accept();
                     });
    QVERIFY(respondido);
    const QStringList gravados = QDir(pasta.path()).entryList(QDir::Files);
    QCOMPARE(gravados, QStringList{arquivo});
    QFile gravado(pasta.filePath(arquivo));
    QVERIFY(gravado.open(QIODevice::ReadOnly));
    QVERIFY(gravado.read(inicio.size()) == inicio);
  }

  // "Copiar gráfico" puts the whole schedule's drawing on the clipboard as an
  // image and as SVG; with no schedule, the axis alone; a drawing too wide
  // for an image, as SVG alone.
  void graficoCopiado_data() {
    QTest::addColumn<Preparo>("preparo");
    QTest::addColumn<int>("largura");
    QTest::addColumn<bool>("comBarras");
    QTest::addColumn<bool>("comImagem");

    QTest::newRow("janela recem-aberta") << Preparo([](Form1&) {}) << 832 << false << true;
    QTest::newRow("exemplo circular") << Preparo(ExemploCircular) << 832 << true << true;
    QTest::newRow("depois de Limpar so o eixo") << Preparo([](Form1& janela) {
      ExemploLongo(janela);
      QVERIFY(ClicaSemCaixa(Botao(janela, "botaoLimpar")));
    }) << 832 << false << true;
    QTest::newRow("alem de 60 fatias e do tempo 54,5")
        << Preparo(ExemploLongo) << 2032 << true << true;
    // F arrives at 3000 and ends at 3001: the scale runs to 3005.
    QTest::newRow("chegada em 3000 larga demais para imagem") << Preparo([](Form1& janela) {
      QVERIFY(Preenche(janela, "Option5", {"1", "1", "1", "1", "1", "1"}));
      QVERIFY(Preenche(janela, "Option7", {"0", "1", "2", "3", "4", "3000"}));
      QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMostraGrafico")));
    }) << 48112 << true << false;
  }
  void graficoCopiado() {
    QFETCH(Preparo, preparo);
    QFETCH(int, largura);
    QFETCH(bool, comBarras);
    QFETCH(bool, comImagem);
    Form1 janela;
    Abre(janela);
    preparo(janela);
    if (QTest::currentTestFailed()) return;
    auto* acao = Achar<QAction>(janela, "AcaoCopiarGrafico");
    acao->trigger();

    const QMimeData* dados = QApplication::clipboard()->mimeData();
    QVERIFY(dados);
    QSvgRenderer svg(dados->data(QStringLiteral("image/svg+xml")));
    QVERIFY(svg.isValid());
    QCOMPARE(svg.viewBox(), QRect(0, 0, largura, AlturaGrafico));

    QCOMPARE(dados->hasImage(), comImagem);
    if (!comImagem) return;
    const QImage imagem = qvariant_cast<QImage>(dados->imageData());
    QCOMPARE(imagem.size(), QSize(largura, AlturaGrafico));
    const PixelsColoridos cores = ContaCores(imagem, imagem.rect());
    QCOMPARE(cores.Total > 0, comBarras);
    if (comBarras) QCOMPARE(imagem.pixelColor(DentroDaPrimeiraBarra), QColor(255, 0, 0));
  }

  // "Salvar gráfico como…" writes the file the chosen name gives, through the
  // same call the dialog makes; a name of neither kind is refused in a message.
  void graficoSalvo_data() {
    QTest::addColumn<Preparo>("preparo");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("largura");

    QTest::newRow("png do exemplo") << Preparo(ExemploCircular) << "aula.png" << 832;
    QTest::newRow("svg do exemplo") << Preparo(ExemploCircular) << "aula.svg" << 832;
    QTest::newRow("PNG em maiusculas") << Preparo(ExemploCircular) << "AULA.PNG" << 832;
    QTest::newRow("png alem de 60 fatias") << Preparo(ExemploLongo) << "longo.png" << 2032;
    QTest::newRow("svg alem de 60 fatias") << Preparo(ExemploLongo) << "longo.svg" << 2032;
    QTest::newRow("svg da janela recem-aberta") << Preparo([](Form1&) {}) << "vazio.svg" << 832;
  }
  void graficoSalvo() {
    QFETCH(Preparo, preparo);
    QFETCH(QString, nome);
    QFETCH(int, largura);
    Form1 janela;
    Abre(janela);
    preparo(janela);
    if (QTest::currentTestFailed()) return;
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(nome);
    QVERIFY(ComCaixa([&] { QVERIFY(ExportacaoDe(janela).SalvaGrafico(arquivo)); }).Quantas == 0);

    QImage imagem;
    if (nome.endsWith(QStringLiteral(".svg"))) {
      QSvgRenderer svg(arquivo);
      QVERIFY(svg.isValid());
      QCOMPARE(svg.viewBox(), QRect(0, 0, largura, AlturaGrafico));
      imagem = QImage(svg.viewBox().size(), QImage::Format_RGB32);
      QPainter pintor(&imagem);
      svg.render(&pintor);
    } else {
      QVERIFY(imagem.load(arquivo, "PNG"));
    }
    QCOMPARE(imagem.size(), QSize(largura, AlturaGrafico));
    const bool comBarras = !janela.Estado().Cronograma.empty();
    QCOMPARE(ContaCores(imagem, imagem.rect()).Total > 0, comBarras);
    if (comBarras) QCOMPARE(imagem.pixelColor(DentroDaPrimeiraBarra), QColor(255, 0, 0));
  }

  // Saving onto a full disk, over a chart saved before and as a new file:
  // the message box names the file and the cause, the old file is byte for
  // byte as it was and no temporary file is left beside it.
  void graficoNumDiscoCheio_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QByteArray>("original");  // empty: no file there before
    QTest::newRow("png sobre um arquivo") << "aula.png" << QByteArray("\x89PNG de antes", 13);
    QTest::newRow("svg sobre um arquivo") << "aula.svg" << QByteArray("<svg>de antes</svg>");
    QTest::newRow("svg novo") << "novo.svg" << QByteArray();
  }
  void graficoNumDiscoCheio() {
    QFETCH(QString, nome);
    QFETCH(QByteArray, original);
    DiscoCheio disco;
    if (!disco.Motivo().isEmpty()) QSKIP(qPrintable(disco.Motivo()));
    Form1 janela;
    Abre(janela);
    ExemploCircular(janela);
    const QString arquivo = disco.Caminho(nome);
    if (!original.isEmpty()) QVERIFY(disco.Grava(nome, original));
    QVERIFY(disco.Enche());
    const QStringList antes = disco.Nomes();

    bool salvou = true;
    const CaixaVista caixa = ComCaixa([&] { salvou = ExportacaoDe(janela).SalvaGrafico(arquivo); });
    QVERIFY(!salvou);
    QCOMPARE(caixa, CaixaDoSimulador(QString::fromUtf8("Não foi possível gravar %1: não há espaço no disco.")
                                         .arg(arquivo)));
    QCOMPARE(disco.Nomes(), antes);
    QCOMPARE(disco.Conteudo(nome), original.isEmpty() ? std::nullopt : std::optional(original));
  }

  // A target that is no regular file, or a link to a file of another kind,
  // is refused in the message box, through the same writer as the command
  // line, and left as it was.
  void graficoEmDestinoRecusado_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("motivo");  // %1: the folder
    QTest::newRow("fifo") << "f.png" << "é um FIFO (pipe), não um arquivo comum";
    QTest::newRow("pasta") << "d.svg" << "é uma pasta, não um arquivo";
    QTest::newRow("link para um txt") << "link.svg" << "é um link simbólico para %1/notas.txt, cujo nome não termina em .svg";
  }
  void graficoEmDestinoRecusado() {
    QFETCH(QString, nome);
    QFETCH(QString, motivo);
    Form1 janela;
    Abre(janela);
    ExemploCircular(janela);
    QTemporaryDir temporaria;
    const QString pasta = QFileInfo(temporaria.path()).canonicalFilePath();
    const QString arquivo = pasta + "/" + nome;
    if (nome == "f.png") QCOMPARE(mkfifo(QFile::encodeName(arquivo).constData(), 0644), 0);
    if (nome == "d.svg") QVERIFY(QDir(pasta).mkdir(nome));
    if (nome == "link.svg") {
      QFile notas(pasta + "/notas.txt");
      QVERIFY(notas.open(QIODevice::WriteOnly) && notas.write("notas\n") == 6);
      notas.close();
      QVERIFY(QFile::link(notas.fileName(), arquivo));
    }
    bool salvou = true;
    const CaixaVista caixa = ComCaixa([&] { salvou = ExportacaoDe(janela).SalvaGrafico(arquivo); });
    QVERIFY(!salvou);
    QCOMPARE(caixa, CaixaDoSimulador(QString::fromUtf8("Não foi possível gravar %1: %2.")
                                         .arg(arquivo, QString(motivo).replace("%1", pasta))));
    struct stat tipo {};
    QCOMPARE(lstat(QFile::encodeName(arquivo).constData(), &tipo), 0);
    QVERIFY(nome != "f.png" || S_ISFIFO(tipo.st_mode));
    QVERIFY(nome != "d.svg" || S_ISDIR(tipo.st_mode));
    if (nome == "link.svg") {
      QVERIFY(S_ISLNK(tipo.st_mode));
      QFile notas(pasta + "/notas.txt");
      QVERIFY(notas.open(QIODevice::ReadOnly));
      QCOMPARE(notas.readAll(), QByteArray("notas\n"));
    }
  }

  void graficoComNomeDeOutroTipo() {
    Form1 janela;
    Abre(janela);
    ExemploCircular(janela);
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("aula.jpg"));
    bool salvou = true;
    const CaixaVista caixa = ComCaixa([&] { salvou = ExportacaoDe(janela).SalvaGrafico(arquivo); });
    QVERIFY(!salvou);
    QCOMPARE(caixa, CaixaDoSimulador(QString::fromUtf8("O nome %1 não termina em .svg nem em .png.")
                                         .arg(arquivo)));
    QVERIFY(!QFile::exists(arquivo));
  }

  // Where the menus have a text colour of their own, E's bars leave the
  // window in the colour the window's chart gives them, whichever way out.
  void corDeEComoNaJanela_data() {
    QTest::addColumn<QString>("saida");
    QTest::newRow("grafico copiado") << "copia";
    QTest::newRow("png salvo") << "aula.png";
    QTest::newRow("svg salvo") << "aula.svg";
    QTest::newRow("pagina impressa") << "pagina";
  }
  void corDeEComoNaJanela() {
    QFETCH(QString, saida);
    const QPalette antes = QApplication::palette("QMenu");
    QPalette menus = antes;
    const QColor textoDosMenus(0, 0, 128);
    menus.setColor(QPalette::WindowText, textoDosMenus);
    QApplication::setPalette(menus, "QMenu");
    const auto restaura = qScopeGuard([&] { QApplication::setPalette(antes, "QMenu"); });

    Form1 janela;
    Abre(janela);
    ExemploCircular(janela);
    if (QTest::currentTestFailed()) return;
    // Slot 6 holds E's only bar, from 12 to 14.
    const BarraCronograma e = janela.Estado().Cronograma.at(6);
    QCOMPARE(e.Processo, 5);
    QCOMPARE(Barras(janela)[6].Cor, textoDosMenus);

    Exportacao& exportacao = ExportacaoDe(janela);
    QTemporaryDir pasta;
    QImage imagem;
    if (saida == QStringLiteral("copia")) {
      exportacao.CopiaGrafico();
      imagem = qvariant_cast<QImage>(QApplication::clipboard()->mimeData()->imageData());
    } else if (saida == QStringLiteral("pagina")) {
      QPrinter impressora(QPrinter::HighResolution);
      Exportacao::PreparaImpressora(impressora);
      imagem = QImage(impressora.pageLayout().paintRectPixels(96).size(), QImage::Format_RGB32);
      imagem.fill(Qt::white);
      QPainter pintor(&imagem);
      exportacao.DesenhaPagina(pintor, imagem.rect());
    } else {
      const QString arquivo = pasta.filePath(saida);
      QVERIFY(exportacao.SalvaGrafico(arquivo));
      if (saida.endsWith(QStringLiteral(".svg"))) {
        QSvgRenderer svg(arquivo);
        imagem = QImage(svg.viewBox().size(), QImage::Format_RGB32);
        QPainter pintor(&imagem);
        svg.render(&pintor);
      } else {
        QVERIFY(imagem.load(arquivo, "PNG"));
      }
    }
    QVERIFY(!imagem.isNull());
    if (saida == QStringLiteral("pagina")) {
      int pixels = 0;
      for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x) pixels += imagem.pixelColor(x, y) == textoDosMenus;
      QVERIFY2(pixels > 100, qPrintable(QString::number(pixels)));
    } else {
      const QRect r = RetanguloBarraDesenho(EscalaDoCronograma(janela.Estado()), e);
      QCOMPARE(imagem.pixelColor(r.left() + 2, r.top() + 2), textoDosMenus);
    }
  }

  // The saved chart names the run its bars come from, in the SVG's title and
  // as a line drawn above the scale; a "Preencher" since leaves the bars and
  // their name, "Limpar" takes both away.
  void graficoNomeiaAExecucao_data() {
    QTest::addColumn<Preparo>("preparo");
    QTest::addColumn<QString>("nome");

    QTest::newRow("janela recem-aberta") << Preparo([](Form1&) {}) << QString::fromUtf8("Nenhuma execução");
    QTest::newRow("exemplo circular") << Preparo(ExemploCircular) << "Round Robin, quantum 2";
    QTest::newRow("Preencher depois da execucao") << Preparo([](Form1& janela) {
      ExemploCircular(janela);
      QVERIFY(Preenche(janela, "Option5", {"1", "1", "1", "1", "1", "1"}));
    }) << "Round Robin, quantum 2";
    QTest::newRow("Limpar depois da execucao") << Preparo([](Form1& janela) {
      ExemploCircular(janela);
      QVERIFY(ClicaSemCaixa(Botao(janela, "botaoLimpar")));
    }) << QString::fromUtf8("Nenhuma execução");
    QTest::newRow("prioridades sem quantum") << Preparo([](Form1& janela) {
      RodaPelaJanela(janela, "Option9", "", CPURoundRobin, ChegadaRoundRobin);
    }) << "Prioridades, sem quantum (turnos de 1)";
  }
  void graficoNomeiaAExecucao() {
    QFETCH(Preparo, preparo);
    QFETCH(QString, nome);
    Form1 janela;
    Abre(janela);
    preparo(janela);
    if (QTest::currentTestFailed()) return;
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("g.svg"));
    QVERIFY(ExportacaoDe(janela).SalvaGrafico(arquivo));
    QFile svg(arquivo);
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QString conteudo = QString::fromUtf8(svg.readAll());
    const QString titulo = QString::fromUtf8("Gráfico de Gantt — ") + nome;
    QVERIFY2(conteudo.contains("<title>" + titulo + "</title>"), qPrintable(conteudo.left(600)));
    QVERIFY2(conteudo.count(titulo) >= 2, "the title drawn on the page as well");
  }

  // Where the page puts a drawing: as large as fits, proportions kept.
  void lugarNaPagina_data() {
    QTest::addColumn<QSizeF>("desenho");
    QTest::addColumn<QRectF>("livre");
    QTest::addColumn<QRectF>("esperado");

    QTest::newRow("largo: a largura limita")
        << QSizeF(832, 121) << QRectF(10, 20, 1664, 1000) << QRectF(10, 20, 1664, 242);
    QTest::newRow("alto: a altura limita")
        << QSizeF(100, 200) << QRectF(0, 50, 1000, 100) << QRectF(0, 50, 50, 100);
    QTest::newRow("menor que o lugar cresce")
        << QSizeF(10, 5) << QRectF(0, 0, 40, 40) << QRectF(0, 0, 40, 20);
    QTest::newRow("sem lugar") << QSizeF(832, 121) << QRectF(0, 0, 500, 0) << QRectF();
    QTest::newRow("sem desenho") << QSizeF() << QRectF(0, 0, 500, 500) << QRectF();
  }
  void lugarNaPagina() {
    QFETCH(QSizeF, desenho);
    QFETCH(QRectF, livre);
    QFETCH(QRectF, esperado);
    QCOMPARE(LugarNaPagina(desenho, livre), esperado);
  }

  // "Imprimir…" prints the table, results and chart on one landscape page:
  // printed to a PDF file through the call the accepted dialog makes, and the
  // same page drawn into an image, where the bars' colours stand only in
  // the chart, below the title and the table.
  void impressao_data() {
    QTest::addColumn<Preparo>("preparo");
    QTest::addColumn<int>("largura");
    QTest::addColumn<bool>("comBarras");

    QTest::newRow("janela recem-aberta") << Preparo([](Form1&) {}) << 832 << false;
    QTest::newRow("exemplo circular com medias") << Preparo([](Form1& janela) {
      ExemploCircular(janela);
      ListaResultados(janela);
    }) << 832 << true;
    QTest::newRow("alem de 60 fatias") << Preparo(ExemploLongo) << 2032 << true;
    // The bars of a run whose table has changed since are not printed under it.
    QTest::newRow("tabela alterada depois da execucao") << Preparo([](Form1& janela) {
      ExemploCircular(janela);
      QVERIFY(Preenche(janela, "Option5", {"1", "1", "1", "1", "1", "1"}));
    }) << 832 << false;
  }
  void impressao() {
    QFETCH(Preparo, preparo);
    QFETCH(int, largura);
    QFETCH(bool, comBarras);
    Form1 janela;
    Abre(janela);
    preparo(janela);
    if (QTest::currentTestFailed()) return;
    Exportacao& exportacao = ExportacaoDe(janela);

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("pagina.pdf"));
    QPrinter impressora(QPrinter::HighResolution);
    Exportacao::PreparaImpressora(impressora);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(arquivo);
    QVERIFY(ComCaixa([&] { QVERIFY(exportacao.Imprime(impressora)); }).Quantas == 0);
    QFile pdf(arquivo);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray conteudo = pdf.readAll();
    QVERIFY(conteudo.startsWith("%PDF-"));
    QCOMPARE(QString::fromLatin1(conteudo).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))), 1);
    const QRegularExpressionMatch caixa =
        QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)"))
            .match(QString::fromLatin1(conteudo));
    QVERIFY(caixa.hasMatch());
    QVERIFY2(caixa.captured(1).toDouble() > caixa.captured(2).toDouble(), "paisagem");

    // The page at 96 dots per inch, as the printer lays it out.
    const QSize tamanho = impressora.pageLayout().paintRectPixels(96).size();
    QImage pagina(tamanho, QImage::Format_RGB32);
    pagina.fill(Qt::white);
    QPainter pintor(&pagina);
    const QRectF lugar = exportacao.DesenhaPagina(pintor, pagina.rect());
    pintor.end();

    // As wide as the page, in the drawing's proportions.
    QCOMPARE(lugar.width(), double(pagina.width()));
    QCOMPARE(lugar.height(), lugar.width() * AlturaGrafico / largura);
    const QRect grafico = lugar.toAlignedRect();
    QVERIFY(pagina.rect().contains(grafico));
    const PixelsColoridos cores = ContaCores(pagina, grafico);
    QCOMPARE(cores.Total > 0, comBarras);
    QCOMPARE(cores.Fora, 0);
    // The title and the table above the chart: dark text and grid lines.
    int escuros = 0;
    for (int y = 0; y < grafico.top(); ++y)
      for (int x = 0; x < pagina.width(); ++x) escuros += qGray(pagina.pixel(x, y)) < 64;
    QVERIFY(escuros > 1000);
  }
};

QTEST_MAIN(TesteExportacao)
#include "exportacao_test.moc"
