/*
 * Supplies ExecutaSimulacao with the table of scheduling procedures, built once on the first call
 * and then shared by reference with every later run.
 */
#include "escalonamento/escalonamento.h"

const Escalonadores& ProcedimentosEscalonamento() {
  // In the order of Criterio's values.
  static const Escalonadores procedimentos{EscalonaFCFS, EscalonaSJF, EscalonaSJFPreemptivo,
                                           EscalonaRoundRobin, EscalonaPrioridades};
  return procedimentos;
}

ResultadoExecucao MostraGrafico(Simulacao& s, Criterio criterio, ObservadorPassos* observador) {
  return ExecutaSimulacao(s, criterio, ProcedimentosEscalonamento(), observador);
}
