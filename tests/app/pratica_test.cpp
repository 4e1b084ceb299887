// Practice from the command line, run as a teacher runs it: tables drawn from
// a seed (and the same again from it), fed back to --tabela; a class's
// answers checked, with the exit status telling all right from one wrong;
// the exercise sheet and its key as PDF, read back with pdftotext.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

#include "tests/apoio/disco_cheio.h"
#include "tests/apoio/executa_programa.h"

namespace {

// The round-robin worked example (quantum 2) and its results A to F, checked
// by hand against its chart A 0-2, B 2-4, C 4-5, A 5-6, D 6-10, E 12-14,
// F 14-15: TResp 0,1,2,3,0,2; TEsp 3,1,2,3,0,2; TRet 6,3,3,7,2,3; TC 3,1,1,4,0,1.
const QByteArray TabelaRR = "rr;3,2,1,4,2,1;0,1,2,3,12,12;;2";
const QByteArray CertasRR = "0,1,2,3,0,2;3,1,2,3,0,2;6,3,3,7,2,3;3,1,1,4,0,1";

// Text of every page of a PDF, pages split by form feeds; empty when
// pdftotext is missing.
QStringList Paginas(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
  QStringList paginas = QString::fromUtf8(p.readAllStandardOutput()).split('\f');
  if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty()) paginas.removeLast();
  return paginas;
}

// The sheet and the key of one table line of --tabela, with `extras`.
struct Folhas {
  Saida Execucao;
  QStringList Folha, Gabarito;  // their pages' text
};

Folhas FolhasDe(const QByteArray& tabela, const QStringList& extras = {}) {
  QTemporaryDir pasta;
  const QString tabelas =
      Grava(pasta, "t.csv", "criterio;cpu;chegada;prioridades;quantum\n" + tabela + "\n");
  const QString folha = pasta.filePath("folha.pdf"), gabarito = pasta.filePath("gabarito.pdf");
  Folhas f;
  f.Execucao = Executa(QStringList{"--tabela", tabelas, "--folha", folha, "--gabarito", gabarito} +
                       extras);
  f.Folha = Paginas(folha);
  f.Gabarito = Paginas(gabarito);
  return f;
}

// The lines of a page, each with its runs of blanks made one.
QStringList Linhas(const QString& pagina) {
  QStringList linhas;
  for (const QString& l : pagina.split('\n')) linhas << l.simplified();
  return linhas;
}

}  // namespace

class TestePratica : public QObject {
  Q_OBJECT

 private slots:
  void sorteioReproduzivel() {
    const QStringList pedido{"--sorteia", "12", "--semente", "2026", "--nivel", "2"};
    const Saida a = Executa(pedido);
    QCOMPARE(a.Status, 0);
    QCOMPARE(ErroSemAvisos(a.Erro), QString());
    const QStringList linhas = QString::fromUtf8(a.Padrao).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(linhas.size(), 13);
    QCOMPARE(linhas.first(), QStringLiteral("criterio;cpu;chegada;prioridades;quantum"));
    QCOMPARE(Executa(pedido).Padrao, a.Padrao);
    QVERIFY(Executa({"--sorteia", "12", "--semente", "2027", "--nivel", "2"}).Padrao != a.Padrao);

    // What it writes is a file of tables: every line answered.
    QTemporaryDir pasta;
    const Saida respostas = Executa({"--tabela", Grava(pasta, "sorteio.csv", a.Padrao), "--json"});
    QCOMPARE(respostas.Status, 0);
    QCOMPARE(respostas.Padrao.count('\n'), 12);
  }

  // Without a seed one is chosen and said, and gives the same tables again.
  void sementeEscolhidaEDita() {
    const Saida a = Executa({"--sorteia", "3", "--criterio", "prioridades"});
    QCOMPARE(a.Status, 0);
    const QRegularExpression dita(QStringLiteral("^Semente: (\\d+) \\(--semente \\1 sorteia"));
    const QRegularExpressionMatch m = dita.match(ErroSemAvisos(a.Erro));
    QVERIFY2(m.hasMatch(), a.Erro.constData());
    const Saida b = Executa({"--sorteia", "3", "--criterio", "prioridades", "--semente", m.captured(1)});
    QCOMPARE(b.Padrao, a.Padrao);
    for (const QString& linha : QString::fromUtf8(a.Padrao).split('\n', Qt::SkipEmptyParts).mid(1))
      QVERIFY(linha.startsWith("prioridades;"));
  }

