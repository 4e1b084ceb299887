#include "linha/arquivo_tabela.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// The length of the UTF-8 sequence at the start of `texto`, 0 when it is none
// (a stray continuation byte, an overlong form, a surrogate, past U+10FFFF).
size_t SequenciaUtf8(std::string_view texto) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(texto[i]); };
  const unsigned char c = byte(0);
  if (c < 0x80) return 1;
  size_t n;
  unsigned minimo;
  if (c >= 0xC2 && c <= 0xDF) n = 2, minimo = 0x80;
  else if (c >= 0xE0 && c <= 0xEF) n = 3, minimo = 0x800;
  else if (c >= 0xF0 && c <= 0xF4) n = 4, minimo = 0x10000;
  else return 0;
  if (texto.size() < n) return 0;
  unsigned ponto = c & (0x7F >> n);
  for (size_t i = 1; i < n; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    ponto = (ponto << 6) | (byte(i) & 0x3F);
  }
  if (ponto < minimo || ponto > 0x10FFFF || (ponto >= 0xD800 && ponto <= 0xDFFF)) return 0;
  return n;
}

// Why a line is not text, or "" when it is.
std::string NaoTexto(std::string_view linha) {
  for (size_t i = 0; i < linha.size();) {
    const unsigned char c = static_cast<unsigned char>(linha[i]);
    if ((c < 0x20 && c != '\t' && c != '\r') || c == 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02X", c);
      return std::string("o byte de controle ") + hex;
    }
    const size_t n = SequenciaUtf8(linha.substr(i));
    if (n == 0) return "bytes que não são UTF-8";
    i += n;
  }
  return {};
}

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
  return minusculo == "criterio" || minusculo == "critério" || minusculo == "critÉrio";
}

LinhaTabela LeLinha(int numero, std::string_view linha, size_t extras) {
  LinhaTabela l;
  l.Numero = numero;
  const std::vector<std::string_view> campos = Campos(linha);
  if (campos.size() != 5 + extras) {
    l.Erro = "são esperados " + std::to_string(5 + extras) + " campos separados por \";\", não " +
             std::to_string(campos.size()) + ".";
    return l;
  }
  for (size_t i = 5; i < campos.size(); ++i) l.Extras.emplace_back(campos[i]);
  l.Tabela.Criterio = campos[0];
  l.Tabela.CPU = campos[1];
  l.Tabela.Chegada = campos[2];
  if (!SemBrancos(campos[3]).empty()) l.Tabela.Prioridade = std::string(campos[3]);
  l.Tabela.Quantum = std::string(campos[4]);
  return l;
}

std::string MotivoDoSistema(int erro) {
  switch (erro) {
    case ENOENT:
      return "o arquivo não existe";
    case EACCES:
      return "sem permissão para lê-lo";
    case EISDIR:
      return "é uma pasta, não um arquivo";
    default:
      return std::strerror(erro);
  }
}

ArquivoTabela Recusa(std::string erro) {
  ArquivoTabela a;
  a.Erro = std::move(erro);
  return a;
}

}  // namespace

ArquivoTabela LeTabela(std::string_view conteudo, const std::string& nome, size_t extras) {
  ArquivoTabela a;
  constexpr std::string_view Bom = "\xEF\xBB\xBF";
  if (conteudo.substr(0, Bom.size()) == Bom) conteudo.remove_prefix(Bom.size());
  int numero = 0;
  while (!conteudo.empty()) {
    const size_t fim = conteudo.find('\n');
    std::string_view linha = conteudo.substr(0, fim);
    conteudo.remove_prefix(fim == std::string_view::npos ? conteudo.size() : fim + 1);
    if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
    ++numero;
    const std::string onde = nome + ", linha " + std::to_string(numero) + ": ";
    if (static_cast<size_t>(numero) > LimiteLinhas)
      return Recusa(nome + " tem mais de " + std::to_string(LimiteLinhas) + " linhas.");
    if (linha.size() > LimiteBytesLinha)
      return Recusa(onde + "a linha tem mais de " + std::to_string(LimiteBytesLinha) + " bytes.");
    if (std::string motivo = NaoTexto(linha); !motivo.empty())
      return Recusa(onde + "não é um arquivo de texto: há " + motivo + ".");
    if (SemBrancos(linha).empty()) continue;
    if (numero == 1 && Cabecalho(Campos(linha)[0])) continue;
    a.Linhas.push_back(LeLinha(numero, linha, extras));
  }
  return a;
}

ArquivoTabela LeArquivoTabela(const std::string& caminho, size_t extras) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> arquivo(std::fopen(caminho.c_str(), "rb"),
                                                         std::fclose);
  if (!arquivo) return Recusa(caminho + ": " + MotivoDoSistema(errno) + ".");
  // Lines and bytes within the limits never pass this size: reading one byte
  // more shows a limit passed without reading the rest of a huge file.
  constexpr size_t Maximo = LimiteLinhas * (LimiteBytesLinha + 2) + 3;
  std::string conteudo;
  char bloco[65536];
  while (conteudo.size() <= Maximo) {
    const size_t lidos = std::fread(bloco, 1, sizeof bloco, arquivo.get());
    conteudo.append(bloco, lidos);
    if (lidos < sizeof bloco) break;
  }
  if (std::ferror(arquivo.get())) return Recusa(caminho + ": " + MotivoDoSistema(errno) + ".");
  return LeTabela(conteudo, caminho, extras);
}
