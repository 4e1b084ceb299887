// A class's answers checked on the command line (--confere): each line a
// table of --tabela followed by the student's figures, each line's score and
// every wrong figure with a hint at its step.
#pragma once

#include <optional>

#include "comando/arquivos.h"
#include "comando/leitor.h"

// The definitions figures are checked by (pratica/conferencia.h).
enum class Definicoes;

// The definitions --definicoes names, the simulator's when it is not given;
// none, after its refusal on the errors, when it names neither.
std::optional<Definicoes> DefinicoesDaOpcao(const OpcoesLidas& opcoes, const Ambiente& ambiente);

// --confere with --definicoes and --json: the exit status (0 every figure
// right, 1 some wrong, 2 some line refused).
int ConfereRespostas(const OpcoesLidas& opcoes, const Ambiente& ambiente);
