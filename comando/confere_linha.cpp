/*
 * Marks students' answers line by line: ConfereRespostas settles the definitions, has the file
 * read through ambiente.Disco, works out the right schedule of each table and compares the
 * student's figures with it. LeCabecalho runs during that reading and fills the CamposDoAluno by
 * which LeAluno and NomeDoAluno later find the fields of a line. Each line ends either refused or
 * written as one JSON object or text block, and is noted in the FolhaDaTurma both ways. The exit
 * status is settled last, once the grade sheet had its turn.
 */
#include "comando/confere_linha.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "comando/recusa.h"
#include "core/conversoes.h"
#include "core/texto_escapado.h"
#include "linha/arquivo_tabela.h"
#include "linha/formato.h"
#include "linha/pedido.h"
#include "linha/resposta.h"
#include "linha/turma.h"
#include "pratica/conferencia.h"

namespace {

// A capital letter's small one, beyond ASCII too, for the alphabets a
// name is typed in here: Latin (its first two supplements), Greek and
// Cyrillic. Other letters are kept.
char32_t Minuscula(char32_t c) {
  // These blocks keep the small letters 0x20 above the capitals: 0xC3 (Ã) gives 0xE3 (ã). 0xD7 is
  // the multiplication sign and 0x3A2 is unassigned, so both are left out of their ranges.
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB && c != 0x3A2) ||
      (c >= 0x410 && c <= 0x42F))
    return c + 0x20;
  // This Cyrillic row has its small letters 0x50 further on: 0x401 gives 0x451.
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  // The small form of 0x178 lies back in Latin-1, so the pair rule below cannot reach it.
  if (c == 0x178) return 0xFF;
  // U+0130, the dotted capital I, has no one-letter small form.
  const bool pares = (c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177) || (c >= 0x460 && c <= 0x481) ||
                     (c >= 0x48A && c <= 0x4BF);
  // In these two ranges the capitals are the odd code points, as 0x139 with its small 0x13A; in
  // those of `pares` they are the even ones, as 0x100 with 0x101.
  const bool impares = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  // The parity test keeps small letters as they are: 0x101 is odd in an even-capital range and
  // falls through.
  if ((pares && c % 2 == 0) || (impares && c % 2 == 1)) return c + 1;
  return c;
}

// `texto` in small letters (Minuscula), its bytes that are no UTF-8 kept.
std::string EmMinusculas(std::string_view texto) {
  std::string minusculas;
  while (!texto.empty()) {
    const SequenciaUtf8 s = LeSequenciaUtf8(texto);
    // A size of 0 marks a byte that starts no valid sequence. It is copied as it stands, and the
    // minimum of 1 here and in remove_prefix makes every turn consume something, without which the
    // loop would never end.
    if (s.Tamanho == 0 || Minuscula(s.Ponto) == s.Ponto) {
      minusculas += texto.substr(0, std::max<size_t>(s.Tamanho, 1));
    } else {
      minusculas += Utf8DoPonto(Minuscula(s.Ponto));
    }
    texto.remove_prefix(std::max<size_t>(s.Tamanho, 1));
  }
  return minusculas;
}

// Indexed by figure: LeCabecalho and LeAluno use the same 0 to 3 for Figuras and Respostas.Campos,
// and ConferenciaJson casts e.Campo to an index here. Reordering it changes the meaning of all
// three.
const char* const CamposJson[] = {"TResp", "TEsp", "TRet", "TC"};

// Where the student's fields stand among those after the table's five. A file
// without a heading, or whose heading names none of aluno, medias and ordem,
// holds the four figures' lists in the order TResp, TEsp, TRet, TC.
struct CamposDoAluno {
  // Positions count from 0 at the first field after the table's five; an empty optional means the
  // file has no such field.
  std::array<std::optional<size_t>, 4> Figuras{0, 1, 2, 3};
  std::optional<size_t> Aluno, Medias, Ordem;
  size_t Total = 4;
};

