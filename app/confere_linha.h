// A class's answers checked on the command line (--confere): each line a
// table of --tabela followed by the student's figures, each line's score and
// every wrong figure with a hint at its step.
#pragma once

#include <optional>
#include <string>

#include "pratica/conferencia.h"

class QCommandLineParser;

// Writes `mensagem` and a line end on standard error; the exit status 2 of a
// refusal.
int Recusa(const std::string& mensagem);

// The definitions --definicoes names, the simulator's without it; none for
// another name, said on standard error.
std::optional<Definicoes> DefinicoesDaOpcao(const QCommandLineParser& opcoes);

// --confere with --definicoes and --json: the exit status (0 every figure
// right, 1 some wrong, 2 some line refused).
int ConfereRespostas(const QCommandLineParser& opcoes);
