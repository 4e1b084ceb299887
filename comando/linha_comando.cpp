#include "comando/linha_comando.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "comando/combinacoes.h"
#include "comando/pratica_linha.h"
#include "comando/recusa.h"
#include "core/texto_escapado.h"
#include "linha/arquivo_tabela.h"
#include "linha/formato.h"
#include "linha/passos.h"
#include "linha/resposta.h"
#include "linha/resposta_comparacao.h"

namespace {

// The files the options write, each with the extension its name must end in.
const std::pair<const char*, const char*> Destinos[] = {
    {"svg", "svg"}, {"png", "png"}, {"folha", "pdf"}, {"gabarito", "pdf"}, {"moodle", "xml"}};

std::optional<std::string> Valor(const OpcoesLidas& opcoes, const char* nome) {
  if (!opcoes.Dada(nome)) return std::nullopt;
  return opcoes.Valor(nome);
}

// Where messages about line `numero` of the file `nome` start.
std::string Onde(const std::string& nome, int numero) {
  return nome + ", linha " + std::to_string(numero) + ": ";
}

// Why a file the options ask for cannot be written, found before any work is
// done: what the files' side refuses (a name that does not end as its option
// says, so that --svg never writes PNG, a folder, a FIFO, a device, a
// dangling link, a missing folder), or two options writing one file.
std::optional<std::string> DestinoRecusado(const OpcoesLidas& opcoes, Arquivos& disco) {
  std::vector<std::pair<const char*, std::string>> vistos;  // each option and its file, resolved
  for (const auto& [opcao, extensao] : Destinos) {
    if (!opcoes.Dada(opcao)) continue;
    const std::string nome = opcoes.Valor(opcao);
    std::string real;
    if (std::optional<std::string> erro = disco.DestinoRecusado(opcao, nome, extensao, real)) return erro;
    for (const auto& [outra, visto] : vistos)
      if (visto == real)
        return std::string("--") + outra + " e --" + opcao + ": os dois gravariam o mesmo arquivo, " +
               Escapado(nome) + ".";
    vistos.emplace_back(opcao, real);
  }
  return std::nullopt;
}

// The charts the options ask for, in the order they are written.
AlvosDosGraficos Alvos(const OpcoesLidas& opcoes) {
  AlvosDosGraficos alvos;
  for (const char* formato : {"svg", "png"})
    if (opcoes.Dada(formato)) alvos.emplace_back(formato, opcoes.Valor(formato));
  return alvos;
}

// Prints `resposta`, then writes the charts: the answer stands before any
// message about the files. 1 when a chart failed, 0 else.
int ImprimeEGrava(const Ambiente& ambiente, const std::string& resposta, bool graficos) {
  ambiente.Saida << resposta;
  if (!graficos) return 0;
  ambiente.Saida.flush();
  return ambiente.Disco.GravaGraficos(ambiente.Erros) ? 0 : 1;
}

// The table of the options; the criterion empty when none is given.
Pedido PedidoDasOpcoes(const OpcoesLidas& opcoes) {
  Pedido pedido;
  pedido.Criterio = opcoes.Valor("criterio");
  pedido.CPU = opcoes.Valor("cpu");
  pedido.Chegada = opcoes.Valor("chegada");
  pedido.Prioridade = Valor(opcoes, "prioridade");
  pedido.Quantum = Valor(opcoes, "quantum");
  return pedido;
}

// The file of --tabela; none when refused (said on the errors), a file
// with no table included.
std::optional<ArquivoTabela> ArquivoDaOpcao(const OpcoesLidas& opcoes, const Ambiente& ambiente) {
  ArquivoTabela arquivo = ambiente.Disco.LeTabelas(opcoes.Valor("tabela"), SemExtras, "--tabela");
  if (!arquivo.Erro.empty()) {
    Recusa(ambiente, arquivo.Erro);
    return std::nullopt;
  }
  return arquivo;
}

// The first of `nomes` the options lack, refused; nothing when none.
std::optional<int> Falta(const OpcoesLidas& opcoes, const Ambiente& ambiente, std::vector<const char*> nomes) {
  for (const char* nome : nomes)
    if (!opcoes.Dada(nome)) return Recusa(ambiente, std::string("Falta a opção --") + nome + ".");
  return std::nullopt;
}

int RespondeTabela(const OpcoesLidas& opcoes, const Ambiente& ambiente) {
  if (const std::optional<int> status = Falta(opcoes, ambiente, {"criterio", "cpu", "chegada"})) return *status;
  const Resposta r = Responde(PedidoDasOpcoes(opcoes), NomesDasOpcoes(), opcoes.Dada("passos"));
  if (!r.Aceita) return Recusa(ambiente, r.Mensagem);
  // Whatever can be known before the answer is, so that a refusal prints nothing.
  const AlvosDosGraficos alvos = Alvos(opcoes);
  if (!alvos.empty())
    if (const auto erro = ambiente.Disco.PreparaGraficos(alvos, r.Estado)) return Recusa(ambiente, *erro);
  return ImprimeEGrava(ambiente, opcoes.Dada("json") ? RespostaJson(r) + "\n" : RespostaTexto(r), !alvos.empty());
}

// --compara of one table, from the options.
int ComparaTabela(const OpcoesLidas& opcoes, const Ambiente& ambiente) {
  if (const std::optional<int> status = Falta(opcoes, ambiente, {"cpu", "chegada"})) return *status;
  const RespostaComparacao r = Compara(PedidoDasOpcoes(opcoes), NomesDasOpcoes());
  if (!r.Aceita) return Recusa(ambiente, r.Mensagem);
  const AlvosDosGraficos alvos = Alvos(opcoes);
  if (!alvos.empty())
    if (const auto erro = ambiente.Disco.PreparaGraficos(alvos, r.Execucoes)) return Recusa(ambiente, *erro);
  return ImprimeEGrava(
      ambiente, opcoes.Dada("json") ? ComparacaoJson(r.Execucoes) + "\n" : ComparacaoTexto(r.Execucoes),
      !alvos.empty());
}

// --compara: every criterion on one table, from the options or from each
// line of a file (whose criterion field is not read).
int RespondeComparacao(const OpcoesLidas& opcoes, const Ambiente& ambiente) {
  if (!opcoes.Dada("tabela")) return ComparaTabela(opcoes, ambiente);
  const bool json = opcoes.Dada("json");
  const std::optional<ArquivoTabela> arquivo = ArquivoDaOpcao(opcoes, ambiente);
  if (!arquivo) return 2;
  const std::string nome = NomeArquivoTabela(opcoes.Valor("tabela"));
  bool recusada = false;
  bool primeira = true;
  for (const LinhaTabela& linha : arquivo->Linhas) {
    const RespostaComparacao r =
        linha.Erro.empty() ? Compara(linha.Tabela, NomesDosCampos()) : RespostaComparacao{};
    if (!r.Aceita) {
      recusada = true;
      Recusa(ambiente, Onde(nome, linha.Numero) + (linha.Erro.empty() ? r.Mensagem : linha.Erro));
    } else if (json) {
      ambiente.Saida << ComparacaoJson(r.Execucoes, linha.Numero) << "\n";
    } else {
      ambiente.Saida << (primeira ? "" : "\n") << "Linha " << linha.Numero << "\n" << ComparacaoTexto(r.Execucoes);
      primeira = false;
    }
  }
  return recusada ? 2 : 0;
}

// A file's lines in text: the table of every answer, then each answer's
// bars, then each one's steps. The bars and the steps are written as each
// line is answered again, so that no line's waits in memory for the others.
int RespondeArquivoEmTexto(const Ambiente& ambiente, const std::string& nome, const ArquivoTabela& arquivo,
                           bool passos) {
  bool recusada = false;
  std::vector<std::vector<std::string>> linhas;
  std::vector<const LinhaTabela*> respondidas;
  for (const LinhaTabela& linha : arquivo.Linhas) {
    const Resposta r = linha.Erro.empty() ? Responde(linha.Tabela, NomesDosCampos()) : Resposta{};
    if (!r.Aceita) {
      recusada = true;
      Recusa(ambiente, Onde(nome, linha.Numero) + (linha.Erro.empty() ? r.Mensagem : linha.Erro));
      continue;
    }
    linhas.push_back(LinhaDeResposta(linha.Numero, r));
    respondidas.push_back(&linha);
  }
  std::ostream& saida = ambiente.Saida;
  if (!linhas.empty()) saida << TabelaDeRespostas(linhas) << "\n";
  for (const LinhaTabela* linha : respondidas)
    saida << "Barras da linha " << linha->Numero << ": " << TextoBarras(Responde(linha->Tabela, NomesDosCampos()))
          << "\n";
  for (const LinhaTabela* linha : passos ? respondidas : std::vector<const LinhaTabela*>{})
    saida << "\n"
          << PassosTexto(*Responde(linha->Tabela, NomesDosCampos(), true).Passos,
                         "Passos da linha " + std::to_string(linha->Numero));
  return recusada ? 2 : 0;
}

int RespondeArquivo(const OpcoesLidas& opcoes, const Ambiente& ambiente) {
  const std::optional<ArquivoTabela> arquivo = ArquivoDaOpcao(opcoes, ambiente);
  if (!arquivo) return 2;
  const std::string nome = NomeArquivoTabela(opcoes.Valor("tabela"));
  if (!opcoes.Dada("json")) return RespondeArquivoEmTexto(ambiente, nome, *arquivo, opcoes.Dada("passos"));
  bool recusada = false;
  for (const LinhaTabela& linha : arquivo->Linhas) {
    const Resposta r =
        linha.Erro.empty() ? Responde(linha.Tabela, NomesDosCampos(), opcoes.Dada("passos")) : Resposta{};
    if (!r.Aceita) {
      recusada = true;
      Recusa(ambiente, Onde(nome, linha.Numero) + (linha.Erro.empty() ? r.Mensagem : linha.Erro));
    } else {
      ambiente.Saida << RespostaJson(r, linha.Numero) << "\n";
    }
  }
  return recusada ? 2 : 0;
}

// The options of the answer given on the command line, in the order given.
std::vector<std::string> OpcoesDadas(const OpcoesLidas& opcoes) {
  std::vector<std::string> nossas;
  for (const Opcao& o : OpcoesLinhaComando()) nossas.insert(nossas.end(), o.Nomes.begin(), o.Nomes.end());
  std::vector<std::string> dadas;
  for (const std::string& nome : opcoes.Nomes())
    if (std::find(nossas.begin(), nossas.end(), nome) != nossas.end()) dadas.push_back(nome);
  return dadas;
}

}  // namespace

