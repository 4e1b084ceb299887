// What the window shows must be readable whole, at the scale factor this run
// has (CTest runs it at 1, 1.25, 1.5 and 2): every short value of the table's
// columns fits its row, a longer text shows as far as it fits with the whole
// text in its tooltip, the legend's letters and swatch borders are not
// covered, and no bar shows its colour outside its border.
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <QtTest>

#include "tests/apoio/apoio_acesso.h"
#include "ui/delegado_lista.h"

namespace {

const char* const ColunasTabela[] = {"List9", "List1", "List2", "List3", "List4", "List5", "List6"};

// A pixel of text on `fundo`: far from the background's colour.
bool Tinta(QRgb p, QColor fundo) {
  return std::abs(qRed(p) - fundo.red()) + std::abs(qGreen(p) - fundo.green()) +
             std::abs(qBlue(p) - fundo.blue()) > 192;
}

// The first and last device columns of `imagem` within [x0, x1) that hold ink
// on `fundo` in rows [y0, y1); -1 when none does.
std::pair<int, int> ColunasComTinta(const QImage& imagem, QColor fundo, int x0, int x1, int y0,
                                    int y1) {
  int primeira = -1, ultima = -1;
  for (int x = std::max(0, x0); x < std::min(imagem.width(), x1); ++x)
    for (int y = std::max(0, y0); y < std::min(imagem.height(), y1); ++y)
      if (Tinta(imagem.pixel(x, y), fundo)) {
        if (primeira < 0) primeira = x;
        ultima = x;
        break;
      }
  return {primeira, ultima};
}

// The width in device pixels of the ink of `texto` drawn alone in `fonte` and
// colour `cor` on `fundo`.
int LarguraDaTinta(const QString& texto, const QFont& fonte, QColor cor, QColor fundo, qreal dpr) {
  const QFontMetrics medidas(fonte);
  const QSize tamanho(medidas.horizontalAdvance(texto) + 20, medidas.height() + 4);
  QImage imagem(tamanho * dpr, QImage::Format_RGB32);
  imagem.setDevicePixelRatio(dpr);
  imagem.fill(fundo);
  {
    QPainter pintor(&imagem);
    pintor.setFont(fonte);
    pintor.setPen(cor);
    pintor.drawText(QRect(QPoint(10, 2), tamanho - QSize(20, 4)), Qt::AlignLeft | Qt::AlignVCenter,
                    texto);
  }
  const auto [primeira, ultima] =
      ColunasComTinta(imagem, fundo, 0, imagem.width(), 0, imagem.height());
  return primeira < 0 ? 0 : ultima - primeira + 1;
}

// The tooltip a real tooltip event over the row shows; empty when none.
QString DicaDaLinha(QListWidget* lista, int linha) {
  QToolTip::hideText();
  QApplication::processEvents();
  const QRect item = lista->visualItemRect(lista->item(linha));
  const QPoint ponto(std::min(item.center().x(), lista->viewport()->width() / 2),
                     item.center().y());
  QHelpEvent evento(QEvent::ToolTip, ponto, lista->viewport()->mapToGlobal(ponto));
  QApplication::sendEvent(lista->viewport(), &evento);
  return evento.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Every row of the list: a text that fits its visible row is drawn whole and
// has no tooltip; one that does not fit has its whole text as its tooltip.
// Returns the rows that fit.
int ConfereLinhas(QListWidget* lista) {
  const QImage imagem = lista->viewport()->grab().toImage();
  const qreal dpr = imagem.devicePixelRatio();
  const QColor fundo = lista->palette().color(QPalette::Base);
  const QColor cor = lista->palette().color(QPalette::Text);
  int cabem = 0;
  for (int i = 0; i < lista->count(); ++i) {
    const QString texto = lista->item(i)->text();
    if (texto.trimmed().isEmpty()) continue;
    const QRect visivel = LinhaVisivel(lista, i);
    const QString onde = lista->objectName() + " \"" + texto + "\"";
    if (DelegadoLista::Cabe(texto, lista->font(), visivel)) {
      ++cabem;
      const auto [primeira, ultima] =
          ColunasComTinta(imagem, fundo, visivel.left() * dpr, visivel.right() * dpr + dpr,
                          visivel.top() * dpr, visivel.bottom() * dpr + dpr);
      const int tinta = primeira < 0 ? 0 : ultima - primeira + 1;
      const int esperada = LarguraDaTinta(texto, lista->font(), cor, fundo, dpr);
      if (std::abs(tinta - esperada) > 2) {
        qWarning("%s: ink %d px of %d", qPrintable(onde), tinta, esperada);
        return -1;
      }
      if (!DicaDaLinha(lista, i).isEmpty()) {
        qWarning("%s: a tooltip for a text that fits", qPrintable(onde));
        return -1;
      }
    } else if (DicaDaLinha(lista, i) != texto) {
      qWarning("%s: tooltip \"%s\"", qPrintable(onde), qPrintable(DicaDaLinha(lista, i)));
      return -1;
    }
  }
  return cabem;
}

// From the middle of `retangulo` (logical pixels of `imagem`) outwards in the
// four directions: the fill `cor`, then the black border, then anything but the
// fill. Empty when it holds.
QString PorQueABordaFalha(const QImage& imagem, const QRect& retangulo, QColor cor) {
  const qreal dpr = imagem.devicePixelRatio();
  const QPoint meio = (QPointF(retangulo.center()) * dpr).toPoint();
  if (!cor.isValid()) cor = imagem.pixelColor(meio);
  if (imagem.pixelColor(meio) != cor) return QStringLiteral("no fill in the middle");
  for (const QPoint passo : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
    QPoint p = meio;
    while (imagem.valid(p) && imagem.pixelColor(p) == cor) p += passo;
    const QString onde = QStringLiteral(" at %1,%2").arg(p.x()).arg(p.y());
    if (!imagem.valid(p + passo)) return QStringLiteral("fill to the image's edge") + onde;
    if (imagem.pixelColor(p) != QColor(Qt::black)) return QStringLiteral("no border") + onde;
    if (imagem.pixelColor(p + passo) == cor)
      return QStringLiteral("fill outside the border") + onde;
  }
  return {};
}

}  // namespace

class TesteLegibilidade : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PreparaJanelas(); }

  void valoresCurtosCabemInteiros_data() {
    QTest::addColumn<QString>("criterio");
    QTest::addColumn<QString>("quantum");
    QTest::addColumn<QStringList>("cpu");
    QTest::addColumn<QStringList>("chegada");
    QTest::addColumn<QStringList>("prioridades");
    const QStringList vinte(6, QStringLiteral("20"));
    const QStringList zeros(6, QStringLiteral("0"));
    QTest::newRow("FCFS com seis CPU de 20: esperas ate 100, retornos ate 120")
        << "Option3" << "" << vinte << zeros << QStringList{};
    QTest::newRow("prioridades com quantum 1: esperas ate 120")
        << "Option9" << "1" << vinte << zeros << QStringList{"1", "1", "1", "1", "1", "1"};
    QTest::newRow("maiores das listas: 20 e 22, chegadas tardias")
        << "Option8" << "" << QStringList{"20", "20", "20", "20", "20", "22"}
        << QStringList{"20", "20", "20", "20", "20", "22"} << QStringList{};
    QTest::newRow("prioridades negativas de tres digitos")
        << "Option9" << "8" << vinte << zeros << QStringList{"-99", "-88", "100", "999", "-1", "0"};
  }

  void valoresCurtosCabemInteiros() {
    QFETCH(QString, criterio);
    QFETCH(QString, quantum);
    QFETCH(QStringList, cpu);
    QFETCH(QStringList, chegada);
    QFETCH(QStringList, prioridades);
    Form1 janela;
    Abre(janela);
    RodaPelaJanela(janela, criterio, quantum, cpu, chegada, prioridades);
    ListaResultados(janela);
    QApplication::processEvents();
    for (const char* nome : ColunasTabela) {
      auto* lista = Achar<QListWidget>(janela, nome);
      const int linhas = prioridades.isEmpty() && QString(nome) == "List9" ? 0 : 6;
      QCOMPARE(lista->count(), linhas);
      // Up to three digits, or a sign and two: every row fits.
      QCOMPARE(ConfereLinhas(lista), linhas);
    }
    QVERIFY(ConfereLinhas(Achar<QListWidget>(janela, "List7")) >= 0);
  }

  void textoLongoCortadoComDica_data() {
    QTest::addColumn<QStringList>("cpu");
    QTest::addColumn<QString>("cortado");
    QTest::newRow("fracao") << QStringList{"11.5", "1", "1", "1", "1", "1"} << "11.5";
    QTest::newRow("expoente") << QStringList{"1e20", "1", "1", "1", "1", "1"} << "1E+20";
    QTest::newRow("negativo fracionario") << QStringList{"-2.25", "1", "1", "1", "1", "1"}
                                          << "-2.25";
  }

  void textoLongoCortadoComDica() {
    QFETCH(QStringList, cpu);
    QFETCH(QString, cortado);
    Form1 janela;
    Abre(janela);
    QVERIFY(Preenche(janela, "Option5", cpu));
    QApplication::processEvents();
    auto* lista = Achar<QListWidget>(janela, "List1");
    QCOMPARE(lista->item(0)->text(), cortado);
    const QRect visivel = LinhaVisivel(lista, 0);
    QVERIFY(!DelegadoLista::Cabe(cortado, lista->font(), visivel));
    QCOMPARE(DicaDaLinha(lista, 0), cortado);
    QCOMPARE(DicaDaLinha(lista, 1), QString());  // "1" fits: no tooltip
    QCOMPARE(ConfereLinhas(lista), 5);
  }

  void mediasLongasComDica() {
    Form1 janela;
    Abre(janela);
    // Averages of 2/3 and of 12.8333...: lines of 15 significant digits.
    RodaPelaJanela(janela, "Option9", "2", {"4", "3", "2", "1", "2", "2"},
                   {"0", "1", "2", "3", "13", "13"}, {"3", "2", "2", "1", "3", "3"});
    ListaResultados(janela);
    QApplication::processEvents();
    auto* medias = Achar<QListWidget>(janela, "List7");
    QCOMPARE(medias->item(1)->text(), QStringLiteral("    0.666666666666667"));
    QVERIFY(ConfereLinhas(medias) >= 5);  // the headings and the short averages fit
    for (int i = 0; i < medias->count(); ++i) {
      const QString texto = medias->item(i)->text();
      const QRect visivel = LinhaVisivel(medias, i);
      QCOMPARE(DicaDaLinha(medias, i).isEmpty(),
               texto.trimmed().isEmpty() || DelegadoLista::Cabe(texto, medias->font(), visivel));
    }
  }

  void letrasDaLegendaEBordasDasAmostras() {
    Form1 janela;
    Abre(janela);
    QWidget* cliente = Achar<QWidget>(janela, "AreaCliente");
    const QImage imagem = cliente->grab().toImage();
    const qreal dpr = imagem.devicePixelRatio();
    const QRect coluna = Achar<QWidget>(janela, "List9")->geometry();
    const char* const amostras[] = {"Shape4", "Shape5", "Shape6", "Shape7", "Label12", "Shape9"};
    for (int k = 0; k < NumeroProcessos; ++k) {
      auto* letra = Achar<QLabel>(janela, QStringLiteral("Label%1").arg(13 + k));
      const QRect amostra = Achar<QWidget>(janela, amostras[k])->geometry();
      const QRect area = letra->geometry();
      // The letter's text lies between the swatch and the first column.
      const QRect texto = letra->fontMetrics().boundingRect(
          letra->contentsRect(), int(letra->alignment()), letra->text());
      const QRect noCliente = texto.translated(area.topLeft());
      QVERIFY2(noCliente.left() > amostra.right(), qPrintable(letra->text()));
      QVERIFY2(noCliente.right() < coluna.left(), qPrintable(letra->text()));
      // Its ink is whole in the window.
      const QColor fundo = letra->palette().color(QPalette::Window);
      const QColor cor = letra->palette().color(QPalette::WindowText);
      const auto [primeira, ultima] =
          ColunasComTinta(imagem, fundo, int(std::ceil((amostra.right() + 1) * dpr)),
                          coluna.left() * dpr, area.top() * dpr, (area.bottom() + 1) * dpr);
      QVERIFY(primeira >= 0);
      const int esperada = LarguraDaTinta(letra->text(), letra->font(), cor, fundo, dpr);
      QVERIFY2(std::abs((ultima - primeira + 1) - esperada) <= 2,
               qPrintable(QStringLiteral("%1: ink %2 .. %3, %4 px alone")
                              .arg(letra->text())
                              .arg(primeira)
                              .arg(ultima)
                              .arg(esperada)));
      // The swatch's border shows on every side (Label12 has none).
      if (k == 4) continue;
      const QString erro = PorQueABordaFalha(imagem, amostra, QColor());
      QVERIFY2(erro.isEmpty(), qPrintable(letra->text() + ": " + erro));
    }
  }

  void barrasSemFranjaForaDaBorda_data() {
    QTest::addColumn<QString>("criterio");
    QTest::addColumn<QString>("quantum");
    QTest::addColumn<QStringList>("cpu");
    QTest::addColumn<QStringList>("chegada");
    QTest::newRow("round robin, barras vizinhas e da mesma cor")
        << "Option8" << "2" << CPURoundRobin << ChegadaRoundRobin;
    QTest::newRow("FCFS com barras em meias unidades")
        << "Option3" << "" << QStringList{"1.5", "2.5", "0.5", "3", "1.25", "2"}
        << QStringList{"0", "0", "0", "0", "0", "0"};
  }

  void barrasSemFranjaForaDaBorda() {
    QFETCH(QString, criterio);
    QFETCH(QString, quantum);
    QFETCH(QStringList, cpu);
    QFETCH(QStringList, chegada);
    Form1 janela;
    Abre(janela);
    RodaPelaJanela(janela, criterio, quantum, cpu, chegada);
    auto* moldura = Achar<QWidget>(janela, "Frame1");
    const QImage imagem = moldura->grab().toImage();
    int conferidas = 0;
    for (const Retangulo* barra : Barras(janela)) {
      if (barra->isHidden()) continue;
      const QColor cor = barra->Cor();
      ++conferidas;
      if (cor == QColor(Qt::black)) continue;  // a fill like the border shows no fringe
      const QString erro = PorQueABordaFalha(imagem, barra->geometry(), cor);
      QVERIFY2(erro.isEmpty(),
               qPrintable(QStringLiteral("slot %1: ").arg(barra->property("Index").toInt()) +
                          erro));
    }
    QCOMPARE(conferidas, criterio == "Option8" ? 8 : 6);
  }
};

QTEST_MAIN(TesteLegibilidade)
#include "legibilidade_test.moc"
