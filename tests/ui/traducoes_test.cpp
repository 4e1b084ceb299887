// Under a Brazilian Portuguese system locale: Qt's own dialogs (save, print,
// replace) speak Portuguese once the program loads Qt's translations, and
// the simulator's message box keeps its texts exactly.
#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/apoio/apoio_janela.h"
#include "core/execucao.h"
#include "ui/traducoes.h"

namespace {

// Every caption a dialog shows: labels, buttons, group titles.
QStringList Legendas(QWidget* dialogo) {
  QStringList legendas;
  for (QLabel* l : dialogo->findChildren<QLabel*>())
    if (!l->text().isEmpty()) legendas << l->text();
  for (QAbstractButton* b : dialogo->findChildren<QAbstractButton*>())
    if (!b->text().isEmpty()) legendas << b->text();
  for (QGroupBox* g : dialogo->findChildren<QGroupBox*>())
    if (!g->title().isEmpty()) legendas << g->title();
  return legendas;
}

// The captions of the dialog that `acao` of the window opens, closed unanswered.
QStringList LegendasDoDialogo(Form1& janela, const char* acao) {
  QStringList vistas;
  ComJanelasModais([&] { Achar<QAction>(janela, acao)->trigger(); },
                   [&vistas](QWidget* modal) {
                     auto* dialogo = qobject_cast<QDialog*>(modal);
                     if (!dialogo) return;
                     vistas = Legendas(dialogo);
                     dialogo->reject();
                   });
  return vistas;
}

}  // namespace

class TesteTraducoes : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    PreparaJanelas();
    // The test runs with LANG and LC_ALL pt_BR.UTF-8, as a Brazilian desktop.
    QCOMPARE(QLocale::system().name(), QStringLiteral("pt_BR"));
    QVERIFY(CarregaTraducoesDoQt(*QCoreApplication::instance()));
  }

  // An English locale has no translation to load: Qt keeps its own texts.
  void inglesNaoCarregaNada() {
    QCoreApplication* app = QCoreApplication::instance();
    QVERIFY(!CarregaTraducoesDoQt(*app, QLocale(QLocale::English, QLocale::UnitedStates)));
  }

  // The save and print dialogs, with their English captions and the
  // Portuguese ones Qt's translation gives them.
  void dialogos_data() {
    QTest::addColumn<QString>("acao");
    QTest::addColumn<QStringList>("ingles");
    QTest::addColumn<QStringList>("portugues");
    QTest::newRow("salvar grafico")
        << "AcaoSalvarGrafico" << QStringList{"&Save", "Save", "Cancel", "Look in:", "File &name:"}
        << QStringList{"&Salvar", "Cancelar", "Procurar em:", "&Nome do arquivo:"};
    QTest::newRow("imprimir") << "AcaoImprimir" << QStringList{"&Print", "Print", "Cancel", "Printer"}
                              << QStringList{"&Imprimir", "Cancelar", "Impressora"};
  }
  void dialogos() {
    QFETCH(QString, acao);
    QFETCH(QStringList, ingles);
    QFETCH(QStringList, portugues);
    Form1 janela;
    Abre(janela);
    const QStringList legendas = LegendasDoDialogo(janela, acao.toUtf8().constData());
    QVERIFY(!legendas.isEmpty());
    for (const QString& texto : ingles) QVERIFY2(!legendas.contains(texto), qPrintable(texto));
    for (const QString& texto : portugues)
      QVERIFY2(legendas.contains(texto), qPrintable(texto + " in " + legendas.join(" | ")));
  }

  // The question a save over an existing file asks, as the save dialog asks
  // it: its text and its two buttons, answered "no".
  void perguntaDeSubstituir() {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("grafico.png"));
    {
      QFile existente(arquivo);
      QVERIFY(existente.open(QIODevice::WriteOnly));
    }
    Form1 janela;
    Abre(janela);
    QString pergunta;
    QStringList botoes;
    bool tentou = false;
    int esperas = 0;
    ComJanelasModais([&] { Achar<QAction>(janela, "AcaoSalvarGrafico")->trigger(); },
                     [&](QWidget* modal) {
                       if (auto* caixa = qobject_cast<QMessageBox*>(modal)) {
                         pergunta = caixa->text();
                         for (QAbstractButton* b : caixa->buttons()) botoes << b->text();
                         caixa->button(QMessageBox::No)->click();
                       } else if (auto* dialogo = qobject_cast<QFileDialog*>(modal)) {
                         // Closed once it has asked, or when it does not ask.
                         if (tentou) {
                           if (!pergunta.isEmpty() || ++esperas > 1000) dialogo->reject();
                           return;
                         }
                         tentou = true;
                         dialogo->selectFile(arquivo);
                         // "Salvar" asks, in an event loop of its own.
                         QMetaObject::invokeMethod(dialogo, "accept", Qt::QueuedConnection);
                       }
                     });
    QCOMPARE(pergunta, QString::fromUtf8("grafico.png já existe.\nDeseja substituí-la?"));
    botoes.sort();
    QCOMPARE(botoes, (QStringList{QString::fromUtf8("&Não"), QStringLiteral("&Sim")}));
    QFile depois(arquivo);
    QCOMPARE(depois.size(), 0);  // "no" left the file as it was
  }

  // The run's message box: title, text, no icon, one OK button, as in any
  // locale; its button still reads "OK".
  void caixaDoSimuladorIgual() {
    Form1 janela;
    Abre(janela);
    QString botao;
    ComJanelasModais([&] { Clica(Botao(janela, "BotaoMostraGrafico")); },
                     [&botao](QWidget* modal) {
                       auto* caixa = qobject_cast<QMessageBox*>(modal);
                       if (!caixa) return;
                       botao = caixa->button(QMessageBox::Ok)->text();
                       caixa->button(QMessageBox::Ok)->click();
                     });
    QCOMPARE(botao, QStringLiteral("OK"));
    QCOMPARE(ClicaComCaixa(Botao(janela, "BotaoMostraGrafico")),
             CaixaDoSimulador(QString::fromUtf8(MensagemCPUZero)));
  }
};

QTEST_MAIN(TesteTraducoes)
#include "traducoes_test.moc"
