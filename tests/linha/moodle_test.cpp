// The Moodle quiz: values written as Moodle reads them under any language,
// every text read back as it was written, and each question's blanks those
// of the run: its figures, averages and order right, each wrong answer's
// feedback the practice's hint for that figure.
#include "linha/moodle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <string>

#include "tests/apoio/cloze.h"

namespace {

struct CasoNumero {
  const char* Nome;
  double Valor;
  const char* Texto;
  const char* Tolerancia;
};

// Rows checked by hand: 14 significant digits, rounded to nearest.
TEST(NumeroMoodle, PontoCatorzeAlgarismosETolerancia) {
  const CasoNumero casos[] = {{"inteiro", 12, "12", "0"},
                              {"zero", 0, "0", "0"},
                              {"zero negativo", -0.0, "0", "0"},
                              {"negativo", -32768.5, "-32768.5", "0"},
                              {"duas casas", 2.25, "2.25", "0"},
                              {"quatro tercos", 4.0 / 3, "1.3333333333333", "0.005"},
                              {"vinte tercos arredonda para cima", 20.0 / 3, "6.6666666666667", "0.005"},
                              {"erro de representacao", 0.1 + 0.2, "0.3", "0"},
                              {"tres casas", 2.675, "2.675", "0.005"},
                              {"nove em quinze algarismos vai a dez", 9.99999999999999, "10", "0"},
                              {"pequeno sem expoente", 1e-5 / 3, "0.0000033333333333333", "0.005"},
                              {"grande sem expoente", 123456789012346.0, "123456789012350", "0"},
                              {"media de sextos", 55.0 / 6, "9.1666666666667", "0.005"}};
  for (const CasoNumero& c : casos) {
    SCOPED_TRACE(c.Nome);
    EXPECT_EQ(NumeroMoodle(c.Valor), c.Texto);
    EXPECT_EQ(ToleranciaMoodle(c.Valor), c.Tolerancia);
  }
}

// Texts that the grammar of a blank or XML would take for syntax.
const char* const TextosHostis[] = {"a}b",
                                    "a#b",
                                    "a~b",
                                    "x*y",
                                    "a<b&c>d",
                                    "a\\b",
                                    "fim\\",
                                    "\\}",
                                    "\\#",
                                    "]]>",
                                    "\"aspas\" e 'apóstrofo'",
                                    "&#126;",
                                    "&amp;",
                                    "=%50%",
                                    "~*#",
                                    "{1:NUMERICAL:=1}",
                                    "T. Espera − 2 = 0"};

class TextoNaLacunaTeste : public testing::TestWithParam<const char*> {};

TEST_P(TextoNaLacunaTeste, LidoDeVoltaComoFoiEscrito) {
  const std::string texto = GetParam();
  std::string curinga;  // "*" is a wildcard in a short answer
  for (char c : texto) curinga += c == '*' ? std::string("\\*") : std::string(1, c);
  const LeituraCloze curta = LeCloze(LacunaCurta({texto, texto + " B2"}, texto));
  ASSERT_EQ(curta.Erro, "");
  ASSERT_EQ(curta.Lacunas.size(), 1u);
  const auto& alternativas = curta.Lacunas[0].Alternativas;
  ASSERT_EQ(alternativas.size(), 3u);
  EXPECT_EQ(alternativas[0].Resposta, curinga);
  EXPECT_EQ(alternativas[1].Resposta, curinga + " B2");
  EXPECT_EQ(alternativas[2].Resposta, "*");
  EXPECT_EQ(alternativas[2].Fracao, "");
  ASSERT_TRUE(alternativas[2].Retorno);
  EXPECT_EQ(DecodificaHtml(*alternativas[2].Retorno), texto);

  const LeituraCloze numerica = LeCloze(LacunaNumerica(-1.5, texto));
  ASSERT_EQ(numerica.Erro, "");
  ASSERT_EQ(numerica.Lacunas.size(), 1u);
  ASSERT_EQ(numerica.Lacunas[0].Alternativas.size(), 2u);
  EXPECT_EQ(numerica.Lacunas[0].Alternativas[0].Resposta, "-1.5:0");
  EXPECT_EQ(DecodificaHtml(numerica.Lacunas[0].Alternativas[1].Retorno.value_or("")), texto);
}

INSTANTIATE_TEST_SUITE_P(Hostis, TextoNaLacunaTeste, testing::ValuesIn(TextosHostis));

TEST(EscapadoNaLacuna, ComoMoodleOsEspera) {
  EXPECT_EQ(EscapadoNaLacuna("a~b}c#d\\e"), "a&#126;b\\}c\\#d&#92;e");
  EXPECT_EQ(EscapadoNaLacuna("a*b", true), "a\\*b");
  EXPECT_EQ(EscapadoNaLacuna("a*b"), "a*b");
  EXPECT_EQ(EscapadoNaLacuna("<&\">"), "&lt;&amp;&quot;&gt;");
  EXPECT_EQ(EscapadoXml("]]>'\x01"), "]]&gt;&apos;\\u0001");
  EXPECT_EQ(EscapadoXml("é\xFF\xEF\xBF\xBE"), "é\\xFF\\uFFFE");
}

// The text of the first `elemento` inside `xml`, its XML entities decoded.
std::string TextoDe(const std::string& xml, const std::string& elemento) {
  const size_t inicio = xml.find("<text>", xml.find("<" + elemento)) + 6;
  return DecodificaHtml(xml.substr(inicio, xml.find("</text>", inicio) - inicio));
}

struct CasoQuestao {
  const char* Nome;
  Pedido Tabela;
};

void PrintTo(const CasoQuestao& c, std::ostream* os) { *os << c.Nome; }

// Every criterion, fractions, arrivals before 0 and a long idle gap.
const CasoQuestao Questoes[] = {
    {"fcfs_fracoes", {"fcfs", "0.5,1.5,1,1,1,1", "0,0,0,0,0,0", std::nullopt, std::nullopt}},
    {"fcfs_distantes",
     {"fcfs", "136.5,0.01,136.5,0.01,136.5,0.01", "32767.4,-32768.5,-2,0,16000,-16000", std::nullopt,
      std::nullopt}},
    {"sjf_ociosidade", {"sjf", "5,3,1,2,4,2", "0,1,2,3,4,20", std::nullopt, std::nullopt}},
    {"srtf", {"srtf", "4,8,1,10,1,10", "6,3,15,8,2,4", std::nullopt, std::nullopt}},
    {"rr_quantum_2", {"rr", "3,2,1,4,2,1", "0,1,2,3,12,12", std::nullopt, "2"}},
    {"rr_sem_quantum", {"rr", "30,2,1,4,2,1", "0,1,2,3,12,12", std::nullopt, std::nullopt}},
    {"prioridades", {"prioridades", "3,2,1,4,2,1", "0,1,2,3,4,5", "2,1,3,1,2,0", "2"}},
};

class QuestaoTeste : public testing::TestWithParam<std::tuple<CasoQuestao, Definicoes>> {};

// The practice's hint of every figure, as Confere gives it to answers all wrong.
std::map<std::pair<int, int>, std::string> Dicas(const ExecucaoConferida& e, Definicoes d) {
  RespostasAluno todasErradas;
  for (auto& campo : todasErradas.Campos)
    campo = RespostasCampo{"999999", "999999", "999999", "999999", "999999", "999999"};
  todasErradas.Medias = {"999999", "999999", "999999"};
  std::map<std::pair<int, int>, std::string> dicas;
  for (const FiguraErrada& f : Confere(e, d, todasErradas).Erradas)
    dicas[{static_cast<int>(f.Campo), f.Processo}] = f.Dica;
  return dicas;
}

TEST_P(QuestaoTeste, LacunasSaoAsFigurasComAsDicas) {
  const auto& [caso, definicoes] = GetParam();
  const Resposta r = Responde(caso.Tabela, NomesDosCampos(), true);
  ASSERT_TRUE(r.Aceita) << r.Mensagem;
  const std::string nome = "a&b<c]]>\"d'";
  const std::string xml = QuestaoMoodle(nome, r, definicoes);
  EXPECT_EQ(DecodificaHtml(TextoDe(xml, "name")), nome);
  const LeituraCloze leitura = LeCloze(TextoDe(xml, "questiontext"));
  ASSERT_EQ(leitura.Erro, "");
  ASSERT_EQ(leitura.Lacunas.size(), 6 * 4 + 3 + 1u);

  const ExecucaoConferida e{r.Estado, r.Criterio.criterio, *r.Passos};
  const auto dicas = Dicas(e, definicoes);
  for (size_t i = 0; i + 1 < leitura.Lacunas.size(); ++i) {
    const int processo = i < 24 ? static_cast<int>(i / 4) + 1 : 0;
    const auto campo = static_cast<CampoResultado>(i % 4);
    const double certo =
        processo ? FiguraCerta(e, definicoes, campo, processo) : MediaCerta(e, definicoes, campo);
    const LacunaCloze& l = leitura.Lacunas[i];
    SCOPED_TRACE("lacuna " + std::to_string(i));
    ASSERT_EQ(l.Tipo, "NUMERICAL");
    ASSERT_EQ(l.Alternativas.size(), 2u);
    const std::string& valor = l.Alternativas[0].Resposta;
    const size_t doisPontos = valor.find(':');
    EXPECT_NEAR(std::stod(valor.substr(0, doisPontos)), certo, 1e-13 * std::max(1.0, std::fabs(certo)));
    // Whole hundredths (to 14 significant digits) are exact; anything else is
    // right rounded to two decimals or more.
    const double centesimosDoCerto = certo * 100;
    const bool centesimos = std::fabs(centesimosDoCerto - std::round(centesimosDoCerto)) <=
                            1e-13 * std::max(1.0, std::fabs(centesimosDoCerto));
    EXPECT_EQ(valor.substr(doisPontos + 1), centesimos ? "0" : "0.005") << valor;
    EXPECT_EQ(l.Alternativas[1].Resposta, "*");
    EXPECT_EQ(DecodificaHtml(l.Alternativas[1].Retorno.value_or("")),
              dicas.at({static_cast<int>(campo), processo}));
  }
  const LacunaCloze& ordem = leitura.Lacunas.back();
  ASSERT_EQ(ordem.Tipo, "SHORTANSWER");
  const std::string certa = OrdemDoCronograma(r.Estado);
  EXPECT_EQ(ordem.Alternativas[0].Resposta, certa);
  EXPECT_FALSE(ConfereOrdem(r.Estado, certa).Diferenca);
  // The same with a decimal comma, where a run's length has a decimal.
  std::string comVirgula = certa;
  std::replace(comVirgula.begin(), comVirgula.end(), '.', ',');
  ASSERT_EQ(ordem.Alternativas.size(), comVirgula == certa ? 2u : 3u);
  if (comVirgula != certa) {
    EXPECT_EQ(ordem.Alternativas[1].Resposta, comVirgula);
  }
  EXPECT_EQ(ordem.Alternativas.back().Resposta, "*");
  EXPECT_EQ(ordem.Alternativas.back().Fracao, "");
}

INSTANTIATE_TEST_SUITE_P(Casos, QuestaoTeste,
                         testing::Combine(testing::ValuesIn(Questoes),
                                          testing::Values(Definicoes::Simulador, Definicoes::Padrao)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).Nome) +
                                  (std::get<1>(info.param) == Definicoes::Padrao ? "_padrao" : "_simulador");
                         });

