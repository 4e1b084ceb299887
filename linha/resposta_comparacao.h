// One table compared across every criterion, outside the window: the table
// read from a request, the runs, and the answers as aligned text or JSON.
#pragma once

#include <string>
#include <vector>

#include "comparacao/execucao_comparada.h"
#include "linha/pedido.h"

struct RespostaComparacao {
  // False when the request is malformed or no run ended; then Mensagem says
  // why (each different message of the runs once, a line each).
  bool Aceita = false;
  std::string Mensagem;
  std::vector<ExecucaoComparada> Execucoes;  // every run, refused ones too, when Aceita
};

// The request's table (its criterion is not read) through ComparaCriterios.
RespostaComparacao Compara(const Pedido& pedido, const NomesCampos& nomes);

// The runs as one JSON array on one line: per run {"criterio": "rr",
// "quantum": 3, "medias": {"TResp": .., "TEsp": .., "TRet": ..},
// "medias_padrao": {..}, "soma_tc": .., "trocas": .., "fim": .., "ocioso": ..}:
// "soma_tc" the sum of TC, "trocas" the switches by TrocasDoCronograma; "quantum"
// null for the criteria without one; a refused run holds "mensagem" in place
// of its figures. A `linha` above 0 comes first in each object, as "linha".
std::string ComparacaoJson(const std::vector<ExecucaoComparada>& execucoes, int linha = 0);

// The comparison of the request's table in words, as the window tells a
// screen reader (DescricaoComparacao, `separador` the decimal sign); empty
// when Compara refuses the table.
std::string PalavrasDaComparacao(const Pedido& pedido, char separador);

// The runs as an aligned table, one row per run, with the definitions of its
// columns under it; the smallest value of each yardstick column is marked "*".
std::string ComparacaoTexto(const std::vector<ExecucaoComparada>& execucoes);
