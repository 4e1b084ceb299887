/*
 * Cuts a request's texts into parts that can be checked: names matched against one constant table
 * of criteria, lists split into six texts, outer blanks trimmed. No number is read here; a list's
 * texts come out as typed, blanks included. CriterioDoNome goes from a typed name to an entry,
 * NomeNaLinha and CriterioDaLinha from a criterion back to it.
 */
#include "linha/pedido.h"

#include <algorithm>

namespace {

// Each Nome stays in small letters without outer blanks, because CriterioDoNome compares it
// exactly with a name already lowered; a capital here could never match.
constexpr CriterioLinha Criterios[] = {
    {"fcfs", "FCFS", Criterio::FCFS},
    {"sjf", "SJF não preemptivo", Criterio::SJF},
    {"srtf", "SJF preemptivo", Criterio::SJFPreemptivo},
    {"rr", "Round Robin", Criterio::RoundRobin},
    {"prioridades", "Prioridades", Criterio::Prioridades},
};

}  // namespace

std::string_view SemBrancos(std::string_view texto) {
  const auto branco = [](char c) { return c == ' ' || c == '\t'; };
  while (!texto.empty() && branco(texto.front())) texto.remove_prefix(1);
  while (!texto.empty() && branco(texto.back())) texto.remove_suffix(1);
  return texto;
}

NomesCampos NomesDasOpcoes() {
  return {"--criterio", "--cpu", "--chegada", "--prioridade", "--quantum", '.'};
}

NomesCampos NomesDosCampos() {
  return {"campo 1 (critério)", "campo 2 (tempos de CPU)", "campo 3 (tempos de chegada)",
          "campo 4 (prioridades)", "campo 5 (quantum)", '.'};
}

NomesCampos NomesDaPagina() {
  return {"Critério", "Tempo CPU", "Tempo de chegada", "Prioridade", "Time Slice", ','};
}

std::string MinusculoSemBrancos(std::string_view texto) {
  std::string minusculo(SemBrancos(texto));
  // Only A to Z change, whatever the locale; the bytes of an accented letter pass through
  // untouched.
  std::transform(minusculo.begin(), minusculo.end(), minusculo.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return minusculo;
}

std::string_view NomeNaLinha(Criterio criterio) {
  for (const CriterioLinha& c : Criterios)
    if (c.criterio == criterio) return c.Nome;
  return {};
}

std::optional<CriterioLinha> CriterioDoNome(std::string_view nome) {
  const std::string minusculo = MinusculoSemBrancos(nome);
  for (const CriterioLinha& c : Criterios)
    if (c.Nome == minusculo) return c;
  return std::nullopt;
}

const CriterioLinha& CriterioDaLinha(Criterio criterio) {
  for (const CriterioLinha& c : Criterios)
    if (c.criterio == criterio) return c;
  // A reference has to name some entry, so a criterion outside the table gets FCFS, where
  // NomeNaLinha gives an empty name.
  return Criterios[0];
}

std::optional<std::array<std::string, NumeroProcessos>> SeparaSeis(std::string_view lista) {
  std::array<std::string, NumeroProcessos> textos;
  size_t k = 0;
  while (true) {
    const size_t virgula = lista.find(',');
    // Tested before the store, so a seventh text never writes past the array. "1,2,3,4,5,6," is
    // refused here too: its last comma opens an empty seventh text.
    if (k == textos.size()) return std::nullopt;
    textos[k++] = std::string(lista.substr(0, virgula));
    // Leaves before the cut below, since npos + 1 wraps to 0 and would remove nothing.
    if (virgula == std::string_view::npos) break;
    lista.remove_prefix(virgula + 1);
  }
  if (k != textos.size()) return std::nullopt;
  return textos;
}
