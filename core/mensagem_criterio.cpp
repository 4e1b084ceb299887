/*
 * Turns a criterion into its fixed panel text through one switch.
 */
#include "core/mensagem_criterio.h"

const char* MensagemDoCriterio(Criterio criterio) {
  switch (criterio) {
    case Criterio::FCFS:
      return "Primeiro que chega, primeiro atendido ";
    case Criterio::SJF:
    case Criterio::SJFPreemptivo:
      return "Menor tempo de CPU, primeiro atendido";
    case Criterio::RoundRobin:
      return "Circular com tempo de quantum";
    case Criterio::Prioridades:
      break;
  }
  // Prioridades breaks to here, and a value outside the enumeration gets this text too.
  return "Maior prioridade executa primeiro";
}
