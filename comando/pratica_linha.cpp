#include "comando/pratica_linha.h"

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "comando/confere_linha.h"
#include "comando/recusa.h"
#include "core/conversoes.h"
#include "core/texto_escapado.h"
#include "linha/arquivo_tabela.h"
#include "linha/formato.h"
#include "linha/linha_sorteada.h"
#include "linha/moodle.h"
#include "linha/pedido.h"
#include "linha/resposta.h"
#include "pratica/definicoes.h"

namespace {

// Whether the character `c` is a blank a number may be typed between: the
// ASCII ones and Unicode's separators (the no-break space among them).
bool Branco(char32_t c) {
  return c == ' ' || (c >= '\t' && c <= '\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// `texto` without the blanks around it.
std::string_view SemBrancosEmVolta(std::string_view texto) {
  for (;;) {
    const SequenciaUtf8 primeira = LeSequenciaUtf8(texto);
    if (primeira.Tamanho == 0 || !Branco(primeira.Ponto)) break;
    texto.remove_prefix(primeira.Tamanho);
  }
  // The last character starts at the last byte that is no continuation byte.
  while (!texto.empty()) {
    size_t inicio = texto.size() - 1;
    while (inicio > 0 && (static_cast<unsigned char>(texto[inicio]) & 0xC0) == 0x80) --inicio;
    const SequenciaUtf8 ultima = LeSequenciaUtf8(texto.substr(inicio));
    if (ultima.Tamanho != texto.size() - inicio || !Branco(ultima.Ponto)) break;
    texto.remove_suffix(ultima.Tamanho);
  }
  return texto;
}

// A whole number of `nome` from `minimo` to `maximo`, its decimal digits alone.
std::optional<uint64_t> Inteiro(const OpcoesLidas& opcoes, const char* nome, uint64_t minimo, uint64_t maximo) {
  const std::string valor = opcoes.Valor(nome);
  const std::string_view texto = SemBrancosEmVolta(valor);
  if (texto.empty()) return std::nullopt;
  uint64_t n = 0;
  for (const char c : texto) {
    if (c < '0' || c > '9') return std::nullopt;
    const uint64_t digito = static_cast<uint64_t>(c - '0');
    if (n > (UINT64_MAX - digito) / 10) return std::nullopt;
    n = n * 10 + digito;
  }
  if (n < minimo || n > maximo) return std::nullopt;
  return n;
}

// The Moodle questions into the file of --moodle; false when it failed.
bool GravaMoodle(const OpcoesLidas& opcoes, const Ambiente& ambiente, const OrigemQuiz& origem,
                 const std::vector<std::string>& questoes) {
  return ambiente.Disco.GravaArquivo(opcoes.Valor("moodle"), "xml", ArquivoMoodle(CategoriaMoodle(origem), questoes),
                                     ambiente.Erros);
}

// The sheet and the key into their files; false when one failed.
bool GravaFolhas(const OpcoesLidas& opcoes, const Ambiente& ambiente, size_t paginas,
                 const std::function<Resposta(size_t)>& pagina, Definicoes usadas) {
  bool gravou = true;
  for (const auto& [opcao, gabarito] : {std::pair{"folha", false}, std::pair{"gabarito", true}})
    if (opcoes.Dada(opcao) &&
        !ambiente.Disco.GravaFolhas(opcoes.Valor(opcao), gabarito, paginas, pagina, usadas, ambiente.Erros))
      gravou = false;
  return gravou;
}

// The tables of --tabela or --sorteia (numbered as `origem` says), answered,
// for the sheets and the Moodle questions: none written when no table is
// answered. Each page's table is answered again when its page is drawn, so
// that no more than one is held at a time.
int Folhas(const OpcoesLidas& opcoes, const Ambiente& ambiente, const std::vector<Pedido>& pedidos,
           const std::vector<int>& numeros, const OrigemQuiz& origem) {
  const bool moodle = opcoes.Dada("moodle");
  std::vector<const Pedido*> aceitos;
  std::vector<std::string> questoes;
  for (size_t i = 0; i < pedidos.size(); ++i) {
    const Resposta r = Responde(pedidos[i], NomesDosCampos(), moodle);
    if (!r.Aceita) {
      Recusa(ambiente, (origem.Arquivo ? *origem.Arquivo + ", " : "") + "linha " + std::to_string(numeros[i]) +
             ": " + r.Mensagem);
      continue;
    }
    aceitos.push_back(&pedidos[i]);
    const int numero = origem.Arquivo ? numeros[i] : static_cast<int>(i) + 1;
    if (moodle)
      questoes.push_back(QuestaoMoodle(NomeQuestaoMoodle(origem, r.Criterio.criterio, numero), r, origem.Usadas));
  }
  const bool recusada = aceitos.size() < pedidos.size();
  if (aceitos.empty()) return 2;
  const auto pagina = [&aceitos](size_t i) { return Responde(*aceitos[i], NomesDosCampos()); };
  // Each file is written even when another failed.
  const bool gravouMoodle = !moodle || GravaMoodle(opcoes, ambiente, origem, questoes);
  const bool gravouFolhas = GravaFolhas(opcoes, ambiente, aceitos.size(), pagina, origem.Usadas);
  return recusada ? 2 : gravouMoodle && gravouFolhas ? 0 : 1;
}

// --folha, --gabarito and --moodle of the tables of a file; its refused lines told.
int FolhasDoArquivo(const OpcoesLidas& opcoes, const Ambiente& ambiente) {
  const std::optional<Definicoes> definicoes = DefinicoesDaOpcao(opcoes, ambiente);
  if (!definicoes) return 2;
  const std::string caminho = opcoes.Valor("tabela");
  const ArquivoTabela arquivo = ambiente.Disco.LeTabelas(caminho, SemExtras, "--tabela");
  if (!arquivo.Erro.empty()) return Recusa(ambiente, arquivo.Erro);
  std::vector<Pedido> pedidos;
  std::vector<int> numeros;
  bool recusada = false;
  for (const LinhaTabela& l : arquivo.Linhas) {
    if (!l.Erro.empty()) {
      recusada = true;
      Recusa(ambiente, NomeArquivoTabela(caminho) + ", linha " + std::to_string(l.Numero) + ": " + l.Erro);
      continue;
    }
    pedidos.push_back(l.Tabela);
    numeros.push_back(l.Numero);
  }
  const int status =
      Folhas(opcoes, ambiente, pedidos, numeros, {NomeArquivoTabela(caminho), 0, 0, std::nullopt, *definicoes});
  return recusada ? 2 : status;
}

// What --sorteia, --nivel, --criterio and --semente ask for.
struct PedidoSorteio {
  int Quantas = 0;
  int Nivel = NivelMinimo;
  std::optional<Criterio> Escolhido;
  uint32_t Semente = 0;
};

// The draw the options ask for, or why they ask for none; a seed chosen
// when none is given, and said on standard error.
std::optional<PedidoSorteio> LeSorteio(const OpcoesLidas& opcoes, std::ostream& erros, std::string& erro) {
  PedidoSorteio p;
  const auto quantas = Inteiro(opcoes, "sorteia", 1, LimiteLinhas - 1);
  if (!quantas) {
    erro = "--sorteia: o número de tabelas deve ser um inteiro de 1 a " + std::to_string(LimiteLinhas - 1) + ".";
    return std::nullopt;
  }
  p.Quantas = static_cast<int>(*quantas);
  if (opcoes.Dada("nivel")) {
    const auto n = Inteiro(opcoes, "nivel", NivelMinimo, NivelMaximo);
    if (!n) {
      erro = "--nivel: o nível deve ser 1, 2 ou 3.";
      return std::nullopt;
    }
    p.Nivel = static_cast<int>(*n);
  }
  if (opcoes.Dada("criterio")) {
    const auto c = CriterioDoNome(opcoes.Valor("criterio"));
    if (!c) {
      erro = "--criterio: \"" + EscapadoCurto(opcoes.Valor("criterio")) +
             "\" não é fcfs, sjf, srtf, rr nem prioridades.";
      return std::nullopt;
    }
    p.Escolhido = c->criterio;
  }
  if (!opcoes.Dada("semente")) {
    p.Semente = std::random_device{}();
    erros << "Semente: " << p.Semente << " (--semente " << p.Semente << " sorteia as mesmas tabelas)\n";
    return p;
  }
  const auto s = Inteiro(opcoes, "semente", 0, UINT32_MAX);
  if (!s) {
    erro = "--semente: a semente deve ser um inteiro de 0 a 4294967295.";
    return std::nullopt;
  }
  p.Semente = static_cast<uint32_t>(*s);
  return p;
}

// --sorteia: the drawn tables as a file of tables, or their sheets and questions.
int Sorteio(const OpcoesLidas& opcoes, const Ambiente& ambiente) {
  const std::optional<Definicoes> definicoes = DefinicoesDaOpcao(opcoes, ambiente);
  if (!definicoes) return 2;
  std::string erro;
  const std::optional<PedidoSorteio> p = LeSorteio(opcoes, ambiente.Erros, erro);
  if (!p) return Recusa(ambiente, erro);
  std::string conteudo = std::string(CabecalhoTabela) + "\n";
  for (const TabelaSorteada& t : SorteiaTabelas(p->Semente, p->Quantas, p->Nivel, p->Escolhido))
    conteudo += LinhaDaTabela(t) + "\n";
  if (!opcoes.Dada("folha") && !opcoes.Dada("gabarito") && !opcoes.Dada("moodle")) {
    ambiente.Saida << conteudo << std::flush;
    return ambiente.Saida ? 0 : 1;
  }
  std::vector<Pedido> pedidos;
  std::vector<int> numeros;
  for (const LinhaTabela& l : LeTabela(conteudo, "sorteio").Linhas) {
    pedidos.push_back(l.Tabela);
    numeros.push_back(l.Numero);
  }
  return Folhas(opcoes, ambiente, pedidos, numeros, {std::nullopt, p->Semente, p->Nivel, p->Escolhido, *definicoes});
}

}  // namespace

std::vector<Opcao> OpcoesPratica() {
  return {
      {{"sorteia"},
       "Sorteia N tabelas de exercício e as escreve no formato de --tabela. Níveis: 1, tempos de "
       "CPU 1 a 6 e chegadas 0 a 8, sem empates que decidam nada nem ociosidade, quantum 2 a 4; "
       "2, CPU 1 a 10 e chegadas 0 a 15, ao menos um empate decidido pela regra do critério, "
       "quantum 1 a 4; 3, ao menos uma ociosidade e uma chegada tardia, prioridades iguais "
       "revezando, um processo chegando quando a fatia do Round Robin termina, quantum 1 a 3. "
       "Todo escalonamento termina até 54.",
       "n"},
      {{"semente"}, "A semente do sorteio (0 a 4294967295); sem ela, uma é escolhida e dita.", "n"},
      {{"nivel"}, "O nível do sorteio: 1, 2 ou 3 (sem ele, 1).", "n"},
      {{"confere"},
       "Confere as respostas de um arquivo: cada linha, uma tabela de --tabela seguida de "
       "TResp;TEsp;TRet;TC (listas de seis; um campo vazio não é conferido).",
       "arquivo"},
      {{"definicoes"},
       "As definições da conferência, da folha, do gabarito e das perguntas do Moodle: simulador (as "
       "das listas) ou padrao.",
       "nome"},
      {{"folha"}, "Grava a folha de exercícios (PDF, A4) das tabelas de --tabela ou --sorteia.",
       "arquivo"},
      {{"gabarito"}, "Grava o gabarito (PDF, A4) das tabelas de --tabela ou --sorteia.", "arquivo"},
      {{"moodle"},
       "Grava as tabelas de --tabela ou --sorteia como perguntas do Moodle (XML: uma pergunta de "
       "respostas embutidas, Cloze, por tabela, com as dicas), pelas definições de --definicoes.",
       "arquivo"},
  };
}

std::optional<int> ExecutaPratica(const OpcoesLidas& opcoes, const Ambiente& ambiente) {
  // Which options go with these is settled before (comando/combinacoes.h).
  if (opcoes.Dada("confere")) return ConfereRespostas(opcoes, ambiente);
  if (opcoes.Dada("sorteia")) return Sorteio(opcoes, ambiente);
  if (opcoes.Dada("folha") || opcoes.Dada("gabarito") || opcoes.Dada("moodle"))
    return FolhasDoArquivo(opcoes, ambiente);
  return std::nullopt;
}
