// Answered tables as a Moodle quiz to import (Moodle XML): one "Embedded
// answers (Cloze)" question per table, after a category that names where the
// tables come from. Each question shows the table, the definitions it asks
// for and a grid of blanks: the four figures of every process and the three
// averages (NUMERICAL), and the order of execution (SHORTANSWER); a wrong
// answer's feedback is the practice's hint for that figure.
//
// Moodle reads a blank's value in the importing teacher's language, so values
// and tolerances are written with "." and at most 14 significant digits (what
// it keeps); a student's answer it reads in the attempt's language, which the
// question says. No text is copied into the file unescaped: every one is
// written for HTML, then for XML (no CDATA section), and inside a blank for
// its grammar as well.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/execucao.h"
#include "linha/resposta.h"
#include "pratica/conferencia.h"

// Where a quiz's tables come from: a draw (its seed, its level and the one
// criterion asked for, if any) or a file of tables (its name as messages
// show it), and the definitions the figures follow.
struct OrigemQuiz {
  std::optional<std::string> Arquivo;  // none for a draw
  uint32_t Semente = 0;
  int Nivel = 0;
  std::optional<Criterio> SoCriterio;
  Definicoes Usadas = Definicoes::Simulador;
};

// The category the questions are imported into:
// "$course$/top/Escalonamento de CPU/semente 42, nível 2" (", sjf" when one
// criterion was drawn; "turma.csv" for a file; ", padrão" for the textbook's
// definitions), as plain text.
std::string CategoriaMoodle(const OrigemQuiz& origem);

// A question's name, so that its table can be made again, as plain text:
// "sjf, nível 2, semente 42, nº 3" for the third table drawn; "sjf,
// turma.csv, linha 3" for line 3 of a file.
std::string NomeQuestaoMoodle(const OrigemQuiz& origem, Criterio criterio, int numero);

// One <question type="cloze"> named `nome` for the accepted answer `r`, which
// holds its steps (the hints name them).
std::string QuestaoMoodle(const std::string& nome, const Resposta& r, Definicoes definicoes);

// The whole file: the XML declaration, <quiz>, the category, the questions.
std::string ArquivoMoodle(const std::string& categoria, const std::vector<std::string>& questoes);

// The pieces, for their tests.

// x with "." and at most 14 significant digits, no exponent and no trailing
// zeros ("1.3333333333333", "-0.5", "12").
std::string NumeroMoodle(double x);
// A blank's tolerance for the right value x: "0" when NumeroMoodle(x) has at
// most two decimals, else half a unit of the second decimal, "0.005", so that
// a value rounded to two decimals or more is right.
std::string ToleranciaMoodle(double x);
// Text for HTML: & < > " written as entities.
std::string EscapadoHtml(std::string_view texto);
// Text for XML: & < > " ' as entities; a character that XML does not take
// (a control character, U+FFFE, U+FFFF) as "\u" and four hex digits, a byte
// that is not UTF-8 as "\x" and two.
std::string EscapadoXml(std::string_view texto);
// A plain text inside a blank, read back by Moodle as that text: HTML's
// characters as entities, "\" as &#92;, "~" as &#126; (the separator of
// answers), "}" and "#" after a backslash; in a SHORTANSWER answer
// (`curta`), "*" after a backslash too (else a wildcard).
std::string EscapadoNaLacuna(std::string_view texto, bool curta = false);
// {1:NUMERICAL:=value:tolerance~*#feedback}: the right value and, for any
// other answer, the feedback `dica` (plain text).
std::string LacunaNumerica(double certo, const std::string& dica);
// {1:SHORTANSWER:=first~=second...~*#feedback}: every right text, then the
// feedback `dica` for any other answer.
std::string LacunaCurta(const std::vector<std::string>& certas, const std::string& dica);
