// The page's way into the simulator: the command line's own code, compiled
// to WebAssembly. The page hands over the command line's arguments (or the
// texts of one table) and gets what `simulador` writes for them, so the two
// can never answer differently.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string_view>
#include <string>

#include "comando/linha_comando.h"
#include "core/conversoes.h"
#include "core/descricao_grafico.h"
#include "core/mensagem_criterio.h"
#include "core/resultados.h"
#include "core/texto_escapado.h"
#include "escalonamento/relato_passos.h"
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

// A number as the page writes it: as the window's lists, with a decimal comma.
std::string NumeroDaPagina(double x) { return TextoJson(TextoNumero(x, ',')); }

// What the page shows of step `numero` of `total`: its title, its instant,
// its line as `--passos` writes it and its events alone, and each process of
// the queue in words, the running one marked ("vazia" alone for none).
std::string PassoDaPagina(const Passo& p, size_t numero, size_t total) {
  std::string fila = "[";
  for (size_t i = 0; i < p.Fila.size(); ++i) {
    const ProcessoNaFila& f = p.Fila[i];
    fila += std::string(i ? ", " : "") +
            TextoJson(LetraProcesso(f.Processo) + ": restante " + TextoNumero(f.Restante, ',') + ", chegada " +
                      TextoNumero(f.Chegada, ',') + ", prioridade " + std::to_string(f.Prioridade) +
                      (f.Processo == p.Executa ? " (executando)" : ""));
  }
  if (p.Fila.empty()) fila += "\"vazia\"";
  const bool ultimo = numero == total;
  return "{\"titulo\": " +
         TextoJson("Passo " + std::to_string(numero) + " de " + std::to_string(total) + ": instante " +
                   TextoNumero(p.Instante, ',')) +
         ", \"instante\": " + NumeroDaPagina(p.Instante) + ", \"linha\": " + TextoJson(LinhaDoPasso(p, ultimo)) +
         ", \"eventos\": " + TextoJson(EventosDoPasso(p, ultimo)) + ", \"fila\": " + fila + "]}";
}

// The page's texts of an answered table (see SimuladorPagina).
std::string TextosDaPagina(const Resposta& r) {
  const Simulacao& s = r.Estado;
  std::string j = "{\"mensagem\": " + TextoJson(MensagemDoCriterio(r.Criterio.criterio)) +
                  ", \"palavras\": " + TextoJson(DescricaoDoCronograma(s, ',')) + ", \"processos\": [";
  for (int k = 1; k <= NumeroProcessos; ++k) {
    const Processo& p = s.TabelaProcessos[static_cast<size_t>(k)];
    j += std::string(k > 1 ? ", " : "") + "{\"TResp\": " + NumeroDaPagina(p.TResp.Numero()) +
         ", \"TEsp\": " + NumeroDaPagina(p.TEsp.Numero()) + ", \"TRet\": " + NumeroDaPagina(p.TRet.Numero()) +
         ", \"TC\": " + NumeroDaPagina(p.TC.Numero()) + "}";
  }
  j += "], \"medias\": ";
  if (const std::optional<MediasTempos> m = MediasDoSimulador(s))
    j += "{\"TResp\": " + NumeroDaPagina(m->TResp) + ", \"TEsp\": " + NumeroDaPagina(m->TEsp) +
         ", \"TRet\": " + NumeroDaPagina(m->TRet) + "}";
  else
    j += "null";
  // A tooltip for each bar of "barras" (those of the schedule that were shown), in their order.
  j += ", \"dicas\": [";
  bool primeira = true;
  for (const BarraCronograma& b : s.Cronograma) {
    if (b.Processo == 0) continue;
    j += std::string(primeira ? "" : ", ") + TextoJson(DicaDeBarra(LetraProcesso(b.Processo), b, ','));
    primeira = false;
  }
  j += "], \"passos\": [";
  const std::vector<Passo>& passos = *r.Passos;
  for (size_t i = 0; i < passos.size(); ++i)
    j += std::string(i ? ", " : "") + PassoDaPagina(passos[i], i + 1, passos.size());
  return j + "]}";
}

// `texto` split at each `separador`.
std::vector<std::string> Divide(std::string_view texto, char separador) {
  std::vector<std::string> partes;
  for (size_t fim; (fim = texto.find(separador)) != std::string_view::npos; texto.remove_prefix(fim + 1))
    partes.emplace_back(texto.substr(0, fim));
  partes.emplace_back(texto);
  return partes;
}

