// The comparison's charts drawn onto a page: the scale of their axes, the
// bars of every run in the series' colours and heights, the labels and the
// legend, the refused runs, and the SVG and PNG files.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "desenho/desenho_comparacao.h"

namespace {

// What the tests read off the SVG: the heights of the bars (rectangles 16
// pixels wide) of each fill colour in the order drawn, every text, and the
// document's description.
struct SvgLido {
  QMap<QString, QList<int>> Alturas;
  QStringList Textos;
  QString Descricao;
  QString Erro;
};

SvgLido Le(const QByteArray& svg) {
  SvgLido lido;
  QXmlStreamReader xml(svg);
  QString preenchimento;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QXmlStreamAttributes a = xml.attributes();
    if (xml.name() == QLatin1String("g")) preenchimento = a.value("fill").toString();
    if (xml.name() == QLatin1String("rect") && a.value("width").toInt() == 16)
      lido.Alturas[preenchimento] << a.value("height").toInt();
    if (xml.name() == QLatin1String("text")) lido.Textos << xml.readElementText();
    if (xml.name() == QLatin1String("desc")) lido.Descricao = xml.readElementText();
  }
  if (xml.hasError()) lido.Erro = xml.errorString();
  return lido;
}

ExecucaoComparada Linha(Criterio c, std::optional<int> quantum, MediasTempos padrao,
                        int trocas = 0) {
  ExecucaoComparada e;
  e.criterio = c;
  e.Quantum = quantum;
  e.Padrao = padrao;
  e.DoSimulador = padrao;
  e.Trocas = trocas;
  return e;
}

ExecucaoComparada Recusada(Criterio c, std::optional<int> quantum) {
  ExecucaoComparada e;
  e.criterio = c;
  e.Quantum = quantum;
  e.Mensagem = "O tempo de CPU do processo B deve ser um número inteiro de 1 a 136.";
  return e;
}

QString Nome(const QColor& cor) { return cor.name(); }

}  // namespace

class DesenhoComparacaoTeste : public QObject {
  Q_OBJECT

 private slots:
  void escalaDoEixo_data() {
    QTest::addColumn<double>("maximo");
    QTest::addColumn<double>("topo");
    QTest::addColumn<double>("passo");
    QTest::newRow("nada") << 0.0 << 1.0 << 0.2;
    QTest::newRow("seis unidades") << 6.0 << 6.0 << 1.0;
    QTest::newRow("5,5 sobe a 6") << 5.5 << 6.0 << 1.0;
    QTest::newRow("7,67 de 2 em 2") << 7.67 << 8.0 << 2.0;
    QTest::newRow("37 trocas de 10 em 10") << 37.0 << 40.0 << 10.0;
    QTest::newRow("cem de 20 em 20") << 100.0 << 100.0 << 20.0;
    QTest::newRow("dois tercos") << 2 / 3.0 << 0.8 << 0.2;
  }
  void escalaDoEixo() {
    QFETCH(double, maximo);
    QFETCH(double, topo);
    QFETCH(double, passo);
    const EscalaEixo e = EscalaDoMaximo(maximo);
    QCOMPARE(e.Maximo, topo);
    QCOMPARE(e.Passo, passo);
  }

  // The largest average is 6, so the scale tops at 6 and the 210 pixels of
  // the plot give 35 a unit; the refused run has no bars, but its label and
  // "recusado"; with no round robin run the line chart says so.
  void barrasDeCadaSerie() {
    const std::vector<ExecucaoComparada> linhas{
        Linha(Criterio::FCFS, std::nullopt, {1, 2, 4}),
        Linha(Criterio::SJF, std::nullopt, {2, 3, 6}),
        Recusada(Criterio::SJFPreemptivo, std::nullopt),
    };
    const SvgLido lido = Le(SvgComparacao(linhas, ',').value());
    QVERIFY2(lido.Erro.isEmpty(), qPrintable(lido.Erro));
    QCOMPARE(lido.Alturas.value(Nome(CorSerieResposta)), (QList<int>{35, 70}));
    QCOMPARE(lido.Alturas.value(Nome(CorSerieEspera)), (QList<int>{70, 105}));
    QCOMPARE(lido.Alturas.value(Nome(CorSerieRetorno)), (QList<int>{140, 210}));
    const QString textos = lido.Textos.join(' ');
    for (const char* texto :
         {"Médias padrão de cada execução", "Resposta", "Espera", "Retorno", "FCFS", "recusado",
          "tempo médio", "quantum", "trocas", "Trocas (eixo à direita)",
          "O Round Robin não simulou esta tabela."})
      QVERIFY2(textos.contains(QString::fromUtf8(texto)), texto);
    // Wrapped or not, the long names are there word by word.
    QVERIFY(textos.contains("preemptivo"));
    QCOMPARE(lido.Descricao, QString::fromStdString(DescricaoComparacao(linhas, ',')));
  }

  // Round robin's runs label their groups by quantum and put the axis of the
  // switches on the right, labelled up to its top (50 for at most 41).
  void roundRobinPorQuantum() {
    std::vector<ExecucaoComparada> linhas;
    for (int q = QuantumMinimo; q <= QuantumMaximo; ++q)
      linhas.push_back(Linha(Criterio::RoundRobin, q, {1.0 * q, 2.0, 3.0}, 45 - 4 * q));
    const SvgLido lido = Le(SvgComparacao(linhas, '.').value());
    QVERIFY2(lido.Erro.isEmpty(), qPrintable(lido.Erro));
    QCOMPARE(lido.Alturas.value(Nome(CorSerieResposta)).size(), 8);
    // Responses 1 .. 8 under a scale to 8: 26.25 pixels a unit, rounded.
    QCOMPARE(lido.Alturas.value(Nome(CorSerieResposta)).first(), 26);
    QCOMPARE(lido.Alturas.value(Nome(CorSerieResposta)).last(), 210);
    for (const char* texto : {"RR q=1", "RR q=8", "50", "30"})
      QVERIFY2(lido.Textos.contains(QString::fromUtf8(texto)), texto);
  }

  void arquivos() {
    QTemporaryDir pasta;
    const std::vector<ExecucaoComparada> linhas{Linha(Criterio::FCFS, std::nullopt, {1, 2, 4})};
    QString erro;
    QVERIFY(SalvaComparacao(linhas, pasta.filePath("c.PNG"), &erro));
    const QImage imagem(pasta.filePath("c.PNG"));
    QCOMPARE(imagem.size(), TamanhoDesenhoComparacao());
    QVERIFY(SalvaComparacao(linhas, pasta.filePath("c.svg"), &erro));
    QFile svg(pasta.filePath("c.svg"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QVERIFY(Le(svg.readAll()).Erro.isEmpty());

    QVERIFY(!SalvaComparacao(linhas, pasta.filePath("c.gif"), &erro));
    QVERIFY(erro.contains("não termina em .svg nem em .png"));
    QVERIFY(!SalvaComparacao(linhas, pasta.filePath("nao/existe.svg"), &erro));
    QVERIFY(erro.startsWith(QString::fromUtf8("Não foi possível gravar")));
    QVERIFY(!QFile::exists(pasta.filePath("c.gif")));
  }
};

int main(int argc, char** argv) {
  QGuiApplication aplicacao(argc, argv);
  DesenhoComparacaoTeste teste;
  return QTest::qExec(&teste, argc, argv);
}
#include "desenho_comparacao_test.moc"
