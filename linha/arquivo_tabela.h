// A file of tables, one per line: five fields separated by ";" — the
// criterion, the six CPU times, the six arrival times, the six priorities
// (each group separated by commas; the priorities may be left empty) and the
// quantum (empty for none). For example:
//   rr;3,2,1,4,2,1;0,1,2,3,12,12;0,0,0,0,0,0;2
// The first line that is not blank may be a heading, told by its first field
// "criterio" or "critério" (any case). Blank lines are skipped; line ends may be "\n",
// "\r\n" or "\r"; a UTF-8 byte order mark at the start is skipped.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "linha/pedido.h"

inline constexpr size_t LimiteBytesLinha = 4096;  // a line's bytes, its line end aside
inline constexpr size_t LimiteLinhas = 10000;     // the file's lines, blank ones included
// Lines and bytes within the limits never pass this size: reading one byte
// more shows a limit passed without reading the rest of a huge file.
inline constexpr size_t MaximoBytesArquivo = LimiteLinhas * (LimiteBytesLinha + 2) + 3;

struct LinhaTabela {
  int Numero = 0;     // 1 for the file's first line
  Pedido Tabela;      // when Erro is empty
  std::vector<std::string> Extras;  // the fields after the table's five, when asked for
  std::string Erro;   // why the line is no table
};

struct ArquivoTabela {
  std::string Erro;                // why the file as a whole is refused; then no Linhas
  std::vector<LinhaTabela> Linhas;  // the lines that are neither heading nor blank, in order
};

// How many fields follow a table's five, told by the heading's fields (none
// when the file has no heading line). It may set `erro`: the file is then
// refused with it, after the heading's line.
using ExtrasDoCabecalho =
    std::function<size_t(const std::vector<std::string_view>& cabecalho, std::string& erro)>;

// Reads the tables of a file's bytes. Refuses the whole file when it is not
// text (a NUL or another control character than tab, CR and LF, or bytes that
// are not UTF-8), when a line is longer than LimiteBytesLinha bytes or when
// there are more than LimiteLinhas lines. `nome` names the file in messages.
// A line holds the table's five fields and `extras` more (for the answers a
// student gives to the table); a line with another number of fields is none.
ArquivoTabela LeTabela(std::string_view conteudo, const std::string& nome, size_t extras = 0);
// The same, the number of extra fields told by the heading.
ArquivoTabela LeTabela(std::string_view conteudo, const std::string& nome,
                       const ExtrasDoCabecalho& extras);

// How messages name the file at `caminho`: "entrada padrão" for "-", else
// the name with its control characters escaped.
std::string NomeArquivoTabela(const std::string& caminho);

// LeTabela of the file at `caminho`, or of standard input for "-", which it
// reads no further than needed to find a limit passed. Only a regular file is
// read: a folder, a FIFO, a device or a socket is refused at once, without
// waiting for it (the message advises `opcao` with "-", the option that
// reads standard input); a missing or unreadable file is refused with its
// reason, and so is a file with no table (empty, blank or a heading alone):
// "nenhuma tabela em <name>." The fields after the table's are `extras`, or
// as many as the heading names.
ArquivoTabela LeArquivoTabela(const std::string& caminho, size_t extras = 0,
                              const std::string& opcao = "--tabela");
ArquivoTabela LeArquivoTabela(const std::string& caminho, const ExtrasDoCabecalho& extras,
                              const std::string& opcao = "--tabela");

// What LeArquivoTabela makes of the bytes it read of the file `nome` (as
// NomeArquivoTabela names it): `conteudo` read no further than
// MaximoBytesArquivo and one byte, a file with no table refused.
ArquivoTabela LeConteudoTabela(std::string_view conteudo, const std::string& nome, const ExtrasDoCabecalho& extras);
