// The command line on input no answer can come from: options that do not go
// together, files it cannot write (a sheet's or key's included), files with
// no table, every line end, long and hostile echoes; each refused with
// status 2, nothing on standard output and nothing written. And a write
// killed half-way: the folder stays as it was.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <functional>

#include "tests/apoio/executa_programa.h"
#include "tests/apoio/retrato_pasta.h"

namespace {

using Prepara = std::function<void(const QString&)>;

const QByteArray Cabecalho = "criterio;cpu;chegada;prioridades;quantum";
const QByteArray Fcfs = "fcfs;5,3,8,2,4,1;0,1,2,3,4,5;;";
const QByteArray Rr = "rr;3,2,1,4,2,1;0,1,2,3,12,12;;2";
// The round robin table's right figures (checked by hand in pratica_test.cpp).
const QByteArray CertasRr = "0,1,2,3,0,2;3,1,2,3,0,2;6,3,3,7,2,3;3,1,1,4,0,1";

const QStringList Sorteio{"--sorteia", "3", "--semente", "1"};

// A folder with a good file of tables and a good file of answers in it.
struct Pasta {
  QTemporaryDir temporaria;
  QString caminho = QFileInfo(temporaria.path()).canonicalFilePath();
  Pasta() {
    Grava(temporaria, "ok.csv", Cabecalho + "\n" + Fcfs + "\n");
    Grava(temporaria, "respostas.csv", Rr + ";" + CertasRr + "\n");
  }
  QStringList Argumentos(QStringList argumentos) const {
    for (QString& a : argumentos) a.replace("%1", caminho);
    return argumentos;
  }
};

// The refusal every row of the tables below must give: its message alone on
// standard error, nothing on standard output, status 2, the folder untouched.
void ConfereRecusa(const Pasta& pasta, const QStringList& argumentos, QString mensagem) {
  const QStringList antes = Retrato(pasta.caminho);
  const Saida s = Executa(pasta.Argumentos(argumentos));
  QCOMPARE(ErroSemAvisos(s.Erro), mensagem.replace("%1", pasta.caminho));
  QCOMPARE(s.Padrao, QByteArray());
  QCOMPARE(s.Status, 2);
  QCOMPARE(Retrato(pasta.caminho), antes);
}

Prepara Link(const QString& alvo, const QString& nome) {
  return [alvo, nome](const QString& pasta) {
    QVERIFY(QFile::link(alvo.startsWith('/') ? alvo : pasta + "/" + alvo, pasta + "/" + nome));
  };
}

// The names of the files the program `pid` holds open in `pasta` (an unnamed
// temporary file shows as "#<inode> (deleted)").
QStringList AbertosEm(qint64 pid, const QString& pasta) {
  QStringList abertos;
  const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
  for (const QString& fd : QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
    char alvo[4096];
    const ssize_t n = readlink(QFile::encodeName(fds + "/" + fd).constData(), alvo, sizeof alvo - 1);
    if (n <= 0) continue;
    const QString nome = QFile::decodeName(QByteArray(alvo, static_cast<int>(n)));
    if (nome.startsWith(pasta + "/")) abertos << nome;
  }
  return abertos;
}

// Whether files in `pasta` can be made unnamed (O_TMPFILE).
bool SemNomeNaPasta(const QString& pasta) {
#ifdef O_TMPFILE
  const int d = open(QFile::encodeName(pasta).constData(), O_TMPFILE | O_WRONLY, 0600);
  if (d < 0) return false;
  close(d);
  return true;
#else
  return false;
#endif
}

}  // namespace

class RecusasTeste : public QObject {
  Q_OBJECT

