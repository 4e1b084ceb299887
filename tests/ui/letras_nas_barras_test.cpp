// "Letras nas barras": the context menu's checkable entry that letters each
// bar of the window's chart as the saved chart does, legible at every zoom,
// and a chart that paints exactly as before while it is off. The letters
// tell apart the colours that look alike to a viewer with a colour-vision
// deficiency, which a simulation of the three dichromacies finds.
#include <QAction>
#include <QMenu>
#include <QtTest>

#include <cmath>

#include "tests/apoio/apoio_janela.h"
#include "desenho/desenho_gantt.h"
#include "desenho/fonte.h"

namespace {

QAction* AcaoLetras(const QWidget& janela) {
  return Achar<QAction>(janela, QStringLiteral("AcaoLetrasNasBarras"));
}

QImage Imagem(const QWidget& janela) {
  return Achar<QWidget>(janela, "Frame1")->grab().toImage();
}

// A pixel of a letter on a bar of colour `fundo`: far from the bar's colour.
bool Tinta(const QColor& p, const QColor& fundo) {
  return std::abs(p.red() - fundo.red()) + std::abs(p.green() - fundo.green()) +
             std::abs(p.blue() - fundo.blue()) > 192;
}

// Colour-vision deficiencies as linear-RGB matrices at full severity
// (Machado, Oliveira and Fernandes 2009).
struct Deficiencia {
  const char* Nome;
  double M[3][3];
};
constexpr Deficiencia Deficiencias[] = {
    {"protanopia",
     {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}},
    {"deuteranopia",
     {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}},
    {"tritanopia",
     {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}},
};

using Linear = std::array<double, 3>;

Linear Linearizada(const QColor& c) {
  const auto canal = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return {canal(c.redF()), canal(c.greenF()), canal(c.blueF())};
}

Linear Simulada(const Deficiencia& d, const Linear& l) {
  Linear r{};
  for (int i = 0; i < 3; ++i)
    r[i] = std::clamp(d.M[i][0] * l[0] + d.M[i][1] * l[1] + d.M[i][2] * l[2], 0.0, 1.0);
  return r;
}

double Luminancia(const Linear& l) { return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2]; }

