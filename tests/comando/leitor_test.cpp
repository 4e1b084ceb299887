// The command line read before any window exists: what each argument list
// answers, on which stream, with which exit status.
#include "comando/leitor.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// AbreJanela stands for an empty optional from LeOpcoes and true from AbreAJanela; Termina stands
// for an optional that holds the exit status and false from AbreAJanela.
enum class Fim { AbreJanela, Termina };

// One command line and what it must answer. The status is compared only when the row ends here,
// but both streams are compared either way, so a row that opens the window also proves that
// nothing was printed.
struct Caso {
  const char* nome;
  std::vector<const char*> argumentos;  // after the program's name
  Fim fim;
  int status;                 // when it ends here
  std::string saida;          // standard output, whole
  std::string primeiroErro;   // first line of standard error ("" when none)
};

// The version macro must expand to a string literal, since it is joined to its neighbours by
// literal concatenation.
const std::string kVersao = "simulador " SIMULADOR_VERSAO "\n";
// Taken from the same functions the program offers, so the rows that expect it prove that the
// usage is printed whole, not that its wording is right; the TextoUso test below checks the
// wording.
const std::string kUso = TextoUso(OpcoesPrograma());

// With no line break, find gives npos and substr returns the whole text, so an empty stream yields
// "".
std::string PrimeiraLinha(const std::string& texto) { return texto.substr(0, texto.find('\n')); }

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Caso;
// failures then show the row's name instead of a dump of its bytes.
void PrintTo(const Caso& caso, std::ostream* saida) { *saida << caso.nome; }

class Opcoes : public ::testing::TestWithParam<Caso> {};

TEST_P(Opcoes, RespondeOuAbreAJanela) {
  const Caso& caso = GetParam();
  const std::vector<std::string> argumentos(caso.argumentos.begin(), caso.argumentos.end());
  std::ostringstream saida, erros;

  const std::optional<int> status = LeOpcoes(argumentos, saida, erros, {}, {});
  // Two functions decide whether the window opens, and each row holds them to the same answer.
  EXPECT_EQ(AbreAJanela(argumentos, {}), caso.fim == Fim::AbreJanela);

  if (caso.fim == Fim::AbreJanela) {
    EXPECT_FALSE(status.has_value());
  } else {
    // ASSERT, not EXPECT: it leaves the test before the next line dereferences an empty optional.
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, caso.status);
  }
  EXPECT_EQ(saida.str(), caso.saida);
  EXPECT_EQ(PrimeiraLinha(erros.str()), caso.primeiroErro);
  // A refused command line is followed by the usage, after one blank line.
  if (!caso.primeiroErro.empty()) {
    EXPECT_EQ(erros.str(), caso.primeiroErro + "\n\n" + kUso);
  }
}

