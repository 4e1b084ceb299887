// The run of every criterion on the heaviest tables the input check accepts:
// six CPU times of 136, arrivals spread up to 999, and for priorities and
// round robin the smallest slices. A click on "MOSTRAR GRAFICO" must answer at
// once on any of them.
#include <benchmark/benchmark.h>

#include "core/entrada.h"
#include "escalonamento/escalonamento.h"

namespace {

Simulacao Pesada(int16_t quantum) {
  Simulacao s;
  CarregaTabela(s);
  Preenche(s, ModoPreenchimento::TempoCPU, {"136", "136", "136", "136", "136", "136"}, '.');
  Preenche(s, ModoPreenchimento::TempoChegada, {"999", "0", "500", "998", "1", "999"}, '.');
  Preenche(s, ModoPreenchimento::Prioridades, {"1", "1", "1", "1", "1", "1"}, '.');
  s.Quantum = quantum;
  return s;
}

void Executa(benchmark::State& estado, Criterio criterio, bool naoPreemptivo, int16_t quantum) {
  const Simulacao inicial = Pesada(quantum);
  for (auto _ : estado) {
    Simulacao s = inicial;
    benchmark::DoNotOptimize(MostraGrafico(s, criterio, naoPreemptivo));
  }
}

BENCHMARK_CAPTURE(Executa, fcfs, Criterio::FCFS, false, 0);
BENCHMARK_CAPTURE(Executa, sjf, Criterio::SJF, true, 0);
BENCHMARK_CAPTURE(Executa, sjf_preemptivo, Criterio::SJF, false, 0);
BENCHMARK_CAPTURE(Executa, round_robin_quantum_1, Criterio::RoundRobin, false, 1);
BENCHMARK_CAPTURE(Executa, prioridades_quantum_0, Criterio::Prioridades, false, 0);
BENCHMARK_CAPTURE(Executa, prioridades_quantum_8, Criterio::Prioridades, false, 8);

}  // namespace
