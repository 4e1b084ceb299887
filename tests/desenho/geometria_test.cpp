// The pure geometry and colours the window and the drawn chart share
// (desenho/geometria.h, desenho/cores.h): twips to pixels, bar slots to
// rectangles, colour values to Qt colours.
#include <QPalette>
#include <QtTest>

#include "desenho/cores.h"
#include "desenho/geometria.h"

// Checks three conversions row by row: Qt Test calls each _data slot to fill a table, then runs
// the slot of the same name without the suffix once per row. The two halves meet only through the
// columns, so a QFETCH must use the name and type given to addColumn. Expected values are literals
// rather than results of other helpers, and no state passes from one row to the next.
class TesteGeometria : public QObject {
  Q_OBJECT

 private slots:
  void pixels_data() {
    QTest::addColumn<double>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("inteiro") << 1575.0 << 105;
    QTest::newRow("dois tercos sobe") << 940.0 << 63;
    QTest::newRow("dois tercos sobe, de novo") << 640.0 << 43;
    QTest::newRow("um terco desce") << 2405.0 << 160;
    // 15 twips make a pixel, so this is exactly 7.5 and pins the tie to round up.
    QTest::newRow("meio pixel sobe") << 112.5 << 8;
    QTest::newRow("negativo") << -360.0 << -24;
  }

  void pixels() {
    QFETCH(double, twips);
    QFETCH(int, pixels);
    QCOMPARE(Pixels(twips), pixels);
  }

  void retanguloSlot_data() {
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("width");
    QTest::addColumn<QRect>("retangulo");
    QTest::newRow("de 0 por 1 unidade, entre a primeira marca longa e a curta")
        << 120.0f << 240.0f << QRect(8, 72, 16, 25);
    QTest::newRow("de 0 a 5") << 120.0f << 1200.0f << QRect(8, 72, 80, 25);
    QTest::newRow("de 2,5 por 1,5") << 720.0f << 360.0f << QRect(48, 72, 24, 25);
    QTest::newRow("2 twips de largura arredondam a nada") << 120.0f << 2.0f << QRect(8, 72, 0, 25);
    // The edges at 127 and 147 twips are 8.47 and 9.8 pixels, which round to 8 and 10. Rounding
    // the width alone, 20 / 15, would give 1 instead of 2.
    QTest::newRow("bordas arredondadas cada uma") << 127.0f << 20.0f << QRect(8, 72, 2, 25);
    QTest::newRow("alem de 54,5, fora da moldura") << 13080.0f << 480.0f << QRect(872, 72, 32, 25);
    QTest::newRow("antes da origem") << -360.0f << 480.0f << QRect(-24, 72, 32, 25);
  }

  void retanguloSlot() {
    QFETCH(float, left);
    QFETCH(float, width);
    QFETCH(QRect, retangulo);
    QCOMPARE(RetanguloSlot(left, width), retangulo);
  }

  void corQt_data() {
    QTest::addColumn<uint>("valor");
    QTest::addColumn<QColor>("cor");
    QTest::newRow("vermelho de A") << 0x000000FFu << QColor(255, 0, 0);
    QTest::newRow("verde de B") << 0x0000FF00u << QColor(0, 255, 0);
    QTest::newRow("azulado de C, BBGGRR") << 0x00FF8080u << QColor(128, 128, 255);
    QTest::newRow("amarelo de D") << 0x0000FFFFu << QColor(255, 255, 0);
    // Red is the low byte: C0 is 192, 40 is 64, and blue is 0.
    QTest::newRow("fundo das medias") << 0x000040C0u << QColor(192, 64, 0);
    QTest::newRow("cinza claro") << 0x00E0E0E0u << QColor(224, 224, 224);
    QTest::newRow("fundo de janela do sistema") << 0x80000005u << QColor(1, 2, 3);
    QTest::newRow("moldura de janela do sistema") << 0x80000006u << QColor(4, 5, 6);
    QTest::newRow("texto de menu do sistema") << 0x80000007u << QColor(7, 8, 9);
  }

  void corQt() {
    QFETCH(uint, valor);
    QFETCH(QColor, cor);
    // Every role set here has its own colour, so a lookup in the wrong palette or role fails. No
    // row expects janela's Window or menu's Base; they are there to expose such a mix-up.
    QPalette janela, menu;
    janela.setColor(QPalette::Base, QColor(1, 2, 3));
    janela.setColor(QPalette::WindowText, QColor(4, 5, 6));
    janela.setColor(QPalette::Window, QColor(10, 11, 12));
    menu.setColor(QPalette::WindowText, QColor(7, 8, 9));
    menu.setColor(QPalette::Base, QColor(13, 14, 15));
    QCOMPARE(CorQt(valor, janela, menu), cor);
  }
};

QTEST_MAIN(TesteGeometria)
#include "geometria_test.moc"
