// The projector zoom: the shortcuts and their steps and bounds, the design's
// proportions at every factor (every control, font, row, the chart's drawing
// and its bars), and that the zoom changes nothing of the simulation: a run at
// 200 % gives the same lists and the same bars, in scaled pixels, as at 100 %.
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QtTest>

#include "tests/apoio/apoio_acesso.h"
#include "tests/apoio/identico.h"
#include "tests/apoio/legendas.h"
#include "ui/controles.h"
#include "ui/delegado_lista.h"
#include "ui/zoom.h"

namespace {

// One key press. Ctrl is the default modifier because the zoom shortcuts use it; a row that wants
// a bare key must pass Qt::NoModifier itself.
struct Tecla {
  Qt::Key Codigo;
  Qt::KeyboardModifiers Modificadores = Qt::ControlModifier;
};

// Looks the focus widget up again for each key, so the keys go wherever the focus is at that
// moment. An active window must hold the focus first, which is why callers open theirs with
// AbreAtiva.
void Pressiona(const QList<Tecla>& teclas) {
  for (const Tecla& t : teclas)
    QTest::keyClick(QApplication::focusWidget(), t.Codigo, t.Modificadores);
}

// Hidden bars are left out, so the length of the list is the number of bars on show. The
// rectangles are in the coordinates of each bar's parent and keep the order of Barras.
QList<QRect> GeometriaDasBarras(const Form1& janela) {
  QList<QRect> r;
  for (const Retangulo* barra : Barras(janela))
    if (!barra->isHidden()) r << barra->geometry();
  return r;
}

// Every control of the table placed and lettered at `escala`; the rows of the
// lists and the client area alike.
void ConfereEscala(const Form1& janela, double escala) {
  // A QCOMPARE that fails here returns from this helper only; the calling test is marked failed
  // but runs on.
  for (const Controle& c : Controles()) {
    auto* w = Achar<QWidget>(janela, QString::fromUtf8(c.Nome));
    QCOMPARE(w->geometry(), RetanguloTwips(c.Esquerda, c.Topo, c.Largura, c.Altura, escala));
    // A control whose table entry has no positive font size falls back to 8.25 points, which at
    // 200 % must read 16.5.
    QCOMPARE(w->font().pointSizeF(), (c.Pontos > 0 ? c.Pontos : 8.25) * escala);
    auto* lista = qobject_cast<QListWidget*>(w);
    // Row height is measured on the first item, so an empty list has nothing to measure and is
    // skipped.
    if (lista && lista->count() > 0)
      QCOMPARE(lista->visualItemRect(lista->item(0)).height(), Pixels(c.AlturaLinha, escala));
  }
  QCOMPARE(janela.menuBar()->font().pointSizeF(), 8.25 * escala);
  QCOMPARE(Achar<QWidget>(janela, "AreaCliente")->size(),
           QSize(Pixels(LarguraClienteTwips, escala), Pixels(AlturaClienteTwips, escala)));
  for (const Retangulo* barra : Barras(janela)) {
    // The Index property ties a bar to its slot in the state. The expected rectangle is computed
    // from the slot's unscaled Left and Width, and slots that are not visible are not compared.
    const int n = barra->property("Index").toInt();
    const SlotGantt& slot = janela.Estado().BarraGantt[n];
    if (slot.Visible) QCOMPARE(barra->geometry(), RetanguloSlot(slot.Left, slot.Width, escala));
  }
}

}  // namespace

// QTest columns and QFETCH carry values through QVariant, which needs the type registered. The
// macro specializes a Qt template, so it has to stand outside the unnamed namespace and ahead of
// the first addColumn that uses it.
Q_DECLARE_METATYPE(QList<Tecla>)