  void sorteioRecusado_data() {
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("zero tabelas") << QStringList{"--sorteia", "0"}
                                  << "--sorteia: o número de tabelas deve ser um inteiro de 1 a 9999.";
    QTest::newRow("texto") << QStringList{"--sorteia", "dez"}
                           << "--sorteia: o número de tabelas deve ser um inteiro de 1 a 9999.";
    QTest::newRow("nivel 4") << QStringList{"--sorteia", "1", "--nivel", "4"}
                             << "--nivel: o nível deve ser 1, 2 ou 3.";
    QTest::newRow("semente negativa") << QStringList{"--sorteia", "1", "--semente", "-1"}
                                      << "--semente: a semente deve ser um inteiro de 0 a 4294967295.";
    QTest::newRow("semente grande") << QStringList{"--sorteia", "1", "--semente", "4294967296"}
                                    << "--semente: a semente deve ser um inteiro de 0 a 4294967295.";
    QTest::newRow("criterio") << QStringList{"--sorteia", "1", "--criterio", "lifo"}
                              << "--criterio: \"lifo\" não é fcfs, sjf, srtf, rr nem prioridades.";
    QTest::newRow("com uma tabela") << QStringList{"--sorteia", "1", "--cpu", "1,1,1,1,1,1"}
                                    << "--sorteia: não se combina com --cpu.";
    QTest::newRow("nivel sem sorteio") << QStringList{"--nivel", "2"}
                                       << "--nivel: só se usa com --sorteia.";
    QTest::newRow("definicoes sem folha nem conferencia")
        << QStringList{"--sorteia", "1", "--definicoes", "padrao"}
        << "--definicoes: só se usa com --confere, --folha, --gabarito ou --moodle.";
    QTest::newRow("definicoes desconhecidas para a folha")
        << QStringList{"--sorteia", "1", "--semente", "1", "--definicoes", "livro", "--folha",
                       "nao-gravada.pdf"}
        << "--definicoes: \"livro\" não é simulador nem padrao.";
    QTest::newRow("notas da turma sem conferencia") << QStringList{"--turma", "nao-gravada.csv"}
                                                    << "--turma: só se usa com --confere.";
    QTest::newRow("notas da turma de uma tabela")
        << QStringList{"--tabela", "-", "--turma", "nao-gravada.csv"} << "--tabela: não se combina com --turma.";
  }

  void sorteioRecusado() {
    QFETCH(QStringList, argumentos);
    QFETCH(QString, mensagem);
    const Saida s = Executa(argumentos);
    QCOMPARE(s.Status, 2);
    QCOMPARE(s.Padrao, QByteArray());
    QCOMPARE(ErroSemAvisos(s.Erro), mensagem);
  }

  // Each row: the student's four fields; the score line and the wrong
  // figures the answer prints, and the exit status.
  void conferencia_data() {
    QTest::addColumn<QByteArray>("respostas");
    QTest::addColumn<QStringList>("definicoes");
    QTest::addColumn<QString>("placar");
    QTest::addColumn<QStringList>("erradas");
    QTest::addColumn<int>("status");
    QTest::newRow("tudo certo") << CertasRR << QStringList{} << "24 de 24 certos" << QStringList{} << 0;
    QTest::newRow("campos vazios nao contam")
        << QByteArray("0,1,2,3,0,2;;;3,1,1,4,0,1") << QStringList{} << "12 de 12 certos"
        << QStringList{} << 0;
    QTest::newRow("um valor vazio nao conta")
        << QByteArray("0,1,,3,0,2;;;") << QStringList{} << "5 de 5 certos" << QStringList{} << 0;
    QTest::newRow("uma resposta errada")
        << QByteArray("0,1,2,4,0,2;;;") << QStringList{} << "5 de 6 certos"
        << QStringList{"T. Resposta de D: veja t=6, quando D começa. (resposta 4; certo 3)"} << 1;
    QTest::newRow("uma espera errada")
        << QByteArray(";3,2,2,3,0,2;;") << QStringList{} << "5 de 6 certos"
        << QStringList{"T. Espera de B: veja t=4, quando B termina. (resposta 2; certo 1)"} << 1;
    QTest::newRow("um retorno e uma troca erradas")
        << QByteArray(";;6,3,3,7,2,4;3,1,1,4,0,0") << QStringList{} << "10 de 12 certos"
        << QStringList{"T. Retorno de F: veja t=15, quando F termina. (resposta 4; certo 3)",
                       "T. Contexto de F: veja t=15, quando F termina. (resposta 0; certo 1)"}
        << 1;
    QTest::newRow("fracao lida como as caixas leem")
        << QByteArray("0.0,1,2,3,0,2;;;") << QStringList{} << "6 de 6 certos" << QStringList{} << 0;
    QTest::newRow("textos que nao sao numeros")
        << QByteArray("?,abc,nan,inf,0x0,\u00BD;;;") << QStringList{} << "0 de 6 certos"
        << QStringList{
               QString::fromUtf8("T. Resposta de A: \"?\" não é um número; veja t=0, quando A começa. (certo 0)"),
               QString::fromUtf8("T. Resposta de B: \"abc\" não é um número; veja t=2, quando B começa. (certo 1)"),
               QString::fromUtf8("T. Resposta de C: \"nan\" não é um número; veja t=4, quando C começa. (certo 2)"),
               QString::fromUtf8("T. Resposta de D: \"inf\" não é um número; veja t=6, quando D começa. (certo 3)"),
               QString::fromUtf8("T. Resposta de E: \"0x0\" não é um número; veja t=12, quando E começa. (certo 0)"),
               QString::fromUtf8("T. Resposta de F: \"\u00BD\" não é um número; veja t=14, quando F começa. (certo 2)")}
        << 1;
    QTest::newRow("marcas e html nao sao zero")
        << QByteArray(";;;\u202E3,<b>1</b>,1,4,0,1") << QStringList{} << "4 de 6 certos"
        << QStringList{
               QString::fromUtf8("T. Contexto de A: \"\\u202E3\" não é um número; veja t=6, quando A termina. (certo 3)"),
               QString::fromUtf8("T. Contexto de B: \"<b>1</b>\" não é um número; veja t=4, quando B termina. (certo 1)")}
        << 1;
    QTest::newRow("padrao: o mesmo sob round robin")
        << CertasRR << QStringList{"--definicoes", "padrao"} << "24 de 24 certos" << QStringList{} << 0;
  }

