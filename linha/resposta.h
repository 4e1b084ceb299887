// A table answered as the window answers it: "Preencher" in each mode with
// the given texts, the quantum box, the criterion's option and "MOSTRAR
// GRAFICO", on a freshly loaded state.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/passo.h"

#include "core/simulacao.h"
#include "linha/pedido.h"

struct Resposta {
  bool Aceita = false;
  std::string Mensagem;   // why the table was refused: the window's own message when it has one
  CriterioLinha Criterio{};
  Simulacao Estado;       // after the run: results, Quantum, Cronograma
  // The steps of the schedule, as the procedure told them, when asked for.
  std::optional<std::vector<Passo>> Passos;
};

// A request's table as "Preencher" in each mode and the quantum box leave it
// on a freshly loaded state, before any run; the criterion is not read.
struct TabelaPedida {
  std::string Mensagem;  // what is malformed; empty when Estado holds the table
  Simulacao Estado;
  // The first text the window reads as a 0 nobody typed ("nan", "0x10"),
  // named with its part and process; the table holds that 0. Empty when none.
  std::string NaoNumero;
};

// Refuses, in this order, a list without six texts, a quantum other than the
// box's items "1" .. "8" (blanks around it aside) and a priority the fill
// refuses (its message after NaoNumero's, when there is one). `nomes` names
// the malformed part.
TabelaPedida PreencheTabela(const Pedido& pedido, const NomesCampos& nomes);

// Refuses, in this order: an unknown criterion, a list without six texts, a
// quantum other than the box's items "1" .. "8" (blanks around it aside), a
// priority the fill refuses, whatever the run refuses (a CPU time of 0, times
// the criterion cannot simulate) and a text the window would read as a 0
// nobody typed ("nan", "0x10": named with its part and process, before the
// window's message when there is one). `nomes` names the malformed part.
// Messages give the decimal of a limit with `nomes.Separador` ("136.5" on the
// command line, whose lists of values separate theirs by commas); typed
// texts in them are escaped.
// With `comPassos` the answer also keeps the steps of the schedule.
Resposta Responde(const Pedido& pedido, const NomesCampos& nomes, bool comPassos = false);
