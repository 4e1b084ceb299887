// The program's arguments read as options: `--opção valor`, `--opção=valor`,
// and every name also written with one dash (`-platform offscreen`, as Qt's
// own options are written); `--` ends the options. Plain C++, so that the
// desktop program and the web page read a command line alike.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One option the program knows.
struct Opcao {
  Opcao(std::vector<std::string> nomes, std::string descricao, std::string nomeDoValor = {}, bool oculta = false)
      : Nomes(std::move(nomes)), Descricao(std::move(descricao)), NomeDoValor(std::move(nomeDoValor)), Oculta(oculta) {}

  std::vector<std::string> Nomes;  // "h", "help": a one-letter name is shown with one dash
  std::string Descricao;           // its line in the usage text
  std::string NomeDoValor;         // "n", "arquivo"; empty when it takes no value
  bool Oculta = false;             // accepted, never listed in the usage text
};

// What a command line gave: every option it names, in the order given.
class OpcoesLidas {
 public:
  // Whether the option of `nome` (any of its names) was given.
  bool Dada(std::string_view nome) const;
  // Its value, the last when given more than once; empty when not given.
  std::string Valor(std::string_view nome) const;
  // The names as given (each time one is given), in their order.
  const std::vector<std::string>& Nomes() const { return nomes_; }

 private:
  friend struct LeitorDeOpcoes;
  friend struct Leitura LeArgumentos(const std::vector<std::string>&, const std::vector<Opcao>&,
                                     const std::vector<Opcao>&);
  const Opcao* Procura(std::string_view nome) const;

  std::vector<Opcao> conhecidas_;
  std::vector<std::string> nomes_;
  std::vector<std::pair<size_t, std::string>> valores_;  // by the index of the option
};

// The arguments `argumentos` (the program's name left out) read against
// `conhecidas`; `Erro` says, as the program says it, what is wrong with them:
// an unknown option ("opção desconhecida: --quantun", as the user wrote it),
// a missing value, a value given to an option that takes none, a loose
// argument, or one of `unicas` given twice (any of its names: -h and --help
// are one); empty when nothing is.
struct Leitura {
  OpcoesLidas Lidas;
  std::string Erro;
};
Leitura LeArgumentos(const std::vector<std::string>& argumentos, const std::vector<Opcao>& conhecidas,
                     const std::vector<Opcao>& unicas);

// The usage text of `--help`, listing the options of `opcoes` that are not hidden.
std::string TextoUso(const std::vector<Opcao>& opcoes);

// -h and -v, the program's own options, in the order the usage lists them.
std::vector<Opcao> OpcoesPrograma();

// The options Qt reads for itself (-platform, -style ...): accepted, so that
// the window gets them, and hidden from the usage text.
std::vector<Opcao> OpcoesQt();

// Answers `argumentos` as the program does before any window exists. The
// exit status when they are answered here: --help and --version 0, a
// refusal 2 (one line of error and the usage on `erros`), and whatever
// `responde` gives when one of `semJanela` is given (it reads the options
// and answers them); nothing when the window opens. Qt's own options are
// accepted beside them.
std::optional<int> LeOpcoes(const std::vector<std::string>& argumentos, std::ostream& saida, std::ostream& erros,
                            const std::vector<Opcao>& semJanela,
                            const std::function<int(const OpcoesLidas&)>& responde);

// Whether LeOpcoes would leave `argumentos` to the window: nothing wrong in
// them, and neither an option of the program's nor one of `semJanela` given.
bool AbreAJanela(const std::vector<std::string>& argumentos, const std::vector<Opcao>& semJanela);
