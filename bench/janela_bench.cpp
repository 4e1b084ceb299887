// The real window on Qt's offscreen platform (unless QT_QPA_PLATFORM names
// another): a click on "MOSTRAR GRAFICO" until the chart has been painted
// again, for every criterion on its worked example and on the heaviest table
// the combo boxes take when typed into (CPU times 136, arrivals 999, one
// priority, quantum 1), and the window made and painted. Controls are found
// by their object names.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QStyleFactory>

#include <stdexcept>
#include <string>

#include "bench/tabelas_bench.h"
#include "ui/form1.h"

namespace {

template <class W>
W* Controle(const QWidget& janela, const char* nome) {
  W* w = janela.findChild<W*>(QString::fromUtf8(nome));
  if (!w) throw std::runtime_error(std::string("no control ") + nome);
  return w;
}

void PreencheColuna(const QWidget& janela, const char* opcao, const std::array<const char*, 6>& t) {
  Controle<QAbstractButton>(janela, opcao)->click();
  for (int k = 0; k < NumeroProcessos; ++k)
    Controle<QComboBox>(janela, ("Combo" + std::to_string(k + 1)).c_str())
        ->setCurrentText(QString::fromUtf8(t[k]));
  Controle<QAbstractButton>(janela, "BotaoPreencher")->click();
}

// The table typed in, the quantum chosen from its list and the criterion's
// options clicked, as a user would before pressing "MOSTRAR GRAFICO".
void Prepara(Form1& janela, const CriterioBancada& c, const TabelaBancada& t) {
  Controle<QAbstractButton>(janela, "botaoLimpar")->click();
  PreencheColuna(janela, "Option5", t.CPU);
  PreencheColuna(janela, "Option7", t.Chegada);
  PreencheColuna(janela, "Option6", t.Prioridade);
  auto* quantum = Controle<QComboBox>(janela, "Combo7");
  const int item = quantum->findText(QString::fromUtf8(t.Quantum));
  if (item >= 0) quantum->setCurrentIndex(item);
  Controle<QAbstractButton>(janela, c.Opcao)->click();
  if (c.Escolha == Criterio::SJF || c.Escolha == Criterio::SJFPreemptivo)
    Controle<QAbstractButton>(janela, c.NaoPreemptivo ? "Option2" : "Option1")->click();
}

void Registra(Form1& janela, const CriterioBancada& c, const TabelaBancada& t) {
  benchmark::RegisterBenchmark(
      (std::string("clique_grafico/") + c.Nome + "/" + t.Nome).c_str(),
      [&janela, c, t](benchmark::State& estado) {
        Prepara(janela, c, t);
        auto* botao = Controle<QAbstractButton>(janela, "BotaoMostraGrafico");
        auto* grafico = Controle<QWidget>(janela, "Frame1");
        for (auto _ : estado) {
          botao->click();
          grafico->repaint();
        }
        // A refused table would time the message box, not the run.
        for (int k = 1; k <= NumeroProcessos; ++k)
          if (janela.Estado().TabelaProcessos[k].Situacao != "-")
            estado.SkipWithError("the run did not schedule the table");
      })
      ->Unit(benchmark::kMicrosecond);
}

// The window made and painted once more, as at start-up after the first
// window of the process: the controls, their fonts and the first paint,
// without the process's one-off costs (libraries, the font database).
void CriaEPinta(benchmark::State& estado) {
  for (auto _ : estado) {
    Form1 janela;
    janela.show();
    janela.repaint();
    benchmark::DoNotOptimize(janela.Estado());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplicacao(argc, argv);
  if (QStyle* estilo = QStyleFactory::create(QStringLiteral("Fusion")))
    QApplication::setStyle(estilo);
  Form1 janela;
  janela.show();
  QApplication::processEvents();

  const TabelaBancada pior{"cpu_136_chegadas_999_quantum_1",
                           {"136", "136", "136", "136", "136", "136"},
                           {"999", "999", "999", "999", "999", "999"},
                           {"1", "1", "1", "1", "1", "1"},
                           "1"};
  for (const CriterioBancada& c : CriteriosBancada()) {
    Registra(janela, c, ExemploDoCriterio(c));
    Registra(janela, c, pior);
  }
  benchmark::RegisterBenchmark("janela_criada_e_pintada", CriaEPinta)->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
