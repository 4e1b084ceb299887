// The program answering tables from its options: the worked examples of every
// criterion in JSON, field by field; refused options and tables (their
// message on standard error, nothing on standard output, exit status 2); a
// file of tables mixing good and bad lines; files it must refuse whole, and
// FIFOs, devices and sockets it must not wait on; standard input as a file;
// the chart written as SVG and PNG, through links, and targets refused before
// anything is printed; standard output that fails, and a full disk, status 1;
// the steps of the schedule with --passos. The program runs without a display.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <functional>
#include <optional>

#include "tests/apoio/disco_cheio.h"
#include "tests/apoio/executa_programa.h"
#include "tests/apoio/retrato_pasta.h"
#include "tests/apoio/svg_do_grafico.h"

namespace {

// A socket bound to `caminho`, open while the object lives.
struct Socket {
  // The socket is created in the initializer list, and bind then makes its node in the file system
  // at `caminho`; nothing listens on it, since the node alone is what the table test needs.
  // qstrncpy ends the name with a zero even when it cuts it, so `caminho` must fit in sun_path or
  // the node gets a shorter name. Either failing call ends the whole test program through qFatal
  // instead of failing one row.
  explicit Socket(const QString& caminho) : descritor(socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un endereco{};
    endereco.sun_family = AF_UNIX;
    const QByteArray nome = QFile::encodeName(caminho);
    qstrncpy(endereco.sun_path, nome.constData(), sizeof endereco.sun_path);
    if (descritor < 0 || bind(descritor, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) != 0)
      qFatal("cannot bind a socket");
  }
  // Closing the descriptor does not remove the node from the file system; that goes with the
  // temporary folder that holds it. The object owns its descriptor, so two copies would close the
  // same one.
  ~Socket() { close(descritor); }
  int descritor;
};

// A table that is accepted as it stands, so that in the tests that append a chart option, --json
// or a failing output to it, the appended part is the cause of the failure they expect. The
// arrivals follow the table's order, so A to F run in turn without a gap from 0 to 23.
const QStringList TabelaFcfs{"--criterio", "fcfs", "--cpu", "5,3,8,2,4,1", "--chegada", "0,1,2,3,4,5"};

// Reads one JSON object. A text that does not parse, or whose top level is an array, gives an
// empty object; a parse error also leaves a warning with the text but does not fail the test by
// itself, so the caller's comparison has to. The answers of --compara are arrays, and their tests
// parse them directly.
QJsonObject Json(const QByteArray& texto) {
  QJsonParseError erro;
  const QJsonDocument d = QJsonDocument::fromJson(texto, &erro);
  if (erro.error != QJsonParseError::NoError) qWarning() << erro.errorString() << texto;
  return d.object();
}

}  // namespace

// Qt Test runs each private slot as a test, and feeds it the rows of the slot of the same name
// ending in _data where there is one. The slots share no state: each starts the program anew
// through Executa and judges standard output, standard error and exit status. The status
// convention they hold the program to is 0 for an answer, 1 for an answer or chart that could not
// be written, and 2 for options, tables, files or targets refused.
class LinhaComandoTeste : public QObject {
  Q_OBJECT

