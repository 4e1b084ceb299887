// The window's style from CriaEstiloFusion draws exactly what Fusion draws:
// the whole window, pixel for pixel; a menu bar narrow enough to show its
// extension button; and that button's icon, read only when first used, in
// every mode and size.
#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include <memory>

#include "ui/estilo_fusion.h"
#include "ui/form1.h"

namespace {

// The window made and painted under the application style `estilo`.
QImage JanelaPintada(QStyle* estilo) {
  QApplication::setStyle(estilo);
  Form1 janela;
  janela.show();
  if (!QTest::qWaitForWindowExposed(&janela)) return {};
  return janela.grab().toImage();
}

// A menu bar too narrow for its items, so that it shows its extension
// button, painted under the application style `estilo`. The window itself
// cannot be made that narrow: its menu always fits.
QImage BarraEstreitaPintada(QStyle* estilo, bool* extensaoVisivel) {
  QApplication::setStyle(estilo);
  QMenuBar barra;
  for (const char* item : {"&Instrucoes", "Segundo", "Terceiro"}) barra.addAction(item);
  barra.resize(90, barra.sizeHint().height());
  barra.show();
  if (!QTest::qWaitForWindowExposed(&barra)) return {};
  auto* extensao = barra.findChild<QWidget*>(QStringLiteral("qt_menubar_ext_button"));
  *extensaoVisivel = extensao && extensao->isVisible();
  return barra.grab().toImage();
}

}  // namespace

class TesteEstilo : public QObject {
  Q_OBJECT

 private slots:
  void janelaIgualAFusion() {
    QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    QVERIFY(fusion);
    const QImage esperada = JanelaPintada(fusion);
    QStyle* nosso = CriaEstiloFusion();
    QVERIFY(nosso);
    const QImage vista = JanelaPintada(nosso);
    QVERIFY(!esperada.isNull());
    QCOMPARE(vista.size(), esperada.size());
    QVERIFY(vista == esperada);
  }

  void botaoDeExtensaoIgualAFusion() {
    bool comExtensao = false;
    const QImage esperada =
        BarraEstreitaPintada(QStyleFactory::create(QStringLiteral("Fusion")), &comExtensao);
    QVERIFY(comExtensao);
    const QImage vista = BarraEstreitaPintada(CriaEstiloFusion(), &comExtensao);
    QVERIFY(comExtensao);
    QVERIFY(!esperada.isNull());
    QVERIFY(vista == esperada);
  }

  void iconeDaExtensaoIgualAoDeFusion_data() {
    QTest::addColumn<int>("lado");
    QTest::addColumn<int>("modo");
    for (int lado : {8, 16, 24, 32})
      for (QIcon::Mode modo : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
        QTest::addRow("%d px, modo %d", lado, int(modo)) << lado << int(modo);
  }

  void iconeDaExtensaoIgualAoDeFusion() {
    QFETCH(int, lado);
    QFETCH(int, modo);
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    std::unique_ptr<QStyle> nosso(CriaEstiloFusion());
    const auto qual = QStyle::SP_ToolBarHorizontalExtensionButton;
    const QIcon esperado = fusion->standardIcon(qual);
    const QIcon visto = nosso->standardIcon(qual);
    const QSize tamanho(lado, lado);
    const auto m = static_cast<QIcon::Mode>(modo);
    QCOMPARE(visto.isNull(), esperado.isNull());
    QCOMPARE(visto.actualSize(tamanho, m), esperado.actualSize(tamanho, m));
    QCOMPARE(visto.availableSizes(m), esperado.availableSizes(m));
    QVERIFY(visto.pixmap(tamanho, m).toImage() == esperado.pixmap(tamanho, m).toImage());
  }
};

QTEST_MAIN(TesteEstilo)
#include "estilo_test.moc"
