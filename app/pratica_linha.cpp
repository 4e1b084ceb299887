#include "app/pratica_linha.h"

#include <iostream>
#include <random>
#include <string>
#include <vector>

#include <QCommandLineParser>
#include <QGuiApplication>

#include "core/conversoes.h"
#include "core/texto_escapado.h"
#include "desenho/folha.h"
#include "desenho/grava_arquivo.h"
#include "app/confere_linha.h"
#include "pratica/definicoes.h"
#include "linha/arquivo_tabela.h"
#include "linha/formato.h"
#include "linha/pedido.h"
#include "linha/resposta.h"
#include "linha/linha_sorteada.h"
#include "linha/moodle.h"

namespace {

std::string Texto(const QString& s) { return s.toStdString(); }

// A whole number of `nome` from `minimo` to `maximo`, its decimal digits alone.
std::optional<uint64_t> Inteiro(const QCommandLineParser& opcoes, const char* nome, uint64_t minimo,
                                uint64_t maximo) {
  const QString texto = opcoes.value(nome).trimmed();
  bool ok = !texto.isEmpty();
  for (QChar c : texto) ok = ok && c >= '0' && c <= '9';
  const uint64_t n = ok ? texto.toULongLong(&ok) : 0;
  if (!ok || n < minimo || n > maximo) return std::nullopt;
  return n;
}

// The Moodle questions into the file of --moodle; false when it failed.
bool GravaMoodle(const QCommandLineParser& opcoes, const OrigemQuiz& origem,
                 const std::vector<std::string>& questoes) {
  const std::string xml = ArquivoMoodle(CategoriaMoodle(origem), questoes);
  QString erro;
  if (GravaArquivo(opcoes.value("moodle"), "xml", QByteArray::fromStdString(xml), &erro)) return true;
  std::cerr << Texto(erro) << "\n";
  return false;
}

// The tables of --tabela or --sorteia (numbered as `origem` says), answered,
// for the sheets and the Moodle questions.
int Folhas(const QCommandLineParser& opcoes, const std::vector<Pedido>& pedidos,
           std::vector<int> numeros, int& argc, char** argv, OrigemQuiz origem) {
  const bool moodle = opcoes.isSet("moodle");
  if (moodle)
    if (const auto erro = DestinoDoArquivo(opcoes.value("moodle"), "xml").Erro) return Recusa(Texto(*erro));
  const bool padrao = origem.Usadas == Definicoes::Padrao;
  std::vector<Exercicio> respostas;
  std::vector<std::string> questoes;
  bool recusada = false;
  for (size_t i = 0; i < pedidos.size(); ++i) {
    Resposta r = Responde(pedidos[i], NomesDosCampos(), moodle);
    if (!r.Aceita) {
      recusada = true;
      Recusa((origem.Arquivo ? *origem.Arquivo + ", " : "") + "linha " + std::to_string(numeros[i]) + ": " +
             r.Mensagem);
      continue;
    }
    const int numero = origem.Arquivo ? numeros[i] : static_cast<int>(i) + 1;
    if (moodle)
      questoes.push_back(
          QuestaoMoodle(NomeQuestaoMoodle(origem, r.Criterio.criterio, numero), r, origem.Usadas));
    respostas.push_back({std::move(r.Estado), r.Criterio.criterio, std::string(r.Criterio.Descricao),
                         padrao, DefinicoesEmDuasLinhas(r.Criterio.criterio, origem.Usadas)});
  }
  bool gravou = !moodle || GravaMoodle(opcoes, origem, questoes);
  if (!opcoes.isSet("folha") && !opcoes.isSet("gabarito")) return recusada ? 2 : gravou ? 0 : 1;
  // No display: the pages need fonts and painting, not a screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication aplicacao(argc, argv);
  for (const auto& [opcao, gabarito] : {std::pair{"folha", false}, std::pair{"gabarito", true}}) {
    if (!opcoes.isSet(opcao)) continue;
    QString erro;
    if (!SalvaFolhas(respostas, opcoes.value(opcao), gabarito, &erro)) {
      std::cerr << Texto(erro) << "\n";
      gravou = false;
    }
  }
  return recusada ? 2 : gravou ? 0 : 1;
}

}  // namespace

QList<QCommandLineOption> OpcoesPratica() {
  return {
      {"sorteia",
       "Sorteia N tabelas de exercício e as escreve no formato de --tabela. Níveis: 1, tempos de "
       "CPU 1 a 6 e chegadas 0 a 8, sem empates que decidam nada nem ociosidade, quantum 2 a 4; "
       "2, CPU 1 a 10 e chegadas 0 a 15, ao menos um empate decidido pela regra do critério, "
       "quantum 1 a 4; 3, ao menos uma ociosidade e uma chegada tardia, prioridades iguais "
       "revezando, um processo chegando quando a fatia do Round Robin termina, quantum 1 a 3. "
       "Todo escalonamento termina até 54.",
       "n"},
      {"semente", "A semente do sorteio (0 a 4294967295); sem ela, uma é escolhida e dita.", "n"},
      {"nivel", "O nível do sorteio: 1, 2 ou 3 (sem ele, 1).", "n"},
      {"confere",
       "Confere as respostas de um arquivo: cada linha, uma tabela de --tabela seguida de "
       "TResp;TEsp;TRet;TC (listas de seis; um campo vazio não é conferido).",
       "arquivo"},
      {"turma",
       "Com --confere, grava também a folha de notas da turma (CSV): aluno;linha;certos;total;nota "
       "de cada linha, e o acerto da turma em cada figura.",
       "arquivo"},
      {"definicoes",
       "As definições da conferência, da folha, do gabarito e das perguntas do Moodle: simulador (as "
       "das listas) ou padrao.",
       "nome"},
      {"folha", "Grava a folha de exercícios (PDF, A4) das tabelas de --tabela ou --sorteia.",
       "arquivo"},
      {"gabarito", "Grava o gabarito (PDF, A4) das tabelas de --tabela ou --sorteia.", "arquivo"},
      {"moodle",
       "Grava as tabelas de --tabela ou --sorteia como perguntas do Moodle (XML: uma pergunta de "
       "respostas embutidas, Cloze, por tabela, com as dicas), pelas definições de --definicoes.",
       "arquivo"},
  };
}

