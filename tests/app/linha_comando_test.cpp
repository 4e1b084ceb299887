// The program answering tables from its options: the worked examples of every
// criterion in JSON, field by field; refused options and tables (their
// message on standard error, nothing on standard output, exit status 2); a
// file of tables mixing good and bad lines; files it must refuse whole; the
// chart written as SVG and PNG; the steps of the schedule with --passos. The
// program runs without a display.
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/apoio/executa_programa.h"
#include "tests/apoio/svg_do_grafico.h"

namespace {

QJsonObject Json(const QByteArray& texto) {
  QJsonParseError erro;
  const QJsonDocument d = QJsonDocument::fromJson(texto, &erro);
  if (erro.error != QJsonParseError::NoError) qWarning() << erro.errorString() << texto;
  return d.object();
}

}  // namespace

class LinhaComandoTeste : public QObject {
  Q_OBJECT

 private slots:
  void exemplosEmJson_data() {
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QByteArray>("esperado");
    QTest::newRow("fcfs")
        << QStringList{"--criterio", "fcfs", "--cpu", "5,3,8,2,4,1", "--chegada", "0,1,2,3,4,5"}
        << QByteArray(R"({"criterio": "fcfs", "quantum": 0, "processos": [
             {"nome": "A", "TResp": 0, "TEsp": 0, "TRet": 5, "TC": 0},
             {"nome": "B", "TResp": 4, "TEsp": 4, "TRet": 7, "TC": 0},
             {"nome": "C", "TResp": 6, "TEsp": 6, "TRet": 14, "TC": 0},
             {"nome": "D", "TResp": 13, "TEsp": 13, "TRet": 15, "TC": 0},
             {"nome": "E", "TResp": 14, "TEsp": 14, "TRet": 18, "TC": 0},
             {"nome": "F", "TResp": 17, "TEsp": 17, "TRet": 18, "TC": 0}],
           "medias": {"TResp": 9, "TEsp": 9, "TRet": 12.8333333333333},
           "barras": [{"processo": "A", "inicio": 0, "fim": 5}, {"processo": "B", "inicio": 5, "fim": 8},
             {"processo": "C", "inicio": 8, "fim": 16}, {"processo": "D", "inicio": 16, "fim": 18},
             {"processo": "E", "inicio": 18, "fim": 22}, {"processo": "F", "inicio": 22, "fim": 23}]})");
    QTest::newRow("sjf")
        << QStringList{"--criterio", "sjf", "--cpu", "5,3,1,2,4,2", "--chegada", "0,1,2,3,4,20"}
        << QByteArray(R"({"criterio": "sjf", "quantum": 0, "processos": [
             {"nome": "A", "TResp": 0, "TEsp": 0, "TRet": 5, "TC": 0},
             {"nome": "B", "TResp": 7, "TEsp": 7, "TRet": 10, "TC": 3},
             {"nome": "C", "TResp": 3, "TEsp": 3, "TRet": 4, "TC": 1},
             {"nome": "D", "TResp": 3, "TEsp": 3, "TRet": 5, "TC": 2},
             {"nome": "E", "TResp": 7, "TEsp": 7, "TRet": 11, "TC": 4},
             {"nome": "F", "TResp": 0, "TEsp": 0, "TRet": 2, "TC": 0}],
           "medias": {"TResp": 3.33333333333333, "TEsp": 3.33333333333333, "TRet": 6.16666666666667},
           "barras": [{"processo": "A", "inicio": 0, "fim": 5}, {"processo": "C", "inicio": 5, "fim": 6},
             {"processo": "D", "inicio": 6, "fim": 8}, {"processo": "B", "inicio": 8, "fim": 11},
             {"processo": "E", "inicio": 11, "fim": 15}, {"processo": "F", "inicio": 20, "fim": 22}]})");
    QTest::newRow("srtf")
        << QStringList{"--criterio", "srtf", "--cpu", "5,3,1,2,4,2", "--chegada", "0,1,2,3,4,20"}
        << QByteArray(R"({"criterio": "srtf", "quantum": 0, "processos": [
             {"nome": "A", "TResp": 6, "TEsp": 6, "TRet": 11, "TC": 4},
             {"nome": "B", "TResp": 1, "TEsp": 1, "TRet": 4, "TC": 3},
             {"nome": "C", "TResp": 0, "TEsp": 0, "TRet": 1, "TC": 0},
             {"nome": "D", "TResp": 2, "TEsp": 2, "TRet": 4, "TC": 2},
             {"nome": "E", "TResp": 7, "TEsp": 7, "TRet": 11, "TC": 2},
             {"nome": "F", "TResp": 0, "TEsp": 0, "TRet": 2, "TC": 1}],
           "medias": {"TResp": 2.66666666666667, "TEsp": 2.66666666666667, "TRet": 5.5},
           "barras": [{"processo": "A", "inicio": 0, "fim": 1}, {"processo": "B", "inicio": 1, "fim": 2},
             {"processo": "C", "inicio": 2, "fim": 3}, {"processo": "B", "inicio": 3, "fim": 5},
             {"processo": "D", "inicio": 5, "fim": 7}, {"processo": "A", "inicio": 7, "fim": 11},
             {"processo": "E", "inicio": 11, "fim": 15}, {"processo": "F", "inicio": 20, "fim": 22}]})");
    QTest::newRow("rr")
        << QStringList{"--criterio", "rr", "--cpu", "3,2,1,4,2,1", "--chegada", "0,1,2,3,12,12",
                       "--quantum", "2"}
        << QByteArray(R"({"criterio": "rr", "quantum": 2, "processos": [
             {"nome": "A", "TResp": 0, "TEsp": 3, "TRet": 6, "TC": 3},
             {"nome": "B", "TResp": 1, "TEsp": 1, "TRet": 3, "TC": 1},
             {"nome": "C", "TResp": 2, "TEsp": 2, "TRet": 3, "TC": 1},
             {"nome": "D", "TResp": 3, "TEsp": 3, "TRet": 7, "TC": 4},
             {"nome": "E", "TResp": 0, "TEsp": 0, "TRet": 2, "TC": 0},
             {"nome": "F", "TResp": 2, "TEsp": 2, "TRet": 3, "TC": 1}],
           "medias": {"TResp": 1.33333333333333, "TEsp": 1.83333333333333, "TRet": 4},
           "barras": [{"processo": "A", "inicio": 0, "fim": 2}, {"processo": "B", "inicio": 2, "fim": 4},
             {"processo": "C", "inicio": 4, "fim": 5}, {"processo": "A", "inicio": 5, "fim": 6},
             {"processo": "D", "inicio": 6, "fim": 8}, {"processo": "D", "inicio": 8, "fim": 10},
             {"processo": "E", "inicio": 12, "fim": 14}, {"processo": "F", "inicio": 14, "fim": 15}]})");
    QTest::newRow("prioridades")
        << QStringList{"--criterio", "prioridades", "--cpu", "4,3,2,1,2,2", "--chegada",
                       "0,1,2,3,13,13", "--prioridade", "3,2,2,1,3,3", "--quantum", "2"}
        << QByteArray(R"({"criterio": "prioridades", "quantum": 2, "processos": [
             {"nome": "A", "TResp": 0, "TEsp": 10, "TRet": 4, "TC": 5},
             {"nome": "B", "TResp": 0, "TEsp": 6, "TRet": 3, "TC": 3},
             {"nome": "C", "TResp": 2, "TEsp": 4, "TRet": 4, "TC": 1},
             {"nome": "D", "TResp": 0, "TEsp": 1, "TRet": 1, "TC": 0},
             {"nome": "E", "TResp": 2, "TEsp": 4, "TRet": 4, "TC": 1},
             {"nome": "F", "TResp": 0, "TEsp": 2, "TRet": 2, "TC": 0}],
           "medias": {"TResp": 0.666666666666667, "TEsp": 4.5, "TRet": 3},
           "barras": [{"processo": "A", "inicio": 0, "fim": 1}, {"processo": "B", "inicio": 1, "fim": 3},
             {"processo": "D", "inicio": 3, "fim": 4}, {"processo": "C", "inicio": 4, "fim": 6},
             {"processo": "B", "inicio": 6, "fim": 7}, {"processo": "A", "inicio": 7, "fim": 10},
             {"processo": "F", "inicio": 13, "fim": 15}, {"processo": "E", "inicio": 15, "fim": 17}]})");
    QTest::newRow("rr sem quantum: 22")
        << QStringList{"--criterio", "rr", "--cpu", "3,2,1,4,2,1", "--chegada", "0,0,0,0,0,0"}
        << QByteArray(R"({"criterio": "rr", "quantum": 22, "processos": [
             {"nome": "A", "TResp": 0, "TEsp": 0, "TRet": 3, "TC": 0},
             {"nome": "B", "TResp": 3, "TEsp": 3, "TRet": 5, "TC": 1},
             {"nome": "C", "TResp": 5, "TEsp": 5, "TRet": 6, "TC": 2},
             {"nome": "D", "TResp": 6, "TEsp": 6, "TRet": 10, "TC": 3},
             {"nome": "E", "TResp": 10, "TEsp": 10, "TRet": 12, "TC": 4},
             {"nome": "F", "TResp": 12, "TEsp": 12, "TRet": 13, "TC": 5}],
           "medias": {"TResp": 6, "TEsp": 6, "TRet": 8.16666666666667},
           "barras": [{"processo": "A", "inicio": 0, "fim": 3}, {"processo": "B", "inicio": 3, "fim": 5},
             {"processo": "C", "inicio": 5, "fim": 6}, {"processo": "D", "inicio": 6, "fim": 10},
             {"processo": "E", "inicio": 10, "fim": 12}, {"processo": "F", "inicio": 12, "fim": 13}]})");
  }

  // One line of JSON on standard output, nothing on standard error, status 0;
  // every field as the worked example has it.
  void exemplosEmJson() {
    QFETCH(QStringList, argumentos);
    QFETCH(QByteArray, esperado);
    const Saida s = Executa(argumentos + QStringList{"--json"});
    QCOMPARE(ErroSemAvisos(s.Erro), QString());
    QCOMPARE(s.Status, 0);
    QCOMPARE(s.Padrao.count('\n'), 1);
    QVERIFY(s.Padrao.endsWith('\n'));
    const QJsonObject obtido = Json(s.Padrao), objetivo = Json(esperado);
    QVERIFY(!objetivo.isEmpty());
    QCOMPARE(obtido.keys(), objetivo.keys());
    for (const QString& chave : objetivo.keys()) QCOMPARE(obtido[chave], objetivo[chave]);
  }

  void recusas_data() {
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QString>("mensagem");
    const QStringList tabela{"--cpu", "5,3,8,2,4,1", "--chegada", "0,1,2,3,4,5"};
    QTest::newRow("cpu zero") << QStringList{"--criterio", "fcfs", "--cpu", "5,3,0,2,4,1",
                                             "--chegada", "0,1,2,3,4,5"}
                              << "Os tempos de CPUS estão com valores zeros. Favor preenche-lo";
    QTest::newRow("cpu fracionaria no rr")
        << QStringList{"--criterio", "rr", "--cpu", "5,3,8,2.5,4,1", "--chegada", "0,1,2,3,4,5"}
        << "O tempo de CPU do processo D deve ser um número inteiro de 1 a 136.";
    QTest::newRow("chegada negativa no srtf")
        << QStringList{"--criterio", "srtf", "--cpu", "5,3,8,2,4,1", "--chegada", "0,1,2,3,-4,5"}
        << "O tempo de chegada do processo E deve ser um número inteiro de 0 a 999.";
    QTest::newRow("cpu grande no fcfs")
        << QStringList{"--criterio", "fcfs", "--cpu", "137,3,8,2,4,1", "--chegada", "0,1,2,3,4,5"}
        << "O tempo de CPU do processo A deve ser maior que 0 e no máximo 136,5.";
    QTest::newRow("prioridade fora de 16 bits")
        << QStringList{"--criterio", "prioridades", "--prioridade", "1,2,-32769,4,5,6"} + tabela
        << "A prioridade do processo C deve estar entre -32768 e 32767.";
    QTest::newRow("quantum 9") << QStringList{"--criterio", "rr", "--quantum", "9"} + tabela
                               << "O quantum deve ser um número inteiro de 1 a 8.";
    QTest::newRow("quantum 2.5") << QStringList{"--criterio", "rr", "--quantum", "2.5"} + tabela
                                 << "O quantum deve ser um número inteiro de 1 a 8.";
    QTest::newRow("criterio desconhecido")
        << QStringList{"--criterio", "lifo"} + tabela
        << "--criterio: \"lifo\" não é um critério; use fcfs, sjf, srtf, rr ou prioridades.";
    QTest::newRow("cinco tempos")
        << QStringList{"--criterio", "fcfs", "--cpu", "5,3,8,2,4", "--chegada", "0,1,2,3,4,5"}
        << "--cpu: são esperados 6 números separados por vírgulas, não 5.";
    QTest::newRow("sete chegadas")
        << QStringList{"--criterio", "fcfs", "--cpu", "5,3,8,2,4,1", "--chegada", "0,1,2,3,4,5,6"}
        << "--chegada: são esperados 6 números separados por vírgulas, não 7.";
    QTest::newRow("sem criterio") << tabela << "Falta a opção --criterio.";
    QTest::newRow("svg com nome de png")
        << QStringList{"--criterio", "fcfs", "--svg", "grafico.png"} + tabela
        << "--svg: o nome grafico.png não termina em .svg.";
    QTest::newRow("tabela com --cpu") << QStringList{"--tabela", "t.csv", "--cpu", "1,1,1,1,1,1"}
                                      << "--tabela: não se combina com --cpu; cada linha do "
                                         "arquivo traz a sua tabela.";
  }

  // The message on standard error, nothing on standard output, status 2,
  // with and without --json.
  void recusas() {
    QFETCH(QStringList, argumentos);
    QFETCH(QString, mensagem);
    for (const QStringList& extra : {QStringList{}, QStringList{"--json"}}) {
      const Saida s = Executa(extra + argumentos);
      QCOMPARE(s.Padrao, QByteArray());
      QCOMPARE(ErroSemAvisos(s.Erro), mensagem);
      QCOMPARE(s.Status, 2);
    }
  }

  // An option the program does not know, or a text that belongs to no option,
  // beside a table: the program's own one-line error, then its usage text,
  // which lists the table options too; nothing answered, status 2.
  void opcoesQueOProgramaNaoConhece_data() {
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QString>("mensagem");
    const QStringList tabela{"--cpu", "5,3,8,2,4,1", "--chegada", "0,1,2,3,4,5"};
    QTest::newRow("opcao desconhecida") << QStringList{"--criterio", "fcfs", "--cpux", "1"} + tabela
                                        << "simulador: opção desconhecida: --cpux";
    QTest::newRow("argumento solto") << QStringList{"--criterio", "fcfs", "extra"} + tabela
                                     << "simulador: argumento inesperado: extra";
    QTest::newRow("quantum sem valor") << tabela + QStringList{"--criterio", "rr", "--quantum"}
                                       << "simulador: falta o valor da opção --quantum";
    QTest::newRow("json com valor") << QStringList{"--criterio", "fcfs", "--json=sim"} + tabela
                                    << "simulador: a opção --json não leva valor";
  }

  void opcoesQueOProgramaNaoConhece() {
    QFETCH(QStringList, argumentos);
    QFETCH(QString, mensagem);
    const Saida s = Executa(argumentos);
    QCOMPARE(s.Padrao, QByteArray());
    QCOMPARE(s.Status, 2);
    const QStringList linhas = ErroSemAvisos(s.Erro).split('\n');
    QCOMPARE(linhas.value(0), mensagem);
    QCOMPARE(linhas.value(1), QStringLiteral("Uso: simulador [opções]"));
    for (const char* opcao : {"--criterio", "--tabela", "--json", "--png"})
      QVERIFY2(s.Erro.contains(opcao), opcao);
  }

  // Good lines answered in order, bad ones named on standard error, status 2.
  void arquivoMisturado() {
    QTemporaryDir pasta;
    const QString arquivo = Grava(pasta, "turma.csv",
                                  "criterio;cpu;chegada;prioridades;quantum\r\n"
                                  "rr;3,2,1,4,2,1;0,1,2,3,12,12;0,0,0,0,0,0;2\r\n"
                                  "fcfs;5,3,0,2,4,1;0,1,2,3,4,5;;\n"
                                  "\n"
                                  "sjf;5,3,1,2,4,2;0,1,2,3,4,20;;\n"
                                  "rr;3,2,1,4,2,1;0,1,2,3,12,12\n"
                                  "prioridades;4,3,2,1,2,2;0,1,2,3,13,13;3,2,2,1,3,3;2\n"
                                  "rr;3,2,1,4,2,1;0,1,2,3,12,12;;0\n");
    const Saida s = Executa({"--tabela", arquivo, "--json"});
    QCOMPARE(s.Status, 2);
    QCOMPARE(ErroSemAvisos(s.Erro),
             arquivo + ", linha 3: Os tempos de CPUS estão com valores zeros. Favor preenche-lo\n" +
                 arquivo + ", linha 6: são esperados 5 campos separados por \";\", não 3.\n" +
                 arquivo + ", linha 8: O quantum deve ser um número inteiro de 1 a 8.");
    const QList<QByteArray> linhas = s.Padrao.trimmed().split('\n');
    QCOMPARE(linhas.size(), 3);
    const int numeros[] = {2, 5, 7};
    const char* criterios[] = {"rr", "sjf", "prioridades"};
    for (int i = 0; i < 3; ++i) {
      const QJsonObject o = Json(linhas[i]);
      QCOMPARE(o["linha"].toInt(), numeros[i]);
      QCOMPARE(o["criterio"].toString(), QString(criterios[i]));
      QCOMPARE(o["processos"].toArray().size(), 6);
    }
    // The rr line answers as the same table given by options.
    const Saida unica = Executa({"--criterio", "rr", "--cpu", "3,2,1,4,2,1", "--chegada",
                                 "0,1,2,3,12,12", "--prioridade", "0,0,0,0,0,0", "--quantum", "2",
                                 "--json"});
    QJsonObject primeira = Json(linhas[0]);
    primeira.remove("linha");
    QCOMPARE(primeira, Json(unica.Padrao));

    // Without --json: a heading and one aligned row per answered line.
    const Saida texto = Executa({"--tabela", arquivo});
    QCOMPARE(texto.Status, 2);
    const QStringList linhasTexto = QString::fromUtf8(texto.Padrao).trimmed().split('\n');
    QCOMPARE(linhasTexto.size(), 4);
    QVERIFY(linhasTexto[0].startsWith("Linha  Critério"));
    QVERIFY2(linhasTexto[1].contains(QRegularExpression(
                 R"(^    2  rr +2  0 1 2 3 0 2 +3 1 2 3 0 2 +6 3 3 7 2 3 +3 1 1 4 0 1 +1\.33333333333333 1\.83333333333333 4$)")),
             qPrintable(linhasTexto[1]));
    const int coluna = linhasTexto[0].indexOf("T. Resposta");
    for (const QString& l : linhasTexto.mid(1)) QVERIFY(l.size() > coluna && l[coluna - 1] == ' ');
  }

  // --passos adds a section after the answer, which stays as it is without
  // it: one line per step, the SJF worked example's steps as checked by hand.
  void passosEmTexto() {
    const QStringList tabela{"--criterio", "sjf", "--cpu", "5,3,1,2,4,2", "--chegada", "0,1,2,3,4,20"};
    const Saida sem = Executa(tabela), com = Executa(tabela + QStringList{"--passos"});
    QCOMPARE(ErroSemAvisos(com.Erro), QString());
    QCOMPARE(com.Status, 0);
    QVERIFY(com.Padrao.startsWith(sem.Padrao + "\nPassos:\n"));
    const QStringList passos =
        QString::fromUtf8(com.Padrao.mid(sem.Padrao.size())).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(passos.size(), 13);  // the heading and 12 instants
    QCOMPARE(passos[1], QStringLiteral("t=0: chega A; executa A. A é o único processo à espera. A começa: "
                                       "tempo de resposta e de espera 0 − 0 = 0. T. Contexto 0: não "
                                       "esperou por nenhuma execução de outro processo."));
    QCOMPARE(passos[2], QStringLiteral("t=1: chega B; executa A. B chega e espera: sem preempção, A segue "
                                       "até terminar em 5."));
    QCOMPARE(passos[6], QStringLiteral("t=5: termina A; executa C. A termina: tempo de retorno 5 − 0 = 5. "
                                       "C tem o menor tempo de CPU (1) entre B (3), C (1), D (2) e E (4). "
                                       "C começa: tempo de resposta e de espera 5 − 2 = 3. T. Contexto 1: "
                                       "esperou, no todo ou em parte, 1 execução de outro processo."));
    QCOMPARE(passos[10], QStringLiteral("t=15: termina E; ocioso. E termina: tempo de retorno 15 − 4 = 11. "
                                        "Nenhum processo espera: o processador fica ocioso até 20."));
    QCOMPARE(passos[12], QStringLiteral("t=22: termina F. F termina: tempo de retorno 22 − 20 = 2."));
  }

  // In JSON a key "passos" after the others, which stay as they are: one
  // object per step with exactly its six keys, letters or null, numbers as
  // numbers. The preemptive worked example, with priorities for the queue.
  void passosEmJson() {
    const QStringList tabela{"--criterio", "srtf", "--cpu", "5,3,1,2,4,2", "--chegada",
                             "0,1,2,3,4,20", "--prioridade", "3,2,1,4,5,6", "--json"};
    const Saida sem = Executa(tabela), com = Executa(tabela + QStringList{"--passos"});
    QCOMPARE(com.Status, 0);
    QCOMPARE(com.Padrao.count('\n'), 1);
    QJsonObject obtido = Json(com.Padrao);
    const QJsonArray passos = obtido["passos"].toArray();
    obtido.remove("passos");
    QCOMPARE(obtido, Json(sem.Padrao));
    QCOMPARE(passos.size(), 11);
    const QStringList chaves{"chegam", "executa", "fila", "instante", "motivo", "termina"};
    for (const QJsonValue& p : passos) QCOMPARE(p.toObject().keys(), chaves);
    // t=3: D arrives, C finishes, B and D tie at 2 left and B goes on by its index.
    const QJsonObject t3 = Json(R"({"instante": 3, "chegam": ["D"], "termina": "C", "executa": "B",
        "fila": [{"processo": "B", "chegada": 1, "restante": 2, "prioridade": 2},
                 {"processo": "D", "chegada": 3, "restante": 2, "prioridade": 4},
                 {"processo": "A", "chegada": 0, "restante": 4, "prioridade": 3}],
        "motivo": "C termina: tempo de retorno 3 − 2 = 1; tempo de espera 1 − 1 = 0, que este critério também dá como tempo de resposta. T. Contexto 0: trocas de processo desde a marca de C, 2 − 2 = 0. B e D têm o menor tempo restante (2); B vem antes na tabela."})");
    QCOMPARE(passos[3].toObject(), t3);
    const QJsonObject ocioso = passos[8].toObject();  // t=15: E finishes, nothing waits
    QCOMPARE(ocioso["instante"].toDouble(), 15.0);
    QVERIFY(ocioso["executa"].isNull());
    QCOMPARE(ocioso["fila"].toArray().size(), 0);
    QCOMPARE(ocioso["chegam"].toArray().size(), 0);
    const QJsonObject ultimo = passos.last().toObject();
    QCOMPARE(ultimo["termina"].toString(), QStringLiteral("F"));
    QVERIFY(ultimo["executa"].isNull());
  }

  // With --tabela every JSON line carries its steps; the text answer puts
  // each line's steps under the table of answers.
  void passosDeUmArquivo() {
    QTemporaryDir pasta;
    const QString arquivo = Grava(pasta, "turma.csv",
                                  "fcfs;5,3,8,2,4,1;0,1,2,3,4,5;;\n"
                                  "sjf;5,3,1,2,4,2;0,1,2,3,4,20;;\n");
    const Saida json = Executa({"--tabela", arquivo, "--json", "--passos"});
    QCOMPARE(json.Status, 0);
    const QList<QByteArray> linhas = json.Padrao.trimmed().split('\n');
    QCOMPARE(linhas.size(), 2);
    QCOMPARE(Json(linhas[0])["passos"].toArray().size(), 11);
    QCOMPARE(Json(linhas[1])["passos"].toArray().size(), 12);
    const Saida sozinha = Executa({"--criterio", "sjf", "--cpu", "5,3,1,2,4,2", "--chegada",
                                   "0,1,2,3,4,20", "--json", "--passos"});
    QCOMPARE(Json(linhas[1])["passos"], Json(sozinha.Padrao)["passos"]);

    const Saida texto = Executa({"--tabela", arquivo, "--passos"});
    QCOMPARE(texto.Status, 0);
    const QString t = QString::fromUtf8(texto.Padrao);
    QVERIFY(t.startsWith(QString::fromUtf8(Executa({"--tabela", arquivo}).Padrao) +
                         "\nPassos da linha 1:\nt=0: chega A; executa A."));
    QVERIFY(t.contains("\n\nPassos da linha 2:\nt=0: chega A; executa A."));
    QVERIFY(t.endsWith("\nt=22: termina F. F termina: tempo de retorno 22 − 20 = 2.\n"));
  }

  void arquivosRecusados_data() {
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QString>("mensagem");  // %1: the file's name
    const QByteArray boa = "fcfs;5,3,8,2,4,1;0,1,2,3,4,5;;\n";
    QTest::newRow("linha de 4097 bytes") << boa + QByteArray(4097, 'x') + "\n"
                                         << "%1, linha 2: a linha tem mais de 4096 bytes.";
    QByteArray muitas;
    for (int i = 0; i < 10001; ++i) muitas += boa;
    QTest::newRow("10001 linhas") << muitas << "%1 tem mais de 10000 linhas.";
    QTest::newRow("byte nulo") << boa + QByteArray("fcfs;5\0;1;;\n", 12)
                               << "%1, linha 2: não é um arquivo de texto: há o byte de controle 0x00.";
    QTest::newRow("latin-1") << QByteArray("crit\xE9rio;cpu;chegada;prioridades;quantum\n") + boa
                             << "%1, linha 1: não é um arquivo de texto: há bytes que não são UTF-8.";
    QTest::newRow("png") << QByteArray("\x89PNG\r\n\x1A\n", 8)
                         << "%1, linha 1: não é um arquivo de texto: há bytes que não são UTF-8.";
  }

  // Refused whole, however much of it is good: a message and status 2.
  void arquivosRecusados() {
    QFETCH(QByteArray, conteudo);
    QFETCH(QString, mensagem);
    QTemporaryDir pasta;
    const QString arquivo = Grava(pasta, "t.csv", conteudo);
    const Saida s = Executa({"--tabela", arquivo, "--json"});
    QCOMPARE(s.Padrao, QByteArray());
    QCOMPARE(ErroSemAvisos(s.Erro), mensagem.arg(arquivo));
    QCOMPARE(s.Status, 2);
  }

  void arquivoAusenteOuPasta() {
    QTemporaryDir pasta;
    const QString ausente = pasta.filePath("nada.csv");
    for (const auto& [caminho, motivo] :
         {std::pair{ausente, QString("o arquivo não existe")},
          std::pair{pasta.path(), QString("é uma pasta, não um arquivo")}}) {
      const Saida s = Executa({"--tabela", caminho});
      QCOMPARE(s.Padrao, QByteArray());
      QCOMPARE(ErroSemAvisos(s.Erro), caminho + ": " + motivo + ".");
      QCOMPARE(s.Status, 2);
    }
  }

  // A round robin run of 122 slices to time 122: the SVG well-formed with one
  // letter per slice, the PNG an image as wide as the SVG's page.
  void graficos() {
    QTemporaryDir pasta;
    const QString svg = pasta.filePath("g.svg"), png = pasta.filePath("g.png");
    const Saida s = Executa({"--criterio", "rr", "--cpu", "20,20,20,20,20,22", "--chegada",
                             "0,0,0,0,0,0", "--quantum", "1", "--svg", svg, "--png", png, "--json"});
    QCOMPARE(ErroSemAvisos(s.Erro), QString());
    QCOMPARE(s.Status, 0);
    const QJsonArray barras = Json(s.Padrao)["barras"].toArray();
    QCOMPARE(barras.size(), 122);
    QString esperadas;
    for (const QJsonValue& b : barras) esperadas += b["processo"].toString();

    QFile arquivo(svg);
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    const SvgDoGrafico lido = LeSvgDoGrafico(arquivo.readAll());
    QVERIFY2(lido.Erro.isEmpty(), qPrintable(lido.Erro));
    QCOMPARE(lido.Letras, esperadas);
    QCOMPARE(lido.Preenchimentos.size(), esperadas.size());

    const QImage imagem(png);
    QVERIFY(!imagem.isNull());
    QCOMPARE(imagem.width(), lido.Largura);
    QVERIFY(lido.Largura > 122 * 16);  // 16 pixels a unit, past time 122
  }

  // --compara on the table of the SJF worked example with priorities: each
  // row's figures are those of its criterion run alone (the worked examples
  // for SJF and SJF preemptivo; priorities and round robin with quantum 2
  // worked by hand from their bars), the smallest yardstick values marked.
  void comparaTexto() {
    const Saida s = Executa({"--compara", "--cpu", "5,3,1,2,4,2", "--chegada", "0,1,2,3,4,20",
                             "--prioridade", "3,1,2,5,4,6"});
    QCOMPARE(ErroSemAvisos(s.Erro), QString());
    QCOMPARE(s.Status, 0);
    const QString esperado = QString::fromUtf8(
        "Critério            Quantum    Resposta padrão      Espera padrão     Retorno padrão  Média T.Resposta   Média T. Espera  Média T. Retorno  Trocas  Fim  Ocioso\n"
        "FCFS                      -  3.83333333333333   3.83333333333333   6.66666666666667   3.83333333333333  3.83333333333333  6.66666666666667       0   22       5\n"
        "SJF não preemptivo        -  3.33333333333333   3.33333333333333   6.16666666666667   3.33333333333333  3.33333333333333  6.16666666666667      10   22       5\n"
        "SJF preemptivo            -               1.5   2.66666666666667*               5.5*  2.66666666666667  2.66666666666667               5.5      12   22       5\n"
        "Prioridades               0  2.83333333333333                3.5   6.33333333333333   2.83333333333333  6.33333333333333  5.66666666666667       8   22       5\n"
        "Round Robin               1                 1*  4.33333333333333   7.16666666666667                  1  4.33333333333333  7.16666666666667      37   22       5\n"
        "Round Robin               2                 2   4.83333333333333   7.66666666666667                  2  4.83333333333333  7.66666666666667      23   22       5\n"
        "Round Robin               3  2.83333333333333   3.83333333333333   6.66666666666667   2.83333333333333  3.83333333333333  6.66666666666667      14   22       5\n"
        "Round Robin               4  3.16666666666667   4.83333333333333   7.66666666666667   3.16666666666667  4.83333333333333  7.66666666666667      14   22       5\n"
        "Round Robin               5  3.83333333333333   3.83333333333333   6.66666666666667   3.83333333333333  3.83333333333333  6.66666666666667      10   22       5\n"
        "Round Robin               6  3.83333333333333   3.83333333333333   6.66666666666667   3.83333333333333  3.83333333333333  6.66666666666667      10   22       5\n"
        "Round Robin               7  3.83333333333333   3.83333333333333   6.66666666666667   3.83333333333333  3.83333333333333  6.66666666666667      10   22       5\n"
        "Round Robin               8  3.83333333333333   3.83333333333333   6.66666666666667   3.83333333333333  3.83333333333333  6.66666666666667      10   22       5\n"
        "\n"
        "* o menor valor da coluna.\n");
    QVERIFY2(QString::fromUtf8(s.Padrao).startsWith(esperado), s.Padrao.constData());
    QVERIFY(QString::fromUtf8(s.Padrao).contains(QString::fromUtf8(
        "resposta = primeiro início - chegada, retorno = fim - chegada, espera = retorno - tempo de CPU")));
  }

  // The same table in JSON, row by row; the sums of A to F over 6 as worked
  // out for comparaTexto.
  void comparaJson() {
    const Saida s = Executa({"--compara", "--json", "--cpu", "5,3,1,2,4,2", "--chegada",
                             "0,1,2,3,4,20", "--prioridade", "3,1,2,5,4,6", "--quantum", "2"});
    QCOMPARE(s.Status, 0);
    QJsonParseError erro;
    const QJsonArray linhas = QJsonDocument::fromJson(s.Padrao, &erro).array();
    QCOMPARE(erro.error, QJsonParseError::NoError);
    QCOMPARE(linhas.size(), 12);
    struct Esperada {
      const char* Criterio;
      int Quantum;  // -1: null
      double Simulador[3], Padrao[3];
      double Trocas, Fim, Ocioso;
    };
    const Esperada esperadas[] = {
        {"fcfs", -1, {23, 23, 40}, {23, 23, 40}, 0, 22, 5},
        {"sjf", -1, {20, 20, 37}, {20, 20, 37}, 10, 22, 5},
        {"srtf", -1, {16, 16, 33}, {9, 16, 33}, 12, 22, 5},
        // Every priority differs, so the quantum changes no turn.
        {"prioridades", 2, {17, 38, 34}, {17, 21, 38}, 8, 22, 5},
        {"rr", 1, {6, 26, 43}, {6, 26, 43}, 37, 22, 5},
        {"rr", 2, {12, 29, 46}, {12, 29, 46}, 23, 22, 5},
    };
    const char* medias[] = {"TResp", "TEsp", "TRet"};
    for (int i = 0; i < int(std::size(esperadas)); ++i) {
      const Esperada& e = esperadas[i];
      const QJsonObject o = linhas[i].toObject();
      QCOMPARE(o.keys(), (QStringList{"criterio", "fim", "medias", "medias_padrao", "ocioso",
                                      "quantum", "trocas"}));
      QCOMPARE(o["criterio"].toString(), QString(e.Criterio));
      QCOMPARE(o["quantum"].isNull() ? -1 : o["quantum"].toInt(), e.Quantum);
      for (int c = 0; c < 3; ++c) {
        QCOMPARE(o["medias"][medias[c]].toDouble(), e.Simulador[c] / 6);
        QCOMPARE(o["medias_padrao"][medias[c]].toDouble(), e.Padrao[c] / 6);
      }
      QCOMPARE(o["trocas"].toDouble(), e.Trocas);
      QCOMPARE(o["fim"].toDouble(), e.Fim);
      QCOMPARE(o["ocioso"].toDouble(), e.Ocioso);
    }
    for (int q = 1; q <= 8; ++q) QCOMPARE(linhas[3 + q]["quantum"].toInt(), q);
  }

  // A fractional CPU time: FCFS runs it, every other criterion refuses it
  // with the run's own message in its row; the table as a whole is answered.
  void comparaComLinhasRecusadas() {
    const Saida json = Executa({"--compara", "--json", "--cpu", "5,1.5,1,2,4,2", "--chegada",
                                "0,1,2,3,4,20"});
    QCOMPARE(json.Status, 0);
    const QJsonArray linhas = QJsonDocument::fromJson(json.Padrao).array();
    QCOMPARE(linhas.size(), 12);
    QCOMPARE(linhas[0]["fim"].toDouble(), 22.0);
    const QString mensagem =
        QString::fromUtf8("O tempo de CPU do processo B deve ser um número inteiro de 1 a 136.");
    for (int i = 1; i < 12; ++i) {
      QCOMPARE(linhas[i].toObject().keys(), (QStringList{"criterio", "mensagem", "quantum"}));
      QCOMPARE(linhas[i]["mensagem"].toString(), mensagem);
    }
    const Saida texto = Executa({"--compara", "--cpu", "5,1.5,1,2,4,2", "--chegada", "0,1,2,3,4,20"});
    QCOMPARE(texto.Status, 0);
    const QStringList saida = QString::fromUtf8(texto.Padrao).split('\n');
    QCOMPARE(saida[2], QString::fromUtf8("SJF não preemptivo        -  ") + mensagem);
    QCOMPARE(saida[12], QString::fromUtf8("Round Robin               8  ") + mensagem);
  }

  void comparaRecusada_data() {
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("com criterio")
        << QStringList{"--compara", "--criterio", "rr", "--cpu", "1,1,1,1,1,1", "--chegada", "0,0,0,0,0,0"}
        << QString::fromUtf8("--compara: não se combina com --criterio; a comparação roda todos os critérios.");
    QTest::newRow("com passos")
        << QStringList{"--compara", "--passos", "--cpu", "1,1,1,1,1,1", "--chegada", "0,0,0,0,0,0"}
        << QString::fromUtf8("--compara: não se combina com --passos; peça os passos de um critério por vez.");
    QTest::newRow("sem cpu") << QStringList{"--compara", "--chegada", "0,0,0,0,0,0"}
                             << QString::fromUtf8("Falta a opção --cpu.");
    QTest::newRow("cinco chegadas")
        << QStringList{"--compara", "--cpu", "1,1,1,1,1,1", "--chegada", "0,0,0,0,0"}
        << QString::fromUtf8("--chegada: são esperados 6 números separados por vírgulas, não 5.");
    QTest::newRow("cpu zero para todos")
        << QStringList{"--compara", "--cpu", "1,1,0,1,1,1", "--chegada", "0,0,0,0,0,0"}
        << QString::fromUtf8("Os tempos de CPUS estão com valores zeros. Favor preenche-lo");
    // Each criterion's own refusal, once each, in the order of the rows.
    QTest::newRow("cpu grande demais para todos")
        << QStringList{"--compara", "--cpu", "1,1,200,1,1,1", "--chegada", "0,0,0,0,0,0"}
        << QString::fromUtf8("O tempo de CPU do processo C deve ser maior que 0 e no máximo 136,5.\n"
                             "O tempo de CPU do processo C deve ser um número inteiro de 1 a 136.");
    QTest::newRow("svg com nome errado")
        << QStringList{"--compara", "--cpu", "1,1,1,1,1,1", "--chegada", "0,0,0,0,0,0", "--svg", "a.png"}
        << QString::fromUtf8("--svg: o nome a.png não termina em .svg.");
  }
  void comparaRecusada() {
    QFETCH(QStringList, argumentos);
    QFETCH(QString, mensagem);
    const Saida s = Executa(argumentos);
    QCOMPARE(ErroSemAvisos(s.Erro), mensagem);
    QCOMPARE(s.Padrao, QByteArray());
    QCOMPARE(s.Status, 2);
  }

  // A file: each line's table compared (its criterion field not read), a
  // refused line told on standard error, exit status 2.
  void comparaArquivo() {
    QTemporaryDir pasta;
    const QString arquivo = Grava(pasta, "turma.csv",
                                  "criterio;cpu;chegada;prioridades;quantum\n"
                                  "rr;3,2,1,4,2,1;0,1,2,3,12,12;;2\n"
                                  "fcfs;5,3,0,2,4,1;0,1,2,3,4,5;;\n"
                                  "x;1,1,1,1,1,1;0,0,0,0,0,0;;\n");
    const Saida texto = Executa({"--compara", "--tabela", arquivo});
    QCOMPARE(texto.Status, 2);
    QCOMPARE(ErroSemAvisos(texto.Erro),
             arquivo + ", linha 3: Os tempos de CPUS estão com valores zeros. Favor preenche-lo");
    const QString saida = QString::fromUtf8(texto.Padrao);
    QVERIFY(saida.startsWith(QString::fromUtf8("Linha 2\nCritério ")));
    QVERIFY(saida.contains(QString::fromUtf8("\n\nLinha 4\nCritério ")));
    QVERIFY(!saida.contains("Linha 3"));

    const Saida json = Executa({"--compara", "--json", "--tabela", arquivo});
    QCOMPARE(json.Status, 2);
    const QList<QByteArray> linhas = json.Padrao.trimmed().split('\n');
    QCOMPARE(linhas.size(), 2);
    const QJsonArray segunda = QJsonDocument::fromJson(linhas[0]).array();
    QCOMPARE(segunda.size(), 12);
    QCOMPARE(segunda[0]["linha"].toInt(), 2);
    // The round robin worked example, quantum 2: responses 8, waits 11, turnarounds 24.
    QCOMPARE(segunda[5]["medias_padrao"]["TRet"].toDouble(), 4.0);
    const QJsonArray quarta = QJsonDocument::fromJson(linhas[1]).array();
    QCOMPARE(quarta.size(), 12);
    QCOMPARE(quarta[11].toObject()["linha"].toInt(), 4);
  }

  void comparaGraficos() {
    QTemporaryDir pasta;
    const QString svg = pasta.filePath("c.svg"), png = pasta.filePath("c.png");
    const Saida s = Executa({"--compara", "--cpu", "5,3,1,2,4,2", "--chegada", "0,1,2,3,4,20",
                             "--svg", svg, "--png", png});
    QCOMPARE(ErroSemAvisos(s.Erro), QString());
    QCOMPARE(s.Status, 0);
    QFile arquivo(svg);
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    const QByteArray conteudo = arquivo.readAll();
    QVERIFY(conteudo.contains("<title>Comparação dos critérios</title>"));
    QVERIFY(conteudo.contains("Menor espera média: SJF preemptivo, 2.67."));
    const QImage imagem(png);
    QCOMPARE(imagem.size(), QSize(960, 680));
  }

  void ajudaDizAsDefinicoes() {
    const Saida s = Executa({"--help"});
    QCOMPARE(s.Status, 0);
    const QString ajuda = QString::fromUtf8(s.Padrao);
    QVERIFY(ajuda.contains("--compara"));
    QVERIFY(ajuda.contains(QString::fromUtf8("resposta = primeiro início - chegada, retorno = fim - chegada, espera = retorno - CPU")));
    QVERIFY(ajuda.contains(QString::fromUtf8("as de \"Medias\", pelas regras de cada critério")));
  }
};

QTEST_MAIN(LinhaComandoTeste)
#include "linha_comando_test.moc"
