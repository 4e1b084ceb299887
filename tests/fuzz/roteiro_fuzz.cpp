// Any script of the window's actions (see tests/apoio/roteiro.h) from the
// loaded window: every action keeps its properties. Long inputs are cut at 64
// actions, so that one input stays a few runs of the five criteria.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "tests/apoio/roteiro.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string_view roteiro(reinterpret_cast<const char*>(dados), tamanho);
  const Falhas falhas = ExecutaRoteiro(roteiro, 64);
  if (falhas.empty()) return 0;
  for (const std::string& f : falhas) std::fprintf(stderr, "%s\n", f.c_str());
  std::abort();
}
