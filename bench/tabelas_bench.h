// The tables the benchmarks run: each criterion's worked example, and the
// heaviest tables the input check accepts (CPU times of 136, arrivals up to
// 999), with the smallest slices and equal or distinct priorities.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/execucao.h"

struct TabelaBancada {
  std::string Nome;
  std::array<const char*, 6> CPU, Chegada, Prioridade;
  const char* Quantum;  // as the quantum box's item, "0" for none chosen
};

// A criterion as the window chooses it, with its name in benchmark names.
struct CriterioBancada {
  const char* Nome;
  const char* Opcao;  // the window's option button
  Criterio Escolha;
  bool NaoPreemptivo;  // the window's preemption option, for the shortest-job option
};

inline const std::array<CriterioBancada, 5>& CriteriosBancada() {
  static const std::array<CriterioBancada, 5> criterios{{
      {"fcfs", "Option3", Criterio::FCFS, false},
      {"sjf", "Option4", Criterio::SJF, true},
      {"sjf_preemptivo", "Option4", Criterio::SJFPreemptivo, false},
      {"round_robin", "Option8", Criterio::RoundRobin, false},
      {"prioridades", "Option9", Criterio::Prioridades, false},
  }};
  return criterios;
}

// The worked example of a criterion.
inline TabelaBancada ExemploDoCriterio(const CriterioBancada& c) {
  const std::string nome = c.Nome;
  if (nome == "fcfs")
    return {"exemplo", {"5", "3", "8", "2", "4", "1"}, {"0", "1", "2", "3", "4", "5"},
            {"0", "0", "0", "0", "0", "0"}, "0"};
  if (nome == "round_robin")
    return {"exemplo", {"3", "2", "1", "4", "2", "1"}, {"0", "1", "2", "3", "12", "12"},
            {"0", "0", "0", "0", "0", "0"}, "2"};
  if (nome == "prioridades")
    return {"exemplo", {"4", "3", "2", "1", "2", "2"}, {"0", "1", "2", "3", "13", "13"},
            {"3", "2", "2", "1", "3", "3"}, "2"};
  return {"exemplo", {"5", "3", "1", "2", "4", "2"}, {"0", "1", "2", "3", "4", "20"},
          {"0", "0", "0", "0", "0", "0"}, "0"};
}

// The structured extremes, with CPU times of 136 throughout: every arrival at
// 999 (the clock idles longest before anything runs), one late arrival,
// arrivals spread over 0 .. 999; quantum 1 (one slice or turn per unit) and
// the default; one priority for all (turns among six) or six distinct ones.
inline std::vector<TabelaBancada> TabelasExtremas() {
  const std::array<const char*, 6> cpu{"136", "136", "136", "136", "136", "136"};
  const std::array<const char*, 6> todas999{"999", "999", "999", "999", "999", "999"};
  const std::array<const char*, 6> umaTardia{"0", "0", "0", "0", "0", "999"};
  const std::array<const char*, 6> espalhadas{"999", "0", "500", "998", "1", "999"};
  const std::array<const char*, 6> iguais{"1", "1", "1", "1", "1", "1"};
  const std::array<const char*, 6> distintas{"6", "5", "4", "3", "2", "1"};
  return {
      {"chegadas_999/prior_iguais/quantum_1", cpu, todas999, iguais, "1"},
      {"chegadas_999/prior_iguais/quantum_0", cpu, todas999, iguais, "0"},
      {"chegadas_999/prior_distintas/quantum_1", cpu, todas999, distintas, "1"},
      {"uma_chegada_tardia/prior_iguais/quantum_1", cpu, umaTardia, iguais, "1"},
      {"chegadas_espalhadas/prior_iguais/quantum_1", cpu, espalhadas, iguais, "1"},
      {"chegadas_espalhadas/prior_distintas/quantum_8", cpu, espalhadas, distintas, "8"},
  };
}
