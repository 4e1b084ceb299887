// Grabs the chart frame and the legend's six swatches of the main window after
// a set of runs, at every zoom step from 100 % to 300 %, one PNG per run, zoom
// and widget, into the folder named first; or, given "compara" and two such
// folders, compares them pixel for pixel and prints each image that differs.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <cstdio>

#include "ui/estilo_fusion.h"
#include "ui/form1.h"

namespace {

// One run to grab. An empty Criterio means no run at all: the window is grabbed as it opens. An
// empty Prior leaves the priorities unfilled.
struct Caso {
  const char* Nome;
  const char* Criterio;  // the criterion option
  bool NaoPreemptivo;
  const char* Quantum;  // "" for none
  QStringList Cpu, Chegada, Prior;
};

// Chooses the column to fill before pressing the button. textos must hold six entries, since each
// is read by index.
void Preenche(Form1& j, const char* opcao, const QStringList& textos) {
  j.findChild<QRadioButton*>(opcao)->click();
  for (int k = 0; k < 6; ++k)
    j.findChild<QComboBox*>(QStringLiteral("Combo%1").arg(k + 1))->setEditText(textos[k]);
  j.findChild<QPushButton*>("BotaoPreencher")->click();
}

// Returns 0 once every case is grabbed, or 2 as soon as a window fails to appear, leaving the
// later cases without images.
int Grava(const QString& pasta) {
  QDir().mkpath(pasta);
  const QStringList zeros{"0", "0", "0", "0", "0", "0"};
  const QStringList ate5{"0", "1", "2", "3", "4", "5"};
  const Caso casos[] = {
      {"vazio", "", false, "", {}, {}, {}},
      {"fcfs", "Option3", false, "", {"5", "3", "8", "2", "4", "1"}, ate5, {}},
      {"rr2", "Option8", false, "2", {"3", "2", "1", "4", "2", "1"}, {"0", "1", "2", "3", "12", "12"}, {}},
      {"cortado", "Option4", true, "", {"20", "20", "15", "1", "1", "1"}, zeros, {}},
      {"estreitas", "Option3", false, "", {"0.01", "0.05", "0.1", "0.02", "3", "0.5"}, ate5, {}},
      {"negativo", "Option3", false, "", {"2", "3", "1", "2", "2", "1"}, {"-3", "1", "2", "3", "4", "5"}, {}},
      {"fracoes", "Option3", false, "", {"1.3", "2.7", "0.9", "1.1", "4.45", "2.2"}, ate5, {}},
      {"prior", "Option9", false, "", {"3", "4", "2", "5", "1", "3"}, ate5, {"3", "1", "2", "5", "4", "0"}},
      {"srtf", "Option4", false, "", {"8", "4", "9", "5", "2", "6"}, ate5, {}},
      {"rr1longo", "Option8", false, "1", {"20", "20", "20", "20", "20", "22"}, zeros, {}},
  };
  const char* const widgets[] = {"Frame1", "Shape4", "Shape5", "Shape6", "Shape7", "Label12", "Shape9"};
  for (const Caso& c : casos) {
    // A window of its own for each case, so that the next one does not start from the table and
    // zoom steps left in this one.
    Form1 j;
    j.show();
    if (!QTest::qWaitForWindowExposed(&j)) return 2;
    if (*c.Criterio) {
      Preenche(j, "Option5", c.Cpu);
      Preenche(j, "Option7", c.Chegada);
      if (!c.Prior.isEmpty()) Preenche(j, "Option6", c.Prior);
      j.findChild<QRadioButton*>(c.Criterio)->click();
      // Clicked whatever the criterion, so a run does not depend on the option the window opens
      // with.
      j.findChild<QRadioButton*>(c.NaoPreemptivo ? "Option2" : "Option1")->click();
      if (*c.Quantum) {
        auto* q = j.findChild<QComboBox*>("Combo7");
        q->setCurrentIndex(q->findText(c.Quantum));
      }
      j.findChild<QPushButton*>("BotaoMostraGrafico")->click();
    }
    auto* aumenta = j.findChild<QAction*>("ZoomAumenta");
    // Step 0 grabs before any zoom; each of the eight triggers after it counts as 25 %, so the
    // last is 100 + 25 * 8 = 300.
    for (int passo = 0; passo <= 8; ++passo) {
      if (passo) aumenta->trigger();
      // Lets the events queued by the run or the zoom be handled before the widgets are grabbed.
      QApplication::processEvents();
      // At passo 1 the chart of the case fcfs goes to fcfs_Frame1_125.png; Compara pairs images by
      // these names.
      for (const char* nome : widgets)
        j.findChild<QWidget*>(nome)->grab().toImage().save(
            QStringLiteral("%1/%2_%3_%4.png").arg(pasta, c.Nome, nome).arg(100 + 25 * passo));
    }
  }
  return 0;
}

// Goes by the names in antes, so an image found only in depois is not counted.
int Compara(const QString& antes, const QString& depois) {
  int iguais = 0, diferentes = 0;
  const QStringList nomes = QDir(antes).entryList({"*.png"}, QDir::Files, QDir::Name);
  for (const QString& nome : nomes) {
    const QImage a(antes + '/' + nome);
    const QImage d(depois + '/' + nome);
    // A missing or unreadable image in depois loads as null and counts as different. Converting
    // both to RGB32 keeps a mere difference in stored pixel format from counting.
    if (!d.isNull() && a.convertToFormat(QImage::Format_RGB32) == d.convertToFormat(QImage::Format_RGB32)) {
      ++iguais;
      continue;
    }
    ++diferentes;
    std::printf("differs: %s\n", qPrintable(nome));
  }
  std::printf("%d images, %d identical, %d different\n", iguais + diferentes, iguais, diferentes);
  // An empty antes gives 1 as well, so that comparing nothing does not pass as identical.
  return nomes.isEmpty() || diferentes ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc == 4 && QString(argv[1]) == "compara") return Compara(argv[2], argv[3]);
  if (argc != 2) {
    std::fprintf(stderr, "uso: grava_grafico PASTA | grava_grafico compara ANTES DEPOIS\n");
    return 2;
  }
  if (QStyle* estilo = CriaEstiloFusion()) QApplication::setStyle(estilo);
  // A widget takes the default locale when it is created, so this comes before Grava opens its
  // first window.
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  return Grava(argv[1]);
}
