// The program's command line: tables answered without a window.
#pragma once

#include <vector>

#include "comando/arquivos.h"
#include "comando/leitor.h"

// --criterio, --cpu, --chegada, --prioridade, --quantum, --tabela, --json,
// --passos, --svg, --png, --compara and those of practice
// (comando/pratica_linha.h), in the order the usage text lists them.
std::vector<Opcao> OpcoesLinhaComando();

// Answers what the options ask, once they have been read without error:
// prints the answer on `ambiente.Saida`, the reason for a refusal on
// `ambiente.Erros`. Returns the exit status: 0, 2 for refused options (two
// that do not go together included, comando/combinacoes.h), table, line or
// file (a file with no table, and a target of --svg, --png, --folha,
// --gabarito or --moodle that cannot be written, found before any work is
// done), 1 when a file failed while it was written.
int ExecutaLinhaComando(const OpcoesLidas& opcoes, const Ambiente& ambiente);
