// What the command line does with files: read a file of tables by its name,
// check the files the options would write and write them. The desktop
// program does it on its file system (app/arquivos_do_programa.h); the web
// page reads only the text it is given as standard input and writes nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "comparacao/execucao_comparada.h"
#include "core/simulacao.h"
#include "linha/arquivo_tabela.h"
#include "linha/resposta.h"

enum class Definicoes;

// The charts asked for: each option ("svg", "png") with its file.
using AlvosDosGraficos = std::vector<std::pair<std::string, std::string>>;

class Arquivos {
 public:
  virtual ~Arquivos() = default;

  // The tables of the file `caminho` (standard input for "-"), as
  // LeArquivoTabela reads them; `opcao` names the option that reads it.
  virtual ArquivoTabela LeTabelas(const std::string& caminho, const ExtrasDoCabecalho& extras,
                                  const std::string& opcao) = 0;

  // Why the file `nome` that the option `opcao` writes (a name ending in
  // ".extensao") cannot be written, checked before anything is made; when it
  // can, `real` names the file it replaces, alike for two names of one file.
  virtual std::optional<std::string> DestinoRecusado(const std::string& opcao, const std::string& nome,
                                                     const std::string& extensao, std::string& real) = 0;

  // The charts of `alvos` drawn, before the answer is printed: of one
  // schedule, or of a comparison's runs. Why one cannot be made, when one
  // cannot (nothing then is written).
  virtual std::optional<std::string> PreparaGraficos(const AlvosDosGraficos& alvos, const Simulacao& estado) = 0;
  virtual std::optional<std::string> PreparaGraficos(const AlvosDosGraficos& alvos,
                                                     const std::vector<ExecucaoComparada>& execucoes) = 0;
  // The charts prepared, into their files; false when one failed, told on `erros`.
  virtual bool GravaGraficos(std::ostream& erros) = 0;

  // The exercise sheet (the key when `gabarito`) of `paginas` tables into
  // `arquivo`, page `i` drawn from the answer `pagina(i)` by the definitions
  // `usadas`; false when it failed, told on `erros`.
  virtual bool GravaFolhas(const std::string& arquivo, bool gabarito, size_t paginas,
                           const std::function<Resposta(size_t)>& pagina, Definicoes usadas,
                           std::ostream& erros) = 0;

  // `conteudo` into `arquivo` (a name ending in ".extensao"), whole or not at
  // all; false when it failed, told on `erros`.
  virtual bool GravaArquivo(const std::string& arquivo, const std::string& extensao, const std::string& conteudo,
                            std::ostream& erros) = 0;
};

// Where an answer of the command line writes and which files it uses.
struct Ambiente {
  std::ostream& Saida;
  std::ostream& Erros;
  Arquivos& Disco;
};

// A file of tables whose lines hold the table alone.
inline const ExtrasDoCabecalho SemExtras = [](const std::vector<std::string_view>&, std::string&) {
  return size_t{0};
};
