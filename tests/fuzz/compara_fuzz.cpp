// The comparison of every criterion (--compara) on any table, its lines of
// the input (CPU times, arrivals, priorities, quantum; a missing line is an
// option not given):
//  - a refused table has its messages, one a line, each escaped; an answered
//    one has twelve runs in order: FCFS, SJF without and with preemption,
//    priorities, round robin with quantum 1 to 8;
//  - each run is the criterion run alone on the same table: refused with the
//    same message, or with the same averages "Medias" lists, bit for bit
//    (the runs on copies leave nothing to one another);
//  - its JSON is one line holding one array; its text ends its last line.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/resultados.h"
#include "core/texto_escapado.h"
#include "linha/resposta.h"
#include "linha/resposta_comparacao.h"

namespace {

[[noreturn]] void Falha(const char* o_que, std::string_view entrada) {
  std::fprintf(stderr, "%s\n  input: \"%.*s\"\n", o_que, static_cast<int>(std::min<size_t>(entrada.size(), 400)),
               entrada.data());
  std::abort();
}

// The first `quantas` lines of `texto`.
std::vector<std::string> Linhas(std::string_view texto, size_t quantas = 64) {
  std::vector<std::string> linhas;
  while (!texto.empty() && linhas.size() < quantas) {
    const size_t fim = texto.find('\n');
    linhas.emplace_back(texto.substr(0, fim));
    texto.remove_prefix(fim == std::string_view::npos ? texto.size() : fim + 1);
  }
  return linhas;
}

bool Iguais(const MediasTempos& a, const MediasTempos& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string_view entrada(reinterpret_cast<const char*>(dados), tamanho);
  const std::vector<std::string> linhas = Linhas(entrada, 4);
  Pedido pedido;
  pedido.CPU = linhas.size() > 0 ? linhas[0] : "";
  pedido.Chegada = linhas.size() > 1 ? linhas[1] : "";
  if (linhas.size() > 2) pedido.Prioridade = linhas[2];
  if (linhas.size() > 3) pedido.Quantum = linhas[3];

  const RespostaComparacao r = Compara(pedido, NomesDasOpcoes());
  if (!r.Aceita) {
    // Each different message of the runs, a line each.
    for (const std::string& mensagem : Linhas(r.Mensagem + "\n"))
      if (mensagem.empty() || Escapado(mensagem) != mensagem) Falha("a message empty or not escaped", entrada);
    return 0;
  }
  const Criterio ordem[] = {Criterio::FCFS, Criterio::SJF, Criterio::SJFPreemptivo, Criterio::Prioridades};
  if (r.Execucoes.size() != std::size(ordem) + 8) Falha("not twelve runs", entrada);
  for (size_t i = 0; i < r.Execucoes.size(); ++i) {
    const ExecucaoComparada& e = r.Execucoes[i];
    const Criterio criterio = i < std::size(ordem) ? ordem[i] : Criterio::RoundRobin;
    if (e.criterio != criterio) Falha("the runs out of order", entrada);
    if (criterio == Criterio::RoundRobin && e.Quantum != static_cast<int>(i - std::size(ordem) + 1))
      Falha("round robin's quanta out of order", entrada);
    Pedido sozinho = pedido;
    sozinho.Criterio = std::string(NomeNaLinha(criterio));
    if (criterio == Criterio::RoundRobin) sozinho.Quantum = std::to_string(*e.Quantum);
    const Resposta s = Responde(sozinho, NomesDasOpcoes());
    if (s.Aceita != e.Executou()) Falha("a run refused or answered unlike the criterion alone", entrada);
    if (!s.Aceita) {
      if (s.Mensagem != e.Mensagem) Falha("a run's message unlike the criterion's alone", entrada);
      continue;
    }
    const std::optional<MediasTempos> medias = MediasDoSimulador(s.Estado);
    if (!medias || !Iguais(*medias, e.DoSimulador)) Falha("a run's averages unlike the criterion's alone", entrada);
  }
  const std::string json = ComparacaoJson(r.Execucoes);
  if (json.size() < 2 || json.front() != '[' || json.back() != ']' || json.find('\n') != std::string::npos)
    Falha("the JSON is not one array on one line", entrada);
  const std::string texto = ComparacaoTexto(r.Execucoes);
  if (texto.empty() || texto.back() != '\n') Falha("the text does not end its line", entrada);
  return 0;
}