// The fields a heading names after the table's five, in any order, each once:
// TResp, TEsp, TRet, TC, aluno, medias and ordem (any case).
size_t LeCabecalho(const std::vector<std::string_view>& cabecalho, CamposDoAluno& campos,
                   std::string& erro) {
  std::vector<std::string> nomes;
  for (size_t i = 5; i < cabecalho.size(); ++i) nomes.push_back(MinusculoSemBrancos(cabecalho[i]));
  const auto nomeia = [&](const char* nome) {
    return std::find(nomes.begin(), nomes.end(), nome) != nomes.end();
  };
  if (!nomeia("aluno") && !nomeia("medias") && !nomeia("médias") && !nomeia("ordem"))
    return campos.Total;
  // The default positions 0 to 3 must be cleared first, or the first TResp of the heading would be
  // taken for a repeated field below.
  campos = {{}, {}, {}, {}, nomes.size()};
  for (size_t i = 0; i < nomes.size(); ++i) {
    const std::string& n = nomes[i];
    std::optional<size_t>* lugar = n == "aluno" ? &campos.Aluno
                                   : n == "medias" || n == "médias" ? &campos.Medias
                                   : n == "ordem" ? &campos.Ordem : nullptr;
    for (size_t f = 0; f < 4; ++f)
      if (n == MinusculoSemBrancos(CamposJson[f])) lugar = &campos.Figuras[f];
    // `i` counts from 0 after five table fields, while people count from 1: i = 0 is cabecalho[5],
    // told as field 6.
    const std::string qual = "o campo " + std::to_string(6 + i) + " do cabeçalho, \"" +
                             Escapado(cabecalho[5 + i]) + "\", ";
    if (!lugar) {
      erro = qual + "não é TResp, TEsp, TRet, TC, aluno, medias nem ordem.";
      return 0;
    }
    if (*lugar) {
      erro = qual + "repete um campo.";
      return 0;
    }
    *lugar = i;
  }
  return campos.Total;
}

// The name a line gives, empty when it names nobody or its fields are not
// those of the heading.
std::string NomeDoAluno(const CamposDoAluno& campos, const std::vector<std::string>& extras) {
  // The bounds check matters because ConfereRespostas also asks for the name on refused lines,
  // whose extras may be fewer than the heading's.
  return campos.Aluno && *campos.Aluno < extras.size() ? std::string(SemBrancos(extras[*campos.Aluno]))
                                                        : std::string();
}

// What a student answered on one line.
struct Aluno {
  std::string Nome;
  RespostasAluno Respostas;
  std::optional<std::string> Ordem;
};

// The student's fields of a line; an empty list or order is not checked.
std::optional<Aluno> LeAluno(const CamposDoAluno& campos, const std::vector<std::string>& extras,
                             std::string& erro) {
  const auto campo = [&](size_t i, const char* nome) {
    return "campo " + std::to_string(6 + i) + " (" + nome + "): ";
  };
  Aluno a;
  // From here `extras` is indexed without a bounds check, so it must hold every field that
  // `campos` names; ConfereRespostas calls this only for lines read without an error.
  for (size_t f = 0; f < 4; ++f) {
    if (!campos.Figuras[f] || SemBrancos(extras[*campos.Figuras[f]]).empty()) continue;
    const auto seis = SeparaSeis(extras[*campos.Figuras[f]]);
    if (!seis) {
      erro = campo(*campos.Figuras[f], CamposJson[f]) + "são esperados 6 números separados por vírgulas.";
      return std::nullopt;
    }
    a.Respostas.Campos[f] = *seis;
  }
  if (campos.Medias && !SemBrancos(extras[*campos.Medias]).empty()) {
    std::string_view medias = extras[*campos.Medias];
    for (size_t m = 0; m < 3; ++m) {
      const size_t virgula = medias.find(',');
      // The first two averages need a comma after them and the third must have none. "4,5" is
      // refused at m = 1 and "1,2,3,4" at m = 2. Whether each piece is a number is not looked at
      // here.
      if ((m < 2) == (virgula == std::string_view::npos)) {
        erro = campo(*campos.Medias, "medias") + "são esperados 3 números separados por vírgulas.";
        return std::nullopt;
      }
      a.Respostas.Medias[m] = medias.substr(0, virgula);
      medias.remove_prefix(m < 2 ? virgula + 1 : medias.size());
    }
  }
  a.Nome = NomeDoAluno(campos, extras);
  if (campos.Ordem && !SemBrancos(extras[*campos.Ordem]).empty()) a.Ordem = extras[*campos.Ordem];
  return a;
}

