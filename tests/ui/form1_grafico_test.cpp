// The Gantt chart: the bars of a run where the core puts them, clipped at the
// frame's inner edge, and the axis with its ticks.

#include "tests/apoio/apoio_form1.h"

class TesteGrafico : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PreparaJanelas(); }

  void graficoFCFSMostraAsBarrasDoNucleo() {
    Form1 janela;
    Abre(janela);
    PreencheTabela(janela, CPUExemplo, ChegadaExemplo);
    ClicaTodosOsResultados(janela);  // six rows of "0" that the run empties
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMedias")));
    const QStringList medias = Linhas(Achar<QListWidget>(janela, "List7"));

    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMostraGrafico")));

    ConfereGraficoComNucleo(janela);
    // A 0-5, B 5-8, C 8-16, D 16-18, E 18-22, F 22-23, each at x = 8 + 16 t pixels.
    const std::vector<std::pair<int, int>> De_Ate{{0, 5}, {5, 8}, {8, 16}, {16, 18}, {18, 22}, {22, 23}};
    const QList<Retangulo*> barras = Barras(janela);
    for (int n = 0; n < NumeroSlots; ++n) {
      QCOMPARE(!barras[n]->isHidden(), n < NumeroProcessos);
      if (n >= NumeroProcessos) continue;
      const auto [de, ate] = De_Ate[n];
      QCOMPARE(barras[n]->geometry(), QRect(8 + 16 * de, 72, 16 * (ate - de), 25));
      QCOMPARE(barras[n]->Cor(), CorQt(CorDoProcesso(n + 1)));
    }
    QCOMPARE(barras[0]->Cor(), QColor(255, 0, 0));
    QCOMPARE(barras[2]->Cor(), QColor(128, 128, 255));
    QCOMPARE(barras[5]->Cor(), QApplication::palette().color(QPalette::Base));

    for (const auto& [nome, linhas] : TodasAsListas(janela)) {
      if (nome == "List7")
        QCOMPARE(linhas, medias);
      else if (nome == "List1" || nome == "List2")
        QCOMPARE(linhas.size(), 6);
      else
        QVERIFY2(linhas.isEmpty(), qPrintable(nome));
    }
  }

  void barrasCortadasNaBordaDoGrafico() {
    Form1 janela;
    Abre(janela);
    // C runs from 40 to 55 and crosses the frame's edge; D, E and F lie beyond it.
    PreencheTabela(janela, {"20", "20", "15", "1", "1", "1"}, {"0", "0", "0", "0", "0", "0"});
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMostraGrafico")));
    ConfereGraficoComNucleo(janela);

    auto* moldura = Achar<QWidget>(janela, "Frame1");
    const QList<Retangulo*> barras = Barras(janela);
    Retangulo* barraC = barras[2];
    QCOMPARE(barraC->geometry(), QRect(648, 72, 240, 25));
    QVERIFY(barraC->geometry().right() >= moldura->width());
    // Clipped at the inner edge: the frame's two border lines stay in view.
    QCOMPARE(barraC->x() + barraC->visibleRegion().boundingRect().right(), moldura->width() - 3);
    for (int n = 3; n < NumeroProcessos; ++n) {
      QVERIFY(!barras[n]->isHidden());
      QVERIFY(barras[n]->visibleRegion().isEmpty());
    }

    const QImage imagem = moldura->grab().toImage();
    QCOMPARE(imagem.width(), moldura->width());
    QCOMPARE(imagem.pixelColor(moldura->width() - 3, 84), QColor(128, 128, 255));
    const QPalette& paleta = moldura->palette();
    QCOMPARE(imagem.pixelColor(moldura->width() - 2, 84).rgb(), paleta.color(QPalette::Dark).rgb());
    QCOMPARE(imagem.pixelColor(moldura->width() - 1, 84).rgb(), paleta.color(QPalette::Light).rgb());
    QCOMPARE(imagem.pixelColor(700, 84), QColor(128, 128, 255));
    QCOMPARE(imagem.pixelColor(600, 84), QColor(0, 255, 0));  // B, 20 .. 40
  }

  void eixoEMarcasDoGrafico() {
    Form1 janela;
    Abre(janela);
    auto* moldura = Achar<QWidget>(janela, "Frame1");
    const QImage imagem = moldura->grab().toImage();
    const QColor fundo(224, 224, 224);
    const QColor eixo = CorQt(CorMolduraJanela);
    // Ticks at x = 8 + 16 t: long ones from y = 40, short ones from y = 48, down to the axis.
    QCOMPARE(imagem.pixelColor(8, 45), QColor(Qt::black));
    QCOMPARE(imagem.pixelColor(88, 42), QColor(Qt::black));
    QCOMPARE(imagem.pixelColor(24, 45), fundo);
    QCOMPARE(imagem.pixelColor(24, 50), QColor(Qt::black));
    QCOMPARE(imagem.pixelColor(808, 41), QColor(Qt::black));  // t = 50
    QCOMPARE(imagem.pixelColor(824, 50), fundo);              // no tick past 50
    QCOMPARE(imagem.pixelColor(16, 55), fundo);
    // The axis: 3 pixels high around y = 64, from x = 8 to 864.
    for (int y : {63, 64, 65}) {
      QCOMPARE(imagem.pixelColor(8, y), eixo);
      QCOMPARE(imagem.pixelColor(400, y), eixo);
      QCOMPARE(imagem.pixelColor(864, y), eixo);
    }
    QCOMPARE(imagem.pixelColor(400, 62), fundo);
    QCOMPARE(imagem.pixelColor(400, 66), fundo);
    QCOMPARE(imagem.pixelColor(866, 64), fundo);
  }
};

QTEST_MAIN(TesteGrafico)
#include "form1_grafico_test.moc"
