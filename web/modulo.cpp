// The page's way into the simulator: the command line's own code, compiled
// to WebAssembly. The page hands over the command line's arguments (or the
// texts of one table) and gets what `simulador` writes for them, so the two
// can never answer differently.
#include <emscripten/emscripten.h>

#include <optional>
#include <sstream>
#include <string>

#include "comando/linha_comando.h"
#include "linha/formato.h"
#include "linha/json.h"
#include "linha/passos.h"
#include "linha/resposta.h"

namespace {

std::optional<std::string> Opcional(const char* texto) {
  if (!texto) return std::nullopt;
  return std::string(texto);
}

// The page's files: standard input is the text it hands over, and nothing
// is read from or written to a file.
class ArquivosDaPagina : public Arquivos {
 public:
  explicit ArquivosDaPagina(std::string entrada) : entrada_(std::move(entrada)) {}

  ArquivoTabela LeTabelas(const std::string& caminho, const ExtrasDoCabecalho& extras,
                          const std::string& opcao) override {
    if (caminho == "-") return LeConteudoTabela(entrada_, NomeArquivoTabela(caminho), extras);
    ArquivoTabela recusado;
    recusado.Erro = opcao + ": a página não lê arquivos, só a entrada padrão (-).";
    return recusado;
  }
  std::optional<std::string> DestinoRecusado(const std::string& opcao, const std::string&, const std::string&,
                                             std::string&) override {
    return "--" + opcao + ": a página não grava arquivos.";
  }
  // Never asked for: every target is refused first.
  std::optional<std::string> PreparaGraficos(const AlvosDosGraficos&, const Simulacao&) override {
    return "a página não grava arquivos.";
  }
  std::optional<std::string> PreparaGraficos(const AlvosDosGraficos&, const std::vector<ExecucaoComparada>&) override {
    return "a página não grava arquivos.";
  }
  bool GravaGraficos(std::ostream&) override { return false; }
  bool GravaFolhas(const std::string&, bool, size_t, const std::function<Resposta(size_t)>&, Definicoes,
                   std::ostream&) override {
    return false;
  }
  bool GravaArquivo(const std::string&, const std::string&, const std::string&, std::ostream&) override {
    return false;
  }

 private:
  std::string entrada_;
};

// The command line `argumentos` answered with `entrada` as standard input:
// the exit status, what went to standard output and to standard error.
int LinhaDeComando(const std::vector<std::string>& argumentos, const char* entrada, std::ostream& saida,
                   std::ostream& erros) {
  ArquivosDaPagina arquivos(entrada ? entrada : "");
  const Ambiente ambiente{saida, erros, arquivos};
  const std::optional<int> status =
      LeOpcoes(argumentos, saida, erros, OpcoesLinhaComando(),
               [&ambiente](const OpcoesLidas& opcoes) { return ExecutaLinhaComando(opcoes, ambiente); });
  if (status) return *status;
  erros << "simulador: sem uma opção de resposta, o programa abre a janela, que a página não tem.\n";
  return 2;
}

}  // namespace

extern "C" {

// The answer to one table: the line `simulador --json` prints for it (the
// options --criterio, --cpu, --chegada, --prioridade and --quantum, the last
// two left out when null; --passos when `passos` is not 0), without its line
// end; with `linha` above 0 the line `simulador --tabela ARQ --json` prints
// for line `linha` of a file.
// A refused table gives {"erro": "..."} with the message the command line
// writes on standard error, naming the fields as a file's line names them
// when `linha` is above 0. The text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* SimuladorResponde(const char* criterio, const char* cpu,
                                                   const char* chegada, const char* prioridade,
                                                   const char* quantum, int linha, int passos) {
  static std::string resposta;
  Pedido pedido;
  pedido.Criterio = criterio ? criterio : "";
  pedido.CPU = cpu ? cpu : "";
  pedido.Chegada = chegada ? chegada : "";
  pedido.Prioridade = Opcional(prioridade);
  pedido.Quantum = Opcional(quantum);
  const Resposta r = Responde(pedido, linha > 0 ? NomesDosCampos() : NomesDasOpcoes(), passos != 0);
  resposta = r.Aceita ? RespostaJson(r, linha) : "{\"erro\": " + TextoJson(r.Mensagem) + "}";
  return resposta.c_str();
}

// The command line's answer to `argumentos`, a JSON array of its arguments
// after the program's name (`["--tabela", "-", "--json"]`), with the text
// `entrada` as its standard input: the JSON object {"saida": ..., "erro":
// ..., "estado": n}, its standard output, its standard error and its exit
// status, byte for byte what `simulador` gives. The options that write a file
// (--svg, --png, --folha, --gabarito, --moodle) and a file's name other than
// "-" are refused (status 2), naming the option; with no option that answers
// (the program would open its window), status 2 too. The text lives until
// the next call.
EMSCRIPTEN_KEEPALIVE const char* SimuladorLinhaDeComando(const char* argumentos, const char* entrada) {
  static std::string resposta;
  std::ostringstream saida, erros;
  int estado = 2;
  if (const std::optional<std::vector<std::string>> lista = TextosJson(argumentos ? argumentos : ""))
    estado = LinhaDeComando(*lista, entrada, saida, erros);
  else
    erros << "simulador: os argumentos não são uma lista JSON de textos.\n";
  resposta = "{\"saida\": " + TextoJson(saida.str()) + ", \"erro\": " + TextoJson(erros.str()) +
             ", \"estado\": " + std::to_string(estado) + "}";
  return resposta.c_str();
}

}  // extern "C"
