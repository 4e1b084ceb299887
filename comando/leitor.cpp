/*
 * Turns the arguments into an OpcoesLidas and decides between an error, help, version, an answer
 * without a window, or the window. LeArgumentos runs a LeitorDeOpcoes over the whole line, then
 * reports one error by a fixed precedence. The names and values read refer to the table
 * conhecidas_, which has to be filled before reading starts. LeOpcoes and AbreAJanela build the
 * same table through TodasAsOpcoes and must agree on when the window opens.
 */
#include "comando/leitor.h"

#include <algorithm>

#include "core/texto_escapado.h"

namespace {

constexpr std::string_view kPrograma = "simulador";

// One-letter names take one dash, longer ones two: "h" gives "-h" and "cpu" gives "--cpu".
std::string ComTracos(const std::string& nome) { return (nome.size() == 1 ? "-" : "--") + nome; }

// "-h, --help" or "--quantum <n>": how the usage text names an option.
std::string Nomes(const Opcao& opcao) {
  std::string texto;
  for (const std::string& nome : opcao.Nomes) texto += (texto.empty() ? "" : ", ") + ComTracos(nome);
  if (!opcao.NomeDoValor.empty()) texto += " <" + opcao.NomeDoValor + ">";
  return texto;
}

// The part of an argument before its first "=".
std::string_view AntesDoIgual(std::string_view argumento) { return argumento.substr(0, argumento.find('=')); }

// How the user wrote the option `nome` ("-hv", "--cpux"), read as a long
// option from the first argument that names it; "--nome" when none does.
std::string ComoFoiEscrita(const std::vector<std::string>& argumentos, const std::string& nome) {
  for (const std::string& argumento : argumentos) {
    if (argumento == "--") break;
    const std::string_view escrita = AntesDoIgual(argumento);
    std::string_view semTracos = escrita;
    while (!semTracos.empty() && semTracos.front() == '-') semTracos.remove_prefix(1);
    // All leading dashes are dropped for the comparison but the text is returned as typed, so
    // "-cpux=3" is reported as "-cpux".
    if (!escrita.empty() && escrita.front() == '-' && semTracos == nome) return std::string(escrita);
  }
  return ComTracos(nome);
}

}  // namespace

// Reads a command line as the program always has: every error is noted and
// the reading goes on, the unknown options said first, then the last wrong
// value, a loose argument, a repeated option.
struct LeitorDeOpcoes {
  const std::vector<std::string>& Argumentos;
  OpcoesLidas& Lidas;
  std::vector<std::string> Desconhecidas;
  // Overwritten by each later value error, which is why the last one is the one told.
  std::string ErroDeValor;
  std::vector<std::string> Soltos;

  // The option `nome` of the argument `*i`, its value read (from the next
  // argument when it has no "="); false on an unknown name or a wrong value.
  bool Registra(const std::string& nome, std::vector<std::string>::const_iterator& i) {
    const Opcao* opcao = Lidas.Procura(nome);
    if (!opcao) {
      Desconhecidas.push_back(nome);
      return false;
    }
    // Noted as typed, alias included, and before the value is checked; Dada and the count of
    // repeats work from this list.
    Lidas.nomes_.push_back(nome);
    // The position in conhecidas_ identifies the option whatever alias was used. The subtraction
    // is valid because Procura returns a pointer into that same vector.
    const size_t indice = static_cast<size_t>(opcao - Lidas.conhecidas_.data());
    const std::string& argumento = *i;
    const size_t igual = argumento.find('=');
    if (opcao->NomeDoValor.empty()) {
      if (igual == std::string::npos) return true;
      ErroDeValor = "a opção " + EscapadoCurto(argumento.substr(0, igual)) + " não leva valor";
      return false;
    }
    // Only the first "=" separates, so "--x=a=b" has the value "a=b", and "--x=" has an empty one.
    if (igual != std::string::npos) {
      Lidas.valores_.emplace_back(indice, argumento.substr(igual + 1));
      return true;
    }
    // Moves the caller's iterator, so Le does not read the value again as an argument. The next
    // argument is taken whatever it looks like: after an option that needs a value, "--json" is
    // that value.
    if (++i == Argumentos.end()) {
      ErroDeValor = "falta o valor da opção " + EscapadoCurto(argumento);
      return false;
    }
    Lidas.valores_.emplace_back(indice, *i);
    return true;
  }

