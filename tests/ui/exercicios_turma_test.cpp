// "Exercícios para a turma…": the four files of a draw written into a
// folder, the same as the command line writes for the same seed (the tables
// and the quiz byte for byte, the sheets' text), a failed write named in a
// message box, every control named for screen readers and reached by Tab.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "tests/apoio/apoio_janela.h"
#include "tests/apoio/executa_programa.h"
#include "ui/exercicios_turma.h"
#include "ui/zoom.h"

namespace {

QByteArray Le(const QString& arquivo) {
  QFile f(arquivo);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The output of a poppler tool on `pdf`; empty when it failed.
QString Poppler(const char* ferramenta, const QStringList& argumentos) {
  QProcess p;
  p.start(QString::fromUtf8(ferramenta), argumentos);
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

int Paginas(const QString& pdf) {
  const QRegularExpression linha(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption);
  const QRegularExpressionMatch m = linha.match(Poppler("pdfinfo", {pdf}));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString Texto(const QString& pdf) { return Poppler("pdftotext", {QStringLiteral("-layout"), pdf, QStringLiteral("-")}); }

bool XmlBemFormado(const QByteArray& xml) {
  QXmlStreamReader leitor(xml);
  while (!leitor.atEnd()) leitor.readNext();
  return !leitor.hasError();
}

void Escolhe(QComboBox* caixa, const QString& texto) {
  const int i = caixa->findText(texto);
  QVERIFY2(i >= 0, qPrintable(texto));
  caixa->setCurrentIndex(i);
}

}  // namespace

class TesteExerciciosTurma : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PreparaJanelas(); }

  // The window's files and the command line's for the same draw.
  void arquivosIguaisAosDaLinhaDeComando_data() {
    QTest::addColumn<int>("quantas");
    QTest::addColumn<QString>("nivel");
    QTest::addColumn<QString>("criterio");
    QTest::addColumn<QString>("definicoes");
    QTest::addColumn<QString>("prefixo");
    QTest::addColumn<QStringList>("sorteio");   // the command line's options of the draw
    QTest::addColumn<QStringList>("dasFolhas");  // and of the sheets and quiz
    QTest::newRow("todos revezando, nível 2, padrão")
        << 3 << "2" << "Todos, revezando" << QString::fromUtf8("padrão") << "exercicios-nivel2-semente42-padrao"
        << QStringList{"--nivel", "2"} << QStringList{"--definicoes", "padrao"};
    QTest::newRow("só sjf preemptivo, nível 3, do simulador")
        << 2 << "3" << "SJF preemptivo" << "do simulador" << "exercicios-srtf-nivel3-semente42"
        << QStringList{"--nivel", "3", "--criterio", "srtf"} << QStringList{};
  }

  void arquivosIguaisAosDaLinhaDeComando() {
    QFETCH(int, quantas);
    QFETCH(QString, nivel);
    QFETCH(QString, criterio);
    QFETCH(QString, definicoes);
    QFETCH(QString, prefixo);
    QFETCH(QStringList, sorteio);
    QFETCH(QStringList, dasFolhas);
    Form1 janela;
    AbreAtiva(janela);
    janela.findChild<QAction*>(QStringLiteral("AcaoExerciciosTurma"))->trigger();
    ExerciciosTurma* dialogo = janela.findChild<ExerciciosTurma*>();
    QVERIFY(dialogo && dialogo->isVisible());
    // A new seed drawn by default, shown.
    QVERIFY(dialogo->Origem().has_value());
    QTemporaryDir pasta;
    Achar<QSpinBox>(*dialogo, "TurmaQuantas")->setValue(quantas);
    Escolhe(Achar<QComboBox>(*dialogo, "TurmaNivel"), nivel);
    Escolhe(Achar<QComboBox>(*dialogo, "TurmaCriterio"), criterio);
    Escolhe(Achar<QComboBox>(*dialogo, "TurmaDefinicoes"), definicoes);
    Achar<QLineEdit>(*dialogo, "TurmaSemente")->setText(QStringLiteral("42"));
    Achar<QLineEdit>(*dialogo, "TurmaPasta")->setText(pasta.path());
    QVERIFY(ClicaSemCaixa(Achar<QPushButton>(*dialogo, "TurmaSalvar")));

    const auto arquivo = [&](const char* fim) { return pasta.filePath(prefixo + QString::fromUtf8(fim)); };
    QTemporaryDir linha;
    const QStringList sorteia = QStringList{"--sorteia", QString::number(quantas), "--semente", "42"} + sorteio;
    const Saida s = Executa(sorteia + dasFolhas +
                            QStringList{"--folha", linha.filePath("f.pdf"), "--gabarito", linha.filePath("g.pdf"),
                                        "--moodle", linha.filePath("m.xml")});
    QCOMPARE(s.Status, 0);
    const Saida tabelas = Executa(sorteia);
    QCOMPARE(tabelas.Status, 0);
    QCOMPARE(Le(arquivo("-tabelas.csv")), tabelas.Padrao);
    QCOMPARE(Le(arquivo("-tabelas.csv")).count('\n'), quantas + 1);
    const QByteArray xml = Le(arquivo("-moodle.xml"));
    QVERIFY(XmlBemFormado(xml));
    QCOMPARE(xml, Le(linha.filePath("m.xml")));
    QCOMPARE(xml.count("<question type=\"cloze\">"), quantas);
    for (const auto& [fim, daLinha] : {std::pair{"-folha.pdf", "f.pdf"}, std::pair{"-gabarito.pdf", "g.pdf"}}) {
      QCOMPARE(Paginas(arquivo(fim)), quantas);
      const QString texto = Texto(arquivo(fim));
      QVERIFY(texto.contains(QStringLiteral("Nome:")));
      QCOMPARE(texto, Texto(linha.filePath(daLinha)));
    }
  }

  // A folder that does not exist: each file named in one message box, with
  // the cause; nothing written.
  void gravacaoQueFalhaNomeiaOArquivo() {
    Form1 janela;
    AbreAtiva(janela);
    ExerciciosTurma* dialogo = janela.AbreExerciciosTurma();
    QTemporaryDir pasta;
    const QString ausente = pasta.filePath("ausente");
    dialogo->DefinePasta(ausente);
    Achar<QLineEdit>(*dialogo, "TurmaSemente")->setText(QStringLiteral("7"));
    Achar<QSpinBox>(*dialogo, "TurmaQuantas")->setValue(1);
    const CaixaVista caixa = ClicaComCaixa(Achar<QPushButton>(*dialogo, "TurmaSalvar"));
    QCOMPARE(caixa.Quantas, 1);
    const QStringList linhas = caixa.Texto.split('\n');
    QCOMPARE(linhas.size(), 4);
    for (const char* fim : {"-folha.pdf", "-gabarito.pdf", "-moodle.xml", "-tabelas.csv"}) {
      const QString nome = QDir(ausente).filePath(QStringLiteral("exercicios-nivel1-semente7") + fim);
      QVERIFY2(caixa.Texto.contains(nome + QStringLiteral(": ")), qPrintable(caixa.Texto));
    }
    QVERIFY(!QFileInfo::exists(ausente));
  }

  // A seed that is no number of 32 bits: "Salvar" is off, and says why.
  void sementeForaDaFaixa() {
    Form1 janela;
    ExerciciosTurma* dialogo = janela.AbreExerciciosTurma();
    auto* semente = Achar<QLineEdit>(*dialogo, "TurmaSemente");
    semente->setText(QStringLiteral("4294967296"));
    QVERIFY(!dialogo->Origem());
    QVERIFY(!Achar<QPushButton>(*dialogo, "TurmaSalvar")->isEnabled());
    semente->setText(QStringLiteral("4294967295"));
    QCOMPARE(dialogo->Origem()->Semente, 4294967295u);
    QVERIFY(Achar<QPushButton>(*dialogo, "TurmaSalvar")->isEnabled());
    // Closed and opened again: a new seed.
    dialogo->close();
    QCOMPARE(janela.AbreExerciciosTurma(), dialogo);
    QVERIFY(dialogo->Origem().has_value());
    QVERIFY(dialogo->Origem()->Semente != 4294967295u);
  }

  // Every control Tab reaches has a Portuguese name for screen readers, and
  // Tab reaches every one; the zoom enlarges the dialog's font.
  void tecladoNomesEZoom() {
    Form1 janela;
    ExerciciosTurma* dialogo = janela.AbreExerciciosTurma();
    QVERIFY(QTest::qWaitForWindowExposed(dialogo));
    QStringList nomes;
    QWidget* primeiro = dialogo->nextInFocusChain();
    for (QWidget* w = primeiro; ; w = w->nextInFocusChain()) {
      // As Tab goes: a widget whose focus goes to another (a spin box's text) is passed over.
      if (w->focusPolicy() & Qt::TabFocus && !w->focusProxy() && w->isVisibleTo(dialogo) &&
          dialogo->isAncestorOf(w)) {
        nomes << w->accessibleName();
      }
      if (w->nextInFocusChain() == primeiro) break;
    }
    QCOMPARE(nomes, (QStringList{QString::fromUtf8("Número de tabelas"), QString::fromUtf8("Nível"),
                                 QString::fromUtf8("Critério"), QStringLiteral("Semente"),
                                 QStringLiteral("Nova semente"), QString::fromUtf8("Definições"),
                                 QStringLiteral("Pasta"), QStringLiteral("Escolher a pasta"),
                                 QStringLiteral("Salvar"), QStringLiteral("Fechar")}));
    const qreal antes = dialogo->font().pointSizeF();
    const_cast<Zoom&>(janela.Ampliacao()).DefineEscala(2);
    QCOMPARE(dialogo->font().pointSizeF(), 2 * antes);
  }
};

QTEST_MAIN(TesteExerciciosTurma)
#include "exercicios_turma_test.moc"
