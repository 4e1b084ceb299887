// The program's command line. It is read before any window exists, so that
// --version, --help and a wrong option are answered with no display at all.
#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <ostream>

class QCommandLineParser;

// Options the program answers without a window (the tables of the command
// line): listed in the usage text after the program's own; when any of them
// is given, `Responde` answers and gives the exit status.
struct OpcoesSemJanela {
  QList<QCommandLineOption> Opcoes;
  std::function<int(const QCommandLineParser&)> Responde;
};

// The options of the program itself, in the order the usage text lists them.
QList<QCommandLineOption> OpcoesPrograma();

// The options QApplication reads for itself (-platform, -style ...): accepted
// here and left in argv for it, never listed in the usage text.
QList<QCommandLineOption> OpcoesQt();

// The usage text that lists `opcoes` (those not hidden from help).
QString TextoUso(const QList<QCommandLineOption>& opcoes);

// The program's arguments, its own name first, as the command line wrote them.
QStringList ArgumentosDe(int argc, const char* const argv[]);

// Reads `argumentos` (the program's name first). Returns the exit status when
// the command line is answered here (--version, --help: 0; an option of
// `semJanela`: what its Responde gives) or refused (an unknown option, a
// missing or unexpected value, a loose argument, an option of the program
// given twice: 2, with one line of error and the usage on `erros`); nothing
// when the window opens.
std::optional<int> LeOpcoes(const QStringList& argumentos, std::ostream& saida, std::ostream& erros,
                            const OpcoesSemJanela& semJanela = {});
