// What only SVG files and printing need is in the module svg_impressao.so,
// loaded on first use: the program started for its window maps neither Qt's
// Svg nor its PrintSupport library before then, and maps both with the module
// when the chart is first copied as SVG or the print dialog first opens. A
// copy of the program without the module beside it says why in the window's
// message box and, on the command line, answers, says why on standard error
// and ends with status 1, never a crash; what needs no module still works.
// The command line's SVG with the module loaded is the one the drawing code
// linked in makes.
#include <link.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "desenho/desenho_gantt.h"
#include "linha/pedido.h"
#include "linha/resposta.h"
#include "tests/apoio/executa_programa.h"

namespace {

const QString Svg = QStringLiteral("libQt6Svg.so");
const QString Impressao = QStringLiteral("libQt6PrintSupport.so");
const QString Modulo = QStringLiteral("/svg_impressao.so");
const QString Falta =
    QString::fromUtf8("Não foi possível carregar o módulo do simulador que grava SVG e imprime: ");

const QStringList TabelaFcfs{"--criterio", "fcfs", "--cpu", "5,3,1,2,4,2", "--chegada", "0,1,2,3,4,20"};

// What the probe wrote: the objects loaded before the action and after it,
// and the modal window the action opened.
struct Carregadas {
  QStringList Antes, Depois;
  QString Modal;
  QString Erro;
};

bool Tem(const QStringList& bibliotecas, const QString& nome) {
  for (const QString& b : bibliotecas)
    if (b.contains(nome)) return true;
  return false;
}

// What this process has preloaded before the probe: the AddressSanitizer's
// runtime, in the sanitizers' build, must come first in the program too.
QString Preload() {
  QString asan;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* achada) {
        const QString nome = QString::fromLocal8Bit(info->dlpi_name);
        if (nome.contains(QLatin1String("/libasan.so"))) *static_cast<QString*>(achada) = nome;
        return 0;
      },
      &asan);
  return asan.isEmpty() ? QStringLiteral(SONDA) : asan + ':' + QStringLiteral(SONDA);
}

// The program (`programa`, none: the one built) started for its window on
// the offscreen platform with the probe, which triggers `acao`.
Carregadas JanelaComSonda(const QString& programa, const QString& acao) {
  QTemporaryDir pasta;
  const QString relato = pasta.filePath(QStringLiteral("bibliotecas"));
  Como como;
  como.Programa = programa;
  como.Ambiente = QStringList{"QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=" + pasta.path(),
                              "LD_PRELOAD=" + Preload(), "SONDA_BIBLIOTECAS=" + relato,
                              "SONDA_ACAO=" + acao};
  const Saida s = Executa({}, como);
  Carregadas c;
  QFile arquivo(relato);
  if (s.Status != 0 || !arquivo.open(QIODevice::ReadOnly)) {
    c.Erro = QStringLiteral("status %1, no report: %2").arg(s.Status).arg(QString::fromUtf8(s.Erro));
    return c;
  }
  QStringList* lista = nullptr;
  for (const QString& linha : QString::fromUtf8(arquivo.readAll()).split('\n', Qt::SkipEmptyParts)) {
    if (linha == QLatin1String("antes")) lista = &c.Antes;
    else if (linha == QLatin1String("depois")) lista = &c.Depois;
    else if (linha.startsWith(QLatin1String("modal "))) c.Modal = linha.mid(6);
    else if (linha == QLatin1String("sem acao")) c.Erro = "no action " + acao;
    else if (lista) *lista << linha;
  }
  return c;
}

// A copy of the program alone in a folder of its own: no module where it looks.
QString CopiaSemModulo(const QTemporaryDir& pasta) {
  const QString copia = pasta.filePath(QStringLiteral("bin/simulador"));
  if (!QDir().mkpath(pasta.filePath(QStringLiteral("bin"))) || !QFile::copy(SIMULADOR, copia))
    qFatal("cannot copy the program");
  return copia;
}