 private slots:
  // Options no one answer reads together, each pair named.
  void combinacoesRecusadas_data() {
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QString>("mensagem");
    const QStringList tabela{"--cpu", "5,3,8,2,4,1", "--chegada", "0,1,2,3,4,5"};
    QTest::newRow("confere com tudo o que nao le")
        << QStringList{"--confere", "%1/respostas.csv", "--svg", "%1/c.svg", "--png", "%1/c.png", "--passos",
                       "--compara", "--quantum", "5", "--criterio", "fcfs"}
        << "--confere: não se combina com --svg.";
    QTest::newRow("confere com quantum") << QStringList{"--confere", "%1/respostas.csv", "--quantum", "5"}
                                         << "--confere: não se combina com --quantum.";
    QTest::newRow("confere com criterio") << QStringList{"--criterio", "fcfs", "--confere", "%1/respostas.csv"}
                                          << "--confere: não se combina com --criterio.";
    QTest::newRow("confere com passos") << QStringList{"--confere", "%1/respostas.csv", "--passos"}
                                        << "--confere: não se combina com --passos.";
    QTest::newRow("confere com png") << QStringList{"--confere", "%1/respostas.csv", "--png", "%1/c.png"}
                                     << "--confere: não se combina com --png.";
    QTest::newRow("sorteia com passos") << Sorteio + QStringList{"--passos"}
                                        << "--sorteia: não se combina com --passos.";
    QTest::newRow("sorteia com compara") << Sorteio + QStringList{"--compara"}
                                         << "--sorteia: não se combina com --compara.";
    QTest::newRow("sorteia com json") << Sorteio + QStringList{"--json"} << "--sorteia: não se combina com --json.";
    QTest::newRow("tabela, folha e svg")
        << QStringList{"--tabela", "%1/ok.csv", "--folha", "%1/f.pdf", "--svg", "%1/x.svg"}
        << "--tabela: não se combina com --svg.";
    QTest::newRow("folha com json") << QStringList{"--tabela", "%1/ok.csv", "--folha", "%1/f.pdf", "--json"}
                                    << "--folha: não se combina com --json.";
    QTest::newRow("gabarito com passos")
        << QStringList{"--tabela", "%1/ok.csv", "--gabarito", "%1/g.pdf", "--passos"}
        << "--gabarito: não se combina com --passos.";
    QTest::newRow("compara de arquivo com svg")
        << QStringList{"--compara", "--tabela", "%1/ok.csv", "--svg", "%1/c.svg"}
        << "--tabela: não se combina com --svg.";
    QTest::newRow("compara com folha") << QStringList{"--compara", "--folha", "%1/f.pdf"} + tabela
                                       << "--compara: não se combina com --folha.";
    // A criterion goes with a sheet of drawn tables, a CPU list with none.
    QTest::newRow("folha de uma tabela das opcoes")
        << QStringList{"--folha", "%1/f.pdf", "--criterio", "fcfs"} + tabela
        << "--folha: não se combina com --cpu.";
    QTest::newRow("tabela depois de uma lista: a tabela diz")
        << QStringList{"--quantum", "2", "--tabela", "%1/ok.csv"}
        << "--tabela: não se combina com --quantum; cada linha do arquivo traz a sua tabela.";
    QTest::newRow("semente sem sorteio") << QStringList{"--semente", "4"} << "--semente: só se usa com --sorteia.";
    QTest::newRow("folha sem tabelas") << QStringList{"--folha", "%1/f.pdf"}
                                       << "--folha: só se usa com --tabela ou --sorteia.";
    QTest::newRow("gabarito sem tabelas") << QStringList{"--gabarito", "%1/g.pdf"}
                                          << "--gabarito: só se usa com --tabela ou --sorteia.";
  }

  void combinacoesRecusadas() {
    QFETCH(QStringList, argumentos);
    QFETCH(QString, mensagem);
    const Pasta pasta;
    ConfereRecusa(pasta, argumentos, mensagem);
  }

