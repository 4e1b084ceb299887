#include "app/aquecimento_fontes.h"

#include <fontconfig/fontconfig.h>

// FcInit builds the default configuration once per process and publishes it
// atomically, so a second caller on another thread waits for nothing and
// builds nothing; Qt's font database takes that configuration when it is
// first populated.
AquecimentoFontes::AquecimentoFontes() : tarefa_([] { FcInit(); }) {}

void AquecimentoFontes::Espera() {
  if (tarefa_.joinable()) tarefa_.join();
}

AquecimentoFontes::~AquecimentoFontes() { Espera(); }