QByteArray Conteudo(const QString& arquivo) {
  QFile f(arquivo);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A file's bytes but for the second a PDF was made in, which two runs need not share.
QByteArray SemData(QByteArray conteudo) {
  static const QRegularExpression data(QStringLiteral("/CreationDate \\(D:[0-9]{14}[^)]*\\)"));
  const QRegularExpressionMatch achada = data.match(QString::fromLatin1(conteudo));
  if (achada.hasMatch()) conteudo.replace(achada.capturedStart(), achada.capturedLength(), "/CreationDate ()");
  return conteudo;
}

}  // namespace

class TesteModuloSvgImpressao : public QObject {
  Q_OBJECT

 private slots:
  void janelaCarregaNoPrimeiroUso_data() {
    QTest::addColumn<bool>("semModulo");
    QTest::addColumn<QString>("acao");
    QTest::addColumn<QStringList>("carregadasDepois");
    QTest::addColumn<QString>("modal");

    QTest::newRow("grafico copiado") << false << "AcaoCopiarGrafico"
                                     << QStringList{Svg, Impressao, Modulo} << QString();
    QTest::newRow("dialogo de impressao") << false << "AcaoImprimir"
                                          << QStringList{Svg, Impressao, Modulo}
                                          << "QPrintDialog Imprimir";
    QTest::newRow("tabela copiada") << false << "AcaoCopiarTabela" << QStringList() << QString();
    QTest::newRow("grafico copiado sem o modulo")
        << true << "AcaoCopiarGrafico" << QStringList() << "QMessageBox " + Falta;
    QTest::newRow("dialogo de impressao sem o modulo")
        << true << "AcaoImprimir" << QStringList() << "QMessageBox " + Falta;
  }
  void janelaCarregaNoPrimeiroUso() {
    QFETCH(bool, semModulo);
    QFETCH(QString, acao);
    QFETCH(QStringList, carregadasDepois);
    QFETCH(QString, modal);
    QTemporaryDir pasta;
    const Carregadas c = JanelaComSonda(semModulo ? CopiaSemModulo(pasta) : QString(), acao);
    QVERIFY2(c.Erro.isEmpty(), qPrintable(c.Erro));
    // The window's own libraries are seen: the probe reads the right list.
    QVERIFY2(Tem(c.Antes, QStringLiteral("libQt6Widgets.so")), qPrintable(c.Antes.join(' ')));
    for (const QString& nome : {Svg, Impressao, Modulo}) {
      QVERIFY2(!Tem(c.Antes, nome), qPrintable(nome + " loaded at start"));
      QCOMPARE(Tem(c.Depois, nome), carregadasDepois.contains(nome));
    }
    if (modal.isEmpty()) {
      QCOMPARE(c.Modal, QString());
    } else {
      QVERIFY2(c.Modal.startsWith(modal), qPrintable(c.Modal));
      if (semModulo) QVERIFY2(c.Modal.endsWith(QString::fromUtf8(" não existe.")), qPrintable(c.Modal));
    }
  }

