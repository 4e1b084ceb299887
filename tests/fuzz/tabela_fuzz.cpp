// The reader of files of tables on any bytes, and every table it reads
// answered and written out:
//  - a file refused whole has a reason and no lines; otherwise its lines come
//    in file order, numbered from 1, none past 10,000, none longer than
//    4 KiB, and each is either a table or has a reason;
//  - a file with a line longer than 4 KiB, more than 10,000 lines or a NUL
//    byte is always refused;
//  - every message shows the input's control and direction characters
//    escaped: it holds nothing Escapado would change;
//  - every table read is answered or refused with a message; an answer's JSON
//    is one line between braces, its text table ends its lines, and its row
//    has the heading's eight cells.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/texto_escapado.h"
#include "linha/arquivo_tabela.h"
#include "linha/formato.h"
#include "linha/resposta.h"

namespace {

[[noreturn]] void Falha(const char* o_que, std::string_view entrada) {
  std::fprintf(stderr, "%s\n  input: \"%.*s\"\n", o_que, static_cast<int>(std::min<size_t>(entrada.size(), 400)),
               entrada.data());
  std::abort();
}

// Whether the bytes pass a limit the reader must refuse them for.
bool PassaUmLimite(std::string_view conteudo) {
  if (conteudo.find('\0') != std::string_view::npos) return true;
  size_t linhas = 0;
  while (!conteudo.empty()) {
    // LF, CR LF and a CR alone end a line.
    size_t fim = 0;
    while (fim < conteudo.size() && conteudo[fim] != '\n' && conteudo[fim] != '\r') ++fim;
    std::string_view linha = conteudo.substr(0, fim);
    // The byte order mark at the start does not count as the line's.
    if (linhas == 0 && linha.substr(0, 3) == "\xEF\xBB\xBF") linha.remove_prefix(3);
    ++linhas;
    if (linha.size() > LimiteBytesLinha || linhas > LimiteLinhas) return true;
    if (fim + 1 < conteudo.size() && conteudo[fim] == '\r' && conteudo[fim + 1] == '\n') ++fim;
    conteudo.remove_prefix(std::min(conteudo.size(), fim + 1));
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string_view conteudo(reinterpret_cast<const char*>(dados), tamanho);
  const ArquivoTabela arquivo = LeTabela(conteudo, "t.csv");
  const auto mostravel = [&](const std::string& mensagem) {
    if (Escapado(mensagem) != mensagem) Falha("a message shows a control character raw", conteudo);
  };
  mostravel(arquivo.Erro);
  if (!arquivo.Erro.empty()) {
    if (!arquivo.Linhas.empty()) Falha("a refused file with lines", conteudo);
    return 0;
  }
  if (PassaUmLimite(conteudo)) Falha("a file past a limit was read", conteudo);

  int anterior = 0;
  for (const LinhaTabela& linha : arquivo.Linhas) {
    if (linha.Numero <= anterior || linha.Numero > static_cast<int>(LimiteLinhas))
      Falha("line numbers out of order or past the limit", conteudo);
    anterior = linha.Numero;
    mostravel(linha.Erro);
    if (!linha.Erro.empty()) continue;
    const Resposta r = Responde(linha.Tabela, NomesDosCampos());
    mostravel(r.Mensagem);
    if (!r.Aceita) {
      if (r.Mensagem.empty()) Falha("a table refused without a message", conteudo);
      continue;
    }
    const std::string json = RespostaJson(r, linha.Numero);
    if (json.empty() || json.front() != '{' || json.back() != '}' ||
        json.find('\n') != std::string::npos)
      Falha("the JSON answer is not one object on one line", conteudo);
    const std::string texto = RespostaTexto(r);
    if (texto.empty() || texto.back() != '\n') Falha("the text answer does not end its line", conteudo);
    if (LinhaDeResposta(linha.Numero, r).size() != 8) Falha("a row without eight cells", conteudo);
  }
  return 0;
}