// The table as the student reads it: criterion and quantum, times with the
// course's decimal comma, priorities where they decide.
TEST(QuestaoMoodle, MostraATabela) {
  const struct {
    Pedido Tabela;
    std::vector<std::string> Trechos;
  } casos[] = {
      {{"prioridades", "3,2,1,4,2,1", "0,1,2,3,4,5", "2,1,3,1,2,0", "2"},
       {"Critério: Prioridades, quantum 2 (o menor número é a maior prioridade).", "<th>Prioridade</th></tr>",
        "<tr><td>A</td><td>3</td><td>0</td><td>2</td></tr>",
        "<tr><td>F</td><td>1</td><td>5</td><td>0</td></tr>", "Definições do simulador para Prioridades"}},
      {{"rr", "3,2,1,4,2,1", "0,1,2,3,12,12", std::nullopt, std::nullopt},
       {"Critério: Round Robin, quantum 22.", "<th>Chegada</th></tr>",
        "<tr><td>E</td><td>2</td><td>12</td></tr>"}},
      {{"fcfs", "0.5,1.5,1,1,1,1", "0,-2.25,0,0,0,0", "9,9,9,9,9,9", std::nullopt},
       {"Critério: FCFS.", "<th>Chegada</th></tr>", "<tr><td>B</td><td>1,5</td><td>-2,25</td></tr>",
        "T. Contexto: sempre 0."}},
  };
  for (const auto& c : casos) {
    const Resposta r = Responde(c.Tabela, NomesDosCampos(), true);
    ASSERT_TRUE(r.Aceita) << r.Mensagem;
    const std::string html = TextoDe(QuestaoMoodle("q", r, Definicoes::Simulador), "questiontext");
    for (const std::string& trecho : c.Trechos) EXPECT_NE(html.find(trecho), std::string::npos) << trecho;
  }
}