  void conferencia() {
    QFETCH(QByteArray, respostas);
    QFETCH(QStringList, definicoes);
    QFETCH(QString, placar);
    QFETCH(QStringList, erradas);
    QFETCH(int, status);
    QTemporaryDir pasta;
    const QString arquivo = Grava(pasta, "turma.csv",
                                  "criterio;cpu;chegada;prioridades;quantum;TResp;TEsp;TRet;TC\n" +
                                      TabelaRR + ";" + respostas + "\n");
    const Saida s = Executa(QStringList{"--confere", arquivo} + definicoes);
    QCOMPARE(s.Status, status);
    QCOMPARE(ErroSemAvisos(s.Erro), QString());
    QStringList linhas = QString::fromUtf8(s.Padrao).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(linhas.value(0), arquivo + ", linha 2: " + placar);
    for (QString& l : linhas) l = l.trimmed();
    QCOMPARE(linhas.mid(1), erradas);
  }

  // A heading that names its fields: the student's name, the averages and
  // the order, in any order after the table's five. The averages of the
  // worked example are 8/6, 11/6 and 4.
  void camposNomeados_data() {
    QTest::addColumn<QByteArray>("cabecalho");
    QTest::addColumn<QByteArray>("respostas");
    QTest::addColumn<QStringList>("saida");
    QTest::addColumn<int>("status");
    const QByteArray aluno = "aluno;medias;ordem";
    QTest::newRow("tudo certo")
        << aluno << QByteArray("Ana Souza;1.33,1.83,4;A2 B2 C1 A1 D4 -2 E2 F1")
        << QStringList{QString::fromUtf8(" (Ana Souza): 3 de 3 certos; a ordem está certa")} << 0;
    QTest::newRow("medias com uma casa ou mal arredondadas")
        << aluno << QByteArray("Rui;1.3,1.84,4.00;")
        << QStringList{" (Rui): 1 de 3 certos",
                       QString::fromUtf8("Média de T. Resposta: a soma dos seis dividida por 6. "
                                         "(resposta 1.3; certo 1.33333333333333)"),
                       QString::fromUtf8("Média de T. Espera: a soma dos seis dividida por 6. "
                                         "(resposta 1.84; certo 1.83333333333333)")}
        << 1;
    QTest::newRow("ordem errada")
        << aluno << QByteArray(";;A2 B1 C1")
        << QStringList{": 0 de 0 certos; a ordem difere a partir de t=3",
                       QString::fromUtf8("Ordem de execução: difere a partir de t=3; veja esse passo.")}
        << 1;
    QTest::newRow("ordem que nao se le")
        << aluno << QByteArray(";;A2 B")
        << QStringList{": 0 de 0 certos",
                       QString::fromUtf8("Falta a duração depois de B: cada trecho é uma letra de A a F, "
                                         "ou -, seguida da duração: \"A2 -1 B3\".")}
        << 1;
    QTest::newRow("campos em outra ordem")
        << QByteArray("ordem;TC;aluno") << QByteArray("A2 B2;3,1,1,4,0,1;Rui")
        << QStringList{QString::fromUtf8(" (Rui): 6 de 6 certos; a ordem difere a partir de t=4"),
                       QString::fromUtf8("Ordem de execução: difere a partir de t=4; veja esse passo.")}
        << 1;
  }

