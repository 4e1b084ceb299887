// How an answer of the command line refuses what it was given.
#pragma once

#include <string>

#include "comando/arquivos.h"

// Writes `mensagem` and a line end on the errors; the exit status 2 of a
// refusal.
int Recusa(const Ambiente& ambiente, const std::string& mensagem);
