// The whole schedule drawn onto a page: its scale, its bars as the window
// places them, the SVG and PNG files.
#include <cmath>

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include "desenho/desenho_gantt.h"
#include "escalonamento/escalonamento.h"
#include "tests/apoio/linha_do_tempo.h"
#include "tests/apoio/svg_do_grafico.h"

namespace {

struct Tempos {
  double TCPU[NumeroProcessos];
  double TCheg[NumeroProcessos];
};

// The loaded table with these times, run with the criterion.
Simulacao Executada(const Tempos& t, Criterio criterio, int16_t quantum = 0) {
  Simulacao s;
  CarregaTabela(s);
  for (int k = 1; k <= NumeroProcessos; ++k) {
    s.TabelaProcessos[k].TCPU = t.TCPU[k - 1];
    s.TabelaProcessos[k].TCheg = t.TCheg[k - 1];
  }
  s.Quantum = quantum;
  const ResultadoExecucao r = MostraGrafico(s, criterio);
  if (r.Resultado != ResultadoExecucao::Tipo::Executou) qFatal("%s", r.Mensagem.c_str());
  return s;
}

// 122 slices of round robin with quantum 1, to time 122.
Simulacao RoundRobinLongo() {
  return Executada({{20, 20, 20, 20, 20, 22}, {0, 0, 0, 0, 0, 0}}, Criterio::RoundRobin, 1);
}

// A schedule of hand-placed bars: (process, start, duration) in slot order.
struct BarraTempo {
  int Processo;
  double Inicio, Duracao;
};

Simulacao ComBarras(std::initializer_list<BarraTempo> barras) {
  Simulacao s;
  CarregaTabela(s);
  int n = 0;
  for (const BarraTempo& b : barras) MostraBarra(s, n++, b.Inicio, b.Duracao, b.Processo);
  return s;
}

QString Letras(const Simulacao& s) {
  QString r;
  for (const BarraCronograma& b : s.Cronograma)
    if (b.Processo != 0) r += QChar(LetraNaLinha(b.Processo));
  return r;
}

}  // namespace

class DesenhoGanttTeste : public QObject {
  Q_OBJECT

 private slots:
  void escala_data() {
    QTest::addColumn<Simulacao>("s");
    QTest::addColumn<int>("inicio");
    QTest::addColumn<int>("fim");
    QTest::newRow("sem barras") << ComBarras({}) << 0 << 50;
    QTest::newRow("dentro dos 50") << ComBarras({{1, 0, 5}, {2, 5, 40}}) << 0 << 50;
    QTest::newRow("termina em 55 exato") << ComBarras({{1, 50, 5}}) << 0 << 55;
    QTest::newRow("termina em 55.5") << ComBarras({{1, 50, 5.5}}) << 0 << 60;
    QTest::newRow("comeca antes do 0") << ComBarras({{1, -3, 4}}) << -5 << 50;
    QTest::newRow("comeca em -10 exato") << ComBarras({{4, -10, 2}}) << -10 << 50;
    QTest::newRow("round robin de 122") << RoundRobinLongo() << 0 << 125;
  }

  // The scale covers every bar, in whole multiples of 5, and the page is that
  // span, its last label's margin and the frame's height.
  void escala() {
    QFETCH(Simulacao, s);
    QFETCH(int, inicio);
    QFETCH(int, fim);
    const EscalaGantt escala = EscalaDoCronograma(s);
    QCOMPARE(escala.Inicio, inicio);
    QCOMPARE(escala.Fim, fim);
    QCOMPARE(TamanhoDesenhoGantt(s), QSize(Pixels(120 + 240.0 * (fim - inicio) + 360), 121));
  }

  // On a page that starts at 0 every bar stands where the window puts its slot.
  void barrasOndeAJanelaAsPoe() {
    const Simulacao s = RoundRobinLongo();
    const EscalaGantt escala = EscalaDoCronograma(s);
    for (int n = 0; n < NumeroSlots; ++n)
      QCOMPARE(RetanguloBarraDesenho(escala, s.Cronograma[n]),
               RetanguloSlot(s.BarraGantt[n].Left, s.BarraGantt[n].Width));
    const BarraCronograma ultima = s.Cronograma.back();
    QCOMPARE(RetanguloBarraDesenho(escala, ultima), RetanguloTwips(120 + 240 * 121, 1080, 240, 375));
    // Moved with the scale when it starts before 0.
    const EscalaGantt antes{-5, 50};
    QCOMPARE(RetanguloBarraDesenho(antes, ultima), RetanguloTwips(120 + 240 * 126, 1080, 240, 375));
  }

