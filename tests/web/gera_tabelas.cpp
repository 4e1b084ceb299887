// Writes the random tables that the web module and the command line must
// answer alike: the four domains of the random-table tests (the texts a
// student types, typed past every limit too), each criterion, a quantum or
// none, priorities or none, and now and then a criterion name or a list that
// the command line refuses. Writes them as tabelas.csv into the given
// folder, a file for `simulador --tabela` whose fields the module is then
// given line by line: no text holds ";" or a line end, and a table without
// priorities has an empty fourth field. SIMULADOR_SEMENTE sets another seed.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tests/apoio/geradores.h"

namespace {

constexpr int TabelasPorDominio = 2500;  // four domains: the 10,000 lines a file may hold

// Six texts of a column (five or seven now and then) joined by commas.
std::string Lista(Gerador& g, const std::function<std::string(Gerador&, int)>& texto) {
  const int n = Chance(g, 0.02) ? (Chance(g, 0.5) ? 5 : 7) : 6;
  std::string lista;
  for (int k = 1; k <= n; ++k) lista += (k > 1 ? "," : "") + texto(g, k <= 6 ? k : 6);
  return lista;
}

std::string NomeDoCriterio(Gerador& g) {
  static const char* const nomes[] = {"fcfs", "sjf", "srtf", "rr", "prioridades"};
  if (Chance(g, 0.01)) return " RR ";    // blanks and case, taken
  if (Chance(g, 0.01)) return "lote";    // no criterion
  return nomes[Sorteia(g, 0, 4)];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "uso: gera_tabelas PASTA\n";
    return 2;
  }
  const std::string pasta = argv[1];
  std::ofstream csv(pasta + "/tabelas.csv", std::ios::binary);
  const char* outra = std::getenv("SIMULADOR_SEMENTE");
  for (const Dominio& d : {Listas(), Digitados(), Largos(), Juntos()}) {
    Gerador g(outra ? std::strtoull(outra, nullptr, 10) : d.semente);
    for (int i = 0; i < TabelasPorDominio; ++i) {
      const std::string criterio = NomeDoCriterio(g);
      const std::string cpu = Lista(g, d.cpu);
      const std::string chegada = Lista(g, d.chegada);
      const bool comPrioridades = Chance(g, 0.75);
      const std::string prioridades = comPrioridades ? Lista(g, d.prioridade) : "";
      const std::string quantum = Chance(g, 0.7) ? d.quantum(g, 0) : "";
      csv << criterio << ";" << cpu << ";" << chegada << ";" << prioridades << ";" << quantum << "\n";
    }
  }
  csv.close();
  if (!csv) {
    std::cerr << "gera_tabelas: não foi possível gravar em " << pasta << "\n";
    return 1;
  }
  return 0;
}
