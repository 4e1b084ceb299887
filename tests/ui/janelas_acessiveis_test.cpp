// Every window of the program as a screen reader walks it, after a run of the
// round-robin worked example: each control named, no box named by its value,
// every label's shown text exposed, no private-use characters.
#include <QAccessible>
#include <QLineEdit>
#include <QtTest>

#include "tests/apoio/apoio_acesso.h"
#include "tests/apoio/apoio_form1.h"
#include "ui/ajuda.h"
#include "ui/anuncio.h"
#include "ui/exercicios_turma.h"
#include "ui/janela_comparacao.h"
#include "ui/passo_a_passo.h"
#include "ui/praticar.h"

namespace {

QWidget* AbreJanela(Form1& principal, const QString& qual) {
  if (qual == QLatin1String("principal")) return &principal;
  if (qual == QLatin1String("passos")) {
    principal.AbrePassoAPasso();
    return principal.JanelaPassos();
  }
  if (qual.startsWith(QLatin1String("praticar"))) {
    principal.AbrePraticar();
    Praticar* pratica = principal.JanelaPraticar();
    if (pratica && qual.endsWith(QLatin1String("conferido"))) {
      // Every answer left empty but one, which is wrong.
      Achar<QLineEdit>(*pratica, "RespostaTRespA")->setText(QStringLiteral("9"));
      Clica(Achar<QAbstractButton>(*pratica, "BotaoConferir"));
    }
    return pratica;
  }
  if (qual == QLatin1String("comparacao")) return principal.AbreComparacao();
  if (qual == QLatin1String("turma")) return principal.AbreExerciciosTurma();
  auto* ajuda = principal.findChild<Ajuda*>(QStringLiteral("Ajuda"));
  if (!ajuda) return nullptr;
  ajuda->Abre();
  return ajuda->Janela();
}

// The window `qual` opened after a run of the round-robin worked example.
QWidget* AbreDepoisDoExemplo(Form1& principal, const QString& qual) {
  AbreAtiva(principal);
  PreencheTabela(principal, CPURoundRobin, ChegadaRoundRobin);
  EscolheQuantum(principal, "2");
  Clica(Botao(principal, "Option8"));
  Clica(Botao(principal, "BotaoMostraGrafico"));
  return AbreJanela(principal, qual);
}

}  // namespace

class TesteJanelasAcessiveis : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PreparaJanelas(); }

  void semFaltas_data() {
    QTest::addColumn<QString>("janela");
    QTest::newRow("principal") << "principal";
    QTest::newRow("passo a passo") << "passos";
    QTest::newRow("praticar") << "praticar";
    QTest::newRow("comparar criterios") << "comparacao";
    QTest::newRow("ajuda") << "ajuda";
    QTest::newRow("exercicios para a turma") << "turma";
    // Its marks, its score and its hints after a check with wrong figures.
    QTest::newRow("praticar conferido") << "praticar conferido";
  }
  void semFaltas() {
    QFETCH(QString, janela);
    Form1 principal;
    QWidget* w = AbreDepoisDoExemplo(principal, janela);
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QStringList faltas = FaltasDeAcesso(*w);
    QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join('\n')));
  }
  // A change that a key makes while the focus stays where it is reaches a
  // reader as a notification that appears, its name the new sentence: the
  // next step's, the check's score, the comparison's status again.
  void anunciado_data() {
    QTest::addColumn<QString>("janela");
    QTest::addColumn<QString>("botao");
    QTest::addColumn<QString>("rotulo");  // what the notification must say
    QTest::newRow("proximo passo") << "passos" << "BotaoProximo" << "MotivoPasso";
    QTest::newRow("conferir") << "praticar" << "BotaoConferir" << "Placar";
    QTest::newRow("atualizar a comparacao") << "comparacao" << "" << "Situacao";
  }
  void anunciado() {
    QFETCH(QString, janela);
    QFETCH(QString, botao);
    QFETCH(QString, rotulo);
    Form1 principal;
    QWidget* w = AbreDepoisDoExemplo(principal, janela);
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QApplication::setActiveWindow(w);
    auto* anuncio = w->findChild<Anuncio*>();
    QVERIFY(anuncio);
    QVERIFY(anuncio->isHidden());
    QLabel* frase = Achar<QLabel>(*w, rotulo);
    const QString antes = frase->text();
    // The comparison's status has the focus already: F5 compares again.
    QWidget* foco = botao.isEmpty() ? static_cast<QWidget*>(frase) : Achar<QWidget>(*w, botao);
    foco->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(foco, botao.isEmpty() ? Qt::Key_F5 : Qt::Key_Return);
    QVERIFY(!anuncio->isHidden());
    QCOMPARE(anuncio->geometry().size(), QSize(0, 0));
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(anuncio);
    QCOMPARE(int(i->role()), int(QAccessible::Notification));
    QVERIFY(!i->state().invisible);
    QVERIFY(!i->state().focusable);
    QVERIFY(!frase->text().isEmpty());
    if (janela == QLatin1String("passos")) QVERIFY(frase->text() != antes);
    QVERIFY2(i->text(QAccessible::Name).endsWith(frase->text()),
             qPrintable(i->text(QAccessible::Name) + " / " + frase->text()));
    QCOMPARE(QApplication::focusWidget(), foco);
  }
};

QTEST_MAIN(TesteJanelasAcessiveis)
#include "janelas_acessiveis_test.moc"