std::optional<int> ExecutaPratica(const QCommandLineParser& opcoes, int& argc, char** argv) {
  const bool folhas = opcoes.isSet("folha") || opcoes.isSet("gabarito") || opcoes.isSet("moodle");
  if (opcoes.isSet("turma") && !opcoes.isSet("confere")) return Recusa("--turma: só se usa com --confere.");
  if (opcoes.isSet("confere")) {
    for (const char* outra : {"sorteia", "tabela", "cpu", "chegada", "folha", "gabarito", "moodle"})
      if (opcoes.isSet(outra))
        return Recusa(std::string("--confere: não se combina com --") + outra + ".");
    return ConfereRespostas(opcoes);
  }
  if (opcoes.isSet("definicoes") && !folhas)
    return Recusa("--definicoes: só se usa com --confere, --folha, --gabarito ou --moodle.");
  const std::optional<Definicoes> definicoes = DefinicoesDaOpcao(opcoes);
  if (!definicoes) return 2;
  if (!opcoes.isSet("sorteia")) {
    for (const char* so : {"semente", "nivel"})
      if (opcoes.isSet(so)) return Recusa(std::string("--") + so + ": só se usa com --sorteia.");
    if (!folhas) return std::nullopt;
    if (!opcoes.isSet("tabela"))
      return Recusa(opcoes.isSet("moodle") ? "--moodle pede --tabela ou --sorteia."
                                           : "--folha e --gabarito pedem --tabela ou --sorteia.");
    const ArquivoTabela arquivo = LeArquivoTabela(Texto(opcoes.value("tabela")));
    if (!arquivo.Erro.empty()) return Recusa(arquivo.Erro);
    std::vector<Pedido> pedidos;
    std::vector<int> numeros;
    bool recusada = false;
    for (const LinhaTabela& l : arquivo.Linhas) {
      if (!l.Erro.empty()) {
        recusada = true;
        Recusa(Texto(opcoes.value("tabela")) + ", linha " + std::to_string(l.Numero) + ": " + l.Erro);
        continue;
      }
      pedidos.push_back(l.Tabela);
      numeros.push_back(l.Numero);
    }
    const int status = Folhas(opcoes, pedidos, numeros, argc, argv,
                              {NomeArquivoTabela(Texto(opcoes.value("tabela"))), 0, 0, std::nullopt, *definicoes});
    return recusada ? 2 : status;
  }

  for (const char* outra : {"tabela", "cpu", "chegada", "prioridade", "quantum", "json", "svg", "png"})
    if (opcoes.isSet(outra))
      return Recusa(std::string("--sorteia: não se combina com --") + outra + ".");
  const auto quantas = Inteiro(opcoes, "sorteia", 1, LimiteLinhas - 1);
  if (!quantas)
    return Recusa("--sorteia: o número de tabelas deve ser um inteiro de 1 a " +
                  std::to_string(LimiteLinhas - 1) + ".");
  int nivel = NivelMinimo;
  if (opcoes.isSet("nivel")) {
    const auto n = Inteiro(opcoes, "nivel", NivelMinimo, NivelMaximo);
    if (!n) return Recusa("--nivel: o nível deve ser 1, 2 ou 3.");
    nivel = static_cast<int>(*n);
  }
  std::optional<Criterio> criterio;
  if (opcoes.isSet("criterio")) {
    const auto c = CriterioDoNome(Texto(opcoes.value("criterio")));
    if (!c) return Recusa("--criterio: \"" + Texto(opcoes.value("criterio")) +
                          "\" não é fcfs, sjf, srtf, rr nem prioridades.");
    criterio = c->criterio;
  }
  uint32_t semente;
  if (opcoes.isSet("semente")) {
    const auto s = Inteiro(opcoes, "semente", 0, UINT32_MAX);
    if (!s) return Recusa("--semente: a semente deve ser um inteiro de 0 a 4294967295.");
    semente = static_cast<uint32_t>(*s);
  } else {
    semente = std::random_device{}();
    std::cerr << "Semente: " << semente << " (--semente " << semente
              << " sorteia as mesmas tabelas)\n";
  }
  std::vector<std::string> linhas;
  for (const TabelaSorteada& t : SorteiaTabelas(semente, static_cast<int>(*quantas), nivel, criterio))
    linhas.push_back(LinhaDaTabela(t));
  if (!folhas) {
    std::cout << CabecalhoTabela << "\n";
    for (const std::string& l : linhas) std::cout << l << "\n";
    std::cout << std::flush;
    return std::cout ? 0 : 1;
  }
  std::string conteudo = std::string(CabecalhoTabela) + "\n";
  for (const std::string& l : linhas) conteudo += l + "\n";
  const ArquivoTabela lido = LeTabela(conteudo, "sorteio");
  std::vector<Pedido> pedidos;
  std::vector<int> numeros;
  for (const LinhaTabela& l : lido.Linhas) {
    pedidos.push_back(l.Tabela);
    numeros.push_back(l.Numero);
  }
  return Folhas(opcoes, pedidos, numeros, argc, argv, {std::nullopt, semente, nivel, criterio, *definicoes});
}
