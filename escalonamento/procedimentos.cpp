#include "escalonamento/escalonamento.h"

const Escalonadores& ProcedimentosEscalonamento() {
  static const Escalonadores procedimentos{EscalonaFCFS, EscalonaSJF, EscalonaSJFPreemptivo,
                                           EscalonaRoundRobin, EscalonaPrioridades};
  return procedimentos;
}

ResultadoExecucao MostraGrafico(Simulacao& s, Criterio criterio, bool naoPreemptivo) {
  return ExecutaSimulacao(s, criterio, naoPreemptivo, ProcedimentosEscalonamento());
}