class TesteZoom : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PreparaJanelas(); }

  void atalhos_data() {
    QTest::addColumn<QList<Tecla>>("teclas");
    QTest::addColumn<double>("escala");
    const Tecla mais{Qt::Key_Plus}, igual{Qt::Key_Equal}, menos{Qt::Key_Minus}, zero{Qt::Key_0};
    QTest::newRow("comeca em 100 %") << QList<Tecla>{} << 1.0;
    QTest::newRow("Ctrl++ uma vez") << QList<Tecla>{mais} << 1.25;
    QTest::newRow("Ctrl+= como Ctrl++") << QList<Tecla>{igual, igual} << 1.5;
    QTest::newRow("quatro passos, 200 %") << QList<Tecla>{mais, mais, igual, mais} << 2.0;
    // Ten steps of 0.25 would reach 3.5; the eighth already gives 3.0 and the last two must change
    // nothing.
    QTest::newRow("para em 300 %") << QList<Tecla>(10, mais) << 3.0;
    QTest::newRow("Ctrl+- abaixo de 100 % fica") << QList<Tecla>{menos, menos} << 1.0;
    // Three steps up give 1.75 and one down gives 1.5, so both directions move by the same amount.
    QTest::newRow("sobe e desce") << QList<Tecla>{mais, mais, mais, menos} << 1.5;
    QTest::newRow("Ctrl+0 volta a 100 %") << QList<Tecla>{mais, mais, mais, zero} << 1.0;
    QTest::newRow("teclas sem Ctrl nada fazem")
        << QList<Tecla>{{Qt::Key_Plus, Qt::NoModifier}, {Qt::Key_Minus, Qt::NoModifier}} << 1.0;
  }

  void atalhos() {
    QFETCH(QList<Tecla>, teclas);
    QFETCH(double, escala);
    Form1 janela;
    AbreAtiva(janela);
    // From a button, so that keys without Ctrl type nothing into a box.
    Achar<QWidget>(janela, "BotaoTResposta")->setFocus();
    Pressiona(teclas);
    QCOMPARE(janela.Ampliacao().Escala(), escala);
    ConfereEscala(janela, escala);
  }

  void mesmaExecucaoA200E100() {
    Form1 normal;
    AbreAtiva(normal);
    RodaPelaJanela(normal, "Option8", "2", CPURoundRobin, ChegadaRoundRobin);
    ListaResultados(normal);

    // Opened after the other window and made active, so the shortcuts below reach this one and
    // leave the first at 100 %.
    Form1 ampliada;
    AbreAtiva(ampliada);
    // The zoom comes before the run, so the bars are laid out at 200 % from the start rather than
    // rescaled afterwards.
    Pressiona(QList<Tecla>(4, Tecla{Qt::Key_Plus}));
    QCOMPARE(ampliada.Ampliacao().Escala(), 2.0);
    RodaPelaJanela(ampliada, "Option8", "2", CPURoundRobin, ChegadaRoundRobin);
    ListaResultados(ampliada);

    QVERIFY(Identico(ampliada.Estado(), normal.Estado()));
    QCOMPARE(TodasAsListas(ampliada), TodasAsListas(normal));
    // Position and size both double: a bar at (16, 40) sized 32 by 20 is expected at (32, 80)
    // sized 64 by 40.
    QList<QRect> dobradas;
    for (const QRect& r : GeometriaDasBarras(normal))
      dobradas << QRect(r.topLeft() * 2, r.size() * 2);
    // Fixes the number of bars on show, so that two empty lists cannot pass as equal.
    QCOMPARE(GeometriaDasBarras(ampliada).size(), 8);
    QCOMPARE(GeometriaDasBarras(ampliada), dobradas);
    ConfereEscala(ampliada, 2.0);

    // Back to 100 %: the same pixels as a window never zoomed.
    Pressiona({Tecla{Qt::Key_0}});
    QCOMPARE(GeometriaDasBarras(ampliada), GeometriaDasBarras(normal));
    ConfereGraficoComNucleo(ampliada);
  }

  void zoomNaoMudaOEstado() {
    Form1 janela;
    AbreAtiva(janela);
    RodaPelaJanela(janela, "Option8", "2", CPURoundRobin, ChegadaRoundRobin);
    ListaResultados(janela);
    // A copy taken before the first zoom step, so later changes in the window's state cannot reach
    // it.
    const Simulacao antes = janela.Estado();
    const auto listas = TodasAsListas(janela);
    const QString mensagem = Achar<QLabel>(janela, "Label22")->text();
    // Eight steps cover every factor above 100 %: passo 0 checks 1.25 and passo 7 checks 3.0.
    for (int passo = 0; passo < 8; ++passo) {
      Pressiona({Tecla{Qt::Key_Plus}});
      QVERIFY(Identico(janela.Estado(), antes));
      QCOMPARE(TodasAsListas(janela), listas);
      ConfereEscala(janela, 1 + 0.25 * (passo + 1));
    }
    QCOMPARE(Achar<QLabel>(janela, "Label22")->text(), mensagem);
    QCOMPARE(Achar<QComboBox>(janela, "Combo7")->currentText(), QStringLiteral("2"));
    QVERIFY(Achar<QRadioButton>(janela, "Option8")->isChecked());
  }

  void tresDigitosCabemEmCadaEscala() {
    Form1 janela;
    AbreAtiva(janela);
    // Six bursts of 20 that all arrive at 0 add up to 120, which puts a three-digit number in the
    // last row of List5. The check below makes sure it is there before any widths are judged.
    RodaPelaJanela(janela, "Option3", "", QStringList(6, "20"), QStringList(6, "0"));
    ListaResultados(janela);
    QCOMPARE(Achar<QListWidget>(janela, "List5")->item(5)->text(), QStringLiteral("120"));
    for (double escala = EscalaMinima; escala <= EscalaMaxima; escala += PassoEscala) {
      QCOMPARE(janela.Ampliacao().Escala(), escala);
      // Lets pending layout and paint events run, so the rows are measured at the new scale.
      QApplication::processEvents();
      for (const char* nome : {"List1", "List2", "List3", "List4", "List5", "List6"}) {
        auto* lista = Achar<QListWidget>(janela, nome);
        for (int i = 0; i < lista->count(); ++i) {
          QVERIFY2(
              DelegadoLista::Cabe(lista->item(i)->text(), lista->font(), LinhaVisivel(lista, i)),
                   qPrintable(QStringLiteral("%1 %2 at %3").arg(nome).arg(i).arg(escala)));
        }
      }
      // Keeps the window in step with the loop variable. The press after the last factor finds the
      // zoom at its upper bound, and the loop then ends.
      Pressiona({Tecla{Qt::Key_Plus}});
    }
  }

  void nenhumaLegendaCortadaEmCadaEscala_data() {
    QTest::addColumn<int>("passos");
    for (int passos = 0; passos <= 8; ++passos)
      QTest::addRow("%d %%", 100 + 25 * passos) << passos;
  }

  void nenhumaLegendaCortadaEmCadaEscala() {
    QFETCH(int, passos);
    Form1 janela;
    AbreAtiva(janela);
    Pressiona(QList<Tecla>(passos, Tecla{Qt::Key_Plus}));
    QApplication::processEvents();
    // Collects every cut caption instead of stopping at the first, so one failure lists them all
    // with their reasons.
    QStringList cortadas;
    for (const char* opcao : {"Option3", "Option4", "Option8", "Option9"}) {
      Achar<QRadioButton>(janela, opcao)->setChecked(true);  // each criterion's message
      for (const Controle& c : Controles()) {
        if (c.Tipo == TipoControle::Amostra) continue;  // its caption is not seen
        // Controls that yield no caption, or an empty one, have nothing that could be cut.
        const std::optional<Legenda> legenda = LegendaDe(Achar<QWidget>(janela, c.Nome));
        if (!legenda || legenda->Texto.isEmpty()) continue;
        const QString motivo = PorQueNaoCabe(*legenda);
        if (!motivo.isEmpty()) cortadas << QString::fromUtf8(c.Nome) + ": " + motivo;
      }
    }
    QCOMPARE(cortadas, QStringList{});
  }

  void indicadoresDasOpcoesNaEscala_data() {
    QTest::addColumn<int>("passos");
    for (int passos : {1, 2, 4, 8}) QTest::addRow("%d %%", 100 + 25 * passos) << passos;
  }

  // The round mark of an option button, and its gap to the caption, grow with
  // the caption: a selected option still shows as such on a projector.
  void indicadoresDasOpcoesNaEscala() {
    QFETCH(int, passos);
    // Asks the button's own style for the size of the mark and the gap, with an option filled from
    // the widget, so the answer reflects that widget's current state.
    auto indicador = [](const Form1& janela, const char* nome) {
      auto* opcao = Achar<QRadioButton>(janela, nome);
      QStyleOptionButton o;
      o.initFrom(opcao);
      return std::pair{
          opcao->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &o, opcao).size(),
          opcao->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &o, opcao)};
    };
    // Never shown or zoomed; it supplies the sizes at 100 % that the other window is measured
    // against.
    Form1 normal;
    Form1 ampliada;
    AbreAtiva(ampliada);
    Pressiona(QList<Tecla>(passos, Tecla{Qt::Key_Plus}));
    const double escala = ampliada.Ampliacao().Escala();
    QCOMPARE(escala, 1 + 0.25 * passos);
    for (const char* nome : {"Option5", "Option7", "Option6", "Option2", "Option1", "Option3",
                             "Option4", "Option8", "Option9"}) {
      const auto [tamanho, espaco] = indicador(normal, nome);
      const auto [ampliado, espacoAmpliado] = indicador(ampliada, nome);
      // One pixel of slack absorbs rounding to whole pixels: a mark 13 wide at 1.25 should be
      // 16.25, so 16 and 17 both pass.
      QVERIFY2(std::abs(ampliado.width() - tamanho.width() * escala) <= 1, nome);
      QVERIFY2(std::abs(ampliado.height() - tamanho.height() * escala) <= 1, nome);
      QVERIFY2(std::abs(espacoAmpliado - espaco * escala) <= 1, nome);
    }
    // Back at 100 %: the style's own sizes again.
    Pressiona({Tecla{Qt::Key_0}});
    QCOMPARE(indicador(ampliada, "Option3"), indicador(normal, "Option3"));
  }

  void tudoAoAlcanceDaRolagem() {
    Form1 janela;
    AbreAtiva(janela);
    // Made small before zooming, so that at 300 % the client area overflows the viewport both
    // ways.
    janela.resize(900, 600);
    Pressiona(QList<Tecla>(8, Tecla{Qt::Key_Plus}));
    QApplication::processEvents();
    auto* rolagem = janela.findChild<QScrollArea*>();
    QWidget* cliente = Achar<QWidget>(janela, "AreaCliente");
    // The range must equal exactly what the viewport cannot show. A smaller maximum would leave
    // the far edge out of reach, and a larger one would scroll past it.
    QCOMPARE(rolagem->horizontalScrollBar()->maximum(),
             cliente->width() - rolagem->viewport()->width());
    QCOMPARE(rolagem->verticalScrollBar()->maximum(),
             cliente->height() - rolagem->viewport()->height());
    // The chart's right edge lies inside the client area.
    QWidget* grafico = Achar<QWidget>(janela, "Frame1");
    // QRect::right() is the last column inside the rectangle, left + width - 1, so strictly less
    // than the width means wholly inside. The same holds for bottom().
    QVERIFY(grafico->geometry().right() < cliente->width());
    QVERIFY(grafico->geometry().bottom() < cliente->height());
  }

  void graficoDesenhadoNaEscala() {
    Form1 janela;
    AbreAtiva(janela);
    Pressiona(QList<Tecla>(4, Tecla{Qt::Key_Plus}));
    auto* moldura = Achar<QWidget>(janela, "Frame1");
    const QImage imagem = moldura->grab().toImage();
    const qreal dpr = imagem.devicePixelRatio();
    // Takes logical coordinates and converts them to image pixels: with a ratio of 2, (16, 90) is
    // read at (32, 180).
    auto cor = [&](int x, int y) { return imagem.pixelColor((QPointF(x, y) * dpr).toPoint()); };
    const QColor fundo(224, 224, 224);
    // At 200 %: long ticks from y = 80 at x = 16 + 32 t, 2 pixels wide; the
    // axis 6 pixels thick around y = 128.
    QCOMPARE(cor(16, 90), QColor(Qt::black));
    QCOMPARE(cor(17, 90), QColor(Qt::black));
    // 16 + 32 * 5 = 176. Row 85 lies above 96, where short ticks start, so black here proves a
    // long tick.
    QCOMPARE(cor(176, 85), QColor(Qt::black));   // t = 5
    QCOMPARE(cor(48, 90), fundo);                // short tick at t = 1 starts at 96
    QCOMPARE(cor(48, 100), QColor(Qt::black));
    // x = 410 falls between the ticks at t = 12 (400) and t = 13 (432), so only the axis can
    // colour it. Rows 126 and 130 lie inside its thickness, 122 and 132 outside.
    QCOMPARE(cor(410, 126), CorQt(CorMolduraJanela));
    QCOMPARE(cor(410, 130), CorQt(CorMolduraJanela));
    QCOMPARE(cor(410, 122), fundo);
    QCOMPARE(cor(410, 132), fundo);
  }
};

QTEST_MAIN(TesteZoom)
#include "zoom_test.moc"