  void camposNomeados() {
    QFETCH(QByteArray, cabecalho);
    QFETCH(QByteArray, respostas);
    QFETCH(QStringList, saida);
    QFETCH(int, status);
    QTemporaryDir pasta;
    const QString arquivo =
        Grava(pasta, "turma.csv", "criterio;cpu;chegada;prioridades;quantum;" + cabecalho + "\n" +
                                      TabelaRR + ";" + respostas + "\n");
    const Saida s = Executa({"--confere", arquivo});
    QCOMPARE(ErroSemAvisos(s.Erro), QString());
    QCOMPARE(s.Status, status);
    QStringList linhas = QString::fromUtf8(s.Padrao).split('\n', Qt::SkipEmptyParts);
    QVERIFY(!linhas.isEmpty());
    QCOMPARE(linhas[0], arquivo + ", linha 2" + saida[0]);
    for (QString& l : linhas) l = l.trimmed();
    QCOMPARE(linhas.mid(1), saida.mid(1));
  }

  // The same as JSON: the name, the order's verdict, a text that is no number.
  void camposNomeadosJson() {
    QTemporaryDir pasta;
    const QString arquivo = Grava(pasta, "turma.csv",
                                  "criterio;cpu;chegada;prioridades;quantum;TResp;aluno;ordem\n" +
                                      TabelaRR + ";?,1,2,3,0,2;Zoé \"Z\";A2 B1\n");
    const Saida s = Executa({"--confere", arquivo, "--json"});
    QCOMPARE(s.Status, 1);
    const QJsonObject j = QJsonDocument::fromJson(s.Padrao).object();
    QCOMPARE(j["aluno"].toString(), QString::fromUtf8("Zoé \"Z\""));
    QCOMPARE(j["certos"].toInt(), 5);
    QCOMPARE(j["ordem"].toObject()["certa"].toBool(), false);
    QCOMPARE(j["ordem"].toObject()["diferenca"].toDouble(), 3.0);
    const QJsonObject errada = j["errados"].toArray().at(0).toObject();
    QVERIFY(errada["digitado"].isNull());
    QCOMPARE(errada["certo"].toDouble(), 0.0);
  }

  // A file refused as a whole, or a line refused, naming what is wrong.
  void recusas_data() {
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QString>("erro");
    QTest::newRow("campo desconhecido no cabecalho")
        << QByteArray("criterio;cpu;chegada;prioridades;quantum;aluno;notas\n" + TabelaRR + ";Ana;1\n")
        << QString::fromUtf8(", linha 1: o campo 7 do cabeçalho, \"notas\", não é TResp, TEsp, TRet, "
                             "TC, aluno, medias nem ordem.");
    QTest::newRow("campo repetido no cabecalho")
        << QByteArray("criterio;cpu;chegada;prioridades;quantum;ordem;ordem\n" + TabelaRR + ";A1;A1\n")
        << QString::fromUtf8(", linha 1: o campo 7 do cabeçalho, \"ordem\", repete um campo.");
    QTest::newRow("numero alem do double")
        << QByteArray(TabelaRR + ";1e309,1,2,3,0,2;;;\n")
        << QString::fromUtf8(", linha 1: T. Resposta de A: \"1e309\" passa do maior número.");
    QTest::newRow("medias que nao sao tres")
        << QByteArray("criterio;cpu;chegada;prioridades;quantum;medias\n" + TabelaRR + ";1,2\n")
        << QString::fromUtf8(", linha 2: campo 6 (medias): são esperados 3 números separados por "
                             "vírgulas.");
  }

  void recusas() {
    QFETCH(QByteArray, conteudo);
    QFETCH(QString, erro);
    QTemporaryDir pasta;
    const QString arquivo = Grava(pasta, "turma.csv", conteudo);
    const Saida s = Executa({"--confere", arquivo});
    QCOMPARE(s.Status, 2);
    QCOMPARE(s.Padrao, QByteArray());
    QCOMPARE(ErroSemAvisos(s.Erro), arquivo + erro);
  }

