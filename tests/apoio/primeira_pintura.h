// The end of the first paint of a widget program, for a probe loaded into it
// with LD_PRELOAD (bench/sonda_partida.cpp, tests/apoio/sonda_bibliotecas.cpp):
// every paint of a widget window reaches the screen through
// QBackingStore::flush(const QRegion&, QWindow*, const QPoint&). The probe
// defines that function by its exported name, which calls Qt's own and then,
// after the first flush only, the probe's AoFimDaPrimeiraPintura. Included by
// one source of each probe.
#pragma once

#include <dlfcn.h>

void AoFimDaPrimeiraPintura();

extern "C" void _ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint(void* loja,
                                                                      const void* regiao,
                                                                      void* janela,
                                                                      const void* deslocamento) {
  using Flush = void (*)(void*, const void*, void*, const void*);
  static const auto real = reinterpret_cast<Flush>(
      dlsym(RTLD_NEXT, "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint"));
  real(loja, regiao, janela, deslocamento);
  static bool primeira = true;
  if (!primeira) return;
  primeira = false;
  AoFimDaPrimeiraPintura();
}
