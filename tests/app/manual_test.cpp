// The manual page and the program's --help name the same options, with the
// same value names: each option the usage lists is an item of the page's
// OPÇÕES, and the page lists no other.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

// "-h, --help", "--criterio nome": an option as both texts name it.
QString Normaliza(QString texto) {
  texto.remove(QLatin1Char('"')).remove(QLatin1Char('<')).remove(QLatin1Char('>'));
  texto = texto.simplified();
  texto.replace(QStringLiteral(" ,"), QStringLiteral(","));
  return texto;
}

// The header line of every item (.TP) of the section OPÇÕES, groff's macros
// and escapes taken off.
QStringList OpcoesDoManual(const QString& pagina) {
  QStringList opcoes;
  const QStringList linhas = pagina.split(QLatin1Char('\n'));
  bool naSecao = false;
  for (int i = 0; i < linhas.size(); ++i) {
    const QString& linha = linhas[i];
    if (linha.startsWith(QLatin1String(".SH"))) naSecao = linha == QString::fromUtf8(".SH OPÇÕES");
    if (!naSecao || linha != QLatin1String(".TP") || i + 1 >= linhas.size()) continue;
    QString item = linhas[i + 1];
    item.remove(QRegularExpression(QStringLiteral("^\\.(BR|BI|B|I|IR|RB)\\s+")));
    item.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    opcoes << Normaliza(item);
  }
  return opcoes;
}

// The option column of the usage's lines "  -h, --help   Mostra ...".
QStringList OpcoesDoUso(const QString& uso) {
  QStringList opcoes;
  const QRegularExpression linha(QStringLiteral("^  (-\\S.*?)  +\\S"));
  for (const QString& l : uso.split(QLatin1Char('\n')))
    if (const QRegularExpressionMatch m = linha.match(l); m.hasMatch()) opcoes << Normaliza(m.captured(1));
  return opcoes;
}

}  // namespace

class TesteManual : public QObject {
  Q_OBJECT

 private slots:
  void mesmasOpcoesQueOUso() {
    QFile manual(QStringLiteral(MANUAL));
    QVERIFY(manual.open(QIODevice::ReadOnly));
    const QStringList doManual = OpcoesDoManual(QString::fromUtf8(manual.readAll()));

    QProcess programa;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    programa.setProcessEnvironment(ambiente);
    programa.start(QStringLiteral(SIMULADOR), {QStringLiteral("--help")});
    QVERIFY(programa.waitForFinished(60000));
    QCOMPARE(programa.exitCode(), 0);
    const QStringList doUso = OpcoesDoUso(QString::fromUtf8(programa.readAllStandardOutput()));

    // Both readers find what they should: the first two options of each.
    QVERIFY(doUso.size() >= 2);
    QCOMPARE(doUso.mid(0, 2), (QStringList{"-h, --help", "-v, --version"}));
    QCOMPARE(doManual, doUso);
  }

  // The reader of the page takes groff's forms apart as the page writes them.
  void leituraDoManual() {
    const QString pagina = QString::fromUtf8(
        ".SH OPÇÕES\n.TP\n.BR \\-h \", \" \\-\\-help\nUso.\n.TP\n.BI \\-\\-cpu \" lista\"\n"
        "Tempos.\n.SH SAÍDA\n.TP\n.B \\-\\-fora\n");
    QCOMPARE(OpcoesDoManual(pagina), (QStringList{"-h, --help", "--cpu lista"}));
    QCOMPARE(OpcoesDoUso(QStringLiteral("Opções:\n  -h, --help     Mostra.\n  --cpu <lista>  Os seis.\n")),
             (QStringList{"-h, --help", "--cpu lista"}));
  }
};

QTEST_MAIN(TesteManual)
#include "manual_test.moc"
