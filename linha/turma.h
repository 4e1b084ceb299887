// A class's grade sheet: each answer line of a file of answers graded, then
// the share of each kind of figure the class got right, so that the teacher
// sees which one it got wrong most. It is CSV as a spreadsheet in Portuguese
// opens it: a UTF-8 byte order mark, fields separated by ";", decimals by ","
// and lines ended by "\n":
//
//   aluno;linha;certos;total;nota
//   Ana;2;28;28;10,0
//   Rui;3;20;25;8,0
//   Zoé;4;;;
//
//   figura;certos;total;acerto (%)
//   TResp;12;12;100,0
//   ...
//   ordem;1;2;50,0
//
// A line's figures are those it checked: the four results of each process,
// the three averages and, when the student wrote it, the order of execution,
// which counts as one figure. The note is right figures over figures checked,
// from 0 to 10 with one decimal (a half rounded up); a line with nothing
// checked has none. A refused line is on the sheet with its name, when it
// was read, and the rest of its fields empty, and counts in no share.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pratica/conferencia.h"

// The kinds of figure the shares are counted by, in the sheet's order.
enum class FiguraDaTurma { TResp, TEsp, TRet, TC, Medias, Ordem };
inline constexpr size_t NumeroFigurasDaTurma = 6;

struct NotaDaLinha {
  std::string Aluno;  // as typed; empty when the line names nobody
  int Linha = 0;      // the line's number in the file of answers
  bool Recusada = false;
  int Certos = 0, Total = 0;
};

struct FolhaDaTurma {
  std::vector<NotaDaLinha> Linhas;
  // Right and checked figures of each kind, over the lines checked.
  std::array<int, NumeroFigurasDaTurma> Certos{}, Conferidos{};
};

// Adds a checked line: the figures `c` marked and, when the student wrote
// the order, whether it was right.
void AnotaConferida(FolhaDaTurma& folha, std::string aluno, int linha, const Conferencia& c,
                    std::optional<bool> ordemCerta);
// Adds a refused line.
void AnotaRecusada(FolhaDaTurma& folha, std::string aluno, int linha);

// The sheet's bytes.
std::string TextoDaFolhaDaTurma(const FolhaDaTurma& folha);

// The pieces, for their tests.

// certos / total × escala with one decimal and ",", a half rounded up
// (20 of 24 over 10: "8,3"); empty when total is 0.
std::string FracaoComUmaCasa(int certos, int total, int escala);
// A field as CSV writes it: between double quotes, its own doubled, when it
// holds ";", a quote or a line end; a text a spreadsheet would take for a
// formula (starting with "=", "+", "-", "@", a tab or a carriage return)
// after an apostrophe, quoted.
std::string CampoCsv(std::string_view texto);
