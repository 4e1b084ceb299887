// The hint when the chart frame cuts the schedule: where the schedule runs,
// what the frame shows and how to see it whole, as the frame's tooltip and at
// the end of its accessible description; nothing when the frame shows it all.
#include <QAccessible>
#include <QToolTip>
#include <QtTest>

#include "tests/apoio/apoio_janela.h"
#include "core/descricao_grafico.h"

namespace {

struct BarraTempo {
  int Slot;
  int Processo;
  double Inicio, Duracao;
};

Simulacao ComBarras(std::initializer_list<BarraTempo> barras) {
  Simulacao s;
  CarregaTabela(s);
  for (const BarraTempo& b : barras) MostraBarra(s, b.Slot, b.Inicio, b.Duracao, b.Processo);
  return s;
}

const QString Salve = QStringLiteral(" Salve o gráfico (Ctrl+S) para vê-lo inteiro.");

// FCFS of A to F with CPU times 20, 20, 15, 1, 1, 1, all arriving at 0: A 0 .. 20,
// B 20 .. 40, C 40 .. 55 across the frame's edge, D, E and F 55 .. 58 past it.
const QStringList CPUCortada{"20", "20", "15", "1", "1", "1"};
const QStringList ChegadaCortada{"0", "0", "0", "0", "0", "0"};

}  // namespace

Q_DECLARE_METATYPE(Simulacao)

class TesteAvisoDeCorte : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PreparaJanelas(); }

  void aviso_data() {
    QTest::addColumn<Simulacao>("s");
    QTest::addColumn<char>("separador");
    QTest::addColumn<QString>("aviso");
    QTest::newRow("sem barras") << ComBarras({}) << ',' << "";
    QTest::newRow("termina em 54,5: cabe") << ComBarras({{0, 1, 50, 4.5}}) << ',' << "";
    QTest::newRow("comeca em -0,5: cabe") << ComBarras({{0, 1, -0.5, 2}}) << ',' << "";
    QTest::newRow("termina em 69, com virgula")
        << ComBarras({{0, 1, 0, 62}, {1, 2, 62, 7}}) << ','
        << QString("O escalonamento termina em 69; o quadro mostra até 54,5." + Salve);
    QTest::newRow("termina em 55, com ponto")
        << ComBarras({{0, 3, 40, 15}}) << '.'
        << QString("O escalonamento termina em 55; o quadro mostra até 54.5." + Salve);
    QTest::newRow("comeca antes do quadro")
        << ComBarras({{0, 1, -3, 2}, {1, 2, 1, 3}}) << ','
        << QString("O escalonamento começa em -3; o quadro mostra a partir de -0,5." + Salve);
    QTest::newRow("dos dois lados")
        << ComBarras({{0, 1, -3, 2}, {1, 2, 58, 2.5}}) << ','
        << QString("O escalonamento vai de -3 a 60,5; o quadro mostra de -0,5 a 54,5." + Salve);
    // A slot past 59 draws nothing, but the schedule runs on in it.
    QTest::newRow("barra depois do slot 59")
        << ComBarras({{0, 1, 0, 5}, {70, 2, 60, 2}}) << ','
        << QString("O escalonamento termina em 62; o quadro mostra até 54,5." + Salve);
  }

  void aviso() {
    QFETCH(Simulacao, s);
    QFETCH(char, separador);
    QFETCH(QString, aviso);
    QCOMPARE(QString::fromStdString(AvisoDeCorte(s, separador)), aviso);
  }

  // In the window: the frame's tooltip and the end of its description, set
  // by the run, gone with a schedule that fits and with "Limpar".
  void naJanela() {
    Form1 janela;
    Abre(janela);
    auto& grafico = const_cast<GraficoGantt&>(Grafico(janela));
    QVERIFY(grafico.toolTip().isEmpty());

    RodaPelaJanela(janela, "Option3", "", CPUCortada, ChegadaCortada);
    const QString aviso = "O escalonamento termina em 58; o quadro mostra até 54.5." + Salve;
    QCOMPARE(grafico.toolTip(), aviso);
    QCOMPARE(grafico.accessibleDescription(),
             "A de 0 a 20; B de 20 a 40; C de 40 a 55; D de 55 a 56; E de 56 a 57; F de 57 a 58. " +
                 aviso);
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(&grafico);
    QVERIFY(interface);
    QVERIFY(interface->text(QAccessible::Description).endsWith(aviso));

    RodaPelaJanela(janela, "Option3", "", CPUExemplo, ChegadaExemplo);
    QVERIFY(grafico.toolTip().isEmpty());
    QCOMPARE(grafico.accessibleDescription(),
             QStringLiteral("A de 0 a 5; B de 5 a 8; C de 8 a 16; D de 16 a 18; E de 18 a 22; F de 22 a 23"));

    RodaPelaJanela(janela, "Option3", "", CPUCortada, ChegadaCortada);
    QVERIFY(ClicaSemCaixa(Botao(janela, "botaoLimpar")));
    QVERIFY(grafico.toolTip().isEmpty());
    QVERIFY(grafico.accessibleDescription().isEmpty());
  }

  void dicaSobOPonteiro_data() {
    QTest::addColumn<QPoint>("ponto");  // in the frame
    QTest::addColumn<QString>("dica");
    QTest::newRow("fora das barras: o aviso")
        << QPoint(300, 110) << QString("O escalonamento termina em 58; o quadro mostra até 54.5." + Salve);
    QTest::newRow("sobre a escala: o aviso")
        << QPoint(200, 50) << QString("O escalonamento termina em 58; o quadro mostra até 54.5." + Salve);
    QTest::newRow("sobre C, cortada: a sua") << QPoint(800, 84) << "C: de 40 a 55 (15 unidades)";
  }

  void dicaSobOPonteiro() {
    QFETCH(QPoint, ponto);
    QFETCH(QString, dica);
    Form1 janela;
    AbreAtiva(janela);  // tooltips show in the active window
    RodaPelaJanela(janela, "Option3", "", CPUCortada, ChegadaCortada);
    QToolTip::hideText();
    const QPoint naJanela = Grafico(janela).mapTo(&janela, ponto);
    QTest::mouseMove(janela.windowHandle(), naJanela - QPoint(1, 0));
    QTest::mouseMove(janela.windowHandle(), naJanela);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), dica);
  }
};

QTEST_MAIN(TesteAvisoDeCorte)
#include "aviso_de_corte_test.moc"
