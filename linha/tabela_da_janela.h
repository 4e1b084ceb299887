// A table on its way into the window's boxes and options, and out of them:
// a line of a file of tables (linha/arquivo_tabela.h) typed as a student
// would type it, and the window's table saved as such a line, each number
// written so that the boxes and the file's reader read back the same number.
#pragma once

#include <string>
#include <vector>

#include "core/execucao.h"
#include "core/simulacao.h"
#include "linha/arquivo_tabela.h"
#include "linha/pedido.h"

// The table `s` holds, as the run would use it, named by `criterio`: the CPU
// and arrival times as TextoExato writes them, the priorities unless all are
// 0 (which a line without them means), the quantum when one is chosen (none
// after "Limpar", whatever the box shows). Texts typed into the boxes but not
// stored by "Preencher" are not the table's.
Pedido PedidoDoEstado(const Simulacao& s, Criterio criterio);

// A line's table ready to be typed into the window: refused with the
// message Responde gives it, or accepted and written as PedidoDoEstado
// writes the table it fills ("1e1" typed as "10", a priority rounded as
// "Preencher" rounds it). Erro is empty when accepted.
struct TabelaParaDigitar {
  int Numero = 0;     // the line's number in its file
  std::string Erro;   // "aula.csv, linha 3: <why>", as the command line says it
  std::string Motivo;  // <why> alone
  Pedido Tabela;
};

TabelaParaDigitar ParaDigitar(const Pedido& pedido);

// Every table line of a file read by LeTabela, in order, ready or refused;
// `nome` names the file in the messages as NomeArquivoTabela does.
std::vector<TabelaParaDigitar> TabelasParaDigitar(const ArquivoTabela& arquivo,
                                                  const std::string& nome);

// The one line of a file of tables that holds the window's table: the
// heading, then PedidoDoEstado's line, each ended by a line feed.
std::string ArquivoDaTabela(const Pedido& tabela);
