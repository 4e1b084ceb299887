// The run of "MOSTRAR GRAFICO" for every criterion, from the reset to the last
// bar, on its worked example and on the heaviest tables the input check
// accepts, and the comparison of every criterion on those tables. Each table
// is filled once; every iteration runs a fresh copy.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "bench/tabelas_bench.h"
#include "core/entrada.h"
#include "comparacao/compara_criterios.h"
#include "escalonamento/escalonamento.h"

namespace {

std::array<std::string, NumeroProcessos> Textos(const std::array<const char*, 6>& t) {
  return {t[0], t[1], t[2], t[3], t[4], t[5]};
}

Simulacao Preenchida(const TabelaBancada& t) {
  Simulacao s;
  CarregaTabela(s);
  Preenche(s, ModoPreenchimento::TempoCPU, Textos(t.CPU), '.');
  Preenche(s, ModoPreenchimento::TempoChegada, Textos(t.Chegada), '.');
  Preenche(s, ModoPreenchimento::Prioridades, Textos(t.Prioridade), '.');
  DefineQuantum(s, t.Quantum);
  return s;
}

void Registra(const CriterioBancada& c, const TabelaBancada& t) {
  const Simulacao inicial = Preenchida(t);
  // A table the run refuses would time the input check, not the criterion.
  if (!VerificaEntrada(inicial, c.Escolha).empty())
    throw std::logic_error(std::string("table refused: ") + t.Nome);
  benchmark::RegisterBenchmark((std::string(c.Nome) + "/" + t.Nome).c_str(),
                               [inicial, c](benchmark::State& estado) {
                                 for (auto _ : estado) {
                                   Simulacao s = inicial;
                                   benchmark::DoNotOptimize(
                                       MostraGrafico(s, c.Escolha));
                                   benchmark::ClobberMemory();
                                 }
                               })
      ->Unit(benchmark::kMicrosecond);
}

// The comparison: the twelve runs of one table, each on its own copy.
void RegistraComparacao(const TabelaBancada& t) {
  const Simulacao inicial = Preenchida(t);
  benchmark::RegisterBenchmark((std::string("comparacao/") + t.Nome).c_str(),
                               [inicial](benchmark::State& estado) {
                                 for (auto _ : estado) {
                                   benchmark::DoNotOptimize(ComparaCriterios(inicial));
                                   benchmark::ClobberMemory();
                                 }
                               })
      ->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
  for (const CriterioBancada& c : CriteriosBancada()) {
    Registra(c, ExemploDoCriterio(c));
    for (const TabelaBancada& t : TabelasExtremas()) Registra(c, t);
  }
  for (const TabelaBancada& t : TabelasExtremas()) RegistraComparacao(t);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
