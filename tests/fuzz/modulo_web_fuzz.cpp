// The page module's entry (web/modulo.cpp, built natively) on any texts:
// the input's first byte says which of the priorities and the quantum are
// left out (null), whether the steps are asked for and the line number; the
// rest is the five texts, one a line. Always:
//  - one line of JSON holding one object, in valid UTF-8 whatever bytes came
//    in;
//  - a refusal is {"erro": text} alone, its text escaped; an answer has the
//    keys of `simulador --json`, "passos" exactly when asked for and "linha"
//    exactly when a line number is given, six processes;
//  - the same texts give the same line again;
//  - the page's entry (SimuladorPagina) and the module's command line
//    (SimuladorLinhaDeComando with --json --passos) given the same texts as
//    options answer alike: the same JSON line, or the same message;
//  - the page's table alone (SimuladorTabelaDaPagina) is the page's answer
//    without the run shown: the same "tabela" and the same refusal.
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/texto_escapado.h"
#include "linha/json.h"

extern "C" const char* SimuladorResponde(const char* criterio, const char* cpu, const char* chegada,
                                         const char* prioridade, const char* quantum, int linha, int passos);
extern "C" const char* SimuladorPagina(const char* argumentos);
extern "C" const char* SimuladorTabelaDaPagina(const char* argumentos);
extern "C" const char* SimuladorLinhaDeComando(const char* argumentos, const char* entrada);

namespace {

[[noreturn]] void Falha(const char* o_que, std::string_view entrada, const std::string& resposta) {
  std::fprintf(stderr, "%s\n  input: \"%.*s\"\n  answer: %.400s\n", o_que,
               static_cast<int>(std::min<size_t>(entrada.size(), 400)), entrada.data(), resposta.c_str());
  std::abort();
}

bool Utf8(std::string_view texto) {
  while (!texto.empty()) {
    const size_t n = LeSequenciaUtf8(texto).Tamanho;
    if (n == 0) return false;
    texto.remove_prefix(n);
  }
  return true;
}

// The table's texts as the options of one table, a JSON array; `extras` after them.
std::string Argumentos(const std::vector<std::string>& textos, bool semPrioridade, bool semQuantum,
                       const std::vector<std::string>& extras) {
  const char* const opcoes[] = {"--criterio", "--cpu", "--chegada", "--prioridade", "--quantum"};
  std::string json = "[";
  for (size_t i = 0; i < 5; ++i)
    if (!(i == 3 && semPrioridade) && !(i == 4 && semQuantum))
      json += std::string(json.size() > 1 ? ", " : "") + "\"" + opcoes[i] + "\", " + TextoJson(textos[i]);
  for (const std::string& e : extras) json += ", " + TextoJson(e);
  return json + "]";
}

// SimuladorPagina and SimuladorLinhaDeComando against `resposta`, the line
// SimuladorResponde gave for the same texts with their steps.
void ConfereOutrasEntradas(const std::vector<std::string>& textos, bool semPrioridade, bool semQuantum,
                           const std::string& entrada, const std::string& resposta) {
  const QJsonObject esperada = QJsonDocument::fromJson(QByteArray::fromStdString(resposta)).object();
  const bool recusada = esperada.contains("erro");
  const std::string pagina = SimuladorPagina(Argumentos(textos, semPrioridade, semQuantum, {}).c_str());
  if (!Utf8(pagina)) Falha("the page's answer in bytes that are not UTF-8", entrada, pagina);
  const QJsonObject p = QJsonDocument::fromJson(QByteArray::fromStdString(pagina)).object();
  if (p.contains("erro") != recusada || p.contains("resposta") == recusada || !p.contains("tabela"))
    Falha("the page's entry refuses otherwise", entrada, pagina);
  if (!recusada && p["resposta"].toObject() != esperada) Falha("the page's entry answers otherwise", entrada, pagina);
  QJsonObject semExecucao = p;
  semExecucao.remove("resposta");
  semExecucao.remove("textos");
  const std::string tabela = SimuladorTabelaDaPagina(Argumentos(textos, semPrioridade, semQuantum, {}).c_str());
  if (QJsonDocument::fromJson(QByteArray::fromStdString(tabela)).object() != semExecucao)
    Falha("the page's table alone differs from its answer", entrada, tabela);

  const std::string linha = SimuladorLinhaDeComando(
      Argumentos(textos, semPrioridade, semQuantum, {"--json", "--passos"}).c_str(), "");
  const QJsonObject l = QJsonDocument::fromJson(QByteArray::fromStdString(linha)).object();
  const std::string saida = l["saida"].toString().toStdString(), erro = l["erro"].toString().toStdString();
  const bool igual = recusada ? l["estado"].toInt() == 2 && saida.empty() &&
                                    erro == esperada["erro"].toString().toStdString() + "\n"
                              : l["estado"].toInt() == 0 && erro.empty() && saida == resposta + "\n";
  if (!igual) Falha("the module's command line answers otherwise", entrada, linha);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  if (tamanho == 0) return 0;
  const uint8_t opcoes = dados[0];
  std::string_view resto(reinterpret_cast<const char*>(dados + 1), tamanho - 1);
  std::vector<std::string> textos;
  for (int i = 0; i < 5; ++i) {
    const size_t fim = resto.find('\n');
    std::string texto(resto.substr(0, fim));
    texto.erase(std::remove(texto.begin(), texto.end(), '\0'), texto.end());  // C texts end at NUL
    textos.push_back(texto);
    resto.remove_prefix(fim == std::string_view::npos ? resto.size() : fim + 1);
  }
  const bool semPrioridade = opcoes & 1, semQuantum = opcoes & 2, passos = opcoes & 4;
  const int linha = (opcoes >> 3) % 4;
  const auto chama = [&] {
    return std::string(SimuladorResponde(textos[0].c_str(), textos[1].c_str(), textos[2].c_str(),
                                         semPrioridade ? nullptr : textos[3].c_str(),
                                         semQuantum ? nullptr : textos[4].c_str(), linha, passos));
  };
  const std::string entrada(reinterpret_cast<const char*>(dados), tamanho);
  const std::string resposta = chama();
  if (resposta.find('\n') != std::string::npos) Falha("more than one line", entrada, resposta);
  if (!Utf8(resposta)) Falha("bytes that are not UTF-8", entrada, resposta);
  QJsonParseError erro;
  const QJsonDocument documento = QJsonDocument::fromJson(QByteArray::fromStdString(resposta), &erro);
  if (erro.error != QJsonParseError::NoError || !documento.isObject()) Falha("not one JSON object", entrada, resposta);
  const QJsonObject o = documento.object();
  if (o.contains("erro")) {
    if (o.size() != 1 || !o["erro"].isString()) Falha("a refusal with more than its message", entrada, resposta);
    const std::string mensagem = o["erro"].toString().toStdString();
    if (mensagem.empty() || Escapado(mensagem) != mensagem) Falha("a refusal's message not escaped", entrada, resposta);
  } else {
    QStringList chaves{"criterio", "quantum", "processos", "medias", "barras"};
    if (passos) chaves << "passos";
    if (linha > 0) chaves << "linha";
    chaves.sort();
    if (o.keys() != chaves) Falha("an answer with other keys", entrada, resposta);
    if (o["processos"].toArray().size() != 6) Falha("an answer without six processes", entrada, resposta);
  }
  if (chama() != resposta) Falha("the same texts answered otherwise", entrada, resposta);
  if (linha == 0 && passos) ConfereOutrasEntradas(textos, semPrioridade, semQuantum, entrada, resposta);
  return 0;
}
