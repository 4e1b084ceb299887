// The message panel's text for each criterion, as the window shows it when
// its option is chosen: one table for the window and the web page.
#pragma once

#include "core/execucao.h"

// "Primeiro que chega, primeiro atendido " (its blank at the end as the
// window has it), "Menor tempo de CPU, primeiro atendido" for both kinds of
// shortest job first, "Circular com tempo de quantum", "Maior prioridade
// executa primeiro".
const char* MensagemDoCriterio(Criterio criterio);
