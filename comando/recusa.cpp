/*
 * Lets a caller report a refusal and leave in one return.
 */
#include "comando/recusa.h"

#include <ostream>

int Recusa(const Ambiente& ambiente, const std::string& mensagem) {
  ambiente.Erros << mensagem << "\n";
  return 2;
}
