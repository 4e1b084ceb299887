/*
 * Turns the bytes of a file or of standard input into table lines, or into one reason for refusing
 * them all. The path entry checks the file's type, opens it and reads up to a size bound, then
 * hands the bytes on to be split into lines, checked as text and cut into fields. Failures have
 * two levels: a bad limit, byte or heading refuses the whole file through its Erro, while a wrong
 * field count marks just that line, and reading goes on. The field contents are stored as text and
 * not validated here.
 */
#include "linha/arquivo_tabela.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>

#include "core/motivo_sistema.h"
#include "core/texto_escapado.h"

namespace {

// Why a line is not text, or "" when it is.
std::string NaoTexto(std::string_view linha) {
  for (size_t i = 0; i < linha.size();) {
    const unsigned char c = static_cast<unsigned char>(linha[i]);
    if ((c < 0x20 && c != '\t' && c != '\r') || c == 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02X", c);
      return std::string("o byte de controle ") + hex;
    }
    // A length of 0 signals an invalid sequence; returning on it also keeps the loop from standing
    // still.
    const size_t n = LeSequenciaUtf8(linha.substr(i)).Tamanho;
    if (n == 0) return "bytes que não são UTF-8";
    i += n;
  }
  return {};
}

// N separators give N + 1 fields, empty ones included: "a;;b" gives "a", "" and "b", and an empty
// line gives one empty field, so element 0 exists for any input. The views point into the line's
// bytes and must not outlive them.
std::vector<std::string_view> Campos(std::string_view linha) {
  std::vector<std::string_view> campos;
  while (true) {
    const size_t fim = linha.find(';');
    campos.push_back(linha.substr(0, fim));
    if (fim == std::string_view::npos) return campos;
    linha.remove_prefix(fim + 1);
  }
}

bool Cabecalho(std::string_view primeiroCampo) {
  const std::string minusculo = MinusculoSemBrancos(primeiroCampo);
  // The third spelling accepts an accented capital that the lowering left as it was.
  return minusculo == "criterio" || minusculo == "critério" || minusculo == "critÉrio";
}

LinhaTabela LeLinha(int numero, std::string_view linha, size_t extras) {
  LinhaTabela l;
  l.Numero = numero;
  const std::vector<std::string_view> campos = Campos(linha);
  // This check must come before the indexing below. With 2 extras a line needs 7 fields: 0 to 4
  // are the table's, 5 and 6 go to Extras.
  if (campos.size() != 5 + extras) {
    l.Erro = "são esperados " + std::to_string(5 + extras) + " campos separados por \";\", não " +
             std::to_string(campos.size()) + ".";
    return l;
  }
  for (size_t i = 5; i < campos.size(); ++i) l.Extras.emplace_back(campos[i]);
  l.Tabela.Criterio = campos[0];
  l.Tabela.CPU = campos[1];
  l.Tabela.Chegada = campos[2];
  // A blank priority field leaves Prioridade as constructed, whereas a blank quantum is still
  // stored, as text.
  if (!SemBrancos(campos[3]).empty()) l.Tabela.Prioridade = std::string(campos[3]);
  l.Tabela.Quantum = std::string(campos[4]);
  return l;
}

// Why a file of tables cannot be read, after its name.
std::string MotivoDeLeitura(int erro) {
  switch (erro) {
    case ENOENT:
      return "o arquivo não existe";
    case EACCES:
      return "sem permissão para lê-lo";
    default:
      return MotivoDoSistema(erro);
  }
}

// Why a file of this type is not read, or "" for a regular file.
std::string TipoRecusado(mode_t modo, const std::string& opcao) {
  if (S_ISREG(modo)) return {};
  if (S_ISDIR(modo)) return "é uma pasta, não um arquivo";
  return "é " + TipoEspecial(modo) + ", não um arquivo comum; leia-o com " + opcao + " -";
}

// The result carries no lines, so tables already read before the refusal are dropped.
ArquivoTabela Recusa(std::string erro) {
  ArquivoTabela a;
  a.Erro = std::move(erro);
  return a;
}

}  // namespace

ArquivoTabela LeTabela(std::string_view conteudo, const std::string& nome, size_t extras) {
  // The count is fixed whatever the heading says; a heading line is still recognized and skipped.
  return LeTabela(conteudo, nome, [extras](const auto&, std::string&) { return extras; });
}