  void Le() {
    bool soltos = false;  // after "--" every argument is a loose one
    for (auto i = Argumentos.begin(); i != Argumentos.end(); ++i) {
      const std::string& argumento = *i;
      // A lone "-" or an empty argument is loose here; as the value of an option, "-" is consumed
      // by Registra and never gets this far.
      if (soltos || argumento.size() < 2 || argumento.front() != '-') {
        Soltos.push_back(argumento);
      } else if (argumento == "--") {
        soltos = true;
      } else {
        // One dash or two mean the same, so "-cpu" is "--cpu". Letters are not split: "-hv" is the
        // single name "hv".
        const size_t tracos = argumento.compare(0, 2, "--") == 0 ? 2 : 1;
        // The result is ignored on purpose of the flow: errors are kept in the fields and reading
        // continues with the next argument.
        Registra(std::string(AntesDoIgual(std::string_view(argumento).substr(tracos))), i);
        // Registra leaves `i` at the end when a value is lacking; the loop's own ++i would then
        // step past it.
        if (i == Argumentos.end()) break;
      }
    }
  }
};

// The pointer goes into conhecidas_, so it lasts only as long as that vector is unchanged. With a
// name in two options, the earlier one wins.
const Opcao* OpcoesLidas::Procura(std::string_view nome) const {
  for (const Opcao& opcao : conhecidas_)
    if (std::find(opcao.Nomes.begin(), opcao.Nomes.end(), nome) != opcao.Nomes.end()) return &opcao;
  return nullptr;
}

// Matches through the aliases: a line with "--help" answers true for "h". A name outside the table
// is simply not given.
bool OpcoesLidas::Dada(std::string_view nome) const {
  const Opcao* opcao = Procura(nome);
  return opcao && std::any_of(nomes_.begin(), nomes_.end(), [&](const std::string& dado) {
           return std::find(opcao->Nomes.begin(), opcao->Nomes.end(), dado) != opcao->Nomes.end();
         });
}

// Searches from the back, so the last value wins where repeats are allowed. Empty text stands for
// an unknown option, one not given and one given an empty value; Dada tells whether it was given.
std::string OpcoesLidas::Valor(std::string_view nome) const {
  const Opcao* opcao = Procura(nome);
  if (!opcao) return {};
  const size_t indice = static_cast<size_t>(opcao - conhecidas_.data());
  for (auto v = valores_.rbegin(); v != valores_.rend(); ++v)
    if (v->first == indice) return v->second;
  return {};
}

Leitura LeArgumentos(const std::vector<std::string>& argumentos, const std::vector<Opcao>& conhecidas,
                     const std::vector<Opcao>& unicas) {
  Leitura leitura;
  leitura.Lidas.conhecidas_ = conhecidas;
  LeitorDeOpcoes leitor{argumentos, leitura.Lidas, {}, {}, {}};
  leitor.Le();
  if (!leitor.Desconhecidas.empty()) {
    leitura.Erro = "opção desconhecida: " + EscapadoCurto(ComoFoiEscrita(argumentos, leitor.Desconhecidas.front()));
    return leitura;
  }
  if (!leitor.ErroDeValor.empty()) {
    leitura.Erro = leitor.ErroDeValor;
    return leitura;
  }
  if (!leitor.Soltos.empty()) {
    leitura.Erro = "argumento inesperado: " + EscapadoCurto(leitor.Soltos.front());
    return leitura;
  }
  // Counts by option rather than by name, so "-h --help" is a repeat, reported under the last
  // alias, "--help". Options outside `unicas` may be repeated.
  std::vector<int> vezes(unicas.size(), 0);
  for (const std::string& nome : leitura.Lidas.Nomes())
    for (size_t i = 0; i < unicas.size(); ++i)
      if (std::find(unicas[i].Nomes.begin(), unicas[i].Nomes.end(), nome) != unicas[i].Nomes.end() &&
          ++vezes[i] == 2) {
        leitura.Erro = "a opção " + ComTracos(unicas[i].Nomes.back()) + " foi dada mais de uma vez";
        return leitura;
      }
  return leitura;
}

std::vector<Opcao> OpcoesPrograma() {
  return {{{"h", "help"}, "Mostra esta ajuda e termina.", "", false},
          {{"v", "version"}, "Mostra a versão do programa e termina.", "", false}};
}

// Hidden from the usage text but known to the reader. The non-empty value name makes Registra take
// the following argument too; otherwise the value in "-style x" would be a loose argument.
std::vector<Opcao> OpcoesQt() {
  std::vector<Opcao> opcoes;
  // Those Qt 6 reads from argv: QGuiApplication's, QApplication's and the X11
  // platform's, first those that take a value.
  for (const char* nome : {"platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger",
                           "qwindowgeometry", "qwindowicon", "qwindowtitle", "geometry", "icon", "title",
                           "session", "display", "name", "visual", "style", "stylesheet"})
    opcoes.push_back({{nome}, "", "valor", true});
  for (const char* nome : {"reverse", "testability", "widgetcount", "nograb", "dograb"})
    opcoes.push_back({{nome}, "", "", true});
  return opcoes;
}

