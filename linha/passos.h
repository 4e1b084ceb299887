// The steps of an answered table written out, as text or as JSON.
#pragma once

#include <string>
#include <vector>

#include "core/passo.h"

// A JSON list of the steps, one object each with exactly the keys instante,
// chegam (letters), termina and executa (a letter or null), fila (objects
// {"processo", "chegada", "restante", "prioridade"}) and motivo.
std::string PassosJson(const std::vector<Passo>& passos);

// `titulo` and ":" ("Passos:"), then one line per step, as LinhaDoPasso
// writes it, each ended by a line feed.
std::string PassosTexto(const std::vector<Passo>& passos, const std::string& titulo = "Passos");
