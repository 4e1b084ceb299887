// The exercise sheet and its key drawn into images: the key's chart on the
// sheet's own axis, its bars as tall as the grids' rows and cut at the
// axis's end; the key's averages as a teacher writes them.
#include <algorithm>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QtTest>

#include "desenho/folha.h"
#include "pratica/definicoes.h"
#include "desenho/grade.h"
#include "escalonamento/escalonamento.h"

struct Tabela {
  std::array<double, NumeroProcessos> TCPU;
  std::array<double, NumeroProcessos> TCheg;
  Criterio Escolhido;
  int16_t Quantum;
};
Q_DECLARE_METATYPE(Tabela)

namespace {

Exercicio Executado(const Tabela& t) {
  Exercicio e;
  CarregaTabela(e.Estado);
  for (int k = 1; k <= NumeroProcessos; ++k) {
    e.Estado.TabelaProcessos[k].TCPU = t.TCPU[k - 1];
    e.Estado.TabelaProcessos[k].TCheg = t.TCheg[k - 1];
  }
  e.Estado.Quantum = t.Quantum;
  e.Escolhido = t.Escolhido;
  e.Descricao = "exercício";
  e.Definicoes = DefinicoesEmDuasLinhas(t.Escolhido, Definicoes::Simulador);
  const ResultadoExecucao r = MostraGrafico(e.Estado, t.Escolhido);
  if (r.Resultado != ResultadoExecucao::Tipo::Executou) qFatal("%s", r.Mensagem.c_str());
  return e;
}

// An A4 page at 100 dots per inch, drawn inside margins of 20 dots.
constexpr int Largura = 827, Altura = 1169, Margem = 20;

QImage Pagina(const Exercicio& e, bool gabarito) {
  QImage imagem(Largura, Altura, QImage::Format_RGB32);
  imagem.setDotsPerMeterX(3937);
  imagem.setDotsPerMeterY(3937);
  imagem.fill(Qt::white);
  QPainter pintor(&imagem);
  DesenhaFolha(pintor, QRectF(Margem, Margem, Largura - 2 * Margem, Altura - 2 * Margem), e, 1,
               gabarito);
  return imagem;
}

bool Preto(QRgb c) { return qRed(c) < 80 && qGreen(c) < 80 && qBlue(c) < 80; }
// Anything drawn but the light grey lines of the band where the bars go.
bool Tinta(QRgb c) {
  return !(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) > 150);
}

// The lowest row with a black line across most of the page: the axis.
int LinhaDoEixo(const QImage& imagem) {
  for (int y = imagem.height() - 1; y >= 0; --y) {
    int seguidos = 0, maior = 0;
    for (int x = 0; x < imagem.width(); ++x) {
      seguidos = Preto(imagem.pixel(x, y)) ? seguidos + 1 : 0;
      maior = std::max(maior, seguidos);
    }
    if (maior > imagem.width() * 8 / 10) return y;
  }
  return -1;
}

// The first column of each tick under the axis.
std::vector<int> Marcas(const QImage& imagem, int eixo) {
  std::vector<int> marcas;
  const int y = eixo + 3;
  for (int x = 0; x < imagem.width(); ++x)
    if (Preto(imagem.pixel(x, y)) && (x == 0 || !Preto(imagem.pixel(x - 1, y)))) marcas.push_back(x);
  return marcas;
}

// The box around what is drawn in the rows from `topo` to `base`, the
// band's grey lines left out; empty when nothing is.
QRect Desenhado(const QImage& imagem, int topo, int base) {
  QRect caixa;
  for (int y = topo; y <= base; ++y)
    for (int x = 0; x < imagem.width(); ++x)
      if (Tinta(imagem.pixel(x, y))) caixa |= QRect(x, y, 1, 1);
  return caixa;
}

}  // namespace

class TesteFolha : public QObject {
  Q_OBJECT

