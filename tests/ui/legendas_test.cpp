// Every caption of the control table fits its control, with the window's
// font and style: the criteria's messages in their panel, "MOSTRAR GRAFICO"
// on two lines; the process colours E and F as the running palette gives them.
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QtTest>

#include <optional>

#include "tests/apoio/apoio_janela.h"
#include "tests/apoio/legendas.h"
#include "ui/botao_quebra_linha.h"
#include "ui/controles.h"
#include "ui/paletas_janela.h"

class TesteLegendas : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PreparaJanelas(); }

  // E's and F's colours, the system colours "menu text" and "window
  // background" (&H80000007, &H80000005), as the running palette gives them.
  void coresDosProcessosEF() {
    const QPalette janela = QApplication::palette();
    const QPalette menu = QApplication::palette("QMenu");
    QCOMPARE(CorQt(0x80000007), menu.color(QPalette::WindowText));
    QCOMPARE(CorQt(0x80000005), janela.color(QPalette::Base));
  }

  void nenhumaLegendaCortada() {
    Form1 janela;
    int conferidas = 0;
    for (const Controle& c : Controles()) {
      auto* w = Achar<QWidget>(janela, QString::fromUtf8(c.Nome));
      if (c.Tipo == TipoControle::Amostra) {
        // A swatch: its caption is drawn in its own colour, so none is seen.
        QCOMPARE(w->palette().color(QPalette::WindowText), w->palette().color(QPalette::Window));
        continue;
      }
      const std::optional<Legenda> legenda = LegendaDe(w);
      if (!legenda || legenda->Texto.isEmpty()) continue;
      QVERIFY2(PorQueNaoCabe(*legenda).isEmpty(),
               qPrintable(QString::fromUtf8(c.Nome) + ": " + PorQueNaoCabe(*legenda)));
      ++conferidas;
    }
    QVERIFY(conferidas >= 40);
  }

  void mensagensDosCriteriosCabemNoPainel() {
    Form1 janela;
    auto* painel = Achar<QLabel>(janela, "Label22");
    for (const char* opcao : {"Option3", "Option4", "Option8", "Option9"}) {
      Achar<QRadioButton>(janela, opcao)->click();
      const Legenda legenda = *LegendaDe(painel);
      QVERIFY2(PorQueNaoCabe(legenda).isEmpty(), qPrintable(painel->text()));
    }
  }

  void mostrarGraficoEmDuasLinhas() {
    Form1 janela;
    auto* botao = Achar<BotaoQuebraLinha>(janela, "BotaoMostraGrafico");
    QCOMPARE(botao->text(), QStringLiteral("MOSTRAR GRAFICO"));
    const Legenda legenda = *LegendaDe(botao);
    QVERIFY(QFontMetrics(legenda.Fonte).horizontalAdvance(legenda.Texto) > legenda.Area.width());
    QCOMPARE(LinhasDe(legenda), 2);
    QVERIFY(PorQueNaoCabe(legenda).isEmpty());
  }
};

QTEST_MAIN(TesteLegendas)
#include "legendas_test.moc"
