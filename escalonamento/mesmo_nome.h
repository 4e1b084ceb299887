// Whether the running process changed, for the criteria that count changes by
// name (`Nome`(k) against the `UltimoNome` of the unit or dispatch before).
#pragma once

#include <array>

#include "core/simulacao.h"

// The names of one run compared once: Nome(i) == Nome(j) for the processes 1
// to 6, and index 0 for the empty text that UltimoNome holds before the first
// unit. No procedure changes a Nome, so the answers hold for the whole run.
class MesmoNome {
 public:
  explicit MesmoNome(const Simulacao& s);
  bool operator()(int i, int j) const { return igual_[i][j]; }

 private:
  std::array<std::array<bool, NumeroProcessos + 1>, NumeroProcessos + 1> igual_{};
};
