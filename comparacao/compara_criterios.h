// Every criterion run on copies of one table, for the comparison.
#pragma once

#include <vector>

#include "comparacao/execucao_comparada.h"
#include "core/simulacao.h"

// Runs, each on its own copy of `tabela` (its CPU and arrival times,
// priorities and Quantum as "Preencher" and the quantum box left them), the
// runs NumeroExecucoesComparadas names, in its order, as "MOSTRAR GRAFICO"
// would run them; `tabela` itself is not changed. A run the table stops
// (a CPU time of 0, a time its criterion cannot simulate) gives its message.
std::vector<ExecucaoComparada> ComparaCriterios(const Simulacao& tabela);
