// The drawn exercises (--sorteia) on any seed, count, level and criterion,
// taken from the input's first seven bytes:
//  - as many tables as asked, each of the criterion asked for, or the five
//    taking turns from FCFS when none is;
//  - each keeps its level's promises as the generator checks them, and those
//    that can be seen from outside: CPU times and arrivals within the level's
//    ranges, a quantum for round robin and priorities only, within the
//    level's range, priorities for the priority criterion only;
//  - each written as a line of a file of tables and read back is one table
//    that the command line answers, whose schedule ends by time 54, and, at
//    level 3, has an idle gap and an arrival from 15 on;
//  - the same seed draws the same tables again.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "linha/arquivo_tabela.h"
#include "linha/formato.h"
#include "linha/linha_sorteada.h"
#include "linha/resposta.h"
#include "pratica/sorteio.h"

namespace {

[[noreturn]] void Falha(const char* o_que, uint32_t semente, int nivel, const std::string& linha) {
  std::fprintf(stderr, "%s\n  seed %u, level %d: %s\n", o_que, semente, nivel, linha.c_str());
  std::abort();
}

struct Faixas {
  int CPU, Chegada, QuantumMinimo, QuantumMaximo;
};
// Level 1, 2 and 3, as --help and the README promise them.
constexpr Faixas PorNivel[] = {{6, 8, 2, 4}, {10, 15, 1, 4}, {8, 30, 1, 3}};

// Whether the processor stands idle between two runs of the schedule.
bool ComOcioso(const Simulacao& s) {
  std::vector<BarraCronograma> barras;
  for (const BarraCronograma& b : s.Cronograma)
    if (b.Processo != 0) barras.push_back(b);
  std::sort(barras.begin(), barras.end(),
            [](const BarraCronograma& a, const BarraCronograma& b) { return a.Inicio < b.Inicio; });
  double ocupado = barras.empty() ? 0 : barras.front().Fim();
  for (const BarraCronograma& b : barras) {
    if (b.Inicio > ocupado) return true;
    ocupado = std::max(ocupado, b.Fim());
  }
  return false;
}

void ConfereTabela(const TabelaSorteada& t, Criterio esperado, uint32_t semente, int nivel) {
  const std::string linha = LinhaDaTabela(t);
  const auto falha = [&](const char* o_que) { Falha(o_que, semente, nivel, linha); };
  if (t.Escolhido != esperado) falha("a table of another criterion");
  if (!CumpreNivel(t, nivel)) falha("a table that breaks its level's promises");
  const Faixas& f = PorNivel[nivel - 1];
  for (int k = 0; k < NumeroProcessos; ++k)
    if (t.CPU[k] < 1 || t.CPU[k] > f.CPU || t.Chegada[k] < 0 || t.Chegada[k] > f.Chegada)
      falha("a time outside its level's range");
  const bool comQuantum = esperado == Criterio::RoundRobin || esperado == Criterio::Prioridades;
  if (t.Quantum.has_value() != comQuantum) falha("a quantum where none goes, or none where one does");
  if (t.Quantum && (*t.Quantum < f.QuantumMinimo || *t.Quantum > f.QuantumMaximo))
    falha("a quantum outside its level's range");
  if (t.Prioridade.has_value() != (esperado == Criterio::Prioridades)) falha("priorities for another criterion");

  const ArquivoTabela lido = LeTabela(linha, "sorteio");
  if (!lido.Erro.empty() || lido.Linhas.size() != 1 || !lido.Linhas[0].Erro.empty())
    falha("the line is not one table of a file");
  const Resposta r = Responde(lido.Linhas[0].Tabela, NomesDosCampos());
  if (!r.Aceita) falha("the command line refuses the drawn table");
  double fim = 0;
  for (const BarraCronograma& b : r.Estado.Cronograma) fim = std::max(fim, b.Fim());
  if (fim > FimMaximoSorteado) falha("the schedule ends after 54");
  if (nivel == 3 && !ComOcioso(r.Estado)) falha("a level 3 table without an idle gap");
  if (nivel == 3 && *std::max_element(t.Chegada.begin(), t.Chegada.end()) < 15)
    falha("a level 3 table without an arrival from 15 on");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  if (tamanho < 7) return 0;
  const uint32_t semente = dados[0] | dados[1] << 8 | dados[2] << 16 | static_cast<uint32_t>(dados[3]) << 24;
  const int quantas = 1 + dados[4] % 6;
  const int nivel = NivelMinimo + dados[5] % (NivelMaximo - NivelMinimo + 1);
  const int escolha = dados[6] % (NumeroCriterios + 1);  // 0: none, the five take turns
  const std::optional<Criterio> criterio =
      escolha == 0 ? std::nullopt : std::optional(static_cast<Criterio>(escolha - 1));
  const std::vector<TabelaSorteada> tabelas = SorteiaTabelas(semente, quantas, nivel, criterio);
  if (static_cast<int>(tabelas.size()) != quantas) Falha("another number of tables", semente, nivel, "");
  const Criterio rodizio[] = {Criterio::FCFS, Criterio::SJF, Criterio::SJFPreemptivo, Criterio::RoundRobin,
                              Criterio::Prioridades};
  for (int i = 0; i < quantas; ++i)
    ConfereTabela(tabelas[i], criterio ? *criterio : rodizio[i % NumeroCriterios], semente, nivel);
  if (SorteiaTabelas(semente, quantas, nivel, criterio) != tabelas)
    Falha("the same seed draws other tables", semente, nivel, "");
  return 0;
}
