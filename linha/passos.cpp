/*
 * Writes a run's steps as a JSON array or as titled lines of text. The JSON is put together here
 * from the numbers, letters and queue of each step, while the wording of a text line is left to
 * LinhaDoPasso.
 */
#include "linha/passos.h"

#include "escalonamento/relato_passos.h"
#include "linha/json.h"

namespace {

// Process 0 means none, as in a step where nobody ends, and becomes null without quotes.
std::string LetraJson(int k) { return k == 0 ? "null" : "\"" + LetraProcesso(k) + "\""; }

std::string FilaJson(const std::vector<ProcessoNaFila>& fila) {
  std::string j = "[";
  for (size_t i = 0; i < fila.size(); ++i) {
    const ProcessoNaFila& f = fila[i];
    j += std::string(i ? ", " : "") + "{\"processo\": " + LetraJson(f.Processo) +
         ", \"chegada\": " + NumeroJson(f.Chegada) + ", \"restante\": " + NumeroJson(f.Restante) +
         ", \"prioridade\": " + std::to_string(f.Prioridade) + "}";
  }
  return j + "]";
}

}  // namespace

std::string PassosJson(const std::vector<Passo>& passos) {
  std::string j = "[";
  for (size_t i = 0; i < passos.size(); ++i) {
    const Passo& p = passos[i];
    std::string chegam = "[";
    // The list is left open here; its "]" is written with the key that follows it.
    for (size_t c = 0; c < p.Chegam.size(); ++c) chegam += (c ? ", " : "") + LetraJson(p.Chegam[c]);
    j += std::string(i ? ", " : "") + "{\"instante\": " + NumeroJson(p.Instante) +
         ", \"chegam\": " + chegam + "], \"termina\": " + LetraJson(p.Termina) +
         ", \"executa\": " + LetraJson(p.Executa) + ", \"fila\": " + FilaJson(p.Fila) +
         ", \"motivo\": " + TextoJson(p.Motivo) + "}";
  }
  return j + "]";
}

std::string PassosTexto(const std::vector<Passo>& passos, const std::string& titulo) {
  std::string t = titulo + ":\n";
  // The second argument is true for the last step alone. With no steps only the title line is
  // written.
  for (size_t i = 0; i < passos.size(); ++i) t += LinhaDoPasso(passos[i], i + 1 == passos.size()) + "\n";
  return t;
}
