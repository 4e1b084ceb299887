/*
 * Draws random input texts for the tests, repeatable from a seed. The only changing state is the
 * caller's generator, passed by reference, so adding, removing or reordering one draw shifts what
 * the later ones give. A Dominio holds functions that draw one text per call; Tabela joins such
 * texts into script lines, while TabelaDoDominio hands them to the core directly.
 */
#include "tests/apoio/geradores.h"

#include "core/entrada.h"
#include "core/simulacao.h"

// Needs de <= ate. The standard leaves the distribution's algorithm open, so one seed may give
// other numbers under another standard library.
int Sorteia(Gerador& g, int de, int ate) { return std::uniform_int_distribution<int>(de, ate)(g); }
bool Chance(Gerador& g, double p) { return std::bernoulli_distribution(p)(g); }

namespace {

// N comes from the array itself, so a list can grow with no other change.
template <size_t N>
std::string Um(Gerador& g, const char* const (&textos)[N]) {
  return textos[Sorteia(g, 0, N - 1)];
}

// Gives for instance "C 3|0|12|5|7|20", drawn from A to F; an empty text leaves its place empty
// between the bars, as in "1||3".
std::string Linha(char letra, const std::function<std::string(Gerador&, int)>& texto, Gerador& g) {
  std::string linha(1, letra);
  linha += ' ';
  for (int k = 1; k <= NumeroProcessos; ++k) linha += (k > 1 ? "|" : "") + texto(g, k);
  return linha;
}

}  // namespace

Dominio Listas() {
  auto tempo = [](Gerador& g, int k) { return std::to_string(Sorteia(g, 0, k == 6 ? 22 : 20)); };
  return {"listas_dos_combos", 20261222, 20000, tempo, tempo,
          [](Gerador& g, int) { return std::to_string(Sorteia(g, -5, 5)); },
          [](Gerador& g, int) { return std::to_string(Sorteia(g, 0, 8)); }};
}

Dominio Digitados() {
  // Static, because the lambdas use these lists without capturing them and run after Digitados has
  // returned.
  static const char* const tempos[] = {
      "-3",     "-1",     "-0",     "-0.5",   "0",      "0.01",    "0.5",     "1",
      "1.5",    "2.5",    "136",    "136.4",  "136.5",  "136.6",   "137",     "998",
      "999",    "999.5",  "1000",   "32766",  "32767",  "32767.5", "32768",   "-32768",
      "-32768.5", "-32769", "1e300", "-1e300", "1e400", "abc",     "",        " 7x",
      "2,5",    "1D2",    "&H10",   "1 2",    "+4",     "4e",      "-",       ".",
      " ",      "0.00001", "1E15",  "12345678901234567", "5\t",   "0.1",     "1e-300", "7 "};
  // Rounding half to even decides at the edges: 32767.5 becomes 32768, past 16 bits, but -32768.5
  // becomes -32768, which fits.
  static const char* const prioridades[] = {
      "2.5", "3.5",     "-2.5",  "7.9",    "1e2",    "x",     "32767", "32767.5",
      "32768", "-32768", "-32768.5", "-32769", "1e300", "-0",   "",      "-1"};
  static const char* const quanta[] = {"0", "1", "2", "3", "8", "22", "-3", "99999",
                                       "1e300", "abc", "2.5", "3.5", "", "136"};
  auto tempo = [](Gerador& g, int) {
    return Chance(g, 0.85) ? std::to_string(Sorteia(g, 0, 30)) : Um(g, tempos);
  };
  return {"textos_digitados", 4519, 20000, tempo, tempo,
          [](Gerador& g, int) {
            return Chance(g, 0.8) ? std::to_string(Sorteia(g, -5, 5)) : Um(g, prioridades);
          },
          [](Gerador& g, int) { return Um(g, quanta); }};
}

Dominio Largos() {
  return {"inteiros_largos", 977, 1500,
          [](Gerador& g, int) { return std::to_string(Sorteia(g, 1, 136)); },
          [](Gerador& g, int) { return std::to_string(Sorteia(g, 0, 999)); },
          [](Gerador& g, int) { return std::to_string(Sorteia(g, -32768, 32767)); },
          [](Gerador& g, int) { return std::to_string(Chance(g, 0.1) ? 22 : Sorteia(g, 0, 8)); }};
}

// Six processes share four arrival times and three priorities, so each table has ties in both.
Dominio Juntos() {
  return {"chegadas_juntas", 31337, 10000,
          [](Gerador& g, int) { return std::to_string(Sorteia(g, 1, 6)); },
          [](Gerador& g, int) { return std::to_string(Sorteia(g, 0, 3)); },
          [](Gerador& g, int) { return std::to_string(Sorteia(g, 0, 2)); },
          [](Gerador& g, int) { return std::to_string(Sorteia(g, 0, 3)); }};
}

std::vector<std::string> Tabela(const Dominio& d, Gerador& g, bool primeira) {
  std::vector<std::string> linhas;
  // When primeira is true, && and || skip the draw as well as the choice.
  if (!primeira && Chance(g, 0.05)) linhas.push_back("L");
  if (Chance(g, 0.7)) linhas.push_back("Q " + d.quantum(g, 0));
  if (primeira || Chance(g, 0.9)) linhas.push_back(Linha(Chance(g, 0.5) ? 'C' : 'c', d.cpu, g));
  if (primeira || Chance(g, 0.9)) linhas.push_back(Linha(Chance(g, 0.5) ? 'H' : 'h', d.chegada, g));
  if (Chance(g, 0.8)) linhas.push_back(Linha('P', d.prioridade, g));
  linhas.push_back("X *");
  // The index picks one character of "1234", giving for instance "r 3".
  if (Chance(g, 0.3)) linhas.push_back(std::string(Chance(g, 0.5) ? "R " : "r ") + "1234"[Sorteia(g, 0, 3)]);
  if (Chance(g, 0.3)) linhas.push_back("M");
  return linhas;
}

Simulacao TabelaDoDominio(const Dominio& d, Gerador& g) {
  Simulacao s;
  CarregaTabela(s);
  std::array<std::string, NumeroProcessos> cpu, chegada, prioridade;
  // Draws process by process, with the quantum last, whereas Tabela draws column by column: equal
  // seeds give different tables in the two.
  for (int k = 1; k <= NumeroProcessos; ++k) {
    cpu[k - 1] = d.cpu(g, k);
    chegada[k - 1] = d.chegada(g, k);
    prioridade[k - 1] = d.prioridade(g, k);
  }
  Preenche(s, ModoPreenchimento::TempoCPU, cpu, '.');
  Preenche(s, ModoPreenchimento::TempoChegada, chegada, '.');
  Preenche(s, ModoPreenchimento::Prioridades, prioridade, '.');
  DefineQuantum(s, d.quantum(g, 0));
  return s;
}