std::string ConferenciaJson(int linha, const Aluno& a, const Conferencia& c,
                            const std::optional<VereditoOrdem>& ordem) {
  std::string j = "{\"linha\": " + std::to_string(linha);
  if (!a.Nome.empty()) j += ", \"aluno\": " + TextoJson(a.Nome);
  j += ", \"certos\": " + std::to_string(c.Certos) + ", \"conferidos\": " +
       std::to_string(c.Conferidos);
  // "ordem" appears only when the student gave an order, so its absence differs from a wrong one;
  // "diferenca" is null when the verdict has no instant.
  if (ordem)
    j += std::string(", \"ordem\": {\"certa\": ") + (ordem->Certa ? "true" : "false") +
         ", \"diferenca\": " + (ordem->Instante ? NumeroJson(*ordem->Instante) : "null") +
         ", \"dica\": " + TextoJson(ordem->Dica) + "}";
  j += ", \"errados\": [";
  for (size_t i = 0; i < c.Erradas.size(); ++i) {
    const FiguraErrada& e = c.Erradas[i];
    j += std::string(i ? ", " : "") + "{\"campo\": \"" + CamposJson[static_cast<int>(e.Campo)] +
         "\", \"processo\": \"" + LetraProcesso(e.Processo) + "\", \"digitado\": " +
         (e.NaoNumero ? "null" : NumeroJson(e.Digitado)) + ", \"certo\": " + NumeroJson(e.Certo) +
         ", \"dica\": " + TextoJson(e.Dica) +
         ", \"instante\": " + (e.Instante ? NumeroJson(*e.Instante) : "null") + "}";
  }
  return j + "]}";
}

std::string ConferenciaTexto(const std::string& onde, const Conferencia& c,
                             const std::optional<VereditoOrdem>& ordem) {
  // `onde` already ends in ": ", so the score follows it directly.
  std::string t = onde + std::to_string(c.Certos) + " de " + std::to_string(c.Conferidos) +
                  " certos" + (ordem ? ordem->NoPlacar : "") + "\n";
  for (const FiguraErrada& e : c.Erradas)
    t += "  " + e.Dica + " (" + (e.NaoNumero ? "" : "resposta " + TextoNumero(e.Digitado, '.') + "; ") +
         "certo " + TextoNumero(e.Certo, '.') + ")\n";
  if (ordem && !ordem->Dica.empty()) t += "  " + ordem->Dica + "\n";
  return t;
}

// The grade sheet of --turma is never the file of answers, by any of its
// names (its target's kind and folder are checked with every target's).
std::optional<std::string> TurmaRecusada(const OpcoesLidas& opcoes) {
  const std::string respostas = opcoes.Valor("confere");
  std::error_code falha;
  // Compares the files themselves, so another path or a link to the answers is caught before the
  // sheet could replace them. With the error_code nothing is thrown, and a failure, as when
  // neither file exists, counts as different. Standard input ("-") has no path to compare.
  if (respostas != "-" && std::filesystem::equivalent(opcoes.Valor("turma"), respostas, falha))
    return "--turma: " + Escapado(opcoes.Valor("turma")) + " é o arquivo de --confere.";
  return std::nullopt;
}

}  // namespace

std::optional<Definicoes> DefinicoesDaOpcao(const OpcoesLidas& opcoes, const Ambiente& ambiente) {
  if (!opcoes.Dada("definicoes")) return Definicoes::Simulador;
  // Lower case beyond ASCII too: "PADRÃO" is "padrão".
  const std::string nome = MinusculoSemBrancos(EmMinusculas(opcoes.Valor("definicoes")));
  if (nome == "padrao" || nome == "padrão") return Definicoes::Padrao;
  if (nome == "simulador") return Definicoes::Simulador;
  Recusa(ambiente, "--definicoes: \"" + EscapadoCurto(nome) + "\" não é simulador nem padrao.");
  return std::nullopt;
}