  // A bar drawn alone on a white image: '#' black, 'c' the bar's colour, '.'
  // the page, for the device pixels of the bar's top row and of a row through
  // its inside. Each edge lands on the nearest whole device pixel.
  void barra_data() {
    QTest::addColumn<QRect>("r");
    QTest::addColumn<qreal>("razao");
    QTest::addColumn<QString>("topo");
    QTest::addColumn<QString>("meio");
    QTest::newRow("vazia") << QRect(1, 1, 0, 3) << 1.0 << "........" << "........";
    QTest::newRow("um pixel: a cor entre o topo e a base pretos")
        << QRect(1, 1, 1, 3) << 1.0 << ".#......" << ".c......";
    QTest::newRow("dois pixels: so a borda") << QRect(1, 1, 2, 3) << 1.0 << ".##....." << ".##.....";
    QTest::newRow("quatro pixels") << QRect(1, 1, 4, 3) << 1.0 << ".####..." << ".#cc#...";
    QTest::newRow("razao 2: borda de um pixel do dispositivo")
        << QRect(1, 1, 2, 3) << 2.0 << "..####.." << "..#cc#..";
    // 1.5 .. 6 device pixels: the left edge rounds up to 2.
    QTest::newRow("razao 1.5: bordas no pixel mais proximo")
        << QRect(1, 1, 3, 3) << 1.5 << "..####.." << "..#cc#..";
  }

  void barra() {
    QFETCH(QRect, r);
    QFETCH(qreal, razao);
    QFETCH(QString, topo);
    QFETCH(QString, meio);
    const QColor cor(0, 255, 0);
    QImage imagem(QSize(topo.size(), 10), QImage::Format_RGB32);
    imagem.fill(Qt::white);
    imagem.setDevicePixelRatio(razao);
    {
      QPainter pintor(&imagem);
      DesenhaBarra(pintor, r, cor, 1 / razao);
    }
    const auto linha = [&](int y) {
      QString texto;
      for (int x = 0; x < imagem.width(); ++x) {
        const QColor p = imagem.pixelColor(x, y);
        texto += p == Qt::black ? '#' : p == cor ? 'c' : p == Qt::white ? '.' : '?';
      }
      return texto;
    };
    const int y = static_cast<int>(std::floor(r.y() * razao + 0.5));
    QCOMPARE(linha(y), topo);
    QCOMPARE(linha(y + 1), meio);
  }

  // The letter stands out of its bar: black on light colours, white on dark
  // ones, by the contrast of their luminances (black on pure red 5.3 : 1
  // against white's 4 : 1).
  void corDaLetra_data() {
    QTest::addColumn<QColor>("fundo");
    QTest::addColumn<QColor>("letra");
    QTest::newRow("A vermelho") << QColor(255, 0, 0) << QColor(Qt::black);
    QTest::newRow("B verde") << QColor(0, 255, 0) << QColor(Qt::black);
    QTest::newRow("C azul claro") << QColor(128, 128, 255) << QColor(Qt::black);
    QTest::newRow("D amarelo") << QColor(255, 255, 0) << QColor(Qt::black);
    QTest::newRow("E preto do texto dos menus") << QColor(0, 0, 0) << QColor(Qt::white);
    QTest::newRow("F branco do fundo") << QColor(255, 255, 255) << QColor(Qt::black);
    QTest::newRow("azul escuro") << QColor(0, 0, 128) << QColor(Qt::white);
    QTest::newRow("cinza medio") << QColor(128, 128, 128) << QColor(Qt::black);
  }

  void corDaLetra() {
    QFETCH(QColor, fundo);
    QFETCH(QColor, letra);
    QCOMPARE(CorDaLetra(fundo), letra);
  }

  void svg_data() {
    QTest::addColumn<Simulacao>("s");
    QTest::newRow("round robin de 122 fatias") << RoundRobinLongo();
    QTest::newRow("fcfs") << Executada({{5, 3, 8, 2, 4, 1}, {0, 1, 2, 3, 4, 5}}, Criterio::FCFS);
    QTest::newRow("sjf com ociosidade")
        << Executada({{2, 2, 2, 2, 2, 2}, {0, 10, 10, 30, 30, 60}}, Criterio::SJF);
  }

