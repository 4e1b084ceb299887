/*
 * Runs the practice options of the command line and gives back an exit status. ExecutaPratica
 * picks one path: checking answers, a draw, or the tables of a file. The draw and the file both
 * end up as a vector of Pedido with a parallel vector of line numbers, which Folhas answers,
 * filters and hands to the PDF and Moodle writers. Drawn tables are first written as table text
 * and read back, so they reach Folhas in the same form as those of a file. In Folhas a refused
 * table gives 2 and a failed write gives 1.
 */
#include "app/pratica_linha.h"

#include <functional>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <QCommandLineParser>
#include <QGuiApplication>

#include "app/aplicacao_sem_tela.h"
#include "core/conversoes.h"
#include "core/texto_escapado.h"
#include "desenho/folha.h"
#include "app/confere_linha.h"
#include "desenho/grava_arquivo.h"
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
  // The digit test refuses what a number parser might take, such as "+5", and an empty value fails
  // before it. A run of digits too long for 64 bits passes the loop, but toULongLong then sets ok
  // to false, so it is refused as well. Spaces around the digits are trimmed: " 7 " reads as 7.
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

// The sheet and the key into their files; false when one failed.
bool GravaFolhas(const QCommandLineParser& opcoes, size_t paginas,
                 const std::function<Exercicio(size_t)>& exercicio, int& argc, char** argv) {
  // With --moodle alone no QGuiApplication is made, since nothing is drawn.
  if (!opcoes.isSet("folha") && !opcoes.isSet("gabarito")) return true;
  // Kept in a local until the function returns, because Qt needs a live application object to draw
  // text. argc travels by reference from ExecutaPratica because QGuiApplication requires it to
  // stay valid as long as the application object lives.
  const std::unique_ptr<QGuiApplication> aplicacao = AplicacaoSemTela(argc, argv);
  bool gravou = true;
  for (const auto& [opcao, gabarito] : {std::pair{"folha", false}, std::pair{"gabarito", true}}) {
    if (!opcoes.isSet(opcao)) continue;
    QString erro;
    if (!SalvaFolhas(paginas, exercicio, opcoes.value(opcao), gabarito, &erro)) {
      std::cerr << Texto(erro) << "\n";
      // The loop goes on after a failure, so a sheet that could not be saved does not keep the key
      // from being tried.
      gravou = false;
    }
  }
  return gravou;
}

// The tables of --tabela or --sorteia (numbered as `origem` says), answered,
// for the sheets and the Moodle questions: none written when no table is
// answered. Each page's table is answered again when its page is drawn, so
// that no more than one is held at a time.
int Folhas(const QCommandLineParser& opcoes, const std::vector<Pedido>& pedidos,
           const std::vector<int>& numeros, int& argc, char** argv, const OrigemQuiz& origem) {
  const bool moodle = opcoes.isSet("moodle");
  // Points into `pedidos`, which the caller holds unchanged for the whole call. Positions here are
  // page numbers and differ from those in `pedidos` once a table has been refused.
  std::vector<const Pedido*> aceitos;
  std::vector<std::string> questoes;
  for (size_t i = 0; i < pedidos.size(); ++i) {
    const Resposta r = Responde(pedidos[i], NomesDosCampos(), moodle);
    if (!r.Aceita) {
      Recusa((origem.Arquivo ? *origem.Arquivo + ", " : "") + "linha " + std::to_string(numeros[i]) +
             ": " + r.Mensagem);
      continue;
    }
    aceitos.push_back(&pedidos[i]);
    // A question from a file bears its line number; one from a draw bears its place counted from
    // 1. Refused tables still count: if the second of three drawn is refused, the questions are
    // numbered 1 and 3.
    const int numero = origem.Arquivo ? numeros[i] : static_cast<int>(i) + 1;
    if (moodle)
      questoes.push_back(QuestaoMoodle(NomeQuestaoMoodle(origem, r.Criterio.criterio, numero), r, origem.Usadas));
  }
  const bool recusada = aceitos.size() < pedidos.size();
  if (aceitos.empty()) return 2;
  // `i` indexes `aceitos`, not `pedidos`. The captures are references to locals and parameters of
  // Folhas, so this function must not be kept beyond the call.
  const auto exercicio = [&aceitos, &origem](size_t i) {
    Resposta r = Responde(*aceitos[i], NomesDosCampos());
    return Exercicio{std::move(r.Estado), r.Criterio.criterio, std::string(r.Criterio.Descricao),
                     origem.Usadas == Definicoes::Padrao,
                     DefinicoesEmDuasLinhas(r.Criterio.criterio, origem.Usadas)};
  };
  // A single & evaluates both sides, so the sheets are tried even when the Moodle file failed; &&
  // would skip them. The language does not fix which side runs first.
  const bool gravou = (!moodle || GravaMoodle(opcoes, origem, questoes)) &
                      GravaFolhas(opcoes, aceitos.size(), exercicio, argc, argv);
  // A refusal outranks a failed write: with four tables written and one refused the status is 2,
  // and it stays 2 if a file also failed.
  return recusada ? 2 : gravou ? 0 : 1;
}