  // The two definitions differ under priorities: the wait runs to the finish
  // here, the textbook's subtracts the CPU time. The worked example (quantum
  // 2): A 0-1 and 7-10, so A's wait is 10 - 0 here and 10 - 0 - 4 = 6 there.
  void definicoesSobPrioridades() {
    QTemporaryDir pasta;
    const QString arquivo =
        Grava(pasta, "p.csv", "prioridades;4,3,2,1,2,2;0,1,2,3,13,13;3,2,2,1,3,3;2;;6,,,,,;;\n");
    const Saida simulador = Executa({"--confere", arquivo, "--json"});
    QCOMPARE(simulador.Status, 1);
    const QJsonObject j = QJsonDocument::fromJson(simulador.Padrao).object();
    QCOMPARE(j["certos"].toInt(), 0);
    const QJsonObject errada = j["errados"].toArray().at(0).toObject();
    QCOMPARE(errada["campo"].toString(), QStringLiteral("TEsp"));
    QCOMPARE(errada["certo"].toDouble(), 10.0);
    QVERIFY(errada["dica"].toString().contains(
        QString::fromUtf8("Neste simulador, sob prioridades, a espera vai até o fim: 10 − 0 = 10.")));
    const Saida padrao = Executa({"--confere", arquivo, "--definicoes", "padrao"});
    QCOMPARE(padrao.Status, 0);
    QVERIFY(padrao.Padrao.endsWith(": 1 de 1 certos\n"));
  }

  // A refused line says why on standard error; the others are still checked.
  void linhaRecusada() {
    QTemporaryDir pasta;
    const QString arquivo = Grava(pasta, "t.csv",
                                  TabelaRR + ";" + CertasRR + "\n" + "rr;3,2,1;0,1,2;;2;;;;\n" +
                                      TabelaRR + ";1,1,1,1,1,1;;;\n");
    const Saida s = Executa({"--confere", arquivo});
    QCOMPARE(s.Status, 2);
    QCOMPARE(ErroSemAvisos(s.Erro),
             arquivo + ", linha 2: campo 2 (tempos de CPU): são esperados 6 números separados por "
                       "vírgulas, não 3.");
    QCOMPARE(QString::fromUtf8(s.Padrao).count(QStringLiteral(" certos")), 2);
  }

