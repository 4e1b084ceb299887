#include "comparacao/execucao_comparada.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/conversoes.h"
#include "core/padrao.h"

namespace {

// Where a bar of the schedule lies on the time axis, in time units; Fim is
// exclusive.
struct TemposBarra {
  double Inicio = 0;
  double Fim = 0;
};

// Averages are sums of whole or 15-digit numbers divided by 6: values that
// differ by less than this are the same figure.
constexpr double Tolerancia = 1e-9;

// Time from 0 to `fim` that no bar covers. Bars of one schedule do not
// overlap, but the union is taken all the same.
double TempoOcioso(const Simulacao& s, double fim) {
  std::vector<TemposBarra> barras;
  for (const BarraCronograma& b : s.Cronograma)
    if (b.Processo != 0) barras.push_back({b.Inicio, b.Fim()});
  std::sort(barras.begin(), barras.end(),
            [](const TemposBarra& a, const TemposBarra& b) { return a.Inicio < b.Inicio; });
  double coberto = 0, ate = 0;
  for (const TemposBarra& b : barras) {
    const double inicio = std::max(b.Inicio, ate);
    if (b.Fim > inicio) {
      coberto += b.Fim - inicio;
      ate = b.Fim;
    }
  }
  return fim - coberto;
}

}  // namespace

int TrocasDoCronograma(const Simulacao& s) {
  // A bar's ends are held as the chart draws them, in twips: bars closer
  // than a twip touch.
  constexpr double Encostam = 1.0 / TwipsPorUnidade;
  int trocas = 0, anterior = 0;
  double fim = 0;
  for (const BarraCronograma& b : s.Cronograma) {
    if (b.Processo == 0) continue;  // a slot no bar was shown in
    if (anterior != 0 && b.Inicio - fim > Encostam) trocas += 2;  // to idleness, and out of it
    else if (anterior != 0 && b.Processo != anterior) ++trocas;
    anterior = b.Processo;
    fim = b.Fim();
  }
  return trocas;
}

ExecucaoComparada MedeExecucao(const Simulacao& depois, Criterio criterio,
                               std::optional<int> quantum) {
  ExecucaoComparada e;
  e.criterio = criterio;
  e.Quantum = quantum;
  e.Padrao = MediasPadrao(depois).value_or(MediasTempos{});
  e.DoSimulador = MediasDoSimulador(depois).value_or(MediasTempos{});
  for (int k = 1; k <= NumeroProcessos; ++k) e.SomaTC += depois.TabelaProcessos[k].TC.Numero();
  e.Trocas = TrocasDoCronograma(depois);
  for (const BarraCronograma& b : depois.Cronograma)
    if (b.Processo != 0) e.Fim = std::max(e.Fim, b.Fim());
  e.Ocioso = TempoOcioso(depois, e.Fim);
  return e;
}


std::string NomeDaExecucao(const ExecucaoComparada& e) {
  std::string nome = TituloDoCriterio(e.criterio);
  if (e.Quantum) nome += " (quantum " + std::to_string(*e.Quantum) + ")";
  return nome;
}

double ValorPadrao(const ExecucaoComparada& e, ColunaPadrao coluna) {
  switch (coluna) {
    case ColunaPadrao::TResp: return e.Padrao.TResp;
    case ColunaPadrao::TEsp: return e.Padrao.TEsp;
    case ColunaPadrao::TRet: return e.Padrao.TRet;
  }
  return 0;
}

bool MelhorValor(const std::vector<ExecucaoComparada>& execucoes, size_t indice,
                 ColunaPadrao coluna) {
  if (indice >= execucoes.size() || !execucoes[indice].Executou()) return false;
  const double valor = ValorPadrao(execucoes[indice], coluna);
  return std::none_of(execucoes.begin(), execucoes.end(), [&](const ExecucaoComparada& outra) {
    return outra.Executou() && ValorPadrao(outra, coluna) < valor - Tolerancia;
  });
}

std::string NumeroCurto(double x, char separador) {
  if (!std::isfinite(x)) return "-";
  // Below half a hundredth the sign would be all that is left.
  if (std::fabs(x) < 0.005) x = 0;
  std::string s = TextoDuasCasas(x);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  std::replace(s.begin(), s.end(), '.', separador);
  return s;
}

std::string DescricaoComparacao(const std::vector<ExecucaoComparada>& execucoes, char separador) {
  struct Coluna {
    ColunaPadrao c;
    const char* Nome;
  };
  constexpr Coluna Colunas[] = {{ColunaPadrao::TResp, "Menor resposta média"},
                                {ColunaPadrao::TEsp, "Menor espera média"},
                                {ColunaPadrao::TRet, "Menor retorno médio"}};
  std::string d;
  for (const Coluna& coluna : Colunas) {
    std::string quem;
    double valor = 0;
    for (size_t i = 0; i < execucoes.size(); ++i) {
      if (!MelhorValor(execucoes, i, coluna.c)) continue;
      quem += (quem.empty() ? "" : " e ") + NomeDaExecucao(execucoes[i]);
      valor = ValorPadrao(execucoes[i], coluna.c);
    }
    if (!quem.empty()) d += std::string(coluna.Nome) + ": " + quem + ", " + NumeroCurto(valor, separador) + ". ";
  }
  // The lines of round robin's chart, each read quantum by quantum.
  struct Linha {
    const char* Nome;
    std::string Pontos;
  };
  Linha linhas[] = {{"Round Robin, resposta média padrão por quantum: ", ""},
                    {"Espera média padrão por quantum: ", ""},
                    {"Retorno médio padrão por quantum: ", ""},
                    {"Trocas de um processo a outro: ", ""}};
  for (const ExecucaoComparada& e : execucoes) {
    if (e.criterio != Criterio::RoundRobin || !e.Executou()) continue;
    const std::string q = "quantum " + std::to_string(e.Quantum.value_or(0)) + " ";
    const std::string valores[] = {NumeroCurto(e.Padrao.TResp, separador),
                                   NumeroCurto(e.Padrao.TEsp, separador),
                                   NumeroCurto(e.Padrao.TRet, separador), std::to_string(e.Trocas)};
    for (size_t l = 0; l < std::size(linhas); ++l)
      linhas[l].Pontos += (linhas[l].Pontos.empty() ? "" : "; ") + q + valores[l];
  }
  for (const Linha& l : linhas)
    if (!l.Pontos.empty()) d += l.Nome + l.Pontos + ". ";
  // The refused runs, by message, in the order of their first run.
  std::vector<std::pair<std::string, std::string>> recusas;  // message, runs
  for (const ExecucaoComparada& e : execucoes) {
    if (e.Executou()) continue;
    auto r = std::find_if(recusas.begin(), recusas.end(),
                          [&](const auto& par) { return par.first == e.Mensagem; });
    if (r == recusas.end()) r = recusas.insert(recusas.end(), {e.Mensagem, ""});
    r->second += (r->second.empty() ? "" : ", ") + NomeDaExecucao(e);
  }
  for (const auto& [mensagem, quem] : recusas) d += "Não simulado: " + quem + ". " + mensagem + " ";
  while (!d.empty() && d.back() == ' ') d.pop_back();
  return d;
}