  // Well-formed, and one bar labelled with its letter per schedule entry, in
  // slot order, each in its process's colour.
  void svg() {
    QFETCH(Simulacao, s);
    const SvgDoGrafico svg = LeSvgDoGrafico(SvgGantt(s).value());
    QVERIFY2(svg.Erro.isEmpty(), qPrintable(svg.Erro));
    QCOMPARE(svg.Letras, Letras(s));
    QCOMPARE(svg.Preenchimentos.size(), svg.Letras.size());
    for (int i = 0; i < svg.Letras.size(); ++i) {
      const int k = ProcessoDaLetra(svg.Letras[i].toLatin1());
      const PaletasSistema p = PaletasDaAplicacao();
      QCOMPARE(svg.Preenchimentos[i], CorQt(CorDoProcesso(k), p.Janela, p.Menu).name());
    }
  }

  // Each bar's inside, clear of its border and letter, in its process's
  // colour, the axis in the window-frame colour, the page white.
  void png() {
    const Simulacao s = RoundRobinLongo();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(ImagemGantt(s).save(&buffer, "PNG"));
    const QImage imagem = QImage::fromData(buffer.data(), "PNG");
    QVERIFY(!imagem.isNull());
    QCOMPARE(imagem.size(), TamanhoDesenhoGantt(s));
    const EscalaGantt escala = EscalaDoCronograma(s);
    const PaletasSistema p = PaletasDaAplicacao();
    for (const BarraCronograma& b : s.Cronograma) {
      const QRect r = RetanguloBarraDesenho(escala, b);
      QCOMPARE(imagem.pixelColor(r.left() + 2, r.top() + 2),
               CorQt(CorDoProcesso(b.Processo), p.Janela, p.Menu));
    }
    QCOMPARE(imagem.pixelColor(Pixels(TwipsDoTempo(escala, 100.5)), Pixels(960)),
             CorQt(CorMolduraJanela, p.Janela, p.Menu));
    QCOMPARE(imagem.pixelColor(Pixels(TwipsDoTempo(escala, 123.5)), Pixels(1200)), QColor(Qt::white));
  }

  void salva_data() {
    QTest::addColumn<Simulacao>("s");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("grava");
    QTest::addColumn<QString>("erro");
    const Simulacao longe =
        Executada({{5, 3, 8, 2, 4, 1}, {32000, 1, 2, 3, 4, 5}}, Criterio::FCFS);
    QTest::newRow("svg") << RoundRobinLongo() << "g.svg" << true << "";
    QTest::newRow("png em maiusculas") << RoundRobinLongo() << "G.PNG" << true << "";
    QTest::newRow("outra extensao") << RoundRobinLongo() << "g.txt" << false
                                    << "O nome %1 não termina em .svg nem em .png.";
    QTest::newRow("pasta inexistente") << RoundRobinLongo() << "nao/existe/g.svg" << false
                                       << "Não foi possível gravar %1: ";
    // Arrival 32000: a page of more than 2000 times 32 units.
    QVERIFY(TamanhoDesenhoGantt(longe).width() > LarguraMaximaPng);
    QTest::newRow("largo demais para png")
        << longe << "g.png" << false
        << QStringLiteral("O gráfico tem %1 pixels de largura, mais que os 32767 de um PNG")
               .arg(TamanhoDesenhoGantt(longe).width());
    QTest::newRow("largo, em svg") << longe << "g.svg" << true << "";
  }

  void salva() {
    QFETCH(Simulacao, s);
    QFETCH(QString, nome);
    QFETCH(bool, grava);
    QFETCH(QString, erro);
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(nome);
    QString motivo;
    QCOMPARE(SalvaGantt(s, arquivo, &motivo), grava);
    QCOMPARE(QFile::exists(arquivo), grava);
    if (!grava) {
      if (erro.contains("%1")) erro = erro.arg(arquivo);
    QVERIFY2(motivo.startsWith(erro), qPrintable(motivo));
      return;
    }
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray conteudo = f.readAll();
    if (nome.endsWith("svg"))
      QCOMPARE(conteudo, SvgGantt(s).value());
    else
      QCOMPARE(QImage::fromData(conteudo, "PNG"), ImagemGantt(s));
  }
};

QTEST_MAIN(DesenhoGanttTeste)
#include "desenho_gantt_test.moc"