// --folha, --gabarito and --moodle of the tables of a file; its refused lines told.
int FolhasDoArquivo(const QCommandLineParser& opcoes, int& argc, char** argv) {
  const std::optional<Definicoes> definicoes = DefinicoesDaOpcao(opcoes);
  if (!definicoes) return 2;
  const std::string caminho = Texto(opcoes.value("tabela"));
  const ArquivoTabela arquivo = LeArquivoTabela(caminho);
  // An error of the file as a whole ends the run, while an error of one line, below, leaves the
  // others to be written.
  if (!arquivo.Erro.empty()) return Recusa(arquivo.Erro);
  std::vector<Pedido> pedidos;
  std::vector<int> numeros;
  bool recusada = false;
  for (const LinhaTabela& l : arquivo.Linhas) {
    if (!l.Erro.empty()) {
      recusada = true;
      Recusa(NomeArquivoTabela(caminho) + ", linha " + std::to_string(l.Numero) + ": " + l.Erro);
      continue;
    }
    pedidos.push_back(l.Tabela);
    numeros.push_back(l.Numero);
  }
  // The two zeros and the nullopt stand where a draw puts its seed, level and criterion. If no
  // line was accepted, Folhas gets empty vectors and returns 2.
  const int status =
      Folhas(opcoes, pedidos, numeros, argc, argv, {NomeArquivoTabela(caminho), 0, 0, std::nullopt, *definicoes});
  return recusada ? 2 : status;
}

// What --sorteia, --nivel, --criterio and --semente ask for.
struct PedidoSorteio {
  int Quantas = 0;
  int Nivel = NivelMinimo;
  // Empty when --criterio is not given, and passed to SorteiaTabelas that way.
  std::optional<Criterio> Escolhido;
  uint32_t Semente = 0;
};

// The draw the options ask for, or why they ask for none; a seed chosen
// when none is given, and said on standard error.
std::optional<PedidoSorteio> LeSorteio(const QCommandLineParser& opcoes, std::string& erro) {
  PedidoSorteio p;
  // One less than LimiteLinhas because Sorteio puts a header line before the tables: N tables make
  // N + 1 lines of text.
  const auto quantas = Inteiro(opcoes, "sorteia", 1, LimiteLinhas - 1);
  if (!quantas) {
    erro = "--sorteia: o número de tabelas deve ser um inteiro de 1 a " + std::to_string(LimiteLinhas - 1) + ".";
    return std::nullopt;
  }
  p.Quantas = static_cast<int>(*quantas);
  if (opcoes.isSet("nivel")) {
    const auto n = Inteiro(opcoes, "nivel", NivelMinimo, NivelMaximo);
    if (!n) {
      erro = "--nivel: o nível deve ser 1, 2 ou 3.";
      return std::nullopt;
    }
    p.Nivel = static_cast<int>(*n);
  }
  if (opcoes.isSet("criterio")) {
    const auto c = CriterioDoNome(Texto(opcoes.value("criterio")));
    if (!c) {
      erro = "--criterio: \"" + EscapadoCurto(Texto(opcoes.value("criterio"))) +
             "\" não é fcfs, sjf, srtf, rr nem prioridades.";
      return std::nullopt;
    }
    p.Escolhido = c->criterio;
  }
  // Read last, so that a chosen seed is announced after the other options have been accepted. It
  // goes to standard error to keep the tables on standard output free of other text.
  if (!opcoes.isSet("semente")) {
    p.Semente = std::random_device{}();
    std::cerr << "Semente: " << p.Semente << " (--semente " << p.Semente << " sorteia as mesmas tabelas)\n";
    return p;
  }
  // The upper bound makes the cast to uint32_t below exact: 4294967296 is refused instead of
  // wrapping to 0.
  const auto s = Inteiro(opcoes, "semente", 0, UINT32_MAX);
  if (!s) {
    erro = "--semente: a semente deve ser um inteiro de 0 a 4294967295.";
    return std::nullopt;
  }
  p.Semente = static_cast<uint32_t>(*s);
  return p;
}

// --sorteia: the drawn tables as a file of tables, or their sheets and questions.
int Sorteio(const QCommandLineParser& opcoes, int& argc, char** argv) {
  // Settled before the draw, so a refused --definicoes ends the run with no seed announced, even
  // when plain table text was wanted.
  const std::optional<Definicoes> definicoes = DefinicoesDaOpcao(opcoes);
  if (!definicoes) return 2;
  std::string erro;
  const std::optional<PedidoSorteio> p = LeSorteio(opcoes, erro);
  if (!p) return Recusa(erro);
  std::string conteudo = std::string(CabecalhoTabela) + "\n";
  for (const TabelaSorteada& t : SorteiaTabelas(p->Semente, p->Quantas, p->Nivel, p->Escolhido))
    conteudo += LinhaDaTabela(t) + "\n";
  if (!opcoes.isSet("folha") && !opcoes.isSet("gabarito") && !opcoes.isSet("moodle")) {
    std::cout << conteudo << std::flush;
    // The flush comes before this test so that a write failing at that point shows in the stream's
    // state and gives 1.
    return std::cout ? 0 : 1;
  }
  std::vector<Pedido> pedidos;
  std::vector<int> numeros;
  for (const LinhaTabela& l : LeTabela(conteudo, "sorteio").Linhas) {
    pedidos.push_back(l.Tabela);
    numeros.push_back(l.Numero);
  }
  // Without a file name, Folhas numbers the questions by place and leaves the name out of its
  // messages.
  return Folhas(opcoes, pedidos, numeros, argc, argv, {std::nullopt, p->Semente, p->Nivel, p->Escolhido, *definicoes});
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
  // Which options go with these is settled before (app/combinacoes.h).
  if (opcoes.isSet("confere")) return ConfereRespostas(opcoes);
  // Must come before the test for sheets: --sorteia with --folha would otherwise go to
  // FolhasDoArquivo, which reads --tabela.
  if (opcoes.isSet("sorteia")) return Sorteio(opcoes, argc, argv);
  if (opcoes.isSet("folha") || opcoes.isSet("gabarito") || opcoes.isSet("moodle"))
    return FolhasDoArquivo(opcoes, argc, argv);
  return std::nullopt;
}
