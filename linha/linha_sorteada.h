// Drawn tables written as lines of a file of tables, so that what --sorteia
// writes can be fed back to --tabela.
#pragma once

#include <string>

#include "linha/pedido.h"
#include "pratica/sorteio.h"

// The heading line of a file of tables.
inline constexpr const char* CabecalhoTabela = "criterio;cpu;chegada;prioridades;quantum";

// The table's texts, the criterion as the command line names it; no
// priorities or quantum where none was drawn.
Pedido PedidoDaSorteada(const TabelaSorteada& t);

// The table as a line: criterio;cpu;chegada;prioridades;quantum, with the
// criterion as the command line names it and empty fields for what it lacks.
std::string LinhaDaTabela(const TabelaSorteada& t);
