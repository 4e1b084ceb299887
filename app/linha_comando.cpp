#include "app/linha_comando.h"

#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>

#include "app/pratica_linha.h"
#include "core/texto_escapado.h"
#include "desenho/arquivo_desenho.h"
#include "desenho/desenho_comparacao.h"
#include "desenho/desenho_gantt.h"
#include "desenho/grava_arquivo.h"
#include "desenho/modulo_svg_impressao.h"
#include "linha/arquivo_tabela.h"
#include "linha/resposta_comparacao.h"
#include "linha/formato.h"
#include "linha/passos.h"
#include "linha/resposta.h"

namespace {

// The options of one table, in the order of the window's boxes.
const QStringList OpcoesDaTabela{"criterio", "cpu", "chegada", "prioridade", "quantum"};
const QStringList OpcoesDoGrafico{"svg", "png"};

std::string Texto(const QString& s) { return s.toStdString(); }

std::optional<std::string> Valor(const QCommandLineParser& opcoes, const QString& nome) {
  if (!opcoes.isSet(nome)) return std::nullopt;
  return Texto(opcoes.value(nome));
}

int Recusa(const std::string& mensagem) {
  std::cerr << mensagem << "\n";
  return 2;
}

// A chart file's name must end as its option says, so that --svg never writes PNG.
std::optional<std::string> NomeDeGraficoErrado(const QCommandLineParser& opcoes) {
  for (const QString& formato : OpcoesDoGrafico)
    if (opcoes.isSet(formato) &&
        QFileInfo(opcoes.value(formato)).suffix().compare(formato, Qt::CaseInsensitive) != 0)
      return "--" + Texto(formato) + ": o nome " + Escapado(Texto(opcoes.value(formato))) +
             " não termina em ." + Texto(formato) + ".";
  return std::nullopt;
}

// A chart file asked for, with its bytes drawn before the answer is printed;
// or why it cannot be drawn though the request is sound (the module of SVG
// files missing), told after the answer as a failed write is.
struct Grafico {
  QString Arquivo;
  QByteArray Conteudo;
  QString Falha;
};

// The charts asked for, each target checked and each drawn by the drawing
// `desenho` makes (once the application that draws exists); the first reason
// one cannot be made, when one cannot.
std::optional<std::string> PreparaGraficos(const QCommandLineParser& opcoes, int& argc, char** argv,
                                           const std::function<Desenho()>& desenho,
                                           std::vector<Grafico>& graficos) {
  for (const QString& formato : OpcoesDoGrafico)
    if (opcoes.isSet(formato))
      if (const std::optional<QString> erro = DestinoDoArquivo(opcoes.value(formato), formato).Erro)
        return Texto(*erro);
  if (!opcoes.isSet("svg") && !opcoes.isSet("png")) return std::nullopt;
  // No display: the chart needs fonts and painting, not a screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication aplicacao(argc, argv);
  const Desenho pagina = desenho();
  for (const QString& formato : OpcoesDoGrafico) {
    if (!opcoes.isSet(formato)) continue;
    QString erro;
    if (formato == QLatin1String("svg") && !ModuloCarregado(&erro)) {
      graficos.push_back({opcoes.value(formato), {}, erro});
      continue;
    }
    const std::optional<QByteArray> conteudo = ConteudoDoDesenho(opcoes.value(formato), pagina, &erro);
    if (!conteudo) return Texto(erro);
    graficos.push_back({opcoes.value(formato), *conteudo, {}});
  }
  return std::nullopt;
}

// The charts into their files; false when one failed, which only a full disk
// or the like (or a missing module) can make fail once the checks have passed.
bool GravaGraficos(const std::vector<Grafico>& graficos) {
  bool tudo = true;
  for (const Grafico& g : graficos) {
    QString erro = g.Falha;
    if (!erro.isEmpty() || !GravaArquivo(g.Arquivo, QFileInfo(g.Arquivo).suffix(), g.Conteudo, &erro)) {
      std::cerr << Texto(erro) << "\n";
      tudo = false;
    }
  }
  return tudo;
}

// Prints `resposta`, then writes the charts: the answer stands before any
// message about the files. 1 when a chart failed, 0 else.
int ImprimeEGrava(const std::string& resposta, const std::vector<Grafico>& graficos) {
  std::cout << resposta;
  if (!graficos.empty()) std::cout.flush();
  return GravaGraficos(graficos) ? 0 : 1;
}

// The table of the options; the criterion empty when none is given.
Pedido PedidoDasOpcoes(const QCommandLineParser& opcoes) {
  Pedido pedido;
  pedido.Criterio = Texto(opcoes.value("criterio"));
  pedido.CPU = Texto(opcoes.value("cpu"));
  pedido.Chegada = Texto(opcoes.value("chegada"));
  pedido.Prioridade = Valor(opcoes, "prioridade");
  pedido.Quantum = Valor(opcoes, "quantum");
  return pedido;
}

// The file of --tabela, given with no option of a single table; none when
// refused (said on standard error).
std::optional<ArquivoTabela> ArquivoDaOpcao(const QCommandLineParser& opcoes) {
  for (const QString& nome : OpcoesDaTabela + OpcoesDoGrafico)
    if (opcoes.isSet(nome)) {
      Recusa("--tabela: não se combina com --" + Texto(nome) +
             "; cada linha do arquivo traz a sua tabela.");
      return std::nullopt;
    }
  ArquivoTabela arquivo = LeArquivoTabela(Texto(opcoes.value("tabela")));
  if (!arquivo.Erro.empty()) {
    Recusa(arquivo.Erro);
    return std::nullopt;
  }
  return arquivo;
}

// A file with no table (empty, blank or its heading alone) answers nothing,
// and says so.
int NenhumaTabela(const std::string& nome) {
  std::cerr << "nenhuma tabela em " << nome << ".\n";
  return 0;
}

int RespondeTabela(const QCommandLineParser& opcoes, int& argc, char** argv) {
  for (const char* nome : {"criterio", "cpu", "chegada"})
    if (!opcoes.isSet(nome)) return Recusa(std::string("Falta a opção --") + nome + ".");
  if (const auto erro = NomeDeGraficoErrado(opcoes)) return Recusa(*erro);
  const Resposta r = Responde(PedidoDasOpcoes(opcoes), NomesDasOpcoes(), opcoes.isSet("passos"));
  if (!r.Aceita) return Recusa(r.Mensagem);
  // Whatever can be known before the answer is, so that a refusal prints nothing.
  std::vector<Grafico> graficos;
  if (const auto erro = PreparaGraficos(opcoes, argc, argv, [&r] { return DesenhoDoGantt(r.Estado); },
                                        graficos))
    return Recusa(*erro);
  return ImprimeEGrava(opcoes.isSet("json") ? RespostaJson(r) + "\n" : RespostaTexto(r), graficos);
}

// --compara: every criterion on one table, from the options or from each
// line of a file (whose criterion field is not read).
int RespondeComparacao(const QCommandLineParser& opcoes, int& argc, char** argv) {
  if (opcoes.isSet("criterio"))
    return Recusa("--compara: não se combina com --criterio; a comparação roda todos os critérios.");
  if (opcoes.isSet("passos"))
    return Recusa("--compara: não se combina com --passos; peça os passos de um critério por vez.");
  const bool json = opcoes.isSet("json");
  if (!opcoes.isSet("tabela")) {
    for (const char* nome : {"cpu", "chegada"})
      if (!opcoes.isSet(nome)) return Recusa(std::string("Falta a opção --") + nome + ".");
    if (const auto erro = NomeDeGraficoErrado(opcoes)) return Recusa(*erro);
    const RespostaComparacao r = Compara(PedidoDasOpcoes(opcoes), NomesDasOpcoes());
    if (!r.Aceita) return Recusa(r.Mensagem);
    std::vector<Grafico> graficos;
    if (const auto erro = PreparaGraficos(
            opcoes, argc, argv, [&r] { return DesenhoDaComparacao(r.Execucoes); }, graficos))
      return Recusa(*erro);
    return ImprimeEGrava(json ? ComparacaoJson(r.Execucoes) + "\n" : ComparacaoTexto(r.Execucoes), graficos);
  }

  const std::optional<ArquivoTabela> arquivo = ArquivoDaOpcao(opcoes);
  if (!arquivo) return 2;
  const std::string nome = NomeArquivoTabela(Texto(opcoes.value("tabela")));
  if (arquivo->Linhas.empty()) return NenhumaTabela(nome);
  bool recusada = false;
  bool primeira = true;
  for (const LinhaTabela& linha : arquivo->Linhas) {
    const std::string onde = nome + ", linha " + std::to_string(linha.Numero) + ": ";
    const RespostaComparacao r =
        linha.Erro.empty() ? Compara(linha.Tabela, NomesDosCampos()) : RespostaComparacao{};
    if (!r.Aceita) {
      recusada = true;
      Recusa(onde + (linha.Erro.empty() ? r.Mensagem : linha.Erro));
    } else if (json) {
      std::cout << ComparacaoJson(r.Execucoes, linha.Numero) << "\n";
    } else {
      std::cout << (primeira ? "" : "\n") << "Linha " << linha.Numero << "\n"
                << ComparacaoTexto(r.Execucoes);
      primeira = false;
    }
  }
  return recusada ? 2 : 0;
}

int RespondeArquivo(const QCommandLineParser& opcoes) {
  const std::optional<ArquivoTabela> arquivo = ArquivoDaOpcao(opcoes);
  if (!arquivo) return 2;
  const std::string nome = NomeArquivoTabela(Texto(opcoes.value("tabela")));
  if (arquivo->Linhas.empty()) return NenhumaTabela(nome);

  const bool json = opcoes.isSet("json");
  bool recusada = false;
  std::vector<std::vector<std::string>> linhas;
  std::string barras;  // each answered table's bars, under the table of answers
  std::string passos;  // the steps of each line, under the bars
  for (const LinhaTabela& linha : arquivo->Linhas) {
    const std::string onde = nome + ", linha " + std::to_string(linha.Numero) + ": ";
    if (!linha.Erro.empty()) {
      recusada = true;
      Recusa(onde + linha.Erro);
      continue;
    }
    const Resposta r = Responde(linha.Tabela, NomesDosCampos(), opcoes.isSet("passos"));
    if (!r.Aceita) {
      recusada = true;
      Recusa(onde + r.Mensagem);
    } else if (json) {
      std::cout << RespostaJson(r, linha.Numero) << "\n";
    } else {
      linhas.push_back(LinhaDeResposta(linha.Numero, r));
      barras += "Barras da linha " + std::to_string(linha.Numero) + ": " + TextoBarras(r) + "\n";
      if (r.Passos) passos += "\n" + PassosTexto(*r.Passos, "Passos da linha " + std::to_string(linha.Numero));
    }
  }
  if (!linhas.empty()) std::cout << TabelaDeRespostas(linhas) << "\n" << barras << passos;
  return recusada ? 2 : 0;
}

}  // namespace

