// A class's answers checked on the command line (--confere): each line a
// table of --tabela followed by the student's figures, each line's score and
// every wrong figure with a hint at its step.
#pragma once

#include <optional>
#include <string>

class QCommandLineParser;
// The definitions figures are checked by (pratica/conferencia.h).
enum class Definicoes;

// Writes `mensagem` and a line end on standard error; the exit status 2 of a
// refusal.
int Recusa(const std::string& mensagem);

// The definitions --definicoes names, the simulator's when it is not given;
// none, after its refusal on standard error, when it names neither.
std::optional<Definicoes> DefinicoesDaOpcao(const QCommandLineParser& opcoes);

// --confere with --definicoes and --json: the exit status (0 every figure
// right, 1 some wrong, 2 some line refused).
int ConfereRespostas(const QCommandLineParser& opcoes);
