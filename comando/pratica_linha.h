// Practice on the command line: exercises drawn at random (--sorteia), a
// class's answers checked (--confere), and the exercise sheet, its answer
// key and Moodle questions (--folha, --gabarito, --moodle).
#pragma once

#include <optional>
#include <vector>

#include "comando/arquivos.h"
#include "comando/leitor.h"

// --sorteia, --semente, --nivel, --confere, --definicoes, --folha,
// --gabarito, --moodle.
std::vector<Opcao> OpcoesPratica();

// The exit status when the options ask for practice, none otherwise (the
// other answers of the command line then apply).
std::optional<int> ExecutaPratica(const OpcoesLidas& opcoes, const Ambiente& ambiente);
