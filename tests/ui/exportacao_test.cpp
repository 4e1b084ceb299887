// The ways out of the window: the table copied as tab-separated text, where
// the window-wide Ctrl+C applies and where a text field keeps it, and the
// window's context menu, reached by the mouse and by the keyboard alone.
#include <functional>

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QStyleFactory>
#include <QWindow>
#include <QtTest>

#include "apoio_janela.h"
#include "ui/exportacao.h"
#include "ui/tabela_exportada.h"

namespace {

// What a row does to the window before the copy.
using Preparo = std::function<void(Form1&)>;

// The worked round-robin example (quantum 2), with priorities that round
// robin only lists.
void ExemploCircular(Form1& janela) {
  QVERIFY(Preenche(janela, "Option5", {"3", "2", "1", "4", "2", "1"}));
  QVERIFY(Preenche(janela, "Option7", {"0", "1", "2", "3", "12", "12"}));
  QVERIFY(Preenche(janela, "Option6", {"3", "1", "2", "5", "4", "6"}));
  Clica(Botao(janela, "Option8"));
  EscolheQuantum(janela, QStringLiteral("2"));
  QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMostraGrafico")));
}

void ListaResultadosEMedias(Form1& janela) {
  for (const char* botao :
       {"BotaoTResposta", "BotaoTEspera", "BotaoTRetorno", "BotaoTContexto", "BotaoMedias"})
    QVERIFY(ClicaSemCaixa(Botao(janela, botao)));
}

const QString Cabecalho = QStringLiteral("Processo\tPrior\tTCPU\tTCheg\tTResp\tTEsp\tTRet\tTC\n");

// A window just opened: the header, and each process with empty cells.
const QString TabelaVazia = Cabecalho + QStringLiteral(
                                            "A\t\t\t\t\t\t\t\n"
                                            "B\t\t\t\t\t\t\t\n"
                                            "C\t\t\t\t\t\t\t\n"
                                            "D\t\t\t\t\t\t\t\n"
                                            "E\t\t\t\t\t\t\t\n"
                                            "F\t\t\t\t\t\t\t\n");

// Presses Ctrl+C where the focus is, as the user does.
void CtrlC(QWidget* foco) {
  foco->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(foco, Qt::Key_C, Qt::ControlModifier);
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
  void initTestCase() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QLocale::setDefault(QLocale::c());
  }
  void init() { QApplication::clipboard()->setText(QStringLiteral("antes")); }
  void cleanup() {
    FechaMenus();
    QLocale::setDefault(QLocale::c());
  }

  // The rows of the table from the columns' lines, without a window.
  void linhasDaTabela_data() {
    QTest::addColumn<QStringList>("colunaTRet");
    QTest::addColumn<QStringList>("medias");
    QTest::addColumn<QString>("esperado");

    QTest::newRow("coluna mais curta que seis linhas e sem medias")
        << QStringList{"6", "3"} << QStringList{}
        << Cabecalho + QStringLiteral(
                           "A\t\t\t\t\t\t6\t\n"
                           "B\t\t\t\t\t\t3\t\n"
                           "C\t\t\t\t\t\t\t\n"
                           "D\t\t\t\t\t\t\t\n"
                           "E\t\t\t\t\t\t\t\n"
                           "F\t\t\t\t\t\t\t\n");
    QTest::newRow("medias negativas perdem so os brancos")
        << QStringList{} << QStringList{"Média T.Resposta", "   -2", "", "Média T. Espera", "    0.5",
                                        "", "Média T. Retorno", "   -1E+20", ""}
        << TabelaVazia + QString::fromUtf8("Média\t\t\t\t-2\t0.5\t-1E+20\t\n");
    QTest::newRow("lista de medias incompleta nao da linha")
        << QStringList{} << QStringList{"Média T.Resposta", "    1"} << TabelaVazia;
  }
  void linhasDaTabela() {
    QFETCH(QStringList, colunaTRet);
    QFETCH(QStringList, medias);
    QFETCH(QString, esperado);
    ColunasTabela colunas;
    colunas[5] = colunaTRet;
    const QList<QStringList> linhas = LinhasTabela(colunas, medias);
    for (const QStringList& linha : linhas) QCOMPARE(linha.size(), 8);
    QCOMPARE(TextoTabela(linhas), esperado);
  }

