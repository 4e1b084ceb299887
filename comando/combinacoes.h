// Which options of the command line go together: one table for every answer
// that takes more than one option, so that no option given is silently left
// unread.
#pragma once

#include <optional>
#include <string>
#include <vector>

// Why the options `dadas` (the command line's own, without dashes, in the
// order given) do not go together, naming both options of the first pair
// that does not ("--confere: não se combina com --svg."), or the option given
// without the one it needs ("--semente: só se usa com --sorteia."); nothing
// when they go together.
std::optional<std::string> CombinacaoRecusada(const std::vector<std::string>& dadas);
