// The window by keyboard alone: where the focus starts, the order Tab and
// Shift+Tab follow, one stop per option frame at its selected option, the
// focus visible on every stop, Enter and Space pressing buttons, and the mouse
// wheel changing only the focused combo box.
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest>
#include <QtTest/qtestspontaneevent.h>

#include "tests/apoio/apoio_acesso.h"

namespace {

// The stops from box A on, once round the window, with the options selected at start.
const QStringList OrdemInicial{
    "Combo2",         "Combo3",         "Combo4",        "Combo5",         "Combo6",
    "BotaoPreencher", "botaoLimpar",    "Option3",       "Option1",        "Combo7",
    "BotaoMostraGrafico", "BotaoTResposta", "BotaoTEspera", "BotaoTRetorno", "BotaoTContexto",
    "BotaoMedias",    "Command4",       "Option5",       "Combo1"};

QString Foco() {
  QWidget* w = QApplication::focusWidget();
  return w ? w->objectName() : QString();
}

// The focus's path under `tecla` pressed `vezes` times.
QStringList Caminho(Qt::Key tecla, Qt::KeyboardModifiers modificadores, int vezes) {
  QStringList caminho;
  for (int i = 0; i < vezes; ++i) {
    QTest::keyClick(QApplication::focusWidget(), tecla, modificadores);
    caminho << Foco();
  }
  return caminho;
}

}  // namespace

