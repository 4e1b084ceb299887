// A control that the window looks for by name and does not find stops the
// program at once, naming the control, in every build type: never a null
// pointer that crashes later or a click that silently does nothing. Each case
// runs this binary again as a child that renames one control and clicks the
// button whose handler looks for it.
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

#include "tests/apoio/apoio_janela.h"

namespace {

// "control button": the child renames the control, then clicks the button.
constexpr char VariavelFilho[] = "SIMULADOR_ACHA_FILHO";

int Filho(const QString& pedido) {
  const QStringList partes = pedido.split(' ');
  Form1 janela;
  janela.show();
  if (partes.value(0) != "-")
    Achar<QWidget>(janela, partes.value(0))->setObjectName(QStringLiteral("Renomeado"));
  Clica(Botao(janela, partes.value(1).toUtf8()));
  return 0;
}

}  // namespace

class TesteAcha : public QObject {
  Q_OBJECT

 private slots:
  void controleAusenteParaOPrograma_data() {
    QTest::addColumn<QString>("controle");  // "-": none renamed
    QTest::addColumn<QString>("botao");
    QTest::addColumn<bool>("para");
    QTest::newRow("nada falta") << "-" << "BotaoPreencher" << false;
    QTest::newRow("combo de um processo") << "Combo1" << "BotaoPreencher" << true;
    QTest::newRow("lista de um resultado") << "List3" << "BotaoTResposta" << true;
    QTest::newRow("painel de mensagem") << "Label22" << "Option8" << true;
    QTest::newRow("opcao de preempcao") << "Option2" << "BotaoMostraGrafico" << true;
  }

  void controleAusenteParaOPrograma() {
    QFETCH(QString, controle);
    QFETCH(QString, botao);
    QFETCH(bool, para);
    QProcess filho;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(VariavelFilho, controle + ' ' + botao);
    filho.setProcessEnvironment(ambiente);
    filho.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(filho.waitForFinished(30000));
    const QString erros = QString::fromLocal8Bit(filho.readAllStandardError());
    if (!para) {
      QCOMPARE(filho.exitStatus(), QProcess::NormalExit);
      QCOMPARE(filho.exitCode(), 0);
      return;
    }
    QVERIFY2(filho.exitStatus() == QProcess::CrashExit || filho.exitCode() != 0,
             qPrintable(erros));
    QVERIFY2(erros.contains(QStringLiteral("no control named \"%1\"").arg(controle)),
             qPrintable(erros));
  }
};

int main(int argc, char** argv) {
  QApplication aplicacao(argc, argv);
  if (qEnvironmentVariableIsSet(VariavelFilho)) return Filho(qEnvironmentVariable(VariavelFilho));
  TesteAcha teste;
  return QTest::qExec(&teste, argc, argv);
}

#include "form1_acha_test.moc"