int ConfereRespostas(const OpcoesLidas& opcoes, const Ambiente& ambiente) {
  const std::optional<Definicoes> definicoes = DefinicoesDaOpcao(opcoes, ambiente);
  if (!definicoes) return 2;
  const bool turma = opcoes.Dada("turma");
  if (turma)
    if (const auto erro = TurmaRecusada(opcoes)) return Recusa(ambiente, *erro);
  const std::string caminho = opcoes.Valor("confere");
  CamposDoAluno campos;
  // The lambda fills `campos` by reference while the file is read, so `campos` has its final
  // positions only after this call.
  const ArquivoTabela arquivo = ambiente.Disco.LeTabelas(
      caminho, [&](const auto& cabecalho, std::string& erro) { return LeCabecalho(cabecalho, campos, erro); },
      "--confere");
  if (!arquivo.Erro.empty()) return Recusa(ambiente, arquivo.Erro);
  const bool json = opcoes.Dada("json");
  bool recusada = false, errada = false;
  FolhaDaTurma folha;
  for (const LinhaTabela& linha : arquivo.Linhas) {
    std::string onde = NomeArquivoTabela(caminho) + ", linha " + std::to_string(linha.Numero);
    // One message runs through all the stages below: each works only while it is empty, so the
    // first failure is the one reported and later stages never see a half-read line.
    std::string erro = linha.Erro;
    std::optional<Aluno> aluno;
    if (erro.empty()) aluno = LeAluno(campos, linha.Extras, erro);
    if (aluno && !aluno->Nome.empty()) onde += " (" + Escapado(aluno->Nome) + ")";
    onde += ": ";
    const Resposta r = erro.empty() ? Responde(linha.Tabela, NomesDosCampos(), true) : Resposta{};
    if (erro.empty() && !r.Aceita) erro = r.Mensagem;
    Conferencia c;
    // r.Passos is dereferenced only here, after the answer was accepted.
    if (erro.empty()) c = ::Confere({r.Estado, r.Criterio.criterio, *r.Passos}, *definicoes, aluno->Respostas);
    if (erro.empty()) erro = c.Recusa;
    // A refused line does not stop the run; the remaining ones are still checked. The name is read
    // again from the extras because `aluno` is empty when LeAluno failed.
    if (!erro.empty()) {
      recusada = true;
      Recusa(ambiente, onde + erro);
      AnotaRecusada(folha, NomeDoAluno(campos, linha.Extras), linha.Numero);
      continue;
    }
    std::optional<VereditoOrdem> ordem;
    // An empty `erro` at this point implies that LeAluno returned a student, so `aluno` can be
    // dereferenced.
    if (aluno->Ordem) ordem = VereditoDaOrdem(r.Estado, *aluno->Ordem, '.');
    errada = errada || !c.Erradas.empty() || (ordem && !ordem->Certa);
    AnotaConferida(folha, aluno->Nome, linha.Numero, c, ordem ? std::optional(ordem->Certa) : std::nullopt);
    ambiente.Saida << (json ? ConferenciaJson(linha.Numero, *aluno, c, ordem) + "\n" : ConferenciaTexto(onde, c, ordem));
  }
  // Flushed before the grade sheet is tried, so the scores are out ahead of any message about that
  // file.
  ambiente.Saida << std::flush;
  const bool gravou =
      !turma || ambiente.Disco.GravaArquivo(opcoes.Valor("turma"), "csv", TextoDaFolhaDaTurma(folha), ambiente.Erros);
  // A refused line outweighs the rest: with one refused and one wrong the status is 2. A sheet
  // that failed to be written gives 1 even when every figure is right.
  return recusada ? 2 : errada || !gravou ? 1 : 0;
}