ArquivoTabela LeTabela(std::string_view conteudo, const std::string& nome,
                       const ExtrasDoCabecalho& extrasDoCabecalho) {
  ArquivoTabela a;
  // Unset until the heading or, without one, the first table line decides it; the count then holds
  // for the rest of the file.
  std::optional<size_t> extras;
  constexpr std::string_view Bom = "\xEF\xBB\xBF";
  if (conteudo.substr(0, Bom.size()) == Bom) conteudo.remove_prefix(Bom.size());
  int numero = 0;
  bool algumaLinha = false;  // a line not blank seen: a heading can only come first
  while (!conteudo.empty()) {
    // A line ends at LF, CR LF or a CR alone (as old Mac files end them).
    const size_t fim = conteudo.find_first_of("\r\n");
    std::string_view linha = conteudo.substr(0, fim);
    const bool crlf = fim != std::string_view::npos && conteudo.substr(fim, 2) == "\r\n";
    // For "a\r\nb", fim is 1 and 3 bytes go, leaving "b". A line end closing the file leaves
    // nothing, so it adds no empty last line.
    conteudo.remove_prefix(fim == std::string_view::npos ? conteudo.size() : fim + (crlf ? 2 : 1));
    ++numero;
    const std::string onde = nome + ", linha " + std::to_string(numero) + ": ";
    if (static_cast<size_t>(numero) > LimiteLinhas)
      return Recusa(nome + " tem mais de " + std::to_string(LimiteLinhas) + " linhas.");
    // Checked before the text scan, so an overlong line is reported as such whatever bytes it
    // holds.
    if (linha.size() > LimiteBytesLinha)
      return Recusa(onde + "a linha tem mais de " + std::to_string(LimiteBytesLinha) + " bytes.");
    if (std::string motivo = NaoTexto(linha); !motivo.empty())
      return Recusa(onde + "não é um arquivo de texto: há " + motivo + ".");
    if (SemBrancos(linha).empty()) continue;
    const bool primeira = !algumaLinha;
    algumaLinha = true;
    std::string erro;
    if (primeira && Cabecalho(Campos(linha)[0])) {
      extras = extrasDoCabecalho(Campos(linha), erro);
      if (!erro.empty()) return Recusa(onde + erro);
      continue;
    }
    // Without a heading the callback gets an empty list, and its error is reported without a line
    // number.
    if (!extras) extras = extrasDoCabecalho({}, erro);
    if (!erro.empty()) return Recusa(nome + ": " + erro);
    a.Linhas.push_back(LeLinha(numero, linha, *extras));
  }
  return a;
}

std::string NomeArquivoTabela(const std::string& caminho) {
  return caminho == "-" ? "entrada padrão" : Escapado(caminho);
}

ArquivoTabela LeArquivoTabela(const std::string& caminho, size_t extras, const std::string& opcao) {
  return LeArquivoTabela(caminho, [extras](const auto&, std::string&) { return extras; }, opcao);
}

ArquivoTabela LeArquivoTabela(const std::string& caminho, const ExtrasDoCabecalho& extras,
                              const std::string& opcao) {
  const std::string nome = NomeArquivoTabela(caminho);
  const auto recusa = [&](const std::string& motivo) { return Recusa(nome + ": " + motivo + "."); };
  int descritor = STDIN_FILENO;
  if (caminho != "-") {
    // The type is known before the file is opened, and opening never waits:
    // a FIFO with no writer, a terminal or a socket is refused at once.
    struct stat tipo;
    if (stat(caminho.c_str(), &tipo) != 0) return recusa(MotivoDeLeitura(errno));
    if (const std::string motivo = TipoRecusado(tipo.st_mode, opcao); !motivo.empty()) return recusa(motivo);
    descritor = open(caminho.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descritor < 0) return recusa(MotivoDeLeitura(errno));
    // What was opened, in case the name changed hands in between.
    if (fstat(descritor, &tipo) != 0 || !TipoRecusado(tipo.st_mode, opcao).empty()) {
      const std::string motivo = TipoRecusado(tipo.st_mode, opcao);
      close(descritor);
      return recusa(motivo.empty() ? MotivoDeLeitura(errno) : motivo);
    }
  }
  std::string conteudo;
  char bloco[65536];
  int erro = 0;
  // The last block may overshoot the bound; LeConteudoTabela cuts the surplus.
  while (conteudo.size() <= MaximoBytesArquivo) {
    const ssize_t lidos = read(descritor, bloco, sizeof bloco);
    // A read interrupted by a signal has failed without losing data, so it is tried again.
    if (lidos < 0 && errno == EINTR) continue;
    if (lidos < 0) erro = errno;
    if (lidos <= 0) break;
    conteudo.append(bloco, static_cast<size_t>(lidos));
  }
  if (descritor != STDIN_FILENO) close(descritor);
  // Bytes gathered before a failed read are discarded, since a partial file could pass for a
  // complete one.
  if (erro != 0) return recusa(MotivoDeLeitura(erro));
  return LeConteudoTabela(conteudo, nome, extras);
}

ArquivoTabela LeConteudoTabela(std::string_view conteudo, const std::string& nome, const ExtrasDoCabecalho& extras) {
  ArquivoTabela arquivo = LeTabela(conteudo.substr(0, MaximoBytesArquivo + 1), nome, extras);
  // Empty, blank or its heading alone: nothing to answer is a refusal.
  if (arquivo.Erro.empty() && arquivo.Linhas.empty()) return Recusa("nenhuma tabela em " + nome + ".");
  return arquivo;
}