  // A class of three and a refused line, graded by hand against the worked
  // example's figures (averages 8/6, 11/6 and 4). Ana: all 24 figures, the
  // three averages and the order right, 28 of 28. Rui: D's response, B's, D's
  // and F's switches, the response's average (one decimal) and the order
  // wrong: 16 of 22 = 7.27. Zoé: F's turnaround wrong, the order right: 12 of
  // 13 = 9.23. Bia's line has three CPU times: refused, no note. The shares
  // over the three: TResp 17/18, TEsp 12/12, TRet 11/12, TC 9/12, averages
  // 5/6, order 2/3.
  void folhaDaTurma() {
    QTemporaryDir pasta;
    const QString respostas = Grava(
        pasta, "respostas.csv",
        "criterio;cpu;chegada;prioridades;quantum;aluno;TResp;TEsp;TRet;TC;medias;ordem\n" + TabelaRR +
            ";Ana;" + CertasRR + ";1.33,1.83,4;A2 B2 C1 A1 D4 -2 E2 F1\n" + TabelaRR +
            ";Rui;0,1,2,4,0,2;3,1,2,3,0,2;;3,2,1,3,0,0;1.3,1.83,4;A2 B1 C1\n" + TabelaRR +
            ";Zoé \"Z\";0,1,2,3,0,2;;6,3,3,7,2,4;;;A2 B2 C1 A1 D4 -2 E2 F1\n" +
            "rr;3,2,1;0,1,2,3,12,12;;2;Bia;;;;;;\n");
    const QString notas = pasta.filePath("notas.csv");
    const Saida s = Executa({"--confere", respostas, "--turma", notas});
    QCOMPARE(s.Status, 2);
    QCOMPARE(ErroSemAvisos(s.Erro), respostas + ", linha 5 (Bia): campo 2 (tempos de CPU): são esperados 6 "
                                                "números separados por vírgulas, não 3.");
    QFile f(notas);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(f.readAll()), QString::fromUtf8("\uFEFF"
                                                               "aluno;linha;certos;total;nota\n"
                                                               "Ana;2;28;28;10,0\n"
                                                               "Rui;3;16;22;7,3\n"
                                                               "\"Zoé \"\"Z\"\"\";4;12;13;9,2\n"
                                                               "Bia;5;;;\n"
                                                               "\n"
                                                               "figura;certos;total;acerto (%)\n"
                                                               "TResp;17;18;94,4\n"
                                                               "TEsp;12;12;100,0\n"
                                                               "TRet;11;12;91,7\n"
                                                               "TC;9;12;75,0\n"
                                                               "medias;5;6;83,3\n"
                                                               "ordem;2;3;66,7\n"));
  }

  // The grade sheet changes nothing the check prints, as text or JSON.
  void turmaNaoMudaAConferencia_data() {
    QTest::addColumn<QStringList>("extras");
    QTest::newRow("texto") << QStringList{};
    QTest::newRow("json") << QStringList{"--json"};
    QTest::newRow("padrao") << QStringList{"--definicoes", "padrao"};
  }

  void turmaNaoMudaAConferencia() {
    QFETCH(QStringList, extras);
    QTemporaryDir pasta;
    const QString respostas =
        Grava(pasta, "r.csv",
              "criterio;cpu;chegada;prioridades;quantum;TC;aluno;ordem\n" + TabelaRR +
                  ";3,1,1,4,0,0;Ana;A2 B2\n" + TabelaRR + ";3,1,1,4,0,1;Rui;\nrr;0,0,0,0,0,0;1,1,1,1,1,1;;2;;Bia;\n");
    const Saida sem = Executa(QStringList{"--confere", respostas} + extras);
    const Saida com = Executa(QStringList{"--confere", respostas, "--turma", pasta.filePath("n.csv")} + extras);
    QCOMPARE(sem.Status, 2);
    QCOMPARE(QString::fromUtf8(sem.Padrao).count('\n'), extras.contains("--json") ? 2 : 4);
    QCOMPARE(com.Status, sem.Status);
    QCOMPARE(com.Padrao, sem.Padrao);
    QCOMPARE(com.Erro, sem.Erro);
    QVERIFY(QFile::exists(pasta.filePath("n.csv")));
  }

  // A target that cannot take the sheet is refused before any line is
  // checked: nothing printed, nothing written, the file of answers as it was.
  void turmaRecusada_data() {
    QTest::addColumn<QString>("destino");  // under the test's folder
    QTest::addColumn<QString>("mensagem");  // after the target's path
    QTest::newRow("pasta que nao existe") << "falta/notas.csv"
                                          << QString::fromUtf8(": a pasta %1/falta não existe.");
    QTest::newRow("uma pasta") << "pasta.csv" << QString::fromUtf8(": é uma pasta, não um arquivo.");
    QTest::newRow("o proprio arquivo de respostas") << "r.csv" << QString::fromUtf8(" é o arquivo de --confere.");
    QTest::newRow("link para o arquivo de respostas") << "link.csv"
                                                      << QString::fromUtf8(" é o arquivo de --confere.");
  }

  void turmaRecusada() {
    QFETCH(QString, destino);
    QFETCH(QString, mensagem);
    QTemporaryDir pasta;
    const QByteArray conteudo = TabelaRR + ";" + CertasRR + "\n";
    const QString respostas = Grava(pasta, "r.csv", conteudo);
    QVERIFY(QDir(pasta.path()).mkdir("pasta.csv"));
    QVERIFY(QFile::link(respostas, pasta.filePath("link.csv")));
    const QString alvo = pasta.filePath(destino);
    const Saida s = Executa({"--confere", respostas, "--turma", alvo});
    QCOMPARE(s.Status, 2);
    QCOMPARE(s.Padrao, QByteArray());
    const QString erro = ErroSemAvisos(s.Erro);
    QVERIFY2(erro.endsWith(mensagem.arg(pasta.path())), qPrintable(erro));
    QVERIFY2(erro.contains(alvo), qPrintable(erro));
    QFile f(respostas);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), conteudo);
    QCOMPARE(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{"link.csv", "pasta.csv", "r.csv"}));
    QVERIFY(QDir(pasta.filePath("pasta.csv")).isEmpty());
  }

  // A sheet that cannot be written on a full disk: every answer right, yet
  // exit status 1, the cause said, the check printed as ever and the sheet
  // there before left as it was.
  void turmaNoDiscoCheio() {
    DiscoCheio disco;
    if (!disco.Motivo().isEmpty()) QSKIP(qPrintable(disco.Motivo()));
    QTemporaryDir pasta;
    const QString respostas = Grava(pasta, "r.csv", TabelaRR + ";" + CertasRR + "\n");
    QVERIFY(disco.Grava("notas.csv", "a de antes\n"));
    QVERIFY(disco.Enche());
    const QStringList antes = disco.Nomes();
    const Saida s = Executa({"--confere", respostas, "--turma", disco.Caminho("notas.csv")});
    QCOMPARE(s.Status, 1);
    QCOMPARE(ErroSemAvisos(s.Erro),
             "Não foi possível gravar " + disco.Caminho("notas.csv") + ": não há espaço no disco.");
    QCOMPARE(s.Padrao, Executa({"--confere", respostas}).Padrao);
    QCOMPARE(disco.Conteudo("notas.csv"), std::optional<QByteArray>("a de antes\n"));
    QCOMPARE(disco.Nomes(), antes);
  }

  // The sheet and its key: a page per table, each with its times; the key
  // also with the figures of the run.
  void folhaEGabarito() {
    QTemporaryDir pasta;
    const QString tabelas = Grava(pasta, "t.csv",
                                  "criterio;cpu;chegada;prioridades;quantum\n" + TabelaRR + "\n" +
                                      "prioridades;4,3,2,1,2,2;0,1,2,3,13,13;3,2,2,1,3,3;2\n");
    const QString folha = pasta.filePath("folha.pdf"), gabarito = pasta.filePath("gabarito.pdf");
    const Saida s = Executa({"--tabela", tabelas, "--folha", folha, "--gabarito", gabarito});
    QCOMPARE(s.Status, 0);
    QCOMPARE(s.Padrao, QByteArray());
    const QStringList paginasFolha = Paginas(folha);
    if (paginasFolha.isEmpty()) QSKIP("pdftotext is missing");
    QCOMPARE(paginasFolha.size(), 2);
    const QStringList paginasGabarito = Paginas(gabarito);
    QCOMPARE(paginasGabarito.size(), 2);
    QVERIFY(paginasFolha[0].contains(QString::fromUtf8("Exercício 1")));
    QVERIFY(paginasFolha[0].contains("Round Robin, quantum 2"));
    QVERIFY(paginasFolha[1].contains("Prioridades, quantum 2"));
    QVERIFY(paginasFolha[1].contains("Prioridade"));
    QVERIFY(!paginasFolha[0].contains("Prioridade "));
    // The axis to draw on, 0 to 50 labelled by fives.
    QVERIFY(paginasFolha[0].simplified().contains("0 5 10 15 20 25 30 35 40 45 50"));
    QVERIFY(paginasGabarito[0].contains("gabarito"));
    // D's row: CPU 4, arrival 3 on both; on the key its figures 3, 3, 7, 4.
    const QRegularExpression linhaD(QStringLiteral("^\\s*D\\s+4\\s+3\\s*$"),
                                    QRegularExpression::MultilineOption);
    QVERIFY(paginasFolha[0].contains(linhaD));
    const QRegularExpression figurasD(QStringLiteral("^\\s*D\\s+3\\s+3\\s+7\\s+4\\s*$"),
                                      QRegularExpression::MultilineOption);
    QVERIFY(paginasGabarito[0].contains(figurasD));
    QVERIFY(!paginasFolha[0].contains(figurasD));
    // A line for the student on both; the key's averages of 8/6, 11/6 and 24/6.
    for (const QString& pagina : paginasFolha + paginasGabarito)
      QVERIFY(pagina.contains(QRegularExpression(QStringLiteral("Nome: _+ +Turma: _+"))));
    QVERIFY2(Linhas(paginasGabarito[0]).contains(QString::fromUtf8("Média 1,33 (4/3) 1,83 (11/6) 4")),
             qPrintable(paginasGabarito[0]));
  }

  // Each row: a table, the definitions asked for, the sentences both pages
  // print, and the key's row of A and of the averages (checked by hand from
  // the schedule: priorities A 0-1 B 1-3 D 3-4 C 4-6 B 6-7 A 7-10 F 13-15
  // E 15-17; SJF preemptive A 0-1 B 1-2 C 2-3 B 3-5 D 5-7 A 7-11 E 11-15
  // F 20-22).
  void definicoesDaFolha_data() {
    QTest::addColumn<QByteArray>("tabela");
    QTest::addColumn<QStringList>("definicoes");
    QTest::addColumn<QStringList>("frases");
    QTest::addColumn<QString>("linhaA");
    QTest::addColumn<QString>("medias");
    const QByteArray prioridades = "prioridades;4,3,2,1,2,2;0,1,2,3,13,13;3,2,2,1,3,3;2";
    const QByteArray srtf = "srtf;5,3,1,2,4,2;0,1,2,3,4,20;;";
    const QString porSimulador = QString::fromUtf8("pelas definições do simulador");
    const QString porLivros = QString::fromUtf8(
        "pelas definições padrão (as dos livros): Resposta = primeiro início − chegada; espera = "
        "retorno − tempo de CPU; retorno = fim − chegada. T. Contexto, como o simulador conta:");
    QTest::newRow("prioridades, sem --definicoes: as do simulador")
        << prioridades << QStringList{}
        << QStringList{porSimulador,
                       QString::fromUtf8("espera = fim − chegada (o tempo de CPU não é descontado); "
                                         "retorno = tempo de CPU + resposta."),
                       QString::fromUtf8("T. Contexto: as unidades, da chegada do processo até a sua "
                                         "última, em que a CPU passou a outro processo, menos 1.")}
        << "A 0 10 4 5" << QString::fromUtf8("Média 0,67 (2/3) 4,50 (9/2) 3");
    QTest::newRow("prioridades, simulador")
        << prioridades << QStringList{"--definicoes", "simulador"}
        << QStringList{porSimulador, QString::fromUtf8("retorno = tempo de CPU + resposta.")}
        << "A 0 10 4 5" << QString::fromUtf8("Média 0,67 (2/3) 4,50 (9/2) 3");
    QTest::newRow("prioridades, padrao")
        << prioridades << QStringList{"--definicoes", "padrao"}
        << QStringList{porLivros, QString::fromUtf8("em que a CPU passou a outro processo, menos 1.")}
        << "A 0 6 10 5" << QString::fromUtf8("Média 0,67 (2/3) 2,17 (13/6) 4,50 (9/2)");
    QTest::newRow("sjf preemptivo, simulador")
        << srtf << QStringList{}
        << QStringList{porSimulador, QString::fromUtf8("Resposta = espera = retorno − tempo de CPU (a "
                                                       "espera inteira")}
        << "A 6 6 11 4" << QString::fromUtf8("Média 2,67 (8/3) 2,67 (8/3) 5,50 (11/2)");
    QTest::newRow("sjf preemptivo, padrao")
        << srtf << QStringList{"--definicoes", "Padrao"} << QStringList{porLivros}
        << "A 0 6 11 4" << QString::fromUtf8("Média 1,50 (3/2) 2,67 (8/3) 5,50 (11/2)");
  }

  void definicoesDaFolha() {
    QFETCH(QByteArray, tabela);
    QFETCH(QStringList, definicoes);
    QFETCH(QStringList, frases);
    QFETCH(QString, linhaA);
    QFETCH(QString, medias);
    const Folhas f = FolhasDe(tabela, definicoes);
    QCOMPARE(f.Execucao.Status, 0);
    QCOMPARE(ErroSemAvisos(f.Execucao.Erro), QString());
    const QStringList &paginasFolha = f.Folha, &paginasGabarito = f.Gabarito;
    if (paginasFolha.isEmpty()) QSKIP("pdftotext is missing");
    QCOMPARE(paginasGabarito.size(), 1);
    for (const QString& pagina : {paginasFolha.value(0), paginasGabarito.value(0)})
      for (const QString& frase : frases)
        QVERIFY2(pagina.simplified().contains(frase), qPrintable(frase + "\n" + pagina));
    const QStringList linhas = Linhas(paginasGabarito[0]);
    QVERIFY2(linhas.contains(linhaA), qPrintable(paginasGabarito[0]));
    QVERIFY2(linhas.contains(medias), qPrintable(paginasGabarito[0]));
    QVERIFY(!Linhas(paginasFolha[0]).contains(linhaA));
  }

  // A schedule past the axis's 54 is cut there on the key, which says where
  // it ends; the sheet does not give it away.
  void gabaritoCortadoNoEixo_data() {
    QTest::addColumn<QByteArray>("tabela");
    QTest::addColumn<QString>("aviso");
    // A, B, C for 20 each from 0, then D, E, F for 1 each.
    QTest::newRow("fcfs ate 63") << QByteArray("fcfs;20,20,20,1,1,1;0,1,2,3,4,5;;")
                                 << "O escalonamento passa do fim do eixo (54) e termina em 63.";
    // B, F, C, D from 0 to 136.53; E at 16000; A from 32767.4 for 136.5.
    QTest::newRow("fcfs de chegadas distantes")
        << QByteArray("fcfs;136.5,0.01,136.5,0.01,136.5,0.01;32767.4,-32768.5,-2,0,16000,-16000;;")
        << "O escalonamento passa do fim do eixo (54) e termina em 32903,9.";
  }

  void gabaritoCortadoNoEixo() {
    QFETCH(QByteArray, tabela);
    QFETCH(QString, aviso);
    const Folhas f = FolhasDe(tabela);
    QCOMPARE(f.Execucao.Status, 0);
    if (f.Folha.isEmpty()) QSKIP("pdftotext is missing");
    QVERIFY2(f.Gabarito.value(0).simplified().contains(aviso), qPrintable(f.Gabarito.value(0)));
    QVERIFY(!f.Folha.value(0).contains(QStringLiteral("termina em")));
  }

  void folhaDoSorteio() {
    QTemporaryDir pasta;
    const QString folha = pasta.filePath("f.pdf");
    const Saida s = Executa({"--sorteia", "4", "--semente", "9", "--nivel", "2", "--folha", folha});
    QCOMPARE(s.Status, 0);
    const QStringList paginas = Paginas(folha);
    if (paginas.isEmpty()) QSKIP("pdftotext is missing");
    QCOMPARE(paginas.size(), 4);
    QVERIFY(paginas[3].contains(QString::fromUtf8("Exercício 4")));
  }
};

QTEST_GUILESS_MAIN(TestePratica)
#include "pratica_test.moc"