// A value of an address with its "%XX" escapes decoded; a "%" that starts
// none is kept.
std::string Decodificado(std::string_view valor) {
  const auto hex = [](char c) {
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
  };
  std::string texto;
  for (size_t i = 0; i < valor.size(); ++i) {
    if (valor[i] == '%' && i + 2 < valor.size() && hex(valor[i + 1]) >= 0 && hex(valor[i + 2]) >= 0) {
      texto += static_cast<char>(hex(valor[i + 1]) * 16 + hex(valor[i + 2]));
      i += 2;
    } else {
      texto += valor[i];
    }
  }
  return texto;
}

// The texts of a list of the address, each decoded, joined by commas.
std::string ListaDoEndereco(std::string_view campo) {
  std::string lista;
  for (const std::string& valor : Divide(campo, ',')) lista += (lista.empty() ? "" : ",") + Decodificado(valor);
  return lista;
}

// The table of the page's address: its fragment as the page writes it, the
// fields of a line of `--tabela` ("rr;3,2,1,4,2,1;0,1,2,3,12,12;;2"), each
// value percent-encoded.
std::optional<Pedido> PedidoDoEndereco(std::string_view fragmento, std::string& erro) {
  if (!fragmento.empty() && fragmento.front() == '#') fragmento.remove_prefix(1);
  const std::vector<std::string> campos = Divide(fragmento, ';');
  if (campos.size() != 5) {
    erro = "O endereço tem " + std::to_string(campos.size()) +
           (campos.size() == 1 ? " campo" : " campos") +
           " separados por \";\"; são esperados 5: Critério;Tempo CPU;Tempo de chegada;Prioridade;Time Slice.";
    return std::nullopt;
  }
  Pedido p{Decodificado(campos[0]), ListaDoEndereco(campos[1]), ListaDoEndereco(campos[2]), std::nullopt,
           Decodificado(campos[4])};
  if (!SemBrancos(campos[3]).empty()) p.Prioridade = ListaDoEndereco(campos[3]);
  return p;
}

// The table of the page's options: those of one table on the command line,
// or --endereco and the address's fragment.
std::optional<Pedido> PedidoDaPagina(const char* argumentos, std::string& erro) {
  const std::optional<std::vector<std::string>> lista = TextosJson(argumentos ? argumentos : "");
  if (!lista) {
    erro = "os argumentos não são uma lista JSON de textos.";
    return std::nullopt;
  }
  std::vector<Opcao> daTabela;
  for (const char* nome : {"criterio", "cpu", "chegada", "prioridade", "quantum", "endereco"})
    daTabela.push_back({{nome}, "", "valor"});
  const Leitura leitura = LeArgumentos(*lista, daTabela, daTabela);
  if (!leitura.Erro.empty()) {
    erro = leitura.Erro + ".";
    return std::nullopt;
  }
  const OpcoesLidas& o = leitura.Lidas;
  if (o.Dada("endereco")) return PedidoDoEndereco(o.Valor("endereco"), erro);
  Pedido p{o.Valor("criterio"), o.Valor("cpu"), o.Valor("chegada"), std::nullopt, std::nullopt};
  if (o.Dada("prioridade")) p.Prioridade = o.Valor("prioridade");
  if (o.Dada("quantum")) p.Quantum = o.Valor("quantum");
  return p;
}

// `texto` with every byte that starts no UTF-8 sequence written as U+FFFD, as
// the page would read it: an address's escapes may decode to any byte.
std::string ComoUtf8(std::string_view texto) {
  std::string utf8;
  while (!texto.empty()) {
    const size_t n = LeSequenciaUtf8(texto).Tamanho;
    utf8 += n == 0 ? std::string_view("\xEF\xBF\xBD") : texto.substr(0, n);
    texto.remove_prefix(std::max<size_t>(n, 1));
  }
  return utf8;
}