std::string TextoUso(const std::vector<Opcao>& opcoes) {
  // The widest listed name sets the column. With only "-h, --help" (10) and "-v, --version" (13),
  // the first gets 3 spaces of padding before the fixed two.
  size_t largura = 0;
  for (const Opcao& opcao : opcoes)
    if (!opcao.Oculta) largura = std::max(largura, Nomes(opcao).size());
  std::string texto = "Uso: " + std::string(kPrograma) +
                      " [opções]\n"
                      "\n"
                      "Simulador de Varnelo: simulador de escalonamento de CPU para o ensino.\n"
                      "Sem opções, abre a janela do simulador.\n"
                      "\n"
                      "Opções:\n";
  for (const Opcao& opcao : opcoes) {
    // Hidden options were not measured above, so a long one would make largura - nomes.size() wrap
    // around to a huge count.
    if (opcao.Oculta) continue;
    const std::string nomes = Nomes(opcao);
    texto += "  " + nomes + std::string(largura - nomes.size(), ' ') + "  " + opcao.Descricao + "\n";
  }
  texto += "\nAs opções do Qt (-platform, -style ...) são aceitas e passadas à janela.\n";
  texto +=
      "\n"
      "Estado de saída:\n"
      "  0  respondido\n"
      "  1  respondido, mas um arquivo não pôde ser gravado ou a saída padrão falhou;\n"
      "     com --confere, também alguma resposta errada\n"
      "  2  recusado, nada respondido (com --tabela: alguma linha recusada, as outras respondidas)\n";
  return texto;
}

namespace {

// The options LeOpcoes lists in the usage text, and every one it accepts.
struct OpcoesDoPrograma {
  std::vector<Opcao> Listadas, Conhecidas;
};

OpcoesDoPrograma TodasAsOpcoes(const std::vector<Opcao>& semJanela) {
  OpcoesDoPrograma opcoes{OpcoesPrograma(), {}};
  opcoes.Listadas.insert(opcoes.Listadas.end(), semJanela.begin(), semJanela.end());
  // Copied before Qt's options are added, so Listadas, which also serves as the list of options
  // allowed once, stays without them. The program's own come first and win a shared name in
  // Procura.
  opcoes.Conhecidas = opcoes.Listadas;
  for (Opcao& opcao : OpcoesQt()) opcoes.Conhecidas.push_back(std::move(opcao));
  return opcoes;
}

// The first option of `semJanela` given; none when none is.
const Opcao* Resposta(const OpcoesLidas& lidas, const std::vector<Opcao>& semJanela) {
  // Goes by the order of `semJanela`, not of the command line; asking for the first alias is
  // enough, as Dada covers the others.
  for (const Opcao& opcao : semJanela)
    if (lidas.Dada(opcao.Nomes.front())) return &opcao;
  return nullptr;
}

}  // namespace

std::optional<int> LeOpcoes(const std::vector<std::string>& argumentos, std::ostream& saida, std::ostream& erros,
                            const std::vector<Opcao>& semJanela,
                            const std::function<int(const OpcoesLidas&)>& responde) {
  const OpcoesDoPrograma opcoes = TodasAsOpcoes(semJanela);
  const Leitura leitura = LeArgumentos(argumentos, opcoes.Conhecidas, opcoes.Listadas);
  // An error anywhere comes before help: "--help" beside an unknown option gives the error and
  // status 2.
  if (!leitura.Erro.empty()) {
    erros << kPrograma << ": " << leitura.Erro << "\n\n" << TextoUso(opcoes.Listadas);
    return 2;
  }
  if (leitura.Lidas.Dada("h")) {
    saida << TextoUso(opcoes.Listadas);
    return 0;
  }
  if (leitura.Lidas.Dada("v")) {
    saida << kPrograma << ' ' << SIMULADOR_VERSAO << '\n';
    return 0;
  }
  // `responde` receives everything read, not just the option found. An empty result means nothing
  // was answered and the window is to open.
  if (Resposta(leitura.Lidas, semJanela)) return responde(leitura.Lidas);
  return std::nullopt;
}

bool AbreAJanela(const std::vector<std::string>& argumentos, const std::vector<Opcao>& semJanela) {
  const OpcoesDoPrograma opcoes = TodasAsOpcoes(semJanela);
  const Leitura leitura = LeArgumentos(argumentos, opcoes.Conhecidas, opcoes.Listadas);
  // True exactly when LeOpcoes would return no status, but without printing or answering. A new
  // early return there needs its condition here too.
  return leitura.Erro.empty() && !leitura.Lidas.Dada("h") && !leitura.Lidas.Dada("v") &&
         !Resposta(leitura.Lidas, semJanela);
}
