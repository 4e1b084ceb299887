// Practice on the command line: exercises drawn at random (--sorteia), a
// class's answers checked (--confere), and the exercise sheet and its answer
// key as PDF (--folha, --gabarito).
#pragma once

#include <QCommandLineOption>
#include <QList>
#include <optional>

class QCommandLineParser;

// --sorteia, --semente, --nivel, --confere, --turma, --definicoes, --folha, --gabarito,
// --moodle.
QList<QCommandLineOption> OpcoesPratica();

// The exit status when the options ask for practice, none otherwise (the
// other answers of the command line then apply).
std::optional<int> ExecutaPratica(const QCommandLineParser& opcoes, int& argc, char** argv);
