// The Moodle quiz from the command line, made as a teacher makes it and read
// as Moodle's importer reads it: well-formed XML (xmllint), its category
// first, one Cloze question per table answered, every blank valid by the
// Cloze grammar, its value the one --json and --confere give, its feedback
// --confere's hint for that figure.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>
#include <cmath>

#include "tests/apoio/cloze.h"
#include "tests/apoio/executa_programa.h"

namespace {

struct Questao {
  QString Tipo, Nome, Texto;
};

// The questions of a Moodle XML file: each one's type, its name (or its
// category's) and its text, as an XML reader gives them; the reader's error.
QList<Questao> Questoes(const QByteArray& xml, QString& erro) {
  QList<Questao> questoes;
  QXmlStreamReader leitor(xml);
  // The last element opened other than question and text. Several parts of a question wrap their
  // content in a text child, so this tells whose text is being read. It is not cleared at end
  // tags: the next element opened simply replaces it, and text under an element not tested below
  // is read and dropped.
  QString dentro;
  while (!leitor.atEnd()) {
    leitor.readNext();
    if (leitor.isStartElement() && leitor.name() == QLatin1String("question"))
      questoes.append({leitor.attributes().value("type").toString(), {}, {}});
    else if (leitor.isStartElement() && leitor.name() != QLatin1String("text"))
      dentro = leitor.name().toString();
    else if (leitor.isStartElement() && !questoes.isEmpty()) {
      // Consumes everything up to the closing tag of text, with XML escapes and CDATA already
      // resolved. A child element inside text is a reader error here, which makes atEnd() true and
      // ends the loop.
      const QString texto = leitor.readElementText();
      if (dentro == QLatin1String("name") || dentro == QLatin1String("category"))
        questoes.last().Nome = texto;
      if (dentro == QLatin1String("questiontext")) questoes.last().Texto = texto;
    }
  }
  // The loop ends in the same way on a complete document and on a malformed one, so the caller
  // must look at erro before relying on the list, which may hold only the questions before the
  // error.
  erro = leitor.hasError() ? leitor.errorString() : QString();
  return questoes;
}

// The XML reader takes off only the XML layer of escaping. Names and feedback still carry HTML
// entities, which must be decoded before they are compared with plain text.
QString Html(const QString& texto) { return QString::fromStdString(DecodificaHtml(texto.toStdString())); }

// --confere's verdict on answers all wrong: for each table, the 24 hints and
// right values in its order (T. Resposta of A to F, then T. Espera ...).
struct Dica {
  QString Texto;
  double Certo;
};

// Each line must hold the five input columns, without answers. The same six wrong values are
// appended for each of the four figures, giving the nine columns of the header. The definitions
// must be those the quiz was made with, since they are passed on to --confere and its right values
// are compared with the quiz.
QList<QList<Dica>> DicasDoConfere(const QStringList& linhas, const QStringList& definicoes) {
  const QString errada = QStringLiteral("999999,999999,999999,999999,999999,999999");
  QByteArray arquivo = "criterio;cpu;chegada;prioridades;quantum;TResp;TEsp;TRet;TC\n";
  for (const QString& linha : linhas)
    arquivo += (linha + ";" + QStringList(4, errada).join(';') + "\n").toUtf8();
  QTemporaryDir pasta;
  const Saida s = Executa(QStringList{"--confere", Grava(pasta, "respostas.csv", arquivo)} + definicoes);
  // The first group is greedy, so a hint that has parentheses of its own is kept whole up to the
  // final "(resposta 999999; certo ...)".
  static const QRegularExpression dica(QStringLiteral("^  (.*) \\(resposta 999999; certo (.*)\\)$"));
  QList<QList<Dica>> dicas;
  for (const QString& l : QString::fromUtf8(s.Padrao).split('\n', Qt::SkipEmptyParts)) {
    // A line that is not indented opens the next table's verdict, and the indented ones after it
    // belong to that table. Indented lines of another form are skipped, so the caller checks that
    // 24 hints were found.
    if (!l.startsWith(' ')) {
      dicas.append(QList<Dica>());
      continue;
    }
    const QRegularExpressionMatch m = dica.match(l);
    if (m.hasMatch() && !dicas.isEmpty()) dicas.last().append({m.captured(1), m.captured(2).toDouble()});
  }
  return dicas;
}

// The tolerance is relative to b above 1 and absolute below it: for b = 200 it is 2e-10, for b =
// 0.5 it is 1e-12.
bool Perto(double a, double b) { return std::fabs(a - b) <= 1e-12 * std::max(1.0, std::fabs(b)); }

// Keys of the figures in the JSON answer, in the order of each process's four blanks. The first
// three also have an average, in this same order; TC has none, hence the loops that stop at 3.
const char* const Campos[] = {"TResp", "TEsp", "TRet", "TC"};

// Every criterion, a fraction average, arrivals before 0 with a long idle gap,
// and a table the window refuses (line 9).
const QByteArray Tabelas =
    "criterio;cpu;chegada;prioridades;quantum\n"
    "fcfs;0.5,1.5,1,1,1,1;0,0,0,0,0,0;;\n"
    "sjf;5,3,1,2,4,2;0,1,2,3,4,20;;\n"
    "srtf;4,8,1,10,1,10;6,3,15,8,2,4;;\n"
    "rr;3,2,1,4,2,1;0,1,2,3,12,12;;2\n"
    "prioridades;3,2,1,4,2,1;0,1,2,3,4,5;2,1,3,1,2,0;2\n"
    "fcfs;3,0.01,3,0.01,3,0.01;30,-10.5,-2,0,16,-16;;\n"
    "rr;30,2,1,4,2,1;0,1,2,3,12,12;;\n"
    "fcfs;0,0,0,0,0,0;0,1,2,3,4,5;;\n";
// The name ends up in the category and in every question's name, so it carries the characters XML
// and HTML reserve, and the "]]>" that would close a CDATA section early.
const QString NomeHostil = QStringLiteral("a&b<c]]>\"d'.csv");

}  // namespace