class TesteTeclado : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PreparaJanelas(); }

  void focoComecaNaCaixaA() {
    Form1 janela;
    AbreAtiva(janela);
    QCOMPARE(Foco(), QStringLiteral("Combo1"));
    // Typing goes straight into it.
    auto* caixa = Achar<QComboBox>(janela, "Combo1");
    caixa->lineEdit()->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), "7");
    QCOMPARE(caixa->currentText(), QStringLiteral("7"));
  }

  // Box A's text is selected at start, as Tab selects every box's: the first
  // digit typed replaces the "0", shown normally and maximized.
  void textoDaCaixaAEscolhidoNoInicio_data() {
    QTest::addColumn<bool>("maximizada");
    QTest::newRow("normal") << false;
    QTest::newRow("maximizada") << true;
  }
  void textoDaCaixaAEscolhidoNoInicio() {
    QFETCH(bool, maximizada);
    Form1 janela;
    if (maximizada) janela.showMaximized();
    AbreAtiva(janela);
    auto* caixa = Achar<QComboBox>(janela, "Combo1");
    QCOMPARE(caixa->lineEdit()->selectedText(), QStringLiteral("0"));
    QTest::keyClicks(QApplication::focusWidget(), "5");
    QCOMPARE(caixa->currentText(), QStringLiteral("5"));
  }

  void ordemDeTab_data() {
    QTest::addColumn<QStringList>("cliques");  // options selected before
    QTest::addColumn<QStringList>("ordem");
    QTest::newRow("opcoes do inicio") << QStringList{} << OrdemInicial;
    QStringList outra = OrdemInicial;
    outra.replace(outra.indexOf("Option3"), "Option9");
    outra.replace(outra.indexOf("Option1"), "Option2");
    outra.replace(outra.indexOf("Option5"), "Option7");
    QTest::newRow("outras opcoes escolhidas: cada moldura para na sua")
        << QStringList{"Option7", "Option9", "Option2"} << outra;
  }

  void ordemDeTab() {
    QFETCH(QStringList, cliques);
    QFETCH(QStringList, ordem);
    Form1 janela;
    AbreAtiva(janela);
    for (const QString& opcao : cliques) Clica(Botao(janela, opcao.toUtf8()));
    Achar<QWidget>(janela, "Combo1")->setFocus();
    QCOMPARE(Caminho(Qt::Key_Tab, Qt::NoModifier, int(ordem.size())), ordem);

    // Backwards: the same stops in the reverse order.
    QStringList inverso(ordem.rbegin() + 1, ordem.rend());
    inverso << ordem.last();
    QCOMPARE(Caminho(Qt::Key_Backtab, Qt::ShiftModifier, int(inverso.size())), inverso);
  }

  void listasNaoSaoParadas() {
    Form1 janela;
    for (QListWidget* lista : janela.findChildren<QListWidget*>())
      QVERIFY2(!(lista->focusPolicy() & Qt::TabFocus), qPrintable(lista->objectName()));
  }

  void setasEscolhemDentroDaMoldura() {
    Form1 janela;
    AbreAtiva(janela);
    Achar<QWidget>(janela, "Combo6")->setFocus();
    QCOMPARE(Caminho(Qt::Key_Tab, Qt::NoModifier, 3),
             (QStringList{"BotaoPreencher", "botaoLimpar", "Option3"}));
    QCOMPARE(Caminho(Qt::Key_Down, Qt::NoModifier, 2), (QStringList{"Option4", "Option8"}));
    QVERIFY(Achar<QRadioButton>(janela, "Option8")->isChecked());
    QCOMPARE(Achar<QLabel>(janela, "Label22")->text(),
             QStringLiteral("Circular com tempo de quantum"));
    // Out of the frame and back: the stop is the option now selected.
    QCOMPARE(Caminho(Qt::Key_Tab, Qt::NoModifier, 1), QStringList{"Option1"});
    QCOMPARE(Caminho(Qt::Key_Backtab, Qt::ShiftModifier, 1), QStringList{"Option8"});
  }

  void enterEEspacoPressionamBotoes_data() {
    QTest::addColumn<QString>("botao");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<QString>("lista");  // filled by the press
    QTest::addColumn<int>("modificadores");
    struct Tecla {
      Qt::Key Codigo;
      Qt::KeyboardModifiers Modificadores;
      const char* Nome;
    };
    // The keypad's Enter comes with the keypad modifier.
    for (const Tecla& t : {Tecla{Qt::Key_Return, Qt::NoModifier, "Return"},
                           Tecla{Qt::Key_Enter, Qt::NoModifier, "Enter"},
                           Tecla{Qt::Key_Enter, Qt::KeypadModifier, "Enter do teclado numerico"},
                           Tecla{Qt::Key_Space, Qt::NoModifier, "espaco"}}) {
      const int m = int(t.Modificadores);
      QTest::addRow("T. Resposta com %s", t.Nome)
          << "BotaoTResposta" << int(t.Codigo) << "List3" << m;
      QTest::addRow("Medias com %s", t.Nome) << "BotaoMedias" << int(t.Codigo) << "List7" << m;
      QTest::addRow("Preencher com %s", t.Nome)
          << "BotaoPreencher" << int(t.Codigo) << "List1" << m;
    }
  }

  void enterEEspacoPressionamBotoes() {
    QFETCH(QString, botao);
    QFETCH(int, tecla);
    QFETCH(QString, lista);
    QFETCH(int, modificadores);
    Form1 janela;
    AbreAtiva(janela);
    auto* b = Achar<QPushButton>(janela, botao);
    QSignalSpy cliques(b, &QPushButton::clicked);
    b->setFocus();
    QTest::keyClick(b, Qt::Key(tecla), Qt::KeyboardModifiers(modificadores));
    QCOMPARE(cliques.count(), 1);
    QVERIFY(Achar<QListWidget>(janela, lista)->count() > 0);
  }

  void focoVisivelEmCadaParada() {
    Form1 janela;
    AbreAtiva(janela);
    QStringList semFoco;
    for (const QString& nome : OrdemInicial) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* w = Achar<QWidget>(janela, nome);
      QCOMPARE(Foco(), nome);
      QApplication::processEvents();
      const QImage comFoco = w->grab().toImage();
      Achar<QWidget>(janela, nome == "BotaoPreencher" ? "Combo1" : "BotaoPreencher")->setFocus();
      QApplication::processEvents();
      const QImage outro = w->grab().toImage();
      // A box's text cursor blinks: its focus must show on its frame.
      const bool caixa = qobject_cast<QComboBox*>(w);
      bool mudou = false;
      for (int y = 0; y < comFoco.height() && !mudou; ++y)
        for (int x = 0; x < comFoco.width() && !mudou; ++x) {
          const bool borda =
              x < 2 || y < 2 || x >= comFoco.width() - 2 || y >= comFoco.height() - 2;
          if ((!caixa || borda) && comFoco.pixel(x, y) != outro.pixel(x, y)) mudou = true;
        }
      if (!mudou) semFoco << nome;
      w->setFocus(Qt::TabFocusReason);
    }
    QCOMPARE(semFoco, QStringList{});
  }

  void rodaSoNaCaixaComFoco_data() {
    QTest::addColumn<bool>("comFoco");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("rola");
    QTest::newRow("sem foco: a janela rola") << false << "0" << true;
    QTest::newRow("com foco: o valor muda") << true << "1" << false;
  }

  void rodaSoNaCaixaComFoco() {
    QFETCH(bool, comFoco);
    QFETCH(QString, texto);
    QFETCH(bool, rola);
    Form1 janela;
    AbreAtiva(janela);
    janela.resize(400, 200);
    QApplication::processEvents();
    auto* caixa = Achar<QComboBox>(janela, "Combo2");
    Achar<QWidget>(janela, comFoco ? "Combo2" : "Combo1")->setFocus();
    QScrollBar* barra = janela.findChild<QScrollArea*>()->verticalScrollBar();
    QVERIFY(barra->maximum() > 0);
    QCOMPARE(barra->value(), 0);

    // As the window system delivers it: to the window, which hands it to the
    // widget under the pointer and, unaccepted, on to its parents.
    const QPointF ponto = QPointF(caixa->mapTo(&janela, caixa->rect().center()));
    QWheelEvent roda(ponto, janela.mapToGlobal(ponto), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&roda);
    QApplication::sendEvent(janela.windowHandle(), &roda);
    QCOMPARE(caixa->currentText(), texto);
    QCOMPARE(barra->value() > 0, rola);
    QCOMPARE(Foco(), QString::fromLatin1(comFoco ? "Combo2" : "Combo1"));
    QCOMPARE(janela.Estado().TabelaProcessos[2].TCPU.Numero(), 0.0);
  }
};

QTEST_MAIN(TesteTeclado)
#include "teclado_test.moc"
