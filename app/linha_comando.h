// The program's command line: tables answered without a window.
#pragma once

class QCommandLineParser;

// Declares --criterio, --cpu, --chegada, --prioridade, --quantum, --tabela,
// --json, --svg and --png.
void DeclaraOpcoesLinhaComando(QCommandLineParser& opcoes);

// Whether the parsed arguments name any option of the command line (then
// the program answers and opens no window), also when parsing failed.
bool PedeLinhaComando(const QCommandLineParser& opcoes);

// Answers what the options ask: prints the answer on standard output, the
// reason for a refusal on standard error. Returns the exit status: 0, 2 for a
// refused option, table, line or file, 1 when a chart file cannot be written.
// Needs no display and no application object; for --svg and --png it builds
// a QGuiApplication from argc and argv on the offscreen platform.
int ExecutaLinhaComando(const QCommandLineParser& opcoes, int& argc, char** argv);
