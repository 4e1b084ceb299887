// Both ways out, "Sair" and closing the window, end the event loop at once.
// In a binary of their own: each ends the application's loop, so no other
// test may depend on running before or after them.

#include "tests/apoio/apoio_form1.h"

namespace {

// Ends an event loop that nothing else ends, with code 1, so that a window that
// fails to end the program fails the test instead of hanging it. It dies with
// the test, so it never reaches another test's loop.
class GuardaDoLaco {
 public:
  GuardaDoLaco() {
    relogio_.setSingleShot(true);
    QObject::connect(&relogio_, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    relogio_.start(10000);
  }

 private:
  QTimer relogio_;
};

}  // namespace

class TesteFim : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PreparaJanelas(); }

  void sairTerminaOPrograma() {
    Form1 janela;
    Abre(janela);
    QTimer::singleShot(0, &janela, [&janela] { Clica(Botao(janela, "Command4")); });
    const GuardaDoLaco guarda;
    QCOMPARE(QApplication::exec(), 0);
  }

  void fecharAJanelaTerminaOPrograma() {
    Form1 janela;
    Abre(janela);
    QTimer::singleShot(0, &janela, [&janela] { janela.close(); });
    const GuardaDoLaco guarda;
    QCOMPARE(QApplication::exec(), 0);
  }
};

QTEST_MAIN(TesteFim)
#include "form1_fim_test.moc"