class TesteMoodle : public QObject {
  Q_OBJECT

 private slots:
  void quiz_data() {
    QTest::addColumn<QStringList>("pedido");  // a draw; empty for --tabela of Tabelas
    QTest::addColumn<QStringList>("definicoes");
    QTest::addColumn<QString>("categoria");
    QTest::addColumn<int>("status");
    const QString raiz = QStringLiteral("$course$/top/Escalonamento de CPU/");
    QTest::newRow("dez sorteadas de nível 2")
        << QStringList{"--sorteia", "10", "--semente", "42", "--nivel", "2"} << QStringList{}
        << raiz + "semente 42, nível 2" << 0;
    QTest::newRow("sorteadas de nível 3 sob prioridades, padrão")
        << QStringList{"--sorteia", "4", "--semente", "7", "--nivel", "3", "--criterio", "prioridades"}
        << QStringList{"--definicoes", "padrao"} << raiz + "semente 7, nível 3, prioridades, padrão" << 0;
    QTest::newRow("arquivo de nome hostil, uma linha recusada")
        << QStringList{} << QStringList{} << raiz + NomeHostil << 2;
    QTest::newRow("arquivo de nome hostil, padrão")
        << QStringList{} << QStringList{"--definicoes", "padrao"} << raiz + NomeHostil + ", padrão" << 2;
  }