std::vector<Opcao> OpcoesLinhaComando() {
  std::vector<Opcao> opcoes{
      {{"criterio"}, "Critério: fcfs, sjf, srtf, rr ou prioridades.", "nome"},
      {{"cpu"}, "Os seis tempos de CPU, de A a F, separados por vírgulas.", "lista"},
      {{"chegada"}, "Os seis tempos de chegada, separados por vírgulas.", "lista"},
      {{"prioridade"}, "As seis prioridades, separadas por vírgulas.", "lista"},
      {{"quantum"},
       "O quantum, de " + std::to_string(QuantumMinimo) + " a " + std::to_string(QuantumMaximo) +
           "; sem ele o Round Robin usa " + std::to_string(QuantumPadrao) + ".",
       "numero"},
      {{"tabela"},
       "Um arquivo comum com uma tabela por linha: critério;cpu;chegada;prioridades;quantum "
       "(- lê a entrada padrão).",
       "arquivo"},
      {{"compara"},
       "Compara todos os critérios na mesma tabela (Round Robin de quantum 1 a 8). Médias "
       "padrão, iguais para todos: resposta = primeiro início - chegada, retorno = fim - "
       "chegada, espera = retorno - CPU; Média T.: as de \"Medias\", pelas regras de cada "
       "critério; Soma T. Contexto: a soma de T. Contexto, que cada critério conta à sua "
       "maneira; Trocas: quantas vezes o processador passa de um processo a outro nas barras, "
       "igual para todos (um intervalo ocioso entre duas barras conta duas: ao ficar ocioso e "
       "ao sair). Em JSON, soma_tc e trocas."},
      {{"json"}, "Responde em JSON (uma linha por tabela com --tabela)."},
      {{"passos"}, "Acrescenta os passos do escalonamento: cada instante em que algo acontece, e por quê."},
      {{"svg"}, "Grava o gráfico de Gantt inteiro em SVG (com --compara, os da comparação).", "arquivo"},
      {{"png"}, "Grava o gráfico de Gantt inteiro em PNG (com --compara, os da comparação).", "arquivo"},
  };
  for (Opcao& opcao : OpcoesPratica()) opcoes.push_back(std::move(opcao));
  return opcoes;
}

int ExecutaLinhaComando(const OpcoesLidas& opcoes, const Ambiente& ambiente) {
  if (const std::optional<std::string> erro = CombinacaoRecusada(OpcoesDadas(opcoes))) return Recusa(ambiente, *erro);
  if (const std::optional<std::string> erro = DestinoRecusado(opcoes, ambiente.Disco)) return Recusa(ambiente, *erro);
  if (const std::optional<int> status = ExecutaPratica(opcoes, ambiente)) return *status;
  if (opcoes.Dada("compara")) return RespondeComparacao(opcoes, ambiente);
  return opcoes.Dada("tabela") ? RespondeArquivo(opcoes, ambiente) : RespondeTabela(opcoes, ambiente);
}