struct CasoNome {
  const char* Nome;
  std::string Arquivo;  // empty for a draw
  uint32_t Semente;
  int Nivel;
  int SoCriterio;  // -1 for none
  Definicoes Usadas;
  Criterio Escolhido;
  int Numero;
  std::string Questao;
  std::string Categoria;
};

TEST(NomeQuestaoMoodle, NomeECategoriaDizemDeOndeVemATabela) {
  const CasoNome casos[] = {
      {"sorteio", "", 42, 2, -1, Definicoes::Simulador, Criterio::SJF, 3, "sjf, nível 2, semente 42, nº 3",
       "$course$/top/Escalonamento de CPU/semente 42, nível 2"},
      {"sorteio_de_um_criterio_padrao", "", 7, 3, static_cast<int>(Criterio::RoundRobin), Definicoes::Padrao,
       Criterio::RoundRobin, 1, "rr, nível 3, semente 7, nº 1",
       "$course$/top/Escalonamento de CPU/semente 7, nível 3, rr, padrão"},
      {"arquivo_numa_pasta", "aulas/turma.csv", 0, 0, -1, Definicoes::Simulador, Criterio::SJFPreemptivo, 5,
       "srtf, turma.csv, linha 5", "$course$/top/Escalonamento de CPU/turma.csv"},
      {"arquivo_de_nome_longo", std::string(99, 'x') + "éé.csv", 0, 0, -1, Definicoes::Simulador,
       Criterio::FCFS, 2, "fcfs, " + std::string(99, 'x') + "é…, linha 2",
       "$course$/top/Escalonamento de CPU/" + std::string(99, 'x') + "é…"}};
  for (const CasoNome& c : casos) {
    SCOPED_TRACE(c.Nome);
    OrigemQuiz origem{std::nullopt, c.Semente, c.Nivel, std::nullopt, c.Usadas};
    if (!c.Arquivo.empty()) origem.Arquivo = c.Arquivo;
    if (c.SoCriterio >= 0) origem.SoCriterio = static_cast<Criterio>(c.SoCriterio);
    EXPECT_EQ(NomeQuestaoMoodle(origem, c.Escolhido, c.Numero), c.Questao);
    EXPECT_EQ(CategoriaMoodle(origem), c.Categoria);
  }
}

}  // namespace
