// The window's combo box is an editable QComboBox with no completer in every
// way a user can see or reach, though it makes its popup list only when the
// list is first needed: beside a box made editable by setEditable, the same
// line edit in the same place, the same painted box, the same popup (its
// place, size, font and pixels), the same keys, and a font changed before the
// box is first shown or after it.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include <memory>

#include "ui/caixa_combinacao.h"

namespace {

// The reference: a box made editable as QComboBox documents it, typing
// completing and inserting nothing.
std::unique_ptr<QComboBox> CaixaDeReferencia() {
  auto caixa = std::make_unique<QComboBox>();
  caixa->setFocusPolicy(Qt::StrongFocus);
  caixa->setEditable(true);
  caixa->setInsertPolicy(QComboBox::NoInsert);
  caixa->setCompleter(nullptr);
  return caixa;
}

struct Medida {
  QRect linha;
  QSize sugestao;
  QImage caixa;
  QRect popup;  // relative to the box
  int pontosDoPopup = 0;
  QImage imagemDoPopup;
  QString textoAposTeclas;
  int indiceAposTeclas = -1;
  int itensAposTeclas = 0;
  bool temCompletador = true;
};

QFont Fonte(int pontos) {
  QFont fonte(QStringLiteral("Liberation Sans"));
  fonte.setPointSize(pontos);
  return fonte;
}

// Fills, places and shows `caixa`, its font `antes` points before it is shown
// and `depois` points after (0: unchanged), its size asked in between if
// `medeAntes`, and reads what a user meets.
Medida Mede(QComboBox& caixa, int antes, int depois, bool medeAntes) {
  Medida m;
  for (int item = 1; item <= 30; ++item) caixa.addItem(QString::number(item));
  caixa.setCurrentIndex(2);
  caixa.setGeometry(10, 10, 90, 26);
  if (antes) caixa.setFont(Fonte(antes));
  caixa.show();
  if (!QTest::qWaitForWindowExposed(&caixa)) return m;
  if (medeAntes) caixa.sizeHint();  // as a layout would
  if (depois) caixa.setFont(Fonte(depois));
  QApplication::processEvents();
  m.temCompletador = caixa.completer() != nullptr;
  m.linha = caixa.lineEdit()->geometry();
  m.sugestao = caixa.sizeHint();
  m.caixa = caixa.grab().toImage();

  caixa.setCurrentIndex(6);
  caixa.showPopup();
  QWidget* popup = caixa.view()->window();
  if (!QTest::qWaitForWindowExposed(popup)) return m;
  m.popup = popup->geometry().translated(-caixa.mapToGlobal(QPoint(0, 0)));
  m.pontosDoPopup = caixa.view()->font().pointSize();
  m.imagemDoPopup = popup->grab().toImage();
  QTest::keyClick(caixa.view(), Qt::Key_Down);
  QTest::keyClick(caixa.view(), Qt::Key_Return);

  QTest::keyClick(&caixa, Qt::Key_Down);
  caixa.lineEdit()->selectAll();
  QTest::keyClicks(&caixa, QStringLiteral("2"));
  QTest::keyClick(&caixa, Qt::Key_Return);
  m.textoAposTeclas = caixa.currentText();
  m.indiceAposTeclas = caixa.currentIndex();
  m.itensAposTeclas = caixa.count();
  return m;
}

}  // namespace

class TesteCaixaCombinacao : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

  void comoUmaCaixaEditavel_data() {
    QTest::addColumn<int>("antes");
    QTest::addColumn<int>("depois");
    QTest::addColumn<bool>("medeAntes");
    QTest::newRow("the application's font") << 0 << 0 << false;
    QTest::newRow("its font set before it is shown") << 10 << 0 << false;
    QTest::newRow("a large font set before it is shown") << 16 << 0 << false;
    QTest::newRow("its font changed after it is shown") << 10 << 14 << false;
    QTest::newRow("its font changed after it is shown and measured") << 10 << 14 << true;
    QTest::newRow("its font set only after it is measured") << 0 << 12 << true;
  }
  void comoUmaCaixaEditavel() {
    QFETCH(int, antes);
    QFETCH(int, depois);
    QFETCH(bool, medeAntes);
    auto referencia = CaixaDeReferencia();
    const Medida esperada = Mede(*referencia, antes, depois, medeAntes);
    referencia.reset();
    CaixaCombinacao caixa;
    const Medida vista = Mede(caixa, antes, depois, medeAntes);

    QVERIFY(!esperada.caixa.isNull() && !esperada.imagemDoPopup.isNull());
    QVERIFY(caixa.isEditable());
    QVERIFY(!vista.temCompletador);
    QCOMPARE(vista.linha, esperada.linha);
    QCOMPARE(vista.sugestao, esperada.sugestao);
    QCOMPARE(vista.caixa, esperada.caixa);
    QCOMPARE(vista.popup, esperada.popup);
    QCOMPARE(vista.pontosDoPopup, esperada.pontosDoPopup);
    QCOMPARE(vista.imagemDoPopup, esperada.imagemDoPopup);
    QCOMPARE(vista.textoAposTeclas, esperada.textoAposTeclas);
    QCOMPARE(vista.indiceAposTeclas, esperada.indiceAposTeclas);
    QCOMPARE(vista.itensAposTeclas, esperada.itensAposTeclas);
  }

  // Made and given its font, as the window makes it, the box has no popup
  // list yet; the list appears when the popup first opens.
  void listaFeitaAoAbrir() {
    CaixaCombinacao caixa;
    caixa.addItem(QStringLiteral("1"));
    caixa.setGeometry(0, 0, 90, 26);
    caixa.setFont(Fonte(10));
    QVERIFY(caixa.findChildren<QListView*>().isEmpty());
    caixa.show();
    QVERIFY(QTest::qWaitForWindowExposed(&caixa));
    caixa.showPopup();
    QCOMPARE(caixa.findChildren<QListView*>().size(), 1);
  }
};

QTEST_MAIN(TesteCaixaCombinacao)
#include "caixa_combinacao_test.moc"