  // Every target of a sheet or a key checked before any table is drawn or
  // answered, as --svg's are: nothing written, not even the other file.
  void destinosDasFolhas_data() {
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<Prepara>("prepara");
    QTest::addColumn<QString>("mensagem");  // %1: the folder, canonical
    const Prepara nada = [](const QString&) {};
    const Prepara pasta = [](const QString& p) { QVERIFY(QDir(p).mkdir("d.pdf")); };
    QTest::newRow("pasta") << Sorteio + QStringList{"--gabarito", "%1/d.pdf"} << pasta
                           << "Não foi possível gravar %1/d.pdf: é uma pasta, não um arquivo.";
    QTest::newRow("a folha boa nao e gravada")
        << Sorteio + QStringList{"--folha", "%1/ok.pdf", "--gabarito", "%1/d.pdf"} << pasta
        << "Não foi possível gravar %1/d.pdf: é uma pasta, não um arquivo.";
    QTest::newRow("fifo") << QStringList{"--tabela", "%1/ok.csv", "--folha", "%1/f.pdf"}
                          << Prepara([](const QString& p) {
                               QCOMPARE(mkfifo(QFile::encodeName(p + "/f.pdf").constData(), 0644), 0);
                             })
                          << "Não foi possível gravar %1/f.pdf: é um FIFO (pipe), não um arquivo comum.";
    QTest::newRow("dev full") << Sorteio + QStringList{"--gabarito", "/dev/full"} << nada
                              << "--gabarito: o nome /dev/full não termina em .pdf.";
    QTest::newRow("link para dev null") << Sorteio + QStringList{"--folha", "%1/n.pdf"}
                                        << Link("/dev/null", "n.pdf")
                                        << "Não foi possível gravar %1/n.pdf: é um link simbólico para /dev/null, "
                                           "que não é um arquivo comum.";
    QTest::newRow("link quebrado")
        << Sorteio + QStringList{"--gabarito", "%1/q.pdf"} << Link("nada.pdf", "q.pdf")
        << "Não foi possível gravar %1/q.pdf: é um link simbólico para um arquivo que não existe.";
    QTest::newRow("pasta ausente") << Sorteio + QStringList{"--folha", "%1/nao/f.pdf"} << nada
                                   << "Não foi possível gravar %1/nao/f.pdf: a pasta %1/nao não existe.";
    QTest::newRow("nome vazio") << Sorteio + QStringList{"--gabarito", ""} << nada
                                << "--gabarito: o nome do arquivo está vazio.";
    QTest::newRow("outra extensao") << Sorteio + QStringList{"--folha", "%1/f.txt"} << nada
                                    << "--folha: o nome %1/f.txt não termina em .pdf.";
    QTest::newRow("um arquivo duas vezes") << Sorteio + QStringList{"--folha", "%1/x.pdf", "--gabarito", "%1/x.pdf"}
                                           << nada << "--folha e --gabarito: os dois gravariam o mesmo arquivo, %1/x.pdf.";
    QTest::newRow("um arquivo duas vezes, por ./")
        << Sorteio + QStringList{"--gabarito", "%1/./x.pdf", "--folha", "%1/x.pdf"} << nada
        << "--folha e --gabarito: os dois gravariam o mesmo arquivo, %1/./x.pdf.";
    QTest::newRow("um arquivo duas vezes, por um link")
        << QStringList{"--tabela", "%1/ok.csv", "--folha", "%1/x.pdf", "--gabarito", "%1/l.pdf"}
        << Prepara([](const QString& p) {
             QFile f(p + "/x.pdf");
             QVERIFY(f.open(QIODevice::WriteOnly) && f.write("%PDF antigo\n") == 12);
             Link("x.pdf", "l.pdf")(p);
           })
        << "--folha e --gabarito: os dois gravariam o mesmo arquivo, %1/l.pdf.";
    if (geteuid() == 0)
      QTest::newRow("dispositivo") << Sorteio + QStringList{"--gabarito", "%1/c.pdf"}
                                   << Prepara([](const QString& p) {
                                        QCOMPARE(mknod(QFile::encodeName(p + "/c.pdf").constData(),
                                                       S_IFCHR | 0644, makedev(1, 7)),
                                                 0);
                                      })
                                   << "Não foi possível gravar %1/c.pdf: é um dispositivo de caracteres, não um "
                                      "arquivo comum.";
  }

  void destinosDasFolhas() {
    QFETCH(QStringList, argumentos);
    QFETCH(Prepara, prepara);
    QFETCH(QString, mensagem);
    const Pasta pasta;
    prepara(pasta.caminho);
    ConfereRecusa(pasta, argumentos, mensagem);
  }

  // A file with no table is refused alike by every option that reads one:
  // one message, status 2, no PDF made.
  void semTabela_data() {
    QTest::addColumn<QStringList>("opcoes");  // %1: the file
    QTest::addColumn<QByteArray>("conteudo");
    const QList<std::pair<const char*, QStringList>> leitores{
        {"tabela", {"--tabela", "%1"}},
        {"tabela em json", {"--tabela", "%1", "--json"}},
        {"confere", {"--confere", "%1"}},
        {"compara", {"--compara", "--tabela", "%1"}},
        {"folha e gabarito", {"--tabela", "%1", "--folha", "%2/f.pdf", "--gabarito", "%2/g.pdf"}}};
    const QList<std::pair<const char*, QByteArray>> conteudos{
        {"vazio", ""}, {"so brancos", "\n \r\n\t\r"}, {"so o cabecalho", Cabecalho + "\n"},
        {"cabecalho e CR", Cabecalho + "\r\r\r"}};
    for (const auto& [leitor, opcoes] : leitores)
      for (const auto& [nome, conteudo] : conteudos)
        QTest::addRow("%s, %s", leitor, nome) << opcoes << conteudo;
  }