// The table's texts as the page's boxes take them: {"criterio", "cpu",
// "chegada", "prioridade" (lists of texts; null for none), "quantum"}.
std::string TabelaJson(const Pedido& p) {
  const auto lista = [](const std::string& textos) {
    std::string j = "[";
    for (const std::string& t : Divide(textos, ',')) j += (j.size() > 1 ? ", " : "") + TextoJson(ComoUtf8(t));
    return j + "]";
  };
  return "{\"criterio\": " + TextoJson(ComoUtf8(MinusculoSemBrancos(p.Criterio))) + ", \"cpu\": " + lista(p.CPU) +
         ", \"chegada\": " + lista(p.Chegada) + ", \"prioridade\": " +
         (p.Prioridade ? lista(*p.Prioridade) : "null") + ", \"quantum\": " +
         TextoJson(ComoUtf8(SemBrancos(p.Quantum.value_or("")))) + "}";
}

// The page's answer to its options (see SimuladorPagina); with `completa`
// false, the table's texts and the refusal alone (the run still decides
// whether the table is refused, as it does for the whole answer).
std::string RespostaDaPagina(const char* argumentos, bool completa) {
  std::string erro;
  const std::optional<Pedido> pedido = PedidoDaPagina(argumentos, erro);
  if (!pedido) return "{\"erro\": " + TextoJson(erro) + "}";
  const Resposta r = Responde(*pedido, NomesDaPagina(), completa);
  std::string j = "{\"tabela\": " + TabelaJson(*pedido);
  if (!r.Aceita) return j + ", \"erro\": " + TextoJson(r.Mensagem) + "}";
  if (completa) j += ", \"resposta\": " + RespostaJson(r) + ", \"textos\": " + TextosDaPagina(r);
  return j + "}";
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

// One table as the page shows it. `argumentos` is a JSON array of the
// options of one table on the command line (`["--criterio", "rr", "--cpu",
// "3,2,1,4,2,1", "--chegada", "0,1,2,3,12,12", "--quantum", "2"]`; without
// --prioridade the table has none), or of `--endereco` and the address's
// fragment (`["--endereco", "#rr;3,2,1,4,2,1;0,1,2,3,12,12;;2"]`, each value
// percent-encoded, as the page writes it). The answer is {"tabela": the
// table's texts as the boxes take them ({"criterio", "cpu", "chegada",
// "prioridade": lists of texts or null, "quantum"}), "resposta": the line
// `simulador --json --passos` prints for it, "textos": {"mensagem": the
// criterion's message, "palavras": the schedule in words, "processos": the
// four results of A to F, "medias": the averages (null when "Medias" lists
// none), "dicas": each bar's tooltip, "passos": [{"titulo": "Passo 1 de 9:
// instante 0", "instante", "linha": as --passos writes it, "eventos": its
// events alone, "fila": each process of the queue in words, the running one
// marked " (executando)", or "vazia" alone}]}}, every
// number in "textos" a text with the decimal comma; or {"erro": the
// message} (after "tabela" when the table's fields could be read), naming
// the page's boxes ("Tempo CPU", "Tempo de chegada", "Prioridade", "Time
// Slice") with the decimal comma. The text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* SimuladorPagina(const char* argumentos) {
  static std::string resposta;
  resposta = RespostaDaPagina(argumentos, true);
  return resposta.c_str();
}

// The table of the page's options and whether it is refused, without running
// it for the page to show: SimuladorPagina's answer without "resposta" and
// "textos", for the page's parts that only fill the boxes (an exercise's
// link). The text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* SimuladorTabelaDaPagina(const char* argumentos) {
  static std::string resposta;
  resposta = RespostaDaPagina(argumentos, false);
  return resposta.c_str();
}

// The message of each criterion's option, by the command line's names:
// {"fcfs": "Primeiro que chega, primeiro atendido ", "sjf": ..., "srtf": ...,
// "rr": ..., "prioridades": ...}.
EMSCRIPTEN_KEEPALIVE const char* SimuladorMensagensDosCriterios() {
  static std::string mensagens;
  mensagens = "{";
  for (const Criterio c : {Criterio::FCFS, Criterio::SJF, Criterio::SJFPreemptivo, Criterio::RoundRobin,
                           Criterio::Prioridades})
    mensagens += std::string(mensagens.size() > 1 ? ", " : "") + TextoJson(std::string(NomeNaLinha(c))) + ": " +
                 TextoJson(MensagemDoCriterio(c));
  mensagens += "}";
  return mensagens.c_str();
}

}  // extern "C"
