#include "comando/combinacoes.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Every answer of the command line and all the options it reads: options go
// together when one answer reads them all. An option outside this table
// (Qt's own) is no concern of it.
const std::vector<std::vector<const char*>> Usos = {
    // one table
    {"criterio", "cpu", "chegada", "prioridade", "quantum", "json", "passos", "svg", "png"},
    // one table under every criterion
    {"compara", "cpu", "chegada", "prioridade", "quantum", "json", "svg", "png"},
    // a file of tables, each under every criterion
    {"compara", "tabela", "json"},
    // a file of tables
    {"tabela", "json", "passos"},
    // a file of tables as the exercise sheet, its key and Moodle questions
    {"tabela", "folha", "gabarito", "moodle", "definicoes"},
    // drawn tables, or their sheet, key and Moodle questions
    {"sorteia", "semente", "nivel", "criterio", "folha", "gabarito", "moodle", "definicoes"},
    // a class's answers checked
    {"confere", "definicoes", "json"},
};

// Options that say something only beside one of the others listed.
const std::vector<std::pair<const char*, std::vector<const char*>>> Dependencias = {
    {"semente", {"sorteia"}},
    {"nivel", {"sorteia"}},
    {"definicoes", {"confere", "folha", "gabarito", "moodle"}},
    {"folha", {"tabela", "sorteia"}},
    {"gabarito", {"tabela", "sorteia"}},
    {"moodle", {"tabela", "sorteia"}},
};

// Why two options do not go together, where the pair alone does not say it.
struct Porque {
  const char* Opcao;
  std::vector<const char*> Outras;
  const char* Texto;
};

const Porque Porques[] = {
    {"tabela", {"criterio", "cpu", "chegada", "prioridade", "quantum"}, "cada linha do arquivo traz a sua tabela"},
    {"compara", {"criterio"}, "a comparação roda todos os critérios"},
    {"compara", {"passos"}, "peça os passos de um critério por vez"},
};

// The options that lead an answer, first in a refusal's message, in this order.
const std::vector<const char*> Principais = {"confere", "sorteia", "compara", "tabela", "folha", "gabarito", "moodle"};

using Nomes = std::vector<std::string>;

bool Contem(const std::vector<const char*>& nomes, const std::string& nome) {
  return std::any_of(nomes.begin(), nomes.end(), [&](const char* n) { return nome == n; });
}

bool Contem(const Nomes& nomes, const std::string& nome) {
  return std::find(nomes.begin(), nomes.end(), nome) != nomes.end();
}

bool NumUso(const Nomes& opcoes) {
  return std::any_of(Usos.begin(), Usos.end(), [&](const std::vector<const char*>& uso) {
    return std::all_of(opcoes.begin(), opcoes.end(), [&](const std::string& o) { return Contem(uso, o); });
  });
}

std::string Recusada(const std::string& opcao, const std::string& outra) {
  std::string texto = "--" + opcao + ": não se combina com --" + outra;
  for (const Porque& p : Porques)
    if (opcao == p.Opcao && Contem(p.Outras, outra)) texto += std::string("; ") + p.Texto;
  return texto + ".";
}

// `dadas` with the options that lead an answer first, by Principais.
Nomes PrincipaisPrimeiro(const Nomes& dadas) {
  Nomes ordem;
  for (const char* p : Principais)
    if (Contem(dadas, p)) ordem.emplace_back(p);
  for (const std::string& o : dadas)
    if (!Contem(ordem, o)) ordem.push_back(o);
  return ordem;
}

}  // namespace

std::optional<std::string> CombinacaoRecusada(const std::vector<std::string>& dadas) {
  const Nomes ordem = PrincipaisPrimeiro(dadas);
  for (const std::string& opcao : ordem)
    for (const std::string& outra : dadas)
      if (outra != opcao && !NumUso({opcao, outra})) return Recusada(opcao, outra);
  for (const auto& [opcao, deUma] : Dependencias) {
    if (!Contem(dadas, opcao)) continue;
    if (std::any_of(deUma.begin(), deUma.end(), [&](const char* o) { return Contem(dadas, o); })) continue;
    // "--a", "--a ou --b", "--a, --b ou --c".
    std::string lista;
    for (size_t i = 0; i < deUma.size(); ++i)
      lista += std::string(i == 0 ? "" : i + 1 == deUma.size() ? " ou " : ", ") + "--" + deUma[i];
    return std::string("--") + opcao + ": só se usa com " + lista + ".";
  }
  // Each two go together, but no one answer reads them all.
  if (!NumUso(dadas)) {
    std::string todas;
    for (const std::string& o : ordem) todas += (todas.empty() ? "--" : ", --") + o;
    return todas + ": não se combinam numa só resposta.";
  }
  return std::nullopt;
}