  void semTabela() {
    QFETCH(QStringList, opcoes);
    QFETCH(QByteArray, conteudo);
    const Pasta pasta;
    const QString arquivo = Grava(pasta.temporaria, "vazio.csv", conteudo);
    for (QString& o : opcoes) o.replace("%1", arquivo);
    ConfereRecusa(pasta, QStringList(opcoes).replaceInStrings("%2", pasta.caminho),
                  "nenhuma tabela em " + arquivo + ".");
  }

  // LF, CR LF and a CR alone each end a line, as the line numbers show.
  void finsDeLinha_data() {
    QTest::addColumn<QByteArray>("fim");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CR LF") << QByteArray("\r\n");
    QTest::newRow("CR") << QByteArray("\r");
  }

  void finsDeLinha() {
    QFETCH(QByteArray, fim);
    QTemporaryDir pasta;
    const QString tabelas = Grava(pasta, "t.csv", Cabecalho + fim + Fcfs + fim + fim + Rr + fim);
    const Saida s = Executa({"--tabela", tabelas, "--json"});
    QCOMPARE(ErroSemAvisos(s.Erro), QString());
    QCOMPARE(s.Status, 0);
    const QList<QByteArray> linhas = s.Padrao.trimmed().split('\n');
    QCOMPARE(linhas.size(), 2);
    QCOMPARE(QJsonDocument::fromJson(linhas[0]).object()["linha"].toInt(), 2);
    QCOMPARE(QJsonDocument::fromJson(linhas[1]).object()["linha"].toInt(), 4);
    QCOMPARE(QJsonDocument::fromJson(linhas[1]).object()["criterio"].toString(), QStringLiteral("rr"));

    const QString respostas = Grava(pasta, "r.csv", Cabecalho + ";TResp;TEsp;TRet;TC" + fim + Rr + ";" + CertasRr + fim);
    const Saida conferida = Executa({"--confere", respostas});
    QCOMPARE(conferida.Status, 0);
    QCOMPARE(QString::fromUtf8(conferida.Padrao), respostas + ", linha 2: 24 de 24 certos\n");
  }

  // What a message echoes of the input: escaped as everywhere, cut when long,
  // and the advice that names the option used.
  void mensagens_data() {
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("criterio do sorteio escapado")
        << QStringList{"--sorteia", "1", "--criterio", QString::fromUtf8("\u202Eabc\n\x1b[31mred")}
        << "--criterio: \"\\u202Eabc\\u000A\\u001B[31mred\" não é fcfs, sjf, srtf, rr nem prioridades.";
    QTest::newRow("criterio do sorteio longo")
        << QStringList{"--sorteia", "1", "--criterio", QString(200, 'x')}
        << "--criterio: \"" + QString(80, 'x') + QString::fromUtf8("…\" não é fcfs, sjf, srtf, rr nem prioridades.");
    QTest::newRow("criterio longo")
        << QStringList{"--criterio", QString(100, 'y'), "--cpu", "1,1,1,1,1,1", "--chegada", "0,0,0,0,0,0"}
        << "--criterio: \"" + QString(80, 'y') +
               QString::fromUtf8("…\" não é um critério; use fcfs, sjf, srtf, rr ou prioridades.");
    QTest::newRow("numero longo")
        << QStringList{"--criterio", "fcfs", "--cpu", QString(90, 'z') + ",1,1,1,1,1", "--chegada", "0,0,0,0,0,0"}
        << "--cpu: \"" + QString(80, 'z') +
               QString::fromUtf8("…\" (processo A) não é um número. Os tempos de CPUS estão com valores zeros. "
                                 "Favor preenche-lo");
    QTest::newRow("confere de um dispositivo")
        << QStringList{"--confere", "/dev/null"}
        << "/dev/null: é um dispositivo de caracteres, não um arquivo comum; leia-o com --confere -.";
    QTest::newRow("definicoes fora do ascii")
        << QStringList{"--confere", "/dev/null", "--definicoes", QString::fromUtf8("SIMULADÔR")}
        << QString::fromUtf8("--definicoes: \"simuladôr\" não é simulador nem padrao.");
  }

  void mensagens() {
    QFETCH(QStringList, argumentos);
    QFETCH(QString, mensagem);
    const Pasta pasta;
    ConfereRecusa(pasta, argumentos, mensagem);
  }

