// A probe loaded with LD_PRELOAD into a Qt Widgets program, for
// scripts/mede_partida.sh: it notes the time at which main is entered and,
// when the first flush of a window's backing store to the screen returns (the
// end of the first paint), writes to the file named by SONDA_PARTIDA the
// milliseconds since main, the processor time of the process's threads in
// that span (less sensitive to a busy machine) and the peak resident memory
// so far in kB (VmHWM), then ends the process. The program itself is not
// changed or rebuilt. For a diagnosis, SONDA_PARTIDA_SMAPS names a file that
// receives a copy of /proc/self/smaps at that instant (each mapping's
// resident, shared and dirty sizes).
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "tests/apoio/primeira_pintura.h"

namespace {

using Principal = int (*)(int, char**, char**);
Principal principal = nullptr;
timespec inicio{}, inicioCPU{};

double Milissegundos(const timespec& de, const timespec& ate) {
  return (ate.tv_sec - de.tv_sec) * 1e3 + (ate.tv_nsec - de.tv_nsec) / 1e6;
}

int PrincipalMedida(int argc, char** argv, char** ambiente) {
  clock_gettime(CLOCK_MONOTONIC, &inicio);
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &inicioCPU);
  return principal(argc, argv, ambiente);
}

long PicoResidenteKb() {
  long kb = -1;
  if (FILE* status = std::fopen("/proc/self/status", "r")) {
    char linha[256];
    while (std::fgets(linha, sizeof linha, status))
      if (std::strncmp(linha, "VmHWM:", 6) == 0) kb = std::strtol(linha + 6, nullptr, 10);
    std::fclose(status);
  }
  return kb;
}

void CopiaArquivo(const char* origem, const char* destino) {
  FILE* entrada = std::fopen(origem, "r");
  if (!entrada) return;
  if (FILE* saida = std::fopen(destino, "w")) {
    char bloco[4096];
    for (size_t lidos; (lidos = std::fread(bloco, 1, sizeof bloco, entrada)) > 0;)
      std::fwrite(bloco, 1, lidos, saida);
    std::fclose(saida);
  }
  std::fclose(entrada);
}

}  // namespace

// glibc's entry into main: main is wrapped so that its first instant is noted.
extern "C" int __libc_start_main(Principal main, int argc, char** argv, void (*init)(),
                                 void (*fini)(), void (*rtld_fini)(), void* pilha) {
  using Inicio = int (*)(Principal, int, char**, void (*)(), void (*)(), void (*)(), void*);
  principal = main;
  auto real = reinterpret_cast<Inicio>(dlsym(RTLD_NEXT, "__libc_start_main"));
  return real(PrincipalMedida, argc, argv, init, fini, rtld_fini, pilha);
}

// When the first paint ends.
void AoFimDaPrimeiraPintura() {
  timespec fim{}, fimCPU{};
  clock_gettime(CLOCK_MONOTONIC, &fim);
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &fimCPU);
  const long kb = PicoResidenteKb();
  if (const char* mapas = std::getenv("SONDA_PARTIDA_SMAPS")) CopiaArquivo("/proc/self/smaps", mapas);
  if (const char* destino = std::getenv("SONDA_PARTIDA")) {
    if (FILE* saida = std::fopen(destino, "w")) {
      std::fprintf(saida, "%.3f %.3f %ld\n", Milissegundos(inicio, fim),
                   Milissegundos(inicioCPU, fimCPU), kb);
      std::fclose(saida);
    }
  }
  _exit(0);
}