  void quiz() {
    QFETCH(QStringList, pedido);
    QFETCH(QStringList, definicoes);
    QFETCH(QString, categoria);
    QFETCH(int, status);
    QTemporaryDir pasta;
    const bool tabela = pedido.isEmpty();
    const QString arquivo = tabela ? Grava(pasta, NomeHostil, Tabelas) : QString();
    // Kept before pedido is overwritten for the file rows. The question names below take the seed
    // from index 3 and the level from index 5, so the draw rows must keep the order --sorteia,
    // --semente, --nivel.
    const QStringList sorteio = pedido;
    if (tabela) pedido = QStringList{"--tabela", arquivo};

    const QString xml = pasta.filePath("quiz.xml");
    const Saida s = Executa(pedido + definicoes + QStringList{"--moodle", xml});
    QCOMPARE(s.Status, status);
    QCOMPARE(s.Padrao, QByteArray());
    if (tabela)
      QCOMPARE(ErroSemAvisos(s.Erro),
               arquivo + ", linha 9: Os tempos de CPUS estão com valores zeros. Favor preenche-lo");
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), xml});
    QVERIFY2(xmllint.waitForFinished(60000) && xmllint.exitCode() == 0,
             xmllint.readAllStandardError().constData());
    QFile f(xml);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QString erro;
    const QList<Questao> questoes = Questoes(f.readAll(), erro);
    QCOMPARE(erro, QString());

    // The tables as lines of a file, answered in JSON and checked all wrong.
    const QStringList linhas =
        (tabela ? QString::fromUtf8(Tabelas) : QString::fromUtf8(Executa(pedido).Padrao))
            .split('\n', Qt::SkipEmptyParts)
            .mid(1);
    // This file has no header, so its line numbers start at 1 and linha - 1 indexes linhas. The
    // definitions are not passed here, so these figures can only be compared with a quiz made
    // without --definicoes.
    const Saida json =
        Executa({"--tabela", Grava(pasta, "linhas.csv", linhas.join('\n').toUtf8()), "--json"});
    QList<QJsonObject> respostas;
    QStringList aceitas;
    for (const QByteArray& l : json.Padrao.split('\n'))
      if (!l.isEmpty()) {
        respostas.append(QJsonDocument::fromJson(l).object());
        // Keeps only the tables that got an answer, so that respostas, dicas and the questions
        // after the category share one index i.
        aceitas.append(linhas[respostas.last()["linha"].toInt() - 1]);
      }
    const QList<QList<Dica>> dicas = DicasDoConfere(aceitas, definicoes);
    // Must hold before the loop, which indexes dicas by the position of the answer.
    QCOMPARE(dicas.size(), respostas.size());

    QCOMPARE(questoes.size(), respostas.size() + 1);
    QCOMPARE(questoes[0].Tipo, QStringLiteral("category"));
    QCOMPARE(Html(questoes[0].Nome), categoria);
    for (int i = 0; i < respostas.size(); ++i) {
      const QJsonObject& r = respostas[i];
      const Questao& q = questoes[i + 1];
      QCOMPARE(q.Tipo, QStringLiteral("cloze"));
      const QString origem =
          tabela ? NomeHostil + ", linha " + QString::number(r["linha"].toInt() + 1)
                 : "nível " + sorteio[5] + ", semente " + sorteio[3] + ", nº " + QString::number(i + 1);
      QCOMPARE(Html(q.Nome), r["criterio"].toString() + ", " + origem);
      const LeituraCloze leitura = LeCloze(q.Texto.toStdString());
      QCOMPARE(QString::fromStdString(leitura.Erro), QString());
      // Six processes with four figures each, then the three averages, then one more blank, 28 in
      // all. The last one is only counted and parsed here; its value is not compared.
      QCOMPARE(leitura.Lacunas.size(), size_t{6 * 4 + 3 + 1});
      QCOMPARE(dicas[i].size(), 24);
      double somas[3] = {0, 0, 0};
      for (int k = 0; k < 6; ++k)
        for (int c = 0; c < 4; ++c) {
          const LacunaCloze& l = leitura.Lacunas[static_cast<size_t>(4 * k + c)];
          // The quiz goes process by process and --confere figure by figure, so the indexes are
          // transposed. For process C (k = 2) and TRet (c = 2), the blank is 4*2 + 2 = 10 and the
          // hint is 6*2 + 2 = 14.
          const Dica& d = dicas[i][6 * c + k];
          const double valor = std::stod(l.Alternativas[0].Resposta);
          QVERIFY2(Perto(valor, d.Certo), l.Alternativas[0].Resposta.c_str());
          if (definicoes.isEmpty())
            QVERIFY(Perto(valor, r["processos"].toArray()[k].toObject()[Campos[c]].toDouble()));
          // The right answer is the first alternative, and the hint is the feedback of the last.
          // Missing feedback becomes an empty string and fails against the hint.
          QCOMPARE(Html(QString::fromStdString(l.Alternativas.back().Retorno.value_or(""))), d.Texto);
          if (c < 3) somas[c] += d.Certo;
        }
      for (int c = 0; c < 3; ++c) {
        const double media = std::stod(leitura.Lacunas[static_cast<size_t>(24 + c)].Alternativas[0].Resposta);
        // With --definicoes the JSON averages do not apply, so the expected value is the mean of
        // the six right values given by --confere.
        QVERIFY(
            Perto(media, definicoes.isEmpty() ? r["medias"].toObject()[Campos[c]].toDouble() : somas[c] / 6));
      }
    }
  }

  // A target that cannot be written, or options that make no quiz, are
  // refused before any table is answered: exit 2, nothing written.
  void recusado_data() {
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("nome sem .xml") << QStringList{"--sorteia", "2", "--semente", "1", "--moodle", "PASTA"}
                                   << "--moodle: o nome PASTA não termina em .xml.";
    QTest::newRow("pasta que não existe")
        << QStringList{"--sorteia", "2", "--semente", "1", "--moodle", "PASTA/nada/q.xml"}
        << "Não foi possível gravar PASTA/nada/q.xml: a pasta PASTA/nada não existe.";
    QTest::newRow("sem tabelas") << QStringList{"--moodle", "PASTA/q.xml"}
                                 << "--moodle: só se usa com --tabela ou --sorteia.";
    // x.csv is never created by this test: the message expected is about the combination of
    // options, not about a file that cannot be read.
    QTest::newRow("com --confere") << QStringList{"--confere", "x.csv", "--moodle", "PASTA/q.xml"}
                                   << "--confere: não se combina com --moodle.";
    QTest::newRow("definições desconhecidas")
        << QStringList{"--sorteia", "1", "--semente", "1", "--definicoes", "livro", "--moodle", "PASTA/q.xml"}
        << "--definicoes: \"livro\" não é simulador nem padrao.";
  }

  void recusado() {
    QFETCH(QStringList, argumentos);
    QFETCH(QString, mensagem);
    QTemporaryDir pasta;
    // PASTA stands for the temporary folder, whose path is known only at run time. It is replaced
    // in the arguments and in the message alike, as the program quotes the path back.
    for (QString& a : argumentos) a.replace("PASTA", pasta.path());
    mensagem.replace("PASTA", pasta.path());
    const Saida s = Executa(argumentos);
    QCOMPARE(s.Status, 2);
    QCOMPARE(s.Padrao, QByteArray());
    QVERIFY2(ErroSemAvisos(s.Erro).startsWith(mensagem), s.Erro.constData());
    // Hidden entries are listed too, so a temporary file left behind under a dotted name would
    // also fail the test.
    QCOMPARE(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
  }
};

QTEST_GUILESS_MAIN(TesteMoodle)
#include "moodle_test.moc"