QList<QCommandLineOption> OpcoesLinhaComando() {
  return QList<QCommandLineOption>{
      {"criterio", "Critério: fcfs, sjf, srtf, rr ou prioridades.", "nome"},
      {"cpu", "Os seis tempos de CPU, de A a F, separados por vírgulas.", "lista"},
      {"chegada", "Os seis tempos de chegada, separados por vírgulas.", "lista"},
      {"prioridade", "As seis prioridades, separadas por vírgulas.", "lista"},
      {"quantum",
       QString("O quantum, de %1 a %2; sem ele o Round Robin usa %3.")
           .arg(QuantumMinimo)
           .arg(QuantumMaximo)
           .arg(QuantumPadrao),
       "numero"},
      {"tabela",
       "Um arquivo comum com uma tabela por linha: critério;cpu;chegada;prioridades;quantum "
       "(- lê a entrada padrão).",
       "arquivo"},
      {"compara",
       "Compara todos os critérios na mesma tabela (Round Robin de quantum 1 a 8). Médias "
       "padrão, iguais para todos: resposta = primeiro início - chegada, retorno = fim - "
       "chegada, espera = retorno - CPU; Média T.: as de \"Medias\", pelas regras de cada "
       "critério; Soma T. Contexto: a soma de T. Contexto, que cada critério conta à sua "
       "maneira; Trocas: quantas vezes o processador passa de um processo a outro nas barras, "
       "igual para todos (um intervalo ocioso entre duas barras conta duas: ao ficar ocioso e "
       "ao sair). Em JSON, soma_tc e trocas."},
      {"json", "Responde em JSON (uma linha por tabela com --tabela)."},
      {"passos", "Acrescenta os passos do escalonamento: cada instante em que algo acontece, e por quê."},
      {"svg", "Grava o gráfico de Gantt inteiro em SVG (com --compara, os da comparação).", "arquivo"},
      {"png", "Grava o gráfico de Gantt inteiro em PNG (com --compara, os da comparação).", "arquivo"},
  } + OpcoesPratica();
}

int ExecutaLinhaComando(const QCommandLineParser& opcoes, int& argc, char** argv) {
  if (const std::optional<int> status = ExecutaPratica(opcoes, argc, argv)) return *status;
  if (opcoes.isSet("compara")) return RespondeComparacao(opcoes, argc, argv);
  return opcoes.isSet("tabela") ? RespondeArquivo(opcoes) : RespondeTabela(opcoes, argc, argv);
}
