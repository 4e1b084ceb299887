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
// error. Returns the exit status: 0, 2 for a refused option, table, line or
// file (a chart target that cannot be written included, found before anything
// is printed), 1 when a chart file failed while it was written. Needs no display and no
// application object; for --svg and --png it builds a QGuiApplication from
// argc and argv on the offscreen platform.
int ExecutaLinhaComando(const QCommandLineParser& opcoes, int& argc, char** argv);