  // Ctrl+C on the window copies the table as its lists show it.
  void textoCopiado_data() {
    QTest::addColumn<Preparo>("preparo");
    QTest::addColumn<QString>("esperado");

    QTest::newRow("janela recem-aberta") << Preparo([](Form1&) {}) << TabelaVazia;
    QTest::newRow("exemplo circular com resultados e medias")
        << Preparo([](Form1& janela) {
             ExemploCircular(janela);
             ListaResultadosEMedias(janela);
           })
        << Cabecalho + QString::fromUtf8(
                           "A\t3\t3\t0\t0\t3\t6\t3\n"
                           "B\t1\t2\t1\t1\t1\t3\t1\n"
                           "C\t2\t1\t2\t2\t2\t3\t1\n"
                           "D\t5\t4\t3\t3\t3\t7\t4\n"
                           "E\t4\t2\t12\t0\t0\t2\t0\n"
                           "F\t6\t1\t12\t2\t2\t3\t1\n"
                           "Média\t\t\t\t1.33333333333333\t1.83333333333333\t4\t\n");
    QTest::newRow("logo apos a execucao os resultados nao listados ficam vazios")
        << Preparo(ExemploCircular)
        << Cabecalho + QStringLiteral(
                           "A\t3\t3\t0\t\t\t\t\n"
                           "B\t1\t2\t1\t\t\t\t\n"
                           "C\t2\t1\t2\t\t\t\t\n"
                           "D\t5\t4\t3\t\t\t\t\n"
                           "E\t4\t2\t12\t\t\t\t\n"
                           "F\t6\t1\t12\t\t\t\t\n");
    QTest::newRow("Limpar esvazia as colunas e deixa as medias")
        << Preparo([](Form1& janela) {
             ExemploCircular(janela);
             ListaResultadosEMedias(janela);
             QVERIFY(ClicaSemCaixa(Botao(janela, "botaoLimpar")));
           })
        << TabelaVazia + QString::fromUtf8("Média\t\t\t\t1.33333333333333\t1.83333333333333\t4\t\n");
    QTest::newRow("virgula nas colunas, ponto nas medias")
        << Preparo([](Form1& janela) {
             QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
             QVERIFY(Preenche(janela, "Option5", {"2.5", "3", "1", "2", "4", "1"}));
             QVERIFY(Preenche(janela, "Option7", {"0", "1", "2", "3", "4", "5"}));
             QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMostraGrafico")));
             ListaResultadosEMedias(janela);
           })
        << Cabecalho + QString::fromUtf8(
                           "A\t\t2,5\t0\t0\t0\t2,5\t0\n"
                           "B\t\t3\t1\t1,5\t1,5\t4,5\t0\n"
                           "C\t\t1\t2\t3,5\t3,5\t4,5\t0\n"
                           "D\t\t2\t3\t3,5\t3,5\t5,5\t0\n"
                           "E\t\t4\t4\t4,5\t4,5\t8,5\t0\n"
                           "F\t\t1\t5\t7,5\t7,5\t8,5\t0\n"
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

  // The window-wide Ctrl+C copies the table wherever the focus is, except in
  // a combo box's text field, which copies its own selected text.
  void ctrlCConformeOFoco_data() {
    QTest::addColumn<QString>("controle");
    QTest::addColumn<bool>("campoDeTexto");
    QTest::addColumn<bool>("copiaTabela");

    QTest::newRow("texto do Combo1") << "Combo1" << true << false;
    QTest::newRow("texto do Combo7") << "Combo7" << true << false;
    QTest::newRow("botao Preencher") << "BotaoPreencher" << false << true;
    QTest::newRow("opcao Round Robin") << "Option8" << false << true;
    QTest::newRow("lista TCPU com uma linha escolhida") << "List1" << false << true;
    QTest::newRow("lista das medias") << "List7" << false << true;
  }
  void ctrlCConformeOFoco() {
    QFETCH(QString, controle);
    QFETCH(bool, campoDeTexto);
    QFETCH(bool, copiaTabela);
    Form1 janela;
    Abre(janela);
    QVERIFY(Preenche(janela, "Option5", {"12", "3", "1", "4", "2", "1"}));
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMedias")));

    QWidget* foco = Achar<QWidget>(janela, controle);
    QString textoDoCampo;
    if (campoDeTexto) {
      QLineEdit* campo = Achar<QComboBox>(janela, controle)->lineEdit();
      campo->selectAll();
      textoDoCampo = campo->selectedText();
      QVERIFY(!textoDoCampo.isEmpty());
      foco = campo;
    } else if (auto* lista = qobject_cast<QListWidget*>(foco)) {
      // A click on a row, as before the copy a student would.
      if (lista->count() > 0) {
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier,
                          lista->visualItemRect(lista->item(0)).center());
        QVERIFY(lista->currentItem());
      }
    }
    CtrlC(foco);

    const QString esperado =
        copiaTabela ? Cabecalho + QString::fromUtf8(
                                      "A\t\t12\t\t\t\t\t\n"
                                      "B\t\t3\t\t\t\t\t\n"
                                      "C\t\t1\t\t\t\t\t\n"
                                      "D\t\t4\t\t\t\t\t\n"
                                      "E\t\t2\t\t\t\t\t\n"
                                      "F\t\t1\t\t\t\t\t\n"
                                      "Média\t\t\t\t0\t0\t0\t\n")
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
    QWidget* alvo = Achar<QWidget>(janela, controle);
    if (auto* lista = qobject_cast<QListWidget*>(alvo)) alvo = lista->viewport();
    if (auto* combo = qobject_cast<QComboBox*>(alvo)) alvo = combo->lineEdit();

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
    QCOMPARE(interface->text(QAccessible::Name), QString::fromUtf8("Copiar, salvar e imprimir"));
    QStringList itens;
    for (int i = 0; i < interface->childCount(); ++i) {
      QAccessibleInterface* item = interface->child(i);
      if (item->role() != QAccessible::Separator) itens << item->text(QAccessible::Name);
    }
    QCOMPARE(itens, QStringList{QString::fromUtf8("Copiar tabela")});
  }
};

QTEST_MAIN(TesteExportacao)
#include "exportacao_test.moc"