double Contraste(const Linear& a, const Linear& b) {
  const double la = Luminancia(a), lb = Luminancia(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// CIE 1976 L*a*b* under D65 and the distance of two colours in it.
std::array<double, 3> Lab(const Linear& l) {
  const double x = (0.4124 * l[0] + 0.3576 * l[1] + 0.1805 * l[2]) / 0.95047;
  const double y = 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
  const double z = (0.0193 * l[0] + 0.1192 * l[1] + 0.9505 * l[2]) / 1.08883;
  const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double DeltaE(const Linear& a, const Linear& b) {
  const auto la = Lab(a), lb = Lab(b);
  return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

// Closer than this in L*a*b*, two bars are taken for the same colour at a
// glance (neighbouring bars differ by far more in normal vision: 66 at least).
constexpr double ParecemIguais = 30;

}  // namespace

class TesteLetrasNasBarras : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PreparaJanelas(); }

  void entradaDoMenuDesligadaAoAbrir() {
    Form1 janela;
    QAction* letras = AcaoLetras(janela);
    QCOMPARE(letras->text(), QStringLiteral("Letras nas barras"));
    QVERIFY(letras->isCheckable());
    QVERIFY(!letras->isChecked());
    QVERIFY(Achar<QMenu>(janela, "MenuExportacao")->actions().contains(letras));
    QVERIFY(!Grafico(janela).Letras());
  }

  // On, only the bars change; off again, every pixel is as it was.
  void soAsBarrasMudamEDesligadasVoltamAoQueEram() {
    Form1 janela;
    Abre(janela);
    RodaPelaJanela(janela, "Option8", "2", CPURoundRobin, ChegadaRoundRobin);
    const QImage antes = Imagem(janela);
    AcaoLetras(janela)->trigger();
    QVERIFY(Grafico(janela).Letras());
    const QImage com = Imagem(janela);
    AcaoLetras(janela)->trigger();
    QCOMPARE(Imagem(janela), antes);

    QRegion barras;
    for (const BarraVista& b : Barras(janela))
      if (b.Visivel) barras += b.Geometria;
    int mudados = 0;
    for (int y = 0; y < antes.height(); ++y)
      for (int x = 0; x < antes.width(); ++x)
        if (antes.pixel(x, y) != com.pixel(x, y)) {
          ++mudados;
          QVERIFY2(barras.contains(QPoint(x, y)), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
        }
    QVERIFY(mudados > 0);
  }

  void legiveisEmCadaZoom_data() {
    QTest::addColumn<int>("passos");
    for (int passos = 0; passos <= 8; ++passos)
      QTest::newRow(qPrintable(QStringLiteral("%1 %").arg(100 + 25 * passos))) << passos;
  }

  // Every bar of one unit and more shows its letter whole inside its border,
  // in the letter colour of its fill, at every zoom.
  void legiveisEmCadaZoom() {
    QFETCH(int, passos);
    Form1 janela;
    Abre(janela);
    RodaPelaJanela(janela, "Option8", "2", CPURoundRobin, ChegadaRoundRobin);
    for (int i = 0; i < passos; ++i) Achar<QAction>(janela, "ZoomAumenta")->trigger();
    AcaoLetras(janela)->setChecked(true);
    const QImage imagem = Imagem(janela);
    const int altura =
        QFontMetrics(FonteDoControle(8.25, Grafico(janela).Escala())).capHeight();
    int conferidas = 0;
    for (const BarraVista& b : Barras(janela)) {
      if (!b.Visivel) continue;
      ++conferidas;
      const QRect dentro = b.Geometria.adjusted(1, 1, -1, -1);
      const QColor letra = CorDaLetra(b.Cor);
      QRect tinta;
      bool cheia = false;
      for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        for (int x = dentro.left(); x <= dentro.right(); ++x) {
          const QColor p = imagem.pixelColor(x, y);
          if (!Tinta(p, b.Cor)) continue;
          tinta |= QRect(x, y, 1, 1);
          cheia = cheia || p == letra;
        }
      const QString onde = QStringLiteral("slot %1").arg(b.Slot);
      QVERIFY2(!tinta.isEmpty(), qPrintable(onde));
      QVERIFY2(cheia, qPrintable(onde));
      // Clear of the border on every side.
      QVERIFY2(dentro.adjusted(1, 1, -1, -1).contains(tinta), qPrintable(onde));
      // As tall as a capital of the zoomed font: a letter, not a speck.
      QVERIFY2(tinta.height() >= altura - 1, qPrintable(onde + QStringLiteral(": %1 px").arg(tinta.height())));
    }
    QCOMPARE(conferidas, 8);
  }

  // The six colours as each dichromacy sees them: every pair that looks
  // alike carries letters that stand out of both bars (4.5 : 1 at least, as
  // seen), so the letters tell the pair apart. Green B and yellow D look alike
  // to a deuteranope, as students reported.
  void letrasSeparamAsCoresQueParecemIguais() {
    Form1 janela;
    Abre(janela);
    std::array<QColor, NumeroProcessos> cores;
    for (int k = 1; k <= NumeroProcessos; ++k)
      cores[k - 1] = CorQt(CorDoProcesso(k));
    for (int a = 0; a < NumeroProcessos; ++a)
      for (int b = a + 1; b < NumeroProcessos; ++b)
        QVERIFY(DeltaE(Linearizada(cores[a]), Linearizada(cores[b])) >= ParecemIguais);

    QStringList pares;
    for (const Deficiencia& d : Deficiencias) {
      for (int a = 0; a < NumeroProcessos; ++a)
        for (int b = a + 1; b < NumeroProcessos; ++b) {
          const Linear va = Simulada(d, Linearizada(cores[a]));
          const Linear vb = Simulada(d, Linearizada(cores[b]));
          const double distancia = DeltaE(va, vb);
          if (distancia >= ParecemIguais) continue;
          const QString par = QStringLiteral("%1 %2-%3").arg(d.Nome).arg(QChar('A' + a)).arg(QChar('A' + b));
          pares << par;
          qInfo("%s: delta E %.1f", qPrintable(par), distancia);
          for (int k : {a, b}) {
            const Linear fundo = Simulada(d, Linearizada(cores[k]));
            const Linear letra = Simulada(d, Linearizada(CorDaLetra(cores[k])));
            QVERIFY2(Contraste(fundo, letra) >= 4.5, qPrintable(par));
          }
        }
    }
    QVERIFY(pares.contains(QStringLiteral("deuteranopia B-D")));
  }
};

QTEST_MAIN(TesteLetrasNasBarras)
#include "letras_nas_barras_test.moc"