INSTANTIATE_TEST_SUITE_P(
    LinhaDeComando, Opcoes,
    ::testing::Values(
        Caso{"sem_opcoes", {}, Fim::AbreJanela, 0, "", ""},
        Caso{"versao", {"--version"}, Fim::Termina, 0, kVersao, ""},
        Caso{"versao_curta", {"-v"}, Fim::Termina, 0, kVersao, ""},
        Caso{"ajuda", {"--help"}, Fim::Termina, 0, kUso, ""},
        Caso{"ajuda_curta", {"-h"}, Fim::Termina, 0, kUso, ""},
        Caso{"ajuda_antes_da_versao", {"--version", "--help"}, Fim::Termina, 0, kUso, ""},
        Caso{"opcao_desconhecida", {"--quantun"}, Fim::Termina, 2, "", "simulador: opção desconhecida: --quantun"},
        Caso{"letra_desconhecida", {"-x"}, Fim::Termina, 2, "", "simulador: opção desconhecida: -x"},
        Caso{"erro_vence_a_versao", {"--version", "--xyz"}, Fim::Termina, 2, "",
             "simulador: opção desconhecida: --xyz"},
        Caso{"valor_que_a_opcao_nao_leva", {"--version=2"}, Fim::Termina, 2, "",
             "simulador: a opção --version não leva valor"},
        Caso{"opcao_do_qt_sem_valor", {"-platform"}, Fim::Termina, 2, "",
             "simulador: falta o valor da opção -platform"},
        Caso{"argumento_solto", {"tabela.txt"}, Fim::Termina, 2, "",
             "simulador: argumento inesperado: tabela.txt"},
        Caso{"letras_juntas_como_escritas", {"-hv"}, Fim::Termina, 2, "", "simulador: opção desconhecida: -hv"},
        Caso{"desconhecida_com_valor", {"--xyz=3"}, Fim::Termina, 2, "", "simulador: opção desconhecida: --xyz"},
        Caso{"opcao_repetida", {"--version", "--version"}, Fim::Termina, 2, "",
             "simulador: a opção --version foi dada mais de uma vez"},
        Caso{"nome_curto_e_longo", {"-h", "--help"}, Fim::Termina, 2, "",
             "simulador: a opção --help foi dada mais de uma vez"},
        Caso{"controles_escapados", {"--a\x1b[2Jb"}, Fim::Termina, 2, "",
             "simulador: opção desconhecida: --a\\u001B[2Jb"},
        Caso{"direcao_escapada", {"tabela\xE2\x80\xAEvsc.txt"}, Fim::Termina, 2, "",
             "simulador: argumento inesperado: tabela\\u202Evsc.txt"},
        Caso{"opcao_do_qt_repetida_passa", {"-style", "Fusion", "-style", "Windows"}, Fim::AbreJanela, 0, "", ""},
        Caso{"opcoes_do_qt_passam", {"-platform", "offscreen", "-style", "Fusion", "-reverse"},
             Fim::AbreJanela, 0, "", ""},
        Caso{"opcoes_do_x11_passam", {"-display", ":0", "-name", "lab", "-title", "Simulador", "-nograb"},
             Fim::AbreJanela, 0, "", ""},
        Caso{"opcao_do_qt_com_dois_tracos", {"--platform=offscreen"}, Fim::AbreJanela, 0, "", ""}),
    [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

// The usage lists every option of the program with its text, in Portuguese,
// and none of Qt's.
TEST(TextoUso, ListaAsOpcoesDoProgramaENaoAsDoQt) {
  std::vector<Opcao> opcoes = OpcoesPrograma();
  // Qt's options are added on purpose: the count at the end can match only if TextoUso leaves them
  // out.
  for (const Opcao& opcao : OpcoesQt()) opcoes.push_back(opcao);
  const std::string uso = TextoUso(opcoes);
  // rfind from position 0 can match only at the very start, which makes this a prefix test.
  EXPECT_EQ(uso.rfind("Uso: simulador [opções]\n", 0), 0u);
  for (const Opcao& opcao : OpcoesPrograma()) {
    EXPECT_NE(uso.find("--" + opcao.Nomes.back()), std::string::npos) << opcao.Nomes.back();
    EXPECT_NE(uso.find(opcao.Descricao), std::string::npos);
  }
  // Pins the column layout too: the description starts after 17 characters, padding included.
  EXPECT_NE(uso.find("  -h, --help     Mostra esta ajuda e termina.\n"), std::string::npos);
  // One line per option of the program, Qt's options hidden.
  size_t linhasDeOpcao = 0;
  // Steps from one line start to the next. It relies on the text ending in a line break: the last
  // step then lands on uso.size() and the loop stops.
  for (size_t inicio = 0; inicio < uso.size(); inicio = uso.find('\n', inicio) + 1)
    if (uso.compare(inicio, 3, "  -") == 0) ++linhasDeOpcao;
  EXPECT_EQ(linhasDeOpcao, OpcoesPrograma().size());
}

}  // namespace

namespace {

// What the reader gives of one command line against a table's options:
// the value of --cpu (or "-" when it is not given) and the error.
struct CasoValor {
  const char* nome;
  std::vector<const char*> argumentos;
  const char* cpu;   // the value of --cpu; nullptr when not given
  // Without the "simulador: " prefix that the messages of LeOpcoes carry in the table above.
  std::string erro;
};

void PrintTo(const CasoValor& caso, std::ostream* saida) { *saida << caso.nome; }

class Valores : public ::testing::TestWithParam<CasoValor> {};

TEST_P(Valores, LeOValorOuDizOQueHaDeErrado) {
  const CasoValor& caso = GetParam();
  // Only cpu names a value, so it alone takes one; json and passos are there to be refused when
  // given one, as in --json=1.
  const std::vector<Opcao> opcoes{{{"cpu"}, "", "lista"}, {{"json"}, ""}, {{"passos"}, ""}};
  const Leitura leitura =
      LeArgumentos(std::vector<std::string>(caso.argumentos.begin(), caso.argumentos.end()), opcoes, opcoes);
  EXPECT_EQ(leitura.Erro, caso.erro);
  // A row that expects an error says nothing about the values read, so they are not compared.
  if (!caso.erro.empty()) return;
  // Dada tells --cpu= (given, with an empty value) from no --cpu at all; Valor gives "" for both.
  EXPECT_EQ(leitura.Lidas.Dada("cpu"), caso.cpu != nullptr);
  EXPECT_EQ(leitura.Lidas.Valor("cpu"), caso.cpu ? caso.cpu : "");
}

// The value starts after the first equals sign, so --cpu=1,2=3 gives "1,2=3", and an option that
// needs a value takes the next argument even if it looks like an option. Of two flags wrongly
// given values the last is named, but an unknown option is reported before either. After a bare --
// everything is a loose argument, which is refused. A long echo is cut and ends in an ellipsis.
INSTANTIATE_TEST_SUITE_P(
    LinhaDeComando, Valores,
    ::testing::Values(
        CasoValor{"valor_no_argumento_seguinte", {"--cpu", "1,2"}, "1,2", ""},
        CasoValor{"valor_depois_do_igual", {"--cpu=1,2=3"}, "1,2=3", ""},
        CasoValor{"um_traco_so", {"-cpu", "1,2"}, "1,2", ""},
        CasoValor{"valor_que_parece_opcao", {"--cpu", "--json"}, "--json", ""},
        CasoValor{"valor_vazio", {"--cpu="}, "", ""},
        CasoValor{"sem_a_opcao", {"--json"}, nullptr, ""},
        CasoValor{"falta_o_valor_no_fim", {"--json", "--cpu"}, nullptr, "falta o valor da opção --cpu"},
        CasoValor{"o_ultimo_valor_errado_e_o_dito", {"--json=1", "--passos=2"}, nullptr,
                  "a opção --passos não leva valor"},
        CasoValor{"desconhecida_vence_o_valor_errado", {"--json=1", "--xyz"}, nullptr, "opção desconhecida: --xyz"},
        CasoValor{"desconhecida_como_foi_escrita", {"-cpux=3"}, nullptr, "opção desconhecida: -cpux"},
        CasoValor{"depois_de_dois_tracos_e_solto", {"--", "--cpu"}, nullptr, "argumento inesperado: --cpu"},
        CasoValor{"traco_sozinho_e_solto", {"-"}, nullptr, "argumento inesperado: -"},
        CasoValor{"repetida", {"--cpu", "1", "--cpu=2"}, nullptr, "a opção --cpu foi dada mais de uma vez"},
        CasoValor{"eco_cortado",
                  {"--xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
                  nullptr,
                  "opção desconhecida: "
                  "--xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…"}),
    [](const ::testing::TestParamInfo<CasoValor>& info) { return std::string(info.param.nome); });

}  // namespace