  // "padrão" in any case, beyond ASCII's capitals too.
  void definicoesEmMaiusculas() {
    QTemporaryDir pasta;
    const QString respostas = Grava(pasta, "r.csv", Rr + ";" + CertasRr + "\n");
    const Saida s = Executa({"--confere", respostas, "--definicoes", QString::fromUtf8("PADRÃO")});
    QCOMPARE(ErroSemAvisos(s.Erro), QString());
    QCOMPARE(s.Status, 0);
    QCOMPARE(QString::fromUtf8(s.Padrao), respostas + ", linha 1: 24 de 24 certos\n");
  }

  // Without a runtime folder (root, cron, ssh), nothing of Qt's own on
  // standard error while the files are drawn.
  void semPastaDeExecucao_data() {
    QTest::addColumn<QStringList>("argumentos");  // %1: the folder
    QTest::newRow("png") << QStringList{"--criterio", "fcfs", "--cpu", "1,1,1,1,1,1", "--chegada", "0,0,0,0,0,0",
                                        "--png", "%1/g.png"};
    QTest::newRow("folha") << QStringList{"--sorteia", "2", "--semente", "5", "--folha", "%1/f.pdf"};
    QTest::newRow("gabarito") << QStringList{"--sorteia", "2", "--semente", "5", "--gabarito", "%1/g.pdf"};
  }

  void semPastaDeExecucao() {
    QFETCH(QStringList, argumentos);
    const Pasta pasta;
    const Saida s = Executa(pasta.Argumentos(argumentos), {{}, {}, {}, {"XDG_RUNTIME_DIR="}});
    QCOMPARE(QString::fromUtf8(s.Erro), QString());
    QCOMPARE(s.Status, 0);
    QCOMPARE(QDir(pasta.caminho).entryList(QDir::Files).size(), 3);
  }

  // A long key or sheet killed while it is written: the file that was there
  // stays byte for byte, and no other file is left in the folder. SIGKILL
  // cannot be caught: only a file with no name until it is whole leaves
  // nothing then. Without /proc (a tmpfs over it, in a mount namespace of its
  // own, as root) the temporary file has a name, which the catchable signals
  // remove.
  void morteDuranteAGravacao_data() {
    QTest::addColumn<int>("sinal");
    QTest::addColumn<bool>("comNome");
    for (const auto& [nome, sinal] : {std::pair{"SIGTERM", SIGTERM}, std::pair{"SIGINT", SIGINT},
                                      std::pair{"SIGHUP", SIGHUP}, std::pair{"SIGKILL", SIGKILL}}) {
      QTest::addRow("%s, sem nome", nome) << int(sinal) << false;
      if (sinal != SIGKILL) QTest::addRow("%s, com nome", nome) << int(sinal) << true;
    }
  }

  void morteDuranteAGravacao() {
    QFETCH(int, sinal);
    QFETCH(bool, comNome);
    const Pasta pasta;
    if (!comNome && !SemNomeNaPasta(pasta.caminho)) QSKIP("this file system names every file it makes");
    if (comNome && (geteuid() != 0 || QProcess::execute("unshare", {"-m", "true"}) != 0))
      QSKIP("a mount namespace of its own needs root");
    const QString alvo = pasta.caminho + (comNome ? "/f.pdf" : "/g.pdf");
    Grava(pasta.temporaria, QFileInfo(alvo).fileName(), "%PDF o de antes\n");
    const QStringList antes = Retrato(pasta.caminho);
    const QStringList argumentos{"--sorteia", "9999", "--semente", "3", "--nivel", "3",
                                 comNome ? "--folha" : "--gabarito", alvo};
    QProcess programa;
    if (comNome)
      programa.start("unshare", QStringList{"-m", "sh", "-c", "mount -t tmpfs none /proc && exec \"$0\" \"$@\"",
                                            SIMULADOR} + argumentos);
    else
      programa.start(QStringLiteral(SIMULADOR), argumentos);
    QVERIFY(programa.waitForStarted());
    // The pages are being written once the program holds a file open in the
    // folder.
    while (AbertosEm(programa.processId(), pasta.caminho).isEmpty()) {
      QVERIFY2(programa.state() == QProcess::Running, programa.readAllStandardError().constData());
      QThread::msleep(10);
    }
    QCOMPARE(AbertosEm(programa.processId(), pasta.caminho).value(0).contains("/.simulador-"), comNome);
    QCOMPARE(::kill(static_cast<pid_t>(programa.processId()), sinal), 0);
    QVERIFY(programa.waitForFinished(60000));
    QCOMPARE(programa.exitStatus(), QProcess::CrashExit);
    QCOMPARE(Retrato(pasta.caminho), antes);
  }
};

QTEST_GUILESS_MAIN(RecusasTeste)
#include "recusas_test.moc"
