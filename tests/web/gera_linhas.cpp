// Writes the random command lines that the web module and the program must
// answer alike (tests/web/linhas_test.js): single tables as text, JSON and
// steps; files of tables on standard input; comparisons; drawn exercises; a
// class's answers on standard input, right and wrong figures among them (the
// right ones worked out by the command line's library, then some changed);
// refused options, values and combinations; --help and --version. And those
// the page cannot answer as the program does, with the page's own refusal:
// an option that writes a file, a file named other than "-". Writes
// linhas.json into the given folder: an array of {"argumentos": [...],
// "entrada": text, "pagina": the page's own refusal or null}.
// SIMULADOR_SEMENTE sets another seed.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "core/conversoes.h"
#include "linha/json.h"
#include "linha/pedido.h"
#include "linha/resposta.h"
#include "tests/apoio/geradores.h"

namespace {

struct Caso {
  std::vector<std::string> Argumentos;
  std::string Entrada;
  std::string Pagina;  // the page's own refusal; empty: the program's answer
};

const char* const Criterios[] = {"fcfs", "sjf", "srtf", "rr", "prioridades"};
const Dominio Dominios[] = {Listas(), Digitados(), Largos(), Juntos()};

std::string Seis(Gerador& g, const std::function<std::string(Gerador&, int)>& texto) {
  std::string lista;
  for (int k = 1; k <= 6; ++k) lista += (k > 1 ? "," : "") + texto(g, k);
  return lista;
}

// A table's texts of a random domain.
Pedido UmaTabela(Gerador& g) {
  const Dominio& d = Dominios[Sorteia(g, 0, 3)];
  Pedido p;
  p.Criterio = Criterios[Sorteia(g, 0, 4)];
  p.CPU = Seis(g, d.cpu);
  p.Chegada = Seis(g, d.chegada);
  if (Chance(g, 0.7)) p.Prioridade = Seis(g, d.prioridade);
  if (Chance(g, 0.7)) p.Quantum = d.quantum(g, 0);
  return p;
}

std::string LinhaDe(const Pedido& p) {
  return p.Criterio + ";" + p.CPU + ";" + p.Chegada + ";" + p.Prioridade.value_or("") + ";" + p.Quantum.value_or("");
}

// `opcao` with its value, as "--opcao valor" or now and then "--opcao=valor".
void Com(Gerador& g, std::vector<std::string>& a, const std::string& opcao, const std::string& valor) {
  if (Chance(g, 0.2)) {
    a.push_back("--" + opcao + "=" + valor);
  } else {
    a.push_back("--" + opcao);
    a.push_back(valor);
  }
}

void OpcoesDaTabela(Gerador& g, std::vector<std::string>& a, const Pedido& p, bool criterio) {
  if (criterio) Com(g, a, "criterio", p.Criterio);
  Com(g, a, "cpu", p.CPU);
  Com(g, a, "chegada", p.Chegada);
  if (p.Prioridade) Com(g, a, "prioridade", *p.Prioridade);
  if (p.Quantum) Com(g, a, "quantum", *p.Quantum);
}

Caso TabelaUnica(Gerador& g) {
  Caso c;
  OpcoesDaTabela(g, c.Argumentos, UmaTabela(g), true);
  if (Chance(g, 0.5)) c.Argumentos.push_back("--json");
  if (Chance(g, 0.4)) c.Argumentos.push_back("--passos");
  return c;
}

// A file of one to eight tables, a heading now and then, any line ends.
std::string Arquivo(Gerador& g, int linhas, const std::function<std::string(const Pedido&)>& extras) {
  const char* const fins[] = {"\n", "\r\n", "\r"};
  const std::string fim = fins[Sorteia(g, 0, 2)];
  std::string texto = Chance(g, 0.5) ? "criterio;cpu;chegada;prioridades;quantum" + fim : "";
  for (int i = 0; i < linhas; ++i) {
    const Pedido p = UmaTabela(g);
    texto += LinhaDe(p) + extras(p) + fim;
  }
  return texto;
}

Caso ArquivoNaEntrada(Gerador& g) {
  Caso c{{"--tabela", "-"}, Arquivo(g, Sorteia(g, 0, 8), [](const Pedido&) { return ""; }), ""};
  if (Chance(g, 0.5)) c.Argumentos.push_back("--json");
  if (Chance(g, 0.4)) c.Argumentos.push_back("--passos");
  return c;
}

Caso Comparacao(Gerador& g) {
  Caso c{{"--compara"}, "", ""};
  if (Chance(g, 0.3)) {
    c.Argumentos.insert(c.Argumentos.end(), {"--tabela", "-"});
    c.Entrada = Arquivo(g, Sorteia(g, 1, 4), [](const Pedido&) { return ""; });
  } else {
    OpcoesDaTabela(g, c.Argumentos, UmaTabela(g), false);
  }
  if (Chance(g, 0.5)) c.Argumentos.push_back("--json");
  return c;
}

Caso Sorteio(Gerador& g) {
  Caso c{{"--sorteia", std::to_string(Sorteia(g, 1, 12))}, "", ""};
  Com(g, c.Argumentos, "semente", std::to_string(Sorteia(g, 0, 1000000)));
  if (Chance(g, 0.7)) Com(g, c.Argumentos, "nivel", std::to_string(Sorteia(g, 1, Chance(g, 0.1) ? 4 : 3)));
  if (Chance(g, 0.4)) Com(g, c.Argumentos, "criterio", Chance(g, 0.1) ? "lote" : Criterios[Sorteia(g, 0, 4)]);
  return c;
}

// The student's figures of one table: the right ones mostly, some changed,
// left empty or no number.
std::string Respostas(Gerador& g, const Pedido& p) {
  const Resposta r = Responde(p, NomesDosCampos());
  std::string campos;
  for (int f = 0; f < 4; ++f) {
    std::string lista;
    for (int k = 1; k <= 6; ++k) {
      const Processo& pr = r.Estado.TabelaProcessos[static_cast<size_t>(k)];
      const Valor* figuras[] = {&pr.TResp, &pr.TEsp, &pr.TRet, &pr.TC};
      std::string texto = Texto15Algarismos(figuras[f]->Numero());
      if (Chance(g, 0.04)) texto = Texto15Algarismos(figuras[f]->Numero() + Sorteia(g, 1, 3));
      if (Chance(g, 0.01)) texto = Chance(g, 0.5) ? "" : "?";
      lista += (k > 1 ? "," : "") + texto;
    }
    campos += ";" + (Chance(g, 0.02) ? "" : lista);
  }
  return campos;
}

// A table every criterion takes: small whole times.
Pedido TabelaAceita(Gerador& g) {
  Pedido p;
  p.Criterio = Criterios[Sorteia(g, 0, 4)];
  p.CPU = Seis(g, [](Gerador& h, int) { return std::to_string(Sorteia(h, 1, 8)); });
  p.Chegada = Seis(g, [](Gerador& h, int) { return std::to_string(Sorteia(h, 0, 10)); });
  p.Prioridade = Seis(g, [](Gerador& h, int) { return std::to_string(Sorteia(h, 1, 5)); });
  p.Quantum = std::to_string(Sorteia(g, 1, 4));
  return p;
}

Caso Conferencia(Gerador& g) {
  Caso c{{"--confere", "-"}, "criterio;cpu;chegada;prioridades;quantum;TResp;TEsp;TRet;TC\n", ""};
  // Now and then a line of the random domains, which may be refused.
  for (int i = Sorteia(g, 1, 3); i > 0; --i) {
    const Pedido p = Chance(g, 0.1) ? UmaTabela(g) : TabelaAceita(g);
    c.Entrada += LinhaDe(p) + Respostas(g, p) + "\n";
  }
  if (Chance(g, 0.4)) c.Argumentos.push_back("--json");
  if (Chance(g, 0.3)) Com(g, c.Argumentos, "definicoes", Chance(g, 0.9) ? "padrao" : "livro");
  return c;
}

// Command lines the program refuses, or answers without a table.
Caso Recusado(Gerador& g) {
  static const std::vector<std::vector<std::string>> linhas = {
      {"--help"}, {"-h"}, {"--version"}, {"-v"}, {"--quantun", "2"}, {"-x"}, {"--cpu"}, {"--json=2"},
      {"tabela.txt"}, {"--tabela", "-", "--tabela", "-"}, {"--semente", "3"}, {"--confere", "-", "--passos"},
      {"--sorteia", "2", "--compara"}, {"--sorteia", "0"}, {"--sorteia", "x"}, {"--cpu", "1,2,3,4,5,6"},
      {"--compara", "--criterio", "rr", "--cpu", "1,1,1,1,1,1", "--chegada", "0,0,0,0,0,0"},
      {"--version", "--xyz"}, {"-platform", "offscreen", "--help"}, {"--a\x1b[2Jb"}, {"--", "--help"},
      {"--definicoes", "PADRÃO", "--confere", "-"}, {"--tabela", "-", "--definicoes", "padrao"}};
  Caso c{linhas[static_cast<size_t>(Sorteia(g, 0, static_cast<int>(linhas.size()) - 1))], "", ""};
  if (Chance(g, 0.3)) c.Entrada = Arquivo(g, 2, [](const Pedido&) { return ""; });
  return c;
}

// What the page answers in its own way: the files it does not write or read.
Caso DaPagina(Gerador& g) {
  Caso c;
  switch (Sorteia(g, 0, 4)) {
    case 0:
      OpcoesDaTabela(g, c.Argumentos, UmaTabela(g), true);
      Com(g, c.Argumentos, "svg", "grafico.svg");
      c.Pagina = "--svg: a página não grava arquivos.\n";
      break;
    case 1:
      c.Argumentos = {"--compara", "--cpu", "1,2,3,4,5,6", "--chegada", "0,1,2,3,4,5", "--png", "c.png"};
      c.Pagina = "--png: a página não grava arquivos.\n";
      break;
    case 2:
      c.Argumentos = {"--sorteia", "3", "--semente", "7", "--gabarito", "g.pdf", "--folha", "f.pdf"};
      c.Pagina = "--folha: a página não grava arquivos.\n";
      break;
    case 3:
      c.Argumentos = {"--tabela", "-", "--moodle", "q.xml"};
      c.Pagina = "--moodle: a página não grava arquivos.\n";
      break;
    default:
      c.Argumentos = {Chance(g, 0.5) ? "--tabela" : "--confere", "turma.csv"};
      c.Pagina = c.Argumentos[0] + ": a página não lê arquivos, só a entrada padrão (-).\n";
  }
  return c;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "uso: gera_linhas PASTA\n";
    return 2;
  }
  const char* outra = std::getenv("SIMULADOR_SEMENTE");
  Gerador g(outra ? std::strtoull(outra, nullptr, 10) : 31);
  const std::pair<int, Caso (*)(Gerador&)> tipos[] = {{250, TabelaUnica}, {100, ArquivoNaEntrada}, {100, Comparacao},
                                                      {60, Sorteio},      {120, Conferencia},     {60, Recusado},
                                                      {30, DaPagina}};
  std::ofstream json(std::string(argv[1]) + "/linhas.json", std::ios::binary);
  bool primeiro = true;
  json << "[";
  for (const auto& [quantos, gera] : tipos)
    for (int i = 0; i < quantos; ++i) {
      const Caso c = gera(g);
      json << (primeiro ? "\n" : ",\n") << "{\"argumentos\": [";
      for (size_t a = 0; a < c.Argumentos.size(); ++a) json << (a ? ", " : "") << TextoJson(c.Argumentos[a]);
      json << "], \"entrada\": " << TextoJson(c.Entrada)
           << ", \"pagina\": " << (c.Pagina.empty() ? "null" : TextoJson(c.Pagina)) << "}";
      primeiro = false;
    }
  json << "\n]\n";
  json.close();
  if (!json) {
    std::cerr << "gera_linhas: não foi possível gravar em " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
