/*
 * Marks students' answers read from a table file. For each line, Respostas splits the student's
 * fields, Responde solves the table, and ::Confere compares the two; the score goes to standard
 * output as JSON or text. A line that fails at one of the first two stages is reported through
 * Recusa and skipped, so the lines after it are still marked. Two flags gather the outcome for the
 * exit status.
 */
#include "app/confere_linha.h"

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <QCommandLineParser>

#include "core/conversoes.h"
#include "core/texto_escapado.h"
#include "linha/arquivo_tabela.h"
#include "linha/formato.h"
#include "linha/pedido.h"
#include "linha/resposta.h"
#include "pratica/conferencia.h"

int Recusa(const std::string& mensagem) {
  std::cerr << mensagem << "\n";
  return 2;
}

namespace {

std::string Texto(const QString& s) { return s.toStdString(); }

// The student's four fields: lists of six texts, an empty field unchecked.
std::optional<RespostasAluno> Respostas(const std::vector<std::string>& campos, std::string& erro) {
  const char* const nomes[] = {"TResp", "TEsp", "TRet", "TC"};
  RespostasAluno r;
  // `campos` must hold at least four texts, the number of extra fields ConfereRespostas asks
  // LeArquivoTabela for.
  for (size_t i = 0; i < 4; ++i) {
    if (SemBrancos(campos[i]).empty()) continue;
    const auto seis = SeparaSeis(campos[i]);
    if (!seis) {
      // The table itself takes the first five fields of a line, so the student's start at 6: i = 2
      // gives "campo 8 (TRet)".
      erro = std::string("campo ") + std::to_string(6 + i) + " (" + nomes[i] +
             "): são esperados 6 números separados por vírgulas.";
      return std::nullopt;
    }
    r.Campos[i] = *seis;
  }
  return r;
}

// Indexed by the numeric value of FiguraErrada's Campo, so the order here must follow that enum.
const char* const CamposJson[] = {"TResp", "TEsp", "TRet", "TC"};

std::string TextoJson(const std::string& s) {
  std::string j = "\"";
  // Read as unsigned, the bytes of "ã" stay above 0x20 and pass through unchanged; as a signed
  // char they would be negative and be escaped as control characters.
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      j += '\\';
      j += static_cast<char>(c);
    } else if (c < 0x20) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\u%04x", c);
      j += hex;
    } else {
      j += static_cast<char>(c);
    }
  }
  return j + "\"";
}

std::string ConferenciaJson(int linha, const Conferencia& c) {
  std::string j = "{\"linha\": " + std::to_string(linha) + ", \"certos\": " +
                  std::to_string(c.Certos) + ", \"conferidos\": " + std::to_string(c.Conferidos) +
                  ", \"errados\": [";
  for (size_t i = 0; i < c.Erradas.size(); ++i) {
    const FiguraErrada& e = c.Erradas[i];
    j += std::string(i ? ", " : "") + "{\"campo\": \"" + CamposJson[static_cast<int>(e.Campo)] +
         "\", \"processo\": \"" + LetraProcesso(e.Processo) + "\", \"digitado\": " +
         NumeroJson(e.Digitado) + ", \"certo\": " + NumeroJson(e.Certo) +
         ", \"dica\": " + TextoJson(e.Dica) + "}";
  }
  return j + "]}";
}

std::string ConferenciaTexto(const std::string& onde, const Conferencia& c) {
  std::string t = onde + std::to_string(c.Certos) + " de " + std::to_string(c.Conferidos) +
                  " certos\n";
  for (const FiguraErrada& e : c.Erradas)
    t += "  " + e.Dica + " (resposta " + TextoNumero(e.Digitado, '.') + "; certo " +
         TextoNumero(e.Certo, '.') + ")\n";
  return t;
}

}  // namespace

int ConfereRespostas(const QCommandLineParser& opcoes) {
  Definicoes definicoes = Definicoes::Simulador;
  if (opcoes.isSet("definicoes")) {
    // Lower case beyond ASCII too: "PADRÃO" is "padrão".
    const std::string nome = MinusculoSemBrancos(Texto(opcoes.value("definicoes").toLower()));
    if (nome == "padrao" || nome == "padrão")
      definicoes = Definicoes::Padrao;
    else if (nome != "simulador")
      return Recusa("--definicoes: \"" + EscapadoCurto(nome) + "\" não é simulador nem padrao.");
  }
  const std::string caminho = Texto(opcoes.value("confere"));
  const ArquivoTabela arquivo = LeArquivoTabela(caminho, 4, "--confere");
  if (!arquivo.Erro.empty()) return Recusa(arquivo.Erro);
  const bool json = opcoes.isSet("json");
  bool recusada = false, errada = false;
  for (const LinhaTabela& linha : arquivo.Linhas) {
    const std::string onde = NomeArquivoTabela(caminho) + ", linha " + std::to_string(linha.Numero) + ": ";
    std::string erro = linha.Erro;
    std::optional<RespostasAluno> respostas;
    if (erro.empty()) respostas = Respostas(linha.Extras, erro);
    // The steps are asked for (true) because ::Confere is given *r.Passos. A line already in error
    // is not solved.
    const Resposta r = erro.empty() ? Responde(linha.Tabela, NomesDosCampos(), true) : Resposta{};
    // The first test keeps an earlier reason from being overwritten by the empty Resposta's
    // message.
    if (erro.empty() && !r.Aceita) erro = r.Mensagem;
    if (!erro.empty()) {
      recusada = true;
      Recusa(onde + erro);
      continue;
    }
    // Reached only with `erro` empty, so `respostas` holds a value and r was accepted.
    const Conferencia c =
        ::Confere({r.Estado, r.Criterio.criterio, *r.Passos}, definicoes, *respostas);
    errada = errada || !c.Erradas.empty();
    std::cout << (json ? ConferenciaJson(linha.Numero, c) + "\n" : ConferenciaTexto(onde, c));
  }
  std::cout << std::flush;
  // A refusal outranks a wrong figure: one refused line and one wrong line give 2, not 1.
  return recusada ? 2 : errada ? 1 : 0;
}

