#include "escalonamento/escalonamento.h"

// Not built yet: leaves the reset table as it is.
void EscalonaSJFPreemptivo(Simulacao&) {}