  // The command line without the module: an SVG fails after the answer with
  // status 1 and the reason, no file written; PNG files, the exercise sheet
  // and its key, whose bars are drawn on the sheet's axis, need no module.
  void linhaDeComandoSemModulo_data() {
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<int>("status");

    QTest::newRow("svg") << TabelaFcfs + QStringList{"--svg", "%1"} << "g.svg" << 1;
    QTest::newRow("svg e png") << TabelaFcfs + QStringList{"--png", "g.png", "--svg", "%1"} << "g.svg" << 1;
    QTest::newRow("comparacao em svg")
        << QStringList{"--compara", "--cpu", "5,3,1,2,4,2", "--chegada", "0,1,2,3,4,20", "--svg", "%1"}
        << "c.svg" << 1;
    QTest::newRow("png") << TabelaFcfs + QStringList{"--png", "%1"} << "g.png" << 0;
    QTest::newRow("gabarito")
        << QStringList{"--sorteia", "2", "--semente", "9", "--nivel", "1", "--gabarito", "%1"} << "g.pdf" << 0;
    QTest::newRow("folha")
        << QStringList{"--sorteia", "2", "--semente", "9", "--nivel", "1", "--folha", "%1"} << "f.pdf" << 0;
  }
  void linhaDeComandoSemModulo() {
    QFETCH(QStringList, argumentos);
    QFETCH(QString, arquivo);
    QFETCH(int, status);
    QTemporaryDir pasta, comModulo;
    const QString copia = CopiaSemModulo(pasta);
    // The same run by the program built, its module beside it, in a folder of its own.
    QStringList semModulo = argumentos, referencia = argumentos;
    for (QString& a : semModulo) a.replace("%1", pasta.filePath(arquivo));
    for (QString& a : referencia) a.replace("%1", comModulo.filePath(arquivo));
    // Qt's PDF writer lists the fonts in the order of a hash table, which is
    // the same from run to run only with a fixed seed.
    Como como, referenciaComo;
    como.Programa = copia;
    como.Ambiente = referenciaComo.Ambiente = QStringList{"QT_HASH_SEED=0"};
    QDir::setCurrent(pasta.path());
    const Saida s = Executa(semModulo, como);
    QDir::setCurrent(comModulo.path());
    const Saida esperada = Executa(referencia, referenciaComo);
    QCOMPARE(esperada.Status, 0);
    QCOMPARE(s.Status, status);
    // The answer as the program with the module gives it, first.
    QCOMPARE(s.Padrao, esperada.Padrao);
    const QString erro = ErroSemAvisos(s.Erro);
    if (status == 0) {
      QCOMPARE(erro, QString());
      QCOMPARE(SemData(Conteudo(pasta.filePath(arquivo))), SemData(Conteudo(comModulo.filePath(arquivo))));
      QVERIFY(!Conteudo(pasta.filePath(arquivo)).isEmpty());
    } else {
      const QString onde = QFileInfo(pasta.path()).canonicalFilePath() + '/';
      QVERIFY2(erro.startsWith(Falta + onde) &&
                   erro.endsWith(QString::fromUtf8("/svg_impressao.so não existe.")),
               qPrintable(erro));
      QCOMPARE(erro.count('\n'), 0);
      QVERIFY(!QFile::exists(pasta.filePath(arquivo)));
      QVERIFY(QFile::exists(comModulo.filePath(arquivo)));
    }
  }

  // The chart the command line writes through the loaded module is the SVG
  // the drawing code makes with the module linked in, for every criterion's
  // worked table.
  void svgDaLinhaDeComando_data() {
    QTest::addColumn<QStringList>("tabela");
    QTest::newRow("fcfs") << TabelaFcfs;
    QTest::newRow("round robin") << QStringList{"--criterio", "rr", "--cpu", "20,20,20,20,20,22",
                                                "--chegada", "0,0,0,0,0,0", "--quantum", "1"};
    QTest::newRow("prioridades") << QStringList{"--criterio", "prioridades", "--cpu", "5,3,1,2,4,2",
                                                "--chegada", "0,1,2,3,4,20", "--prioridade",
                                                "3,1,2,5,4,6", "--quantum", "2"};
  }
  void svgDaLinhaDeComando() {
    QFETCH(QStringList, tabela);
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("g.svg"));
    const Saida s = Executa(tabela + QStringList{"--svg", arquivo});
    QCOMPARE(ErroSemAvisos(s.Erro), QString());
    QCOMPARE(s.Status, 0);
    Pedido pedido;
    pedido.Criterio = tabela.at(tabela.indexOf("--criterio") + 1).toStdString();
    pedido.CPU = tabela.at(tabela.indexOf("--cpu") + 1).toStdString();
    pedido.Chegada = tabela.at(tabela.indexOf("--chegada") + 1).toStdString();
    if (tabela.contains("--prioridade")) pedido.Prioridade = tabela.at(tabela.indexOf("--prioridade") + 1).toStdString();
    if (tabela.contains("--quantum")) pedido.Quantum = tabela.at(tabela.indexOf("--quantum") + 1).toStdString();
    const Resposta r = Responde(pedido, NomesDasOpcoes());
    QVERIFY(r.Aceita);
    const std::optional<QByteArray> svg = SvgGantt(r.Estado);
    QVERIFY(svg);
    QCOMPARE(Conteudo(arquivo), *svg);
  }
};

QTEST_MAIN(TesteModuloSvgImpressao)
#include "modulo_svg_impressao_test.moc"