 private slots:
  // Each row: a table; where its first bar starts and where its schedule
  // ends (past 54 it is cut at the axis's end).
  void graficoNoEixoDaFolha_data() {
    QTest::addColumn<Tabela>("tabela");
    QTest::addColumn<double>("primeiroInicio");
    QTest::addColumn<double>("fim");
    QTest::newRow("round robin do exemplo, A de 0 a F em 15")
        << Tabela{{3, 2, 1, 4, 2, 1}, {0, 1, 2, 3, 12, 12}, Criterio::RoundRobin, 2} << 0.0 << 15.0;
    // A, B, C for 20 each from 0: C runs 40 to 60, then D, E, F to 63.
    QTest::newRow("fcfs que passa do eixo, cortado em 54")
        << Tabela{{20, 20, 20, 1, 1, 1}, {0, 1, 2, 3, 4, 5}, Criterio::FCFS, 0} << 0.0 << 54.0;
    // The clock starts at 0: A, arrived at -3, runs from 0 to 2, then B to F
    // back to back to 12.
    QTest::newRow("fcfs com chegada antes de 0")
        << Tabela{{2, 2, 2, 2, 2, 2}, {-3, 0, 1, 2, 3, 4}, Criterio::FCFS, 0} << 0.0 << 12.0;
  }

  void graficoNoEixoDaFolha() {
    QFETCH(Tabela, tabela);
    QFETCH(double, primeiroInicio);
    QFETCH(double, fim);
    const Exercicio e = Executado(tabela);
    QImage folha = Pagina(e, false), gabarito = Pagina(e, true);

    // The axis at the same height, its 55 ticks at the same places.
    const int eixo = LinhaDoEixo(folha);
    QVERIFY(eixo > Altura / 2);
    QCOMPARE(LinhaDoEixo(gabarito), eixo);
    const std::vector<int> marcas = Marcas(folha, eixo);
    QCOMPARE(marcas.size(), size_t(UnidadesDoEixo + 1));
    QCOMPARE(Marcas(gabarito, eixo), marcas);
    const double unidade = (marcas.back() - marcas.front()) / double(UnidadesDoEixo);

    // The sheet leaves the band above the axis empty; the key's bars fill
    // it, standing on the axis, as tall as a row of the grids, from the
    // first bar's start to the schedule's end or the axis's.
    const double alturaLinha = AlturaLinhaGrade(&gabarito);
    const int topo = eixo - static_cast<int>(1.25 * alturaLinha), base = eixo - 3;
    QVERIFY(Desenhado(folha, topo, base).isEmpty());
    const QRect barras = Desenhado(gabarito, topo, base);
    QVERIFY(!barras.isEmpty());
    QCOMPARE(barras.bottom(), base);
    QVERIFY2(std::abs(eixo - barras.top() - alturaLinha) <= 3,
             qPrintable(QStringLiteral("%1 against %2").arg(eixo - barras.top()).arg(alturaLinha)));
    const double x0 = marcas.front() + unidade * primeiroInicio;
    QVERIFY2(std::abs(barras.left() - x0) <= 2, qPrintable(QString::number(barras.left())));
    const double x1 = marcas.front() + unidade * fim;
    QVERIFY2(std::abs(barras.right() - x1) <= 2, qPrintable(QString::number(barras.right())));
  }

  // The key's averages from the sums of six figures.
  void media_data() {
    QTest::addColumn<double>("soma");
    QTest::addColumn<QString>("texto");
    QTest::newRow("inteira") << 12.0 << "2";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("quatro tercos") << 8.0 << "1,33 (4/3)";
    QTest::newRow("um sexto sobe") << 1.0 << "0,17 (1/6)";
    QTest::newRow("cinco sextos") << 5.0 << "0,83 (5/6)";
    QTest::newRow("meio, com as duas casas") << 9.0 << "1,50 (3/2)";
    QTest::newRow("duzentos tercos") << 400.0 << "66,67 (200/3)";
    QTest::newRow("numerador abaixo de 10000") << 19994.0 << "3332,33 (9997/3)";
    QTest::newRow("numerador de 10000: sem fracao") << 20000.0 << "3333,33";
    QTest::newRow("meio de tempo fracionario") << 2.5 << "0,42 (5/12)";
    QTest::newRow("decimos que a soma em binario desvia") << 0.1 + 0.2 << "0,05 (1/20)";
    QTest::newRow("denominador 600: sem fracao") << 0.07 << "0,01";
    QTest::newRow("milesimos: so as duas casas") << 0.001 << "0,00";
  }

  void media() {
    QFETCH(double, soma);
    QFETCH(QString, texto);
    QCOMPARE(MediaDaFolha(soma), texto);
  }
};

QTEST_MAIN(TesteFolha)
#include "folha_test.moc"
