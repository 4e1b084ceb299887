// The program's command line: tables answered without a window.
#pragma once

#include <QCommandLineOption>
#include <QList>

class QCommandLineParser;

// --criterio, --cpu, --chegada, --prioridade, --quantum, --tabela, --json,
// --svg, --png and --compara.
QList<QCommandLineOption> OpcoesLinhaComando();

// Answers what the options ask, once the parser has read them without error:
// prints the answer on standard output, the reason for a refusal on standard
// error. Returns the exit status: 0, 2 for refused options (two that do not
// go together included, app/combinacoes.h), table, line or file (a file with
// no table, and a target of --svg, --png, --folha or --gabarito that cannot
// be written, found before any work is done), 1 when a file failed while it
// was written. Needs no display and no
// application object; for --svg and --png it builds a QGuiApplication from
// argc and argv on the offscreen platform.
int ExecutaLinhaComando(const QCommandLineParser& opcoes, int& argc, char** argv);
