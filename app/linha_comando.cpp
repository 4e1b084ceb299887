#include "app/linha_comando.h"

#include <iostream>
#include <optional>
#include <string>

#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>

#include "desenho/desenho_gantt.h"
#include "linha/arquivo_tabela.h"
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
      return "--" + Texto(formato) + ": o nome " + Texto(opcoes.value(formato)) +
             " não termina em ." + Texto(formato) + ".";
  return std::nullopt;
}

// The chart of the answer into each file asked for; false when one failed.
bool SalvaGraficos(const QCommandLineParser& opcoes, const Resposta& r, int& argc, char** argv) {
  // No display: the chart needs fonts and painting, not a screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication aplicacao(argc, argv);
  bool tudo = true;
  for (const QString& formato : OpcoesDoGrafico) {
    QString erro;
    if (opcoes.isSet(formato) && !SalvaGantt(r.Estado, opcoes.value(formato), &erro)) {
      std::cerr << Texto(erro) << "\n";
      tudo = false;
    }
  }
  return tudo;
}

int RespondeTabela(const QCommandLineParser& opcoes, int& argc, char** argv) {
  for (const char* nome : {"criterio", "cpu", "chegada"})
    if (!opcoes.isSet(nome)) return Recusa(std::string("Falta a opção --") + nome + ".");
  if (const auto erro = NomeDeGraficoErrado(opcoes)) return Recusa(*erro);
  Pedido pedido;
  pedido.Criterio = Texto(opcoes.value("criterio"));
  pedido.CPU = Texto(opcoes.value("cpu"));
  pedido.Chegada = Texto(opcoes.value("chegada"));
  pedido.Prioridade = Valor(opcoes, "prioridade");
  pedido.Quantum = Valor(opcoes, "quantum");
  const Resposta r = Responde(pedido, NomesDasOpcoes(), opcoes.isSet("passos"));
  if (!r.Aceita) return Recusa(r.Mensagem);

  std::cout << (opcoes.isSet("json") ? RespostaJson(r) + "\n" : RespostaTexto(r)) << std::flush;
  if (opcoes.isSet("svg") || opcoes.isSet("png"))
    if (!SalvaGraficos(opcoes, r, argc, argv)) return 1;
  return 0;
}

int RespondeArquivo(const QCommandLineParser& opcoes) {
  for (const QString& nome : OpcoesDaTabela + OpcoesDoGrafico)
    if (opcoes.isSet(nome))
      return Recusa("--tabela: não se combina com --" + Texto(nome) +
                    "; cada linha do arquivo traz a sua tabela.");
  const std::string caminho = Texto(opcoes.value("tabela"));
  const ArquivoTabela arquivo = LeArquivoTabela(caminho);
  if (!arquivo.Erro.empty()) return Recusa(arquivo.Erro);

  const bool json = opcoes.isSet("json");
  bool recusada = false;
  std::vector<std::vector<std::string>> linhas;
  std::string passos;  // the steps of each line, under the table of answers
  for (const LinhaTabela& linha : arquivo.Linhas) {
    const std::string onde = caminho + ", linha " + std::to_string(linha.Numero) + ": ";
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
      if (r.Passos) passos += "\n" + PassosTexto(*r.Passos, "Passos da linha " + std::to_string(linha.Numero));
    }
  }
  if (!linhas.empty()) std::cout << TabelaDeRespostas(linhas) << passos;
  std::cout << std::flush;
  return recusada ? 2 : 0;
}

}  // namespace

QList<QCommandLineOption> OpcoesLinhaComando() {
  return {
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
      {"tabela", "Um arquivo com uma tabela por linha: critério;cpu;chegada;prioridades;quantum.",
       "arquivo"},
      {"json", "Responde em JSON (uma linha por tabela com --tabela)."},
      {"passos", "Acrescenta os passos do escalonamento: cada instante em que algo acontece, e por quê."},
      {"svg", "Grava o gráfico de Gantt inteiro em SVG.", "arquivo"},
      {"png", "Grava o gráfico de Gantt inteiro em PNG.", "arquivo"},
  };
}

int ExecutaLinhaComando(const QCommandLineParser& opcoes, int& argc, char** argv) {
  return opcoes.isSet("tabela") ? RespondeArquivo(opcoes) : RespondeTabela(opcoes, argc, argv);
}