 private slots:
  // Each row pairs the options with the full JSON expected. In the first, C arrives at 2 and
  // starts at 8, after A and B, so TResp and TEsp are 8 - 2 = 6 and TRet is 16 - 2 = 14; the mean
  // of TResp is (0 + 4 + 6 + 13 + 14 + 17) / 6 = 9.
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
    // When A ends at 5, the shortest of the waiting B (3), C (1), D (2) and E (4) goes first,
    // which gives C, D, B, E. TC counts the runs of other processes that a process waited for: B
    // waits through A, C and D, so 3. F arrives at 20, after E ended at 15, and the gap shows as
    // missing bars, not as a bar of its own.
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
    // The same table with preemption. TResp is expected equal to TEsp here, even for A, which runs
    // from 0: A ends at 11, so its TRet is 11 and both other figures are 11 - 5 = 6. The first
    // start less the arrival, which would be 0 for A, is what --compara reports in its standard
    // columns.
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
    // D has 4 units and nobody else waits at 8, so its two slices of 2 follow each other and must
    // still come out as two bars, 6 to 8 and 8 to 10. Merging neighbouring slices of one process
    // would break this row. A shows TResp and TEsp apart: it starts at once (0) but waits 3 units
    // for its last one.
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
    // The lower number runs first: B (2) takes over from A (3) at 1, and D (1) from B at 3. The
    // figures follow this criterion's own rules, in which TEsp is the finish less the arrival and
    // TRet is TResp plus the CPU time: A ends at 10 with 4 units and TResp 0, so TEsp is 10 and
    // TRet is 4. E and F tie in arrival and priority, and F is expected first.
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
    // Without --quantum the round robin answers with quantum 22, which the JSON must report. The
    // longest CPU time here is 4, so no process is cut and each has a single bar, in table order.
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
    // Json gives an empty object on a parse error, so a typing mistake in an expected text could
    // otherwise match an unreadable answer, both being empty.
    QVERIFY(!objetivo.isEmpty());
    // The key lists are compared before the values, so a key too many in the answer fails as well;
    // the loop below walks the expected keys alone and would miss it.
    QCOMPARE(obtido.keys(), objetivo.keys());
    // Values are compared as JSON, arrays and nested objects included, with numbers exactly equal.
    // The expected means therefore carry the same 15 significant digits the program prints, such
    // as 12.8333333333333 for 77 / 6.
    for (const QString& chave : objetivo.keys()) QCOMPARE(obtido[chave], objetivo[chave]);
  }

  void recusas_data() {
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QString>("mensagem");
    // The accepted table for the rows whose fault lies in another option; rows about the times
    // themselves spell out their own --cpu and --chegada with one value changed.
    const QStringList tabela{"--cpu", "5,3,8,2,4,1", "--chegada", "0,1,2,3,4,5"};
    QTest::newRow("cpu zero") << QStringList{"--criterio", "fcfs", "--cpu", "5,3,0,2,4,1",
                                             "--chegada", "0,1,2,3,4,5"}
                              << "Os tempos de CPUS estão com valores zeros. Favor preenche-lo";
    // The refusal depends on the criterion: FCFS runs fractional CPU times, as
    // comparaComLinhasRecusadas shows with 1.5, while the round robin wants whole ones.
    QTest::newRow("cpu fracionaria no rr")
        << QStringList{"--criterio", "rr", "--cpu", "5,3,8,2.5,4,1", "--chegada", "0,1,2,3,4,5"}
        << "O tempo de CPU do processo D deve ser um número inteiro de 1 a 136.";
    QTest::newRow("chegada negativa no srtf")
        << QStringList{"--criterio", "srtf", "--cpu", "5,3,8,2,4,1", "--chegada", "0,1,2,3,-4,5"}
        << "O tempo de chegada do processo E deve ser um número inteiro de 0 a 999.";
    QTest::newRow("cpu grande no fcfs")
        << QStringList{"--criterio", "fcfs", "--cpu", "137,3,8,2,4,1", "--chegada", "0,1,2,3,4,5"}
        << "O tempo de CPU do processo A deve ser maior que 0 e no máximo 136.5.";
    // Texts the window reads as 0 though nobody typed 0: named, and the
    // window's message after it where the window refuses the table too.
    QTest::newRow("cpu nan")
        << QStringList{"--criterio", "fcfs", "--cpu", "nan,3,8,2,4,1", "--chegada", "0,1,2,3,4,5"}
        << "--cpu: \"nan\" (processo A) não é um número. Os tempos de CPUS estão com valores zeros. "
           "Favor preenche-lo";
    // The unread text would count as arrival 0, which FCFS accepts, so the naming message stands
    // alone here. In the row before, an unread CPU time counts as 0 and is refused for that too,
    // which adds the second sentence. The space typed before inf is kept inside the quotes.
    QTest::newRow("chegada inf no fcfs")
        << QStringList{"--criterio", "fcfs", "--cpu", "5,3,8,2,4,1", "--chegada", "0, inf,2,3,4,5"}
        << "--chegada: \" inf\" (processo B) não é um número.";
    QTest::newRow("prioridade hexadecimal")
        << QStringList{"--criterio", "prioridades", "--prioridade", "1,2,0x10,4,5,6"} + tabela
        << "--prioridade: \"0x10\" (processo C) não é um número.";
    // The bytes are the UTF-8 of the fullwidth digit two, a digit to Unicode but not to this
    // reader, so D's CPU time counts as 0 and both sentences are expected.
    QTest::newRow("digito largo no rr")
        << QStringList{"--criterio", "rr", "--cpu", "5,3,8,\xEF\xBC\x92,4,1", "--chegada", "0,1,2,3,4,5"}
        << QString::fromUtf8("--cpu: \"\xEF\xBC\x92\" (processo D) não é um número. Os tempos de CPUS "
                             "estão com valores zeros. Favor preenche-lo");
    // The literal is cut after \xA0 because a hexadecimal escape takes every hexadecimal digit
    // that follows, and would swallow the 5. The bytes before the 5 are a no-break space, which
    // unlike a plain space makes the text no number.
    QTest::newRow("espaco sem quebra antes do numero")
        << QStringList{"--criterio", "sjf", "--cpu", "5,3,8,2,4,1", "--chegada", "0,1,2,3,4,\xC2\xA0" "5"}
        << QString::fromUtf8("--chegada: \"\xC2\xA0" "5\" (processo F) não é um número.");
    // Two faults in one table: B's CPU time is no number and F's arrival, 1000, is above 999. The
    // message must name the unread text and the zero CPU time, and say nothing of the arrival.
    QTest::newRow("cpu nan e chegada fora do rr")
        << QStringList{"--criterio", "rr", "--cpu", "5,-nan,8,2,4,1", "--chegada", "0,1,2,3,4,1000"}
        << "--cpu: \"-nan\" (processo B) não é um número. Os tempos de CPUS estão com valores zeros. "
           "Favor preenche-lo";
    // One below the smallest 16-bit integer: a priority outside the range must be refused, not
    // wrapped round to 32767.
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
    QTest::newRow("criterio com controles")
        << QStringList{"--criterio", "fc\xE2\x80\xAE" "fs\x1b[0m"} + tabela
        << "--criterio: \"fc\\u202Efs\\u001B[0m\" não é um critério; use fcfs, sjf, srtf, rr ou prioridades.";
    // This row and the next miss the count of six by one on either side, and the message must give
    // the count found. No value is assumed for the missing one.
    QTest::newRow("cinco tempos")
        << QStringList{"--criterio", "fcfs", "--cpu", "5,3,8,2,4", "--chegada", "0,1,2,3,4,5"}
        << "--cpu: são esperados 6 números separados por vírgulas, não 5.";
    QTest::newRow("sete chegadas")
        << QStringList{"--criterio", "fcfs", "--cpu", "5,3,8,2,4,1", "--chegada", "0,1,2,3,4,5,6"}
        << "--chegada: são esperados 6 números separados por vírgulas, não 7.";
    QTest::newRow("sem criterio") << tabela << "Falta a opção --criterio.";
    // The chart's name is checked even though the table is good: the kind of file follows from the
    // option, and the name has to agree with it.
    QTest::newRow("svg com nome de png")
        << QStringList{"--criterio", "fcfs", "--svg", "grafico.png"} + tabela
        << "--svg: o nome grafico.png não termina em .svg.";
    // The row makes no t.csv, so the clash between the two options has to be told ahead of any
    // complaint about the file.
    QTest::newRow("tabela com --cpu") << QStringList{"--tabela", "t.csv", "--cpu", "1,1,1,1,1,1"}
                                      << "--tabela: não se combina com --cpu; cada linha do "
                                         "arquivo traz a sua tabela.";
  }

  // The message on standard error, nothing on standard output, status 2,
  // with and without --json.
  void recusas() {
    QFETCH(QStringList, argumentos);
    QFETCH(QString, mensagem);
    // Each refusal runs twice because --json changes the form of answers, not of errors: the
    // message stays plain text on standard error and no empty or partial JSON appears on standard
    // output.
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
    // The option stands last on the command line, so nothing follows that could be taken for its
    // value.
    QTest::newRow("quantum sem valor") << tabela + QStringList{"--criterio", "rr", "--quantum"}
                                       << "simulador: falta o valor da opção --quantum";
    // A switch written with a value is refused, instead of being taken as given with the value
    // dropped.
    QTest::newRow("json com valor") << QStringList{"--criterio", "fcfs", "--json=sim"} + tabela
                                    << "simulador: a opção --json não leva valor";
    // Short options are not joined: -hv is one unknown option and does not stand for -h followed
    // by -v.
    QTest::newRow("letras juntas") << QStringList{"-hv"} << "simulador: opção desconhecida: -hv";
    // An option given twice is refused, whichever value would have won.
    QTest::newRow("quantum repetido")
        << QStringList{"--criterio", "rr", "--quantum", "2", "--quantum", "5"} + tabela
        << "simulador: a opção --quantum foi dada mais de uma vez";
    // Neither file is made by the row; the repetition is told from the command line alone, before
    // any file is opened.
    QTest::newRow("tabela repetida") << QStringList{"--tabela", "a.csv", "--tabela", "b.csv"}
                                     << "simulador: a opção --tabela foi dada mais de uma vez";
    // A repeated switch is refused as well, though it has no value to disagree about, so the rule
    // is the same for the options with and without a value.
    QTest::newRow("json repetido") << QStringList{"--json", "--criterio", "fcfs", "--json"} + tabela
                                   << "simulador: a opção --json foi dada mais de uma vez";
    // The two spellings, --svg with a separate value and --svg= with the value joined, count as
    // the same option.
    QTest::newRow("svg repetido")
        << QStringList{"--criterio", "fcfs", "--svg", "a.svg", "--svg=b.svg"} + tabela
        << "simulador: a opção --svg foi dada mais de uma vez";
  }

  void opcoesQueOProgramaNaoConhece() {
    QFETCH(QStringList, argumentos);
    QFETCH(QString, mensagem);
    const Saida s = Executa(argumentos);
    QCOMPARE(s.Padrao, QByteArray());
    QCOMPARE(s.Status, 2);
    // The output is cut into lines because just the first two are fixed here, the error and the
    // usage line. The rest of the usage text may change as long as it still names the four options
    // below.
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
    // The complaints come in file order, one a line, and each names the file and the line. The
    // status is 2 although three tables were answered, so a caller can tell that something was
    // left out.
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
    // "linha" is the one key that an answer from a file has beyond an answer from options; once it
    // is removed, the two objects must be equal as a whole.
    QJsonObject primeira = Json(linhas[0]);
    primeira.remove("linha");
    QCOMPARE(primeira, Json(unica.Padrao));

    // Without --json: a heading and one aligned row per answered line, then
    // after a blank line each answered line's bars, as one table lists them.
    const Saida texto = Executa({"--tabela", arquivo});
    QCOMPARE(texto.Status, 2);
    const QStringList todasTexto = QString::fromUtf8(texto.Padrao).trimmed().split('\n');
    // One heading, three rows, one blank line and three lines of bars make 8. Without trimmed()
    // the final line feed would add an empty ninth.
    QCOMPARE(todasTexto.size(), 8);
    QCOMPARE(todasTexto[4], QString());
    QCOMPARE(todasTexto[5], "Barras da linha 2: A de 0 a 2; B de 2 a 4; C de 4 a 5; A de 5 a 6; D de 6 a 8; "
                            "D de 8 a 10; E de 12 a 14; F de 14 a 15");
    // Each as the same table given by options writes its bars.
    const QStringList comoOpcoes[] = {
        {"--criterio", "rr", "--cpu", "3,2,1,4,2,1", "--chegada", "0,1,2,3,12,12", "--quantum", "2"},
        {"--criterio", "sjf", "--cpu", "5,3,1,2,4,2", "--chegada", "0,1,2,3,4,20"},
        {"--criterio", "prioridades", "--cpu", "4,3,2,1,2,2", "--chegada", "0,1,2,3,13,13", "--prioridade",
         "3,2,2,1,3,3", "--quantum", "2"}};
    for (int i = 0; i < 3; ++i) {
      // The bars are the last line of the answer to a single table. mid(8) below drops its
      // "Barras: ", which is 8 characters long, so that the lists can be compared under their
      // different headings.
      const QString ultima = QString::fromUtf8(Executa(comoOpcoes[i]).Padrao).trimmed().split('\n').constLast();
      QVERIFY2(ultima.startsWith("Barras: "), qPrintable(ultima));
      QCOMPARE(todasTexto[5 + i], QStringLiteral("Barras da linha %1: ").arg(numeros[i]) + ultima.mid(8));
    }
    const QStringList linhasTexto = todasTexto.mid(0, 4);
    QVERIFY(linhasTexto[0].startsWith("Linha  Critério"));
    // The pattern is anchored at both ends, so the row must hold exactly the line number, the
    // criterion, the quantum, the groups TResp, TEsp, TRet and TC of A to F, and the three means.
    // Runs of spaces between the groups are left free, so a change of column width does not break
    // it.
    QVERIFY2(linhasTexto[1].contains(QRegularExpression(
                 R"(^    2  rr +2  0 1 2 3 0 2 +3 1 2 3 0 2 +6 3 3 7 2 3 +3 1 1 4 0 1 +1\.33333333333333 1\.83333333333333 4$)")),
             qPrintable(linhasTexto[1]));
    // The alignment is checked by one column: where the heading starts "T. Resposta", each row
    // must have a space just before. The position is counted on decoded text, since the é of
    // "Critério" takes two bytes but one column.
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
    // The answer without --passos must be a byte for byte prefix of the answer with it, which is
    // how the test shows that asking for the steps changes nothing else.
    QVERIFY(com.Padrao.startsWith(sem.Padrao + "\nPassos:\n"));
    // Skipping the empty parts drops the blank line before the heading, so index 0 is "Passos:"
    // and step n is at index n. The instants are 0, 1, 2, 3, 4, 5, 6, 8, 11, 15, 20 and 22.
    const QStringList passos =
        QString::fromUtf8(com.Padrao.mid(sem.Padrao.size())).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(passos.size(), 13);  // the heading and 12 instants
    QCOMPARE(passos[1], QStringLiteral("t=0: chega A; executa A. A é o único processo à espera. A começa: "
                                       "tempo de resposta e de espera 0 − 0 = 0. T. Contexto 0: não "
                                       "esperou por nenhuma execução de outro processo."));
    // An arrival is told even when it changes nothing: A keeps the processor because this
    // criterion does not preempt. The sign in the subtractions of these texts is the Unicode
    // minus, not a hyphen, and the comparison is exact.
    QCOMPARE(passos[2], QStringLiteral("t=1: chega B; executa A. B chega e espera: sem preempção, A segue "
                                       "até terminar em 5."));
    // One instant with a finish and a start: the finish is told first, then the choice with the
    // CPU times compared, then the figures of the process that starts. C arrived at 2 and starts
    // at 5, so it waited 3, through the run of A alone.
    QCOMPARE(passos[6], QStringLiteral("t=5: termina A; executa C. A termina: tempo de retorno 5 − 0 = 5. "
                                       "C tem o menor tempo de CPU (1) entre B (3), C (1), D (2) e E (4). "
                                       "C começa: tempo de resposta e de espera 5 − 2 = 3. T. Contexto 1: "
                                       "esperou, no todo ou em parte, 1 execução de outro processo."));
    // The idle stretch is announced at the step where it begins, with its end, 20, taken from the
    // arrival of F.
    QCOMPARE(passos[10], QStringLiteral("t=15: termina E; ocioso. E termina: tempo de retorno 15 − 4 = 11. "
                                        "Nenhum processo espera: o processador fica ocioso até 20."));
    // The last step has nothing to run and nobody still to come, so it names neither a process nor
    // an idle stretch.
    QCOMPARE(passos[12], QStringLiteral("t=22: termina F. F termina: tempo de retorno 22 − 20 = 2."));
  }

  // In JSON a key "passos" after the others, which stay as they are: one
  // object per step with exactly its six keys, letters or null, numbers as
  // numbers. The preemptive worked example, with priorities for the queue.
  void passosEmJson() {
    // The priorities do not steer this criterion, and the schedule is that of the srtf example;
    // they are given so that each queue entry has a value of its own to show, which would go
    // unnoticed if they were equal.
    const QStringList tabela{"--criterio", "srtf", "--cpu", "5,3,1,2,4,2", "--chegada",
                             "0,1,2,3,4,20", "--prioridade", "3,2,1,4,5,6", "--json"};
    const Saida sem = Executa(tabela), com = Executa(tabela + QStringList{"--passos"});
    QCOMPARE(com.Status, 0);
    QCOMPARE(com.Padrao.count('\n'), 1);
    QJsonObject obtido = Json(com.Padrao);
    const QJsonArray passos = obtido["passos"].toArray();
    // With the added key taken out, what is left must equal the answer without --passos.
    obtido.remove("passos");
    QCOMPARE(obtido, Json(sem.Padrao));
    QCOMPARE(passos.size(), 11);
    // QJsonObject returns its keys in alphabetical order, so this list has to be kept sorted,
    // whatever order the program writes them in.
    const QStringList chaves{"chegam", "executa", "fila", "instante", "motivo", "termina"};
    for (const QJsonValue& p : passos) QCOMPARE(p.toObject().keys(), chaves);
    // t=3: D arrives, C finishes, B and D tie at 2 left and B goes on by its index.
    const QJsonObject t3 = Json(R"({"instante": 3, "chegam": ["D"], "termina": "C", "executa": "B",
        "fila": [{"processo": "B", "chegada": 1, "restante": 2, "prioridade": 2},
                 {"processo": "D", "chegada": 3, "restante": 2, "prioridade": 4},
                 {"processo": "A", "chegada": 0, "restante": 4, "prioridade": 3}],
        "motivo": "C termina: tempo de retorno 3 − 2 = 1; tempo de espera 1 − 1 = 0, que este critério também dá como tempo de resposta. T. Contexto 0: trocas de processo desde a marca de C, 2 − 2 = 0. B e D têm o menor tempo restante (2); B vem antes na tabela."})");
    // The whole step is compared, its queue in order and its sentence included. By 3, A has run
    // from 0 to 1 and B from 1 to 2, which leaves them 4 and 2; C ran from 2 to 3 and ends with
    // turnaround 3 - 2 = 1. The process that goes on, B, heads the queue.
    QCOMPARE(passos[3].toObject(), t3);
    // Index 8 because the instants are 0, 1, 2, 3, 4, 5, 7, 11, 15, 20 and 22. An idle processor
    // is a null `executa` with an empty queue, not a missing key.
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
    // The FCFS table has steps at 0, 1, 2, 3, 4, 5, 8, 16, 18, 22 and 23. At 5, F arrives and A
    // finishes, and the two share one step, which is why 6 arrivals and 6 finishes make 11 steps
    // and not 12.
    QCOMPARE(Json(linhas[0])["passos"].toArray().size(), 11);
    QCOMPARE(Json(linhas[1])["passos"].toArray().size(), 12);
    const Saida sozinha = Executa({"--criterio", "sjf", "--cpu", "5,3,1,2,4,2", "--chegada",
                                   "0,1,2,3,4,20", "--json", "--passos"});
    QCOMPARE(Json(linhas[1])["passos"], Json(sozinha.Padrao)["passos"]);

    const Saida texto = Executa({"--tabela", arquivo, "--passos"});
    QCOMPARE(texto.Status, 0);
    const QString t = QString::fromUtf8(texto.Padrao);
    // The answer to the same file without --passos must be the prefix here too, so the steps come
    // after the last line of bars and not between the tables. A blank line parts the sections of
    // two tables.
    QVERIFY(t.startsWith(QString::fromUtf8(Executa({"--tabela", arquivo}).Padrao) +
                         "\nPassos da linha 1:\nt=0: chega A; executa A."));
    QVERIFY(t.contains("\n\nPassos da linha 2:\nt=0: chega A; executa A."));
    QVERIFY(t.endsWith("\nt=22: termina F. F termina: tempo de retorno 22 − 20 = 2.\n"));
  }

  void arquivosRecusados_data() {
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QString>("mensagem");  // %1: the file's name
    // A good table placed ahead of the fault in most rows, to show that it does not save the file:
    // nothing of it may be answered.
    const QByteArray boa = "fcfs;5,3,8,2,4,1;0,1,2,3,4,5;;\n";
    // One byte past the limit of 4096, on the second line, so the message must also have the line
    // number right.
    QTest::newRow("linha de 4097 bytes") << boa + QByteArray(4097, 'x') + "\n"
                                         << "%1, linha 2: a linha tem mais de 4096 bytes.";
    QByteArray muitas;
    for (int i = 0; i < 10001; ++i) muitas += boa;
    QTest::newRow("10001 linhas") << muitas << "%1 tem mais de 10000 linhas.";
    // The length is passed because the text holds a zero byte, at which a QByteArray built from
    // the pointer alone would stop. The 12 bytes are 6 up to the 5, the zero, and the 5 after it.
    QTest::newRow("byte nulo") << boa + QByteArray("fcfs;5\0;1;;\n", 12)
                               << "%1, linha 2: não é um arquivo de texto: há o byte de controle 0x00.";
    // \xE9 is é in Latin-1; followed by an ASCII letter it is an incomplete sequence in UTF-8. The
    // bad byte stands in the heading, so even a line that holds no table is checked.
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

  // A path that leads to nothing and one that leads to a folder are told apart by their messages.
  // Both are refused with status 2, like a bad table.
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

  // Standard output that takes nothing (/dev/full): every answer, the usage
  // and the version included, ends with the cause and status 1; a long
  // answer that fails halfway too.
  void saidaQueFalha_data() {
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QByteArray>("arquivo");  // the file of --tabela %1, when given
    QTest::newRow("tabela em texto") << TabelaFcfs << QByteArray();
    QTest::newRow("tabela em json") << TabelaFcfs + QStringList{"--json"} << QByteArray();
    // %2 stands for the chart's path in the temporary folder, as %1 does for the table file; the
    // test fills both in, since the folder does not exist yet when the rows are made.
    QTest::newRow("tabela com grafico") << TabelaFcfs + QStringList{"--svg", "%2"} << QByteArray();
    QTest::newRow("arquivo de tabelas") << QStringList{"--tabela", "%1"}
                                        << QByteArray("fcfs;5,3,8,2,4,1;0,1,2,3,4,5;;\n");
    // Thousands of answers make an output too long to be held back until the end, so the writing
    // fails while tables are still being answered.
    QByteArray muitas;
    for (int i = 0; i < 3000; ++i) muitas += "rr;3,2,1,4,2,1;0,1,2,3,12,12;;2\n";
    QTest::newRow("3000 tabelas em json") << QStringList{"--tabela", "%1", "--json"} << muitas;
    QTest::newRow("ajuda") << QStringList{"--help"} << QByteArray();
    QTest::newRow("versao") << QStringList{"-v"} << QByteArray();
  }

  void saidaQueFalha() {
    QFETCH(QStringList, argumentos);
    QFETCH(QByteArray, arquivo);
    QTemporaryDir pasta;
    const QString tabela = Grava(pasta, "t.csv", arquivo), grafico = pasta.filePath("g.svg");
    // The placeholders are filled in for each argument; those without one stay as they are. The
    // table file is written for every row, empty where the row does not use it.
    for (QString& a : argumentos) a = a.replace("%1", tabela).replace("%2", grafico);
    // The first field of the second argument is where standard output goes. /dev/full can be
    // opened but refuses each write for lack of space, so the failure shows when the program
    // writes, not when it starts.
    const Saida s = Executa(argumentos, {"/dev/full", {}, {}, {}});
    QCOMPARE(ErroSemAvisos(s.Erro),
             QString("simulador: não foi possível escrever na saída padrão: não há espaço no disco."));
    // Status 1 and not 2: the request was good and the answer made, and just the writing failed.
    QCOMPARE(s.Status, 1);
    // A chart is still written: the answer was made, only its printing failed.
    if (argumentos.contains("--svg")) QVERIFY(QFile::exists(grafico));
  }

  // --tabela reads a regular file and nothing else: a FIFO with no writer, a
  // device, a socket and standard input by its name (here an idle pipe) are
  // refused at once, not waited on.
  void tabelaQueNaoEhArquivoComum_data() {
    QTest::addColumn<QString>("nome");   // in the temporary folder, or an absolute path
    QTest::addColumn<QString>("tipo");   // what it is, in the message
    QTest::newRow("fifo") << "f.csv" << "um FIFO (pipe)";
    QTest::newRow("dispositivo") << "/dev/null" << "um dispositivo de caracteres";
    // The name leads to whatever the program was started with, here a pipe, so the message says
    // FIFO. The accepted way to read standard input is "-", as the message advises.
    QTest::newRow("entrada padrao pelo nome") << "/dev/stdin" << "um FIFO (pipe)";
    QTest::newRow("socket") << "s.csv" << "um socket";
  }

  void tabelaQueNaoEhArquivoComum() {
    QFETCH(QString, nome);
    QFETCH(QString, tipo);
    QTemporaryDir pasta;
    const QString caminho = nome.startsWith('/') ? nome : pasta.filePath(nome);
    std::optional<Socket> socket;
    // Opening a FIFO for reading waits until somebody opens it for writing, and nobody does here.
    // The program must find out what the file is without such an open, or this row would hang.
    if (nome == "f.csv") QCOMPARE(mkfifo(QFile::encodeName(caminho).constData(), 0600), 0);
    // Built in place, so that no copy closes the descriptor early. The optional is declared after
    // the folder and so destroyed before it: the socket is closed by the time its node is removed.
    if (nome == "s.csv") socket.emplace(caminho);
    const Saida s = Executa({"--tabela", caminho});
    QCOMPARE(s.Padrao, QByteArray());
    QCOMPARE(ErroSemAvisos(s.Erro),
             caminho + ": é " + tipo + ", não um arquivo comum; leia-o com --tabela -.");
    QCOMPARE(s.Status, 2);
  }

  // "-" reads standard input as a file, with the same limits, named
  // "entrada padrão" in messages.
  void tabelaDaEntradaPadrao_data() {
    QTest::addColumn<QByteArray>("entrada");
    QTest::addColumn<QString>("erro");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("respostas");  // lines of JSON
    const QByteArray boa = "criterio;cpu;chegada;prioridades;quantum\nfcfs;5,3,8,2,4,1;0,1,2,3,4,5;;\n";
    QTest::newRow("uma tabela") << boa << "" << 0 << 1;
    // The good table before the bad line is still answered: one line of JSON and status 2. The
    // line number counts the heading, so the added line is the third.
    QTest::newRow("linha recusada") << boa + "rr;1;2\n"
                                    << "entrada padrão, linha 3: são esperados 5 campos separados por \";\", não 3."
                                    << 2 << 1;
    QByteArray muitas;
    for (int i = 0; i < 10001; ++i) muitas += "fcfs;5,3,8,2,4,1;0,1,2,3,4,5;;\n";
    QTest::newRow("10001 linhas") << muitas << "entrada padrão tem mais de 10000 linhas." << 2 << 0;
    QTest::newRow("vazia") << QByteArray() << "nenhuma tabela em entrada padrão." << 2 << 0;
  }

  void tabelaDaEntradaPadrao() {
    QFETCH(QByteArray, entrada);
    QFETCH(QString, erro);
    QFETCH(int, status);
    QFETCH(int, respostas);
    // The second field is the text fed to the program's standard input.
    const Saida s = Executa({"--tabela", "-", "--json"}, {{}, entrada, {}, {}});
    QCOMPARE(ErroSemAvisos(s.Erro), erro);
    QCOMPARE(s.Status, status);
    // What it answers, the same file answers.
    QTemporaryDir pasta;
    // Just the standard output is compared with that of the file, because the messages name their
    // source and so differ. The refused rows are compared as well, where both outputs must hold
    // the same answers or be empty.
    const Saida doArquivo = Executa({"--tabela", Grava(pasta, "t.csv", entrada), "--json"});
    QCOMPARE(s.Padrao, doArquivo.Padrao);
    QCOMPARE(s.Padrao.count('\n'), respostas);
  }

  // A file with no table says so, answers nothing and is refused (status 2);
  // a heading is the first line that is not blank, wherever it stands.
  void arquivoSemTabelas_data() {
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<int>("respostas");
    QTest::newRow("vazio") << QByteArray() << 0;
    // Lines with nothing but spaces, tabs or a carriage return count as blank, so this file is
    // treated like an empty one.
    QTest::newRow("so brancos") << QByteArray("\n  \r\n\t\n") << 0;
    QTest::newRow("so o cabecalho") << QByteArray("criterio;cpu;chegada;prioridades;quantum\n") << 0;
    // The heading is recognised with a capital letter and an accent, "Critério", as well as in the
    // plain spelling of the other rows. Were it taken for a table, it would be refused and the
    // status would be 2.
    QTest::newRow("cabecalho depois de brancos")
        << QByteArray("\n\r\n  \nCritério;cpu;chegada;prioridades;quantum\nfcfs;5,3,8,2,4,1;0,1,2,3,4,5;;\n")
        << 1;
  }

  void arquivoSemTabelas() {
    QFETCH(QByteArray, conteudo);
    QFETCH(int, respostas);
    QTemporaryDir pasta;
    const QString arquivo = Grava(pasta, "t.csv", conteudo);
    const Saida s = Executa({"--tabela", arquivo, "--json"});
    // The number of answers settles the rest of the outcome: no table means status 2 and the
    // message, one table means status 0 and silence.
    QCOMPARE(s.Status, respostas == 0 ? 2 : 0);
    QCOMPARE(ErroSemAvisos(s.Erro), respostas == 0 ? "nenhuma tabela em " + arquivo + "." : QString());
    QCOMPARE(s.Padrao.count('\n'), respostas);
  }

  // A chart target that cannot be written is refused before anything is
  // printed, status 2, and the folder stays as it was.
  void destinosRecusados_data() {
    QTest::addColumn<QString>("opcao");
    QTest::addColumn<QString>("nome");
    // Makes what the row needs in the folder.
    QTest::addColumn<std::function<void(const QString&)>>("prepara");
    QTest::addColumn<QString>("motivo");  // %1: the folder, canonical
    // For the rows where the absence itself is the case, or where the name alone is refused. The
    // rows wrap their lambdas in std::function by hand because a value must have exactly the type
    // of its column.
    const auto nada = [](const QString&) {};
    // Returns the preparation of a link, to be run later with the row's folder, so it holds its
    // two names by value. An absolute target is linked as given, another is placed inside the
    // folder. A QVERIFY that fails in here records the failure but returns from the lambda alone.
    const auto link = [](const QString& alvo, const QString& nome) {
      return [alvo, nome](const QString& pasta) {
        QVERIFY(QFile::link(alvo.startsWith('/') ? alvo : pasta + "/" + alvo, pasta + "/" + nome));
      };
    };
    const auto arquivo = [](const QString& nome) {
      return [nome](const QString& pasta) {
        QFile f(pasta + "/" + nome);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("alvo\n") == 5);
      };
    };
    QTest::newRow("fifo") << "--svg" << "f.svg"
                          << std::function<void(const QString&)>([](const QString& pasta) {
                               QCOMPARE(mkfifo(QFile::encodeName(pasta + "/f.svg").constData(), 0644), 0);
                             })
                          << "é um FIFO (pipe), não um arquivo comum";
    QTest::newRow("pasta") << "--png" << "d.png"
                           << std::function<void(const QString&)>(
                                  [](const QString& pasta) { QVERIFY(QDir(pasta).mkdir("d.png")); })
                           << "é uma pasta, não um arquivo";
    QTest::newRow("link para um dispositivo") << "--svg" << "nulo.svg"
                                              << std::function<void(const QString&)>(link("/dev/null", "nulo.svg"))
                                              << "é um link simbólico para /dev/null, que não é um arquivo comum";
    // The link's own name ends in .svg, so its name passes; the refusal rests on the file it leads
    // to. Writing through the link would put a chart in a text file.
    QTest::newRow("link para um txt")
        << "--svg" << "link.svg"
        << std::function<void(const QString&)>([=](const QString& pasta) {
             arquivo("alvo.txt")(pasta);
             link("alvo.txt", "link.svg")(pasta);
           })
        << "é um link simbólico para %1/alvo.txt, cujo nome não termina em .svg";
    // The target is a chart file, but of the other kind: the ending asked for is that of the
    // option, not of either kind of chart.
    QTest::newRow("link para um svg, pedido png")
        << "--png" << "link.png"
        << std::function<void(const QString&)>([=](const QString& pasta) {
             arquivo("alvo.svg")(pasta);
             link("alvo.svg", "link.png")(pasta);
           })
        << "é um link simbólico para %1/alvo.svg, cujo nome não termina em .png";
    // The target is not made by the preparation, and the program must not create it by writing
    // through the link.
    QTest::newRow("link quebrado") << "--svg" << "quebrado.svg"
                                   << std::function<void(const QString&)>(link("nada.svg", "quebrado.svg"))
                                   << "é um link simbólico para um arquivo que não existe";
    QTest::newRow("pasta ausente") << "--svg" << "nao/g.svg" << std::function<void(const QString&)>(nada)
                                   << "a pasta %1/nao não existe";
    // alvo.txt exists but is a regular file standing where a folder should be, which is told apart
    // from the missing folder of the row before.
    QTest::newRow("arquivo no caminho") << "--svg" << "alvo.txt/g.svg"
                                        << std::function<void(const QString&)>(arquivo("alvo.txt"))
                                        << "um dos nomes do caminho não é uma pasta";
    // 304 characters, beyond the 255 bytes that common Linux file systems allow in one name.
    QTest::newRow("nome longo demais") << "--svg" << QString(300, 'g') + ".svg"
                                       << std::function<void(const QString&)>(nada) << "o nome é longo demais";
    // Making a device node takes root's rights, so the row exists just when the tests run as root;
    // otherwise its mknod would fail.
    if (geteuid() == 0)
      QTest::newRow("dispositivo") << "--svg" << "c.svg"
                                   << std::function<void(const QString&)>([](const QString& pasta) {
                                        QCOMPARE(mknod(QFile::encodeName(pasta + "/c.svg").constData(),
                                                       S_IFCHR | 0644, makedev(1, 3)),
                                                 0);
                                      })
                                   << "é um dispositivo de caracteres, não um arquivo comum";
  }

  void destinosRecusados() {
    QFETCH(QString, opcao);
    QFETCH(QString, nome);
    QFETCH(std::function<void(const QString&)>, prepara);
    QFETCH(QString, motivo);
    QTemporaryDir temporaria;
    // The messages name link targets and missing folders by their canonical path. If the temporary
    // folder were itself reached through a link, the plain path would not match them.
    const QString pasta = QFileInfo(temporaria.path()).canonicalFilePath();
    prepara(pasta);
    // Taken after the preparation and before the first run, so it holds what the row made and
    // nothing the program did. Comparing it after each run catches a new temporary file, a link
    // replaced by a file, and changed bytes or permissions.
    const QStringList antes = Retrato(pasta);
    const QString alvo = pasta + "/" + nome;
    for (const QStringList& extra : {QStringList{}, QStringList{"--json"}}) {
      const Saida s = Executa(TabelaFcfs + extra + QStringList{opcao, alvo});
      QCOMPARE(s.Padrao, QByteArray());
      QCOMPARE(ErroSemAvisos(s.Erro),
               "Não foi possível gravar " + alvo + ": " + QString(motivo).replace("%1", pasta) + ".");
      QCOMPARE(s.Status, 2);
      QCOMPARE(Retrato(pasta), antes);
    }
  }

  // Too wide for a PNG: known from the schedule alone, before anything is
  // printed. FCFS runs A, the last to arrive, from 32000 to 32005: 120 +
  // 240 x 32005 + 360 twips are 512112 pixels.
  void pngLargoDemais() {
    QTemporaryDir pasta;
    const QString png = pasta.filePath("g.png");
    const Saida s = Executa({"--criterio", "fcfs", "--cpu", "5,3,8,2,4,1", "--chegada", "32000,1,2,3,4,5",
                             "--png", png, "--json"});
    QCOMPARE(s.Padrao, QByteArray());
    // The sum is 7681680 twips, at 15 twips a pixel 512112 pixels. The message advises SVG, which
    // does not have that limit.
    QCOMPARE(ErroSemAvisos(s.Erro),
             QString("O gráfico tem 512112 pixels de largura, mais que os 32767 de um PNG; grave-o como SVG."));
    QCOMPARE(s.Status, 2);
    QVERIFY(!QFile::exists(png));
  }

  // A link to a regular file of the chart's kind is written through: the link
  // stays, its target takes the chart and keeps its permissions.
  void linkParaArquivoDoTipo() {
    QTemporaryDir pasta;
    // The target's ending is in capitals, which must count as .svg too, or the program would
    // refuse the link as in destinosRecusados.
    const QString alvo = pasta.filePath("desenho.SVG"), link = pasta.filePath("link.svg");
    QVERIFY(Grava(pasta, "desenho.SVG", "antigo\n") == alvo);
    // Permissions that a newly made file would hardly have by chance, so a target replaced by a
    // new file without copying them would show.
    QVERIFY(QFile::setPermissions(alvo, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    QVERIFY(QFile::link("desenho.SVG", link));
    const Saida s = Executa(TabelaFcfs + QStringList{"--svg", link, "--json"});
    QCOMPARE(ErroSemAvisos(s.Erro), QString());
    QCOMPARE(s.Status, 0);
    QCOMPARE(QFileInfo(link).symLinkTarget(), QFileInfo(alvo).absoluteFilePath());
    QFile f(alvo);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(LeSvgDoGrafico(f.readAll()).Erro.isEmpty());
    // Qt also reports the rights of the current user in flags of their own, which would make a
    // plain comparison fail; the mask keeps the read and write flags of owner, group and others.
    QCOMPARE(f.permissions() & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                                QFile::ReadOther | QFile::WriteOther),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    // The link and its target and nothing more: hidden files are listed too, so a temporary file
    // left behind would be counted.
    QCOMPARE(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 2);
  }

  // On a disk with no room left: the answer printed, the file's cause named,
  // status 1, the file that was there byte for byte as it was, no temporary
  // file left; an answer redirected onto that disk fails the same way.
  void discoCheio_data() {
    QTest::addColumn<QStringList>("argumentos");  // %1: the target on the full disk
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QByteArray>("original");     // empty: no file there before
    QTest::addColumn<bool>("saidaNoDisco");
    QTest::newRow("svg sobre um arquivo") << QStringList{"--svg", "%1"} << "g.svg"
                                          << QByteArray("<svg>original</svg>\n") << false;
    QTest::newRow("png novo") << QStringList{"--png", "%1"} << "g.png" << QByteArray() << false;
    // The old content is a few bytes that are no real image: the test asks that they survive, not
    // that they can be read as a PNG.
    QTest::newRow("png sobre um arquivo, em json") << QStringList{"--png", "%1", "--json"} << "g.png"
                                                   << QByteArray("\x89PNG antigo", 11) << false;
    // The redirection makes the file anew (an earlier one's blocks would be
    // freed by it and take the answer).
    QTest::newRow("resposta redirecionada") << QStringList{} << "resposta.txt" << QByteArray() << true;
  }

  void discoCheio() {
    QFETCH(QStringList, argumentos);
    QFETCH(QString, nome);
    QFETCH(QByteArray, original);
    QFETCH(bool, saidaNoDisco);
    DiscoCheio disco;
    // Motivo says why the small disk could not be set up. The test is then skipped with that
    // reason, since without the disk nothing would be shown either way.
    if (!disco.Motivo().isEmpty()) QSKIP(qPrintable(disco.Motivo()));
    const QString alvo = disco.Caminho(nome);
    // The old file has to be written before Enche takes up the remaining room.
    if (!original.isEmpty()) QVERIFY(disco.Grava(nome, original));
    QVERIFY(disco.Enche());
    // Listed after the disk is filled, so whatever fills it is part of the expected names and just
    // the program's own files can make a difference.
    const QStringList antes = disco.Nomes();
    for (QString& a : argumentos) a.replace("%1", alvo);

    const Saida s = Executa(TabelaFcfs + argumentos, {saidaNoDisco ? alvo : QString(), {}, {}, {}});
    QCOMPARE(s.Status, 1);
    QCOMPARE(ErroSemAvisos(s.Erro),
             saidaNoDisco ? QString("simulador: não foi possível escrever na saída padrão: não há espaço no disco.")
                          : "Não foi possível gravar " + alvo + ": não há espaço no disco.");
    // mid(2) drops the chart option and its target and keeps what follows, such as --json: the
    // answer printed must be the one the same table gets with no chart asked for.
    if (!saidaNoDisco) QCOMPARE(s.Padrao, Executa(TabelaFcfs + argumentos.mid(2)).Padrao);
    QStringList esperados = antes;
    if (saidaNoDisco) esperados << nome;  // made by the redirection
    esperados.sort();
    QCOMPARE(disco.Nomes(), esperados);
    // A redirection makes the file before the program runs, so the expected content is an empty
    // text, not the absence of a file. For charts the old bytes are expected, or nullopt where
    // there was no file: a failed write must not leave an empty one.
    if (saidaNoDisco)
      QCOMPARE(disco.Conteudo(nome), std::optional<QByteArray>(QByteArray()));
    else
      QCOMPARE(disco.Conteudo(nome), original.isEmpty() ? std::nullopt : std::optional(original));
  }

  // A read-only filesystem is known before answering: nothing printed,
  // status 2, the cause in Portuguese.
  void discoSomenteLeitura() {
    // The argument asks for a disk mounted read-only. Unlike a lack of room, which shows in the
    // writing and gives status 1 after the answer, this can be known beforehand and is refused
    // with status 2.
    DiscoCheio disco(true);
    if (!disco.Motivo().isEmpty()) QSKIP(qPrintable(disco.Motivo()));
    const QString alvo = disco.Caminho("g.svg");
    const Saida s = Executa(TabelaFcfs + QStringList{"--svg", alvo});
    QCOMPARE(s.Padrao, QByteArray());
    QCOMPARE(ErroSemAvisos(s.Erro),
             "Não foi possível gravar " + alvo + ": o sistema de arquivos é somente para leitura.");
    QCOMPARE(s.Status, 2);
  }

  // A round robin run of 122 slices to time 122: the SVG well-formed with one
  // letter per slice, the PNG an image as wide as the SVG's page.
  void graficos() {
    QTemporaryDir pasta;
    const QString svg = pasta.filePath("g.svg"), png = pasta.filePath("g.png");
    // Quantum 1 cuts the 5 x 20 + 22 = 122 units of CPU time into as many slices. F runs its last
    // two units alone, one after the other, and they must still be two bars.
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
    // One filled rectangle for each letter: the letters are drawn apart from the rectangles, so a
    // bar without its rectangle would pass the comparison of letters.
    QCOMPARE(lido.Preenchimentos.size(), esperadas.size());

    const QImage imagem(png);
    QVERIFY(!imagem.isNull());
    QCOMPARE(imagem.width(), lido.Largura);
    // 122 x 16 is 1952 pixels. By the widths worked out for pngLargoDemais, a chart that ends at
    // 122 measures (120 + 240 x 122 + 360) / 15 = 1984.
    QVERIFY(lido.Largura > 122 * 16);  // 16 pixels a unit, past time 122
  }

  // --compara on the table of the SJF worked example with priorities: each
  // row's figures are those of its criterion run alone (the worked examples
  // for SJF and SJF preemptivo; priorities and round robin with quantum 2
  // worked by hand from their bars), the smallest yardstick values marked.
  void comparaTexto() {
    // No --quantum is given, so the priorities row shows quantum 0, while the round robin rows go
    // through 1 to 8 regardless. The CPU times add up to 17 and each schedule ends at 22, which
    // leaves the 5 idle units in each row, from 15 to 20.
    const Saida s = Executa({"--compara", "--cpu", "5,3,1,2,4,2", "--chegada", "0,1,2,3,4,20",
                             "--prioridade", "3,1,2,5,4,6"});
    QCOMPARE(ErroSemAvisos(s.Erro), QString());
    QCOMPARE(s.Status, 0);
    const QString esperado = QString::fromUtf8(
        "Critério            Quantum    Resposta padrão      Espera padrão     Retorno padrão  Média T.Resposta   Média T. Espera  Média T. Retorno  Soma T. Contexto  Trocas  Fim  Ocioso\n"
        "FCFS                      -  3.83333333333333   3.83333333333333   6.66666666666667   3.83333333333333  3.83333333333333  6.66666666666667                 0       6   22       5\n"
        "SJF não preemptivo        -  3.33333333333333   3.33333333333333   6.16666666666667   3.33333333333333  3.33333333333333  6.16666666666667                10       6   22       5\n"
        "SJF preemptivo            -               1.5   2.66666666666667*               5.5*  2.66666666666667  2.66666666666667               5.5                12       8   22       5\n"
        "Prioridades               0  2.83333333333333                3.5   6.33333333333333   2.83333333333333  6.33333333333333  5.66666666666667                 8       7   22       5\n"
        "Round Robin               1                 1*  4.33333333333333   7.16666666666667                  1  4.33333333333333  7.16666666666667                37      15   22       5\n"
        "Round Robin               2                 2   4.83333333333333   7.66666666666667                  2  4.83333333333333  7.66666666666667                23      10   22       5\n"
        "Round Robin               3  2.83333333333333   3.83333333333333   6.66666666666667   2.83333333333333  3.83333333333333  6.66666666666667                14       7   22       5\n"
        "Round Robin               4  3.16666666666667   4.83333333333333   7.66666666666667   3.16666666666667  4.83333333333333  7.66666666666667                14       7   22       5\n"
        "Round Robin               5  3.83333333333333   3.83333333333333   6.66666666666667   3.83333333333333  3.83333333333333  6.66666666666667                10       6   22       5\n"
        "Round Robin               6  3.83333333333333   3.83333333333333   6.66666666666667   3.83333333333333  3.83333333333333  6.66666666666667                10       6   22       5\n"
        "Round Robin               7  3.83333333333333   3.83333333333333   6.66666666666667   3.83333333333333  3.83333333333333  6.66666666666667                10       6   22       5\n"
        "Round Robin               8  3.83333333333333   3.83333333333333   6.66666666666667   3.83333333333333  3.83333333333333  6.66666666666667                10       6   22       5\n"
        "\n"
        "* o menor valor da coluna.\n");
    // The table must open the output exactly as written, spacing and asterisks included; the
    // definitions after it are searched for and may be surrounded by other text. The preemptive
    // row shows why both sets of columns exist: its first starts give a mean response of 9 / 6 =
    // 1.5, its own rules 16 / 6.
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
    // The answer is an array with one object a row, which the Json helper would turn into an empty
    // object, so it is parsed here with its error checked.
    const QJsonArray linhas = QJsonDocument::fromJson(s.Padrao, &erro).array();
    QCOMPARE(erro.error, QJsonParseError::NoError);
    QCOMPARE(linhas.size(), 12);
    // Simulador and Padrao hold sums over A to F in the order TResp, TEsp, TRet, kept whole and
    // divided by 6 at the comparison. For the priorities they differ by that criterion's rules:
    // its TEsp sum, 38, is the standard TRet sum, and its TRet sum is 17 of response plus 17 of
    // CPU time, 34.
    struct Esperada {
      const char* Criterio;
      int Quantum;  // -1: null
      double Simulador[3], Padrao[3];
      double SomaTC, Trocas, Fim, Ocioso;
    };
    // Trocas from the bars: the changes of process and, twice, the idle gap
    // from 15 to 20 (FCFS A B C D E . F; SJF A C D B E . F; SJF preemptivo
    // A B C B D A E . F; priorities A B C A E D . F; round robin 1
    // A B A C B D A E B D A E A E E . F F, 2 A B C A D E B A E . F).
    const Esperada esperadas[] = {
        {"fcfs", -1, {23, 23, 40}, {23, 23, 40}, 0, 6, 22, 5},
        {"sjf", -1, {20, 20, 37}, {20, 20, 37}, 10, 6, 22, 5},
        {"srtf", -1, {16, 16, 33}, {9, 16, 33}, 12, 8, 22, 5},
        // Every priority differs, so the quantum changes no turn.
        {"prioridades", 2, {17, 38, 34}, {17, 21, 38}, 8, 7, 22, 5},
        {"rr", 1, {6, 26, 43}, {6, 26, 43}, 37, 15, 22, 5},
        {"rr", 2, {12, 29, 46}, {12, 29, 46}, 23, 10, 22, 5},
    };
    const char* medias[] = {"TResp", "TEsp", "TRet"};
    for (int i = 0; i < int(std::size(esperadas)); ++i) {
      const Esperada& e = esperadas[i];
      const QJsonObject o = linhas[i].toObject();
      // Sorted, as QJsonObject gives them. There is no "linha", which comes with tables read from
      // a file.
      QCOMPARE(o.keys(), (QStringList{"criterio", "fim", "medias", "medias_padrao", "ocioso",
                                      "quantum", "soma_tc", "trocas"}));
      QCOMPARE(o["criterio"].toString(), QString(e.Criterio));
      QCOMPARE(o["quantum"].isNull() ? -1 : o["quantum"].toInt(), e.Quantum);
      for (int c = 0; c < 3; ++c) {
        // QCOMPARE allows doubles a tiny relative difference, which is needed here: the program
        // prints 15 significant digits, and 23 / 6 has no exact decimal form.
        QCOMPARE(o["medias"][medias[c]].toDouble(), e.Simulador[c] / 6);
        QCOMPARE(o["medias_padrao"][medias[c]].toDouble(), e.Padrao[c] / 6);
      }
      QCOMPARE(o["soma_tc"].toDouble(), e.SomaTC);
      // For FCFS, four changes among A to E plus two for the idle gap make 6.
      QCOMPARE(o["trocas"].toDouble(), e.Trocas);
      QCOMPARE(o["fim"].toDouble(), e.Fim);
      QCOMPARE(o["ocioso"].toDouble(), e.Ocioso);
    }
    // Rows 0 to 3 are the other criteria, so quantum q is at row 3 + q. The --quantum 2 of the
    // command line reaches the priorities row and must not narrow these eight.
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
    // FCFS runs A to E without a gap up to 13.5, then F from 20 to 22, so the end is the same 22
    // as with whole times.
    QCOMPARE(linhas[0]["fim"].toDouble(), 22.0);
    const QString mensagem =
        QString::fromUtf8("O tempo de CPU do processo B deve ser um número inteiro de 1 a 136.");
    // A refused row keeps its place and its criterion and quantum, and has the message in place of
    // the figures, with no null or zero figures that could be read as results. The status stays 0
    // because one row was answered.
    for (int i = 1; i < 12; ++i) {
      QCOMPARE(linhas[i].toObject().keys(), (QStringList{"criterio", "mensagem", "quantum"}));
      QCOMPARE(linhas[i]["mensagem"].toString(), mensagem);
    }
    const Saida texto = Executa({"--compara", "--cpu", "5,1.5,1,2,4,2", "--chegada", "0,1,2,3,4,20"});
    QCOMPARE(texto.Status, 0);
    const QStringList saida = QString::fromUtf8(texto.Padrao).split('\n');
    // Index 0 is the heading and 1 is FCFS, so index 2 is the first refused row and 12 the last.
    // The message starts right after the quantum column.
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
    // --cpu is still required; --criterio, which a single run demands, is not.
    QTest::newRow("sem cpu") << QStringList{"--compara", "--chegada", "0,0,0,0,0,0"}
                             << QString::fromUtf8("Falta a opção --cpu.");
    QTest::newRow("cinco chegadas")
        << QStringList{"--compara", "--cpu", "1,1,1,1,1,1", "--chegada", "0,0,0,0,0"}
        << QString::fromUtf8("--chegada: são esperados 6 números separados por vírgulas, não 5.");
    // When no criterion can run the table, the comparison as a whole is refused with status 2, in
    // contrast to comparaComLinhasRecusadas, where FCFS answers. All the rows have the same
    // message here, and it must be told once, not twelve times.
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
    // In text each table gets a title with its line number and then its own heading, and a blank
    // line parts two tables. The refused line leaves no title behind.
    QVERIFY(saida.startsWith(QString::fromUtf8("Linha 2\nCritério ")));
    QVERIFY(saida.contains(QString::fromUtf8("\n\nLinha 4\nCritério ")));
    QVERIFY(!saida.contains("Linha 3"));

    const Saida json = Executa({"--compara", "--json", "--tabela", arquivo});
    QCOMPARE(json.Status, 2);
    const QList<QByteArray> linhas = json.Padrao.trimmed().split('\n');
    // One array a line, one line for each table answered, so a reader can take the output line by
    // line.
    QCOMPARE(linhas.size(), 2);
    const QJsonArray segunda = QJsonDocument::fromJson(linhas[0]).array();
    // Index 5 of the twelve is the round robin with quantum 2, after the four other criteria and
    // quantum 1; its mean turnaround is 24 / 6 = 4.
    QCOMPARE(segunda.size(), 12);
    QCOMPARE(segunda[0]["linha"].toInt(), 2);
    // The round robin worked example, quantum 2: responses 8, waits 11, turnarounds 24.
    QCOMPARE(segunda[5]["medias_padrao"]["TRet"].toDouble(), 4.0);
    const QJsonArray quarta = QJsonDocument::fromJson(linhas[1]).array();
    QCOMPARE(quarta.size(), 12);
    // Each row carries its table's line number, checked here on the last row as it was on the
    // first row of the other table.
    QCOMPARE(quarta[11].toObject()["linha"].toInt(), 4);
  }

  // The charts of a comparison are drawings of their own, not a schedule: the SVG is checked by
  // its title and its sentence on the smallest wait, where 16 / 6 is rounded to 2.67, and the PNG
  // by its size in pixels.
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

  // The help must state both sets of definitions, the standard ones and those of each criterion,
  // because the two disagree for some criteria and the reader of a comparison sees them side by
  // side.
  void ajudaDizAsDefinicoes() {
    const Saida s = Executa({"--help"});
    QCOMPARE(s.Status, 0);
    const QString ajuda = QString::fromUtf8(s.Padrao);
    QVERIFY(ajuda.contains("--compara"));
    QVERIFY(ajuda.contains(QString::fromUtf8("resposta = primeiro início - chegada, retorno = fim - chegada, espera = retorno - CPU")));
    QVERIFY(ajuda.contains(QString::fromUtf8("as de \"Medias\", pelas regras de cada critério")));
  }
};

// Makes the main function that runs the slots. The class with Q_OBJECT is defined in a .cpp, so
// the output of moc has to be included after it, as the next line does; without it the program
// would not link.
QTEST_MAIN(LinhaComandoTeste)
#include "linha_comando_test.moc"
