// An answered table written out: one JSON object, or aligned Portuguese text.
// Numbers carry at most 15 significant digits with a point, as the window
// lists them, whatever the locale; nothing here depends on it.
#pragma once

#include <string>
#include <vector>

#include "linha/json.h"
#include "linha/resposta.h"

// One line of JSON, without its line end:
// {"criterio": "rr", "quantum": 2, "processos": [{"nome": "A", "TResp": 0,
//  "TEsp": 0, "TRet": 5, "TC": 0}, ...], "medias": {"TResp": .., "TEsp": ..,
//  "TRet": ..}, "barras": [{"processo": "A", "inicio": 0, "fim": 5}, ...]}
// `barras` holds every bar of the whole schedule in slot order, its start and
// end in time units. A `linha` above 0 comes first as "linha", for the answers
// to a file of tables. An answer with its steps ends with "passos"
// (linha/passos.h).
std::string RespostaJson(const Resposta& r, int linha = 0);

// The answer as a text: the criterion and quantum, a table of the four results
// of A to F with the averages under them, and the bars in slot order; an
// answer with its steps ends with a blank line and its section "Passos:".
std::string RespostaTexto(const Resposta& r);

// The bars of the whole schedule in slot order, as the text answer lists them
// after "Barras: ": "A de 0 a 5; C de 5 a 6".
std::string TextoBarras(const Resposta& r);

// The answers to a file of tables as one aligned table: LinhaDeResposta gives
// the row of the table read from line `linha`, TabelaDeRespostas puts a
// heading over the rows.
std::vector<std::string> LinhaDeResposta(int linha, const Resposta& r);
std::string TabelaDeRespostas(const std::vector<std::vector<std::string>>& linhas);

// Rows of cells as columns two blanks apart, each as wide as its widest cell
// (counted in characters of UTF-8); a column whose `aDireita` is true is
// aligned right, the others left. Trailing blanks are not written.
std::string AlinhaColunas(const std::vector<std::vector<std::string>>& linhas,
                          const std::vector<bool>& aDireita);
