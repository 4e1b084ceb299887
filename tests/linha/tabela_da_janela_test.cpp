/*
 * Checks the road from the text of a table file to the tables the window types in, and back to
 * text. LeTabela splits the text into Linhas, TabelasParaDigitar turns them into entries that
 * carry a table or an error, and LinhaDoPedido writes a table as one line to compare. Responde is
 * the reference on both sides: it answers the table as read and as typed, and it supplies the
 * wording of a refusal. The last test goes the other way, from a drawn table to the file's text
 * and back through the reader.
 */
#include "linha/tabela_da_janela.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "linha/linha_sorteada.h"
#include "linha/resposta.h"

namespace {

// A line of a file, hand-written, and the line the window types it as.
struct CasoDigitado {
  // Becomes the end of the test's name, so it must be unique in the suite and hold only ASCII
  // letters, digits and underscores.
  const char* nome;
  std::string linha;
  std::string digitada;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CasoDigitado.
void PrintTo(const CasoDigitado& c, std::ostream* os) { *os << c.nome; }

class ParaDigitarTeste : public testing::TestWithParam<CasoDigitado> {};

TEST_P(ParaDigitarTeste, EscreveOQueATabelaGuarda) {
  const CasoDigitado& c = GetParam();
  const ArquivoTabela arquivo = LeTabela(c.linha + "\n", "aula.csv");
  // An assertion that stops the test, since element 0 is read below.
  ASSERT_EQ(arquivo.Linhas.size(), 1u);
  const std::vector<TabelaParaDigitar> t = TabelasParaDigitar(arquivo, "aula.csv");
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].Erro, "");
  EXPECT_EQ(LinhaDoPedido(t[0].Tabela), c.digitada);
  // Typed as written, the line answers as the original does.
  const Resposta antes = Responde(arquivo.Linhas[0].Tabela, NomesDosCampos());
  const Resposta depois = Responde(t[0].Tabela, NomesDosCampos());
  ASSERT_TRUE(depois.Aceita);
  EXPECT_EQ(depois.Estado.Cronograma, antes.Estado.Cronograma);
  for (int k = 1; k <= NumeroProcessos; ++k)
    EXPECT_EQ(depois.Estado.TabelaProcessos[k].TEsp.Numero(), antes.Estado.TabelaProcessos[k].TEsp.Numero());
}

// The second case shows the rounding of priorities: 2.5 and 1.5 both become 2, so a half goes to
// the even neighbour. In the third, six zero priorities are written as an empty field, RR becomes
// rr and the blanks around the quantum go.
INSTANTIATE_TEST_SUITE_P(
    Linhas, ParaDigitarTeste,
    testing::Values(
        CasoDigitado{"fracoes_e_expoente_no_fcfs", "fcfs; 2.5,1e1,3,0.1,4,5 ;0,-1.5,2,3,4,5;;",
                     "fcfs;2.5,10,3,0.1,4,5;0,-1.5,2,3,4,5;;"},
        CasoDigitado{"prioridade_arredondada_como_preencher", "prioridades;3,2,1,4,2,1;0,1,2,3,4,5;2.5,0,1.5,1,-1,3;2",
                     "prioridades;3,2,1,4,2,1;0,1,2,3,4,5;2,0,2,1,-1,3;2"},
        CasoDigitado{"prioridades_todas_zero_e_quantum_com_brancos", "RR;3,2,1,4,2,1;0,1,2,3,12,12;0,0,0,0,0,0; 2 ",
                     "rr;3,2,1,4,2,1;0,1,2,3,12,12;;2"},
        CasoDigitado{"terco_com_dezessete_algarismos", "fcfs;0.3333333333333333,1,1,1,1,1;0,0,0,0,0,0;;",
                     "fcfs;0.3333333333333333,1,1,1,1,1;0,0,0,0,0,0;;"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(TabelasParaDigitarTeste, UmaLinhaRecusadaTrazAMensagemDaLinhaDeComando) {
  const ArquivoTabela arquivo = LeTabela(
      "criterio;cpu;chegada;prioridades;quantum\nsjf;0,1,1,1,1,1;0,0,0,0,0,0;;\nfcfs;1,2\n"
      "fcfs;1,1,1,1,1,1;0,0,0,0,0,0;;9\n",
      "aula.csv");
  const std::vector<TabelaParaDigitar> t = TabelasParaDigitar(arquivo, "aula.csv");
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].Numero, 2);
  EXPECT_EQ(t[0].Erro, "aula.csv, linha 2: " + Responde(arquivo.Linhas[0].Tabela, NomesDosCampos()).Mensagem);
  // Without this, an empty message from Responde would let the comparison above pass.
  EXPECT_NE(t[0].Erro, "aula.csv, linha 2: ");
  EXPECT_EQ(t[1].Erro, "aula.csv, linha 3: são esperados 5 campos separados por \";\", não 2.");
  // Motivo is the same sentence without the file and line prefix.
  EXPECT_EQ(t[1].Motivo, "são esperados 5 campos separados por \";\", não 2.");
  // A quantum of 9 is refused even under fcfs, where the field may be blank.
  EXPECT_EQ(t[2].Erro, "aula.csv, linha 4: O quantum deve ser um número inteiro de 1 a 8.");
}

// What "Salvar tabela" writes reads back, line and heading, as the same table.
TEST(ArquivoDaTabelaTeste, OCabecalhoEUmaLinhaQueOLeitorLe) {
  TabelaSorteada t;
  t.Escolhido = Criterio::Prioridades;
  t.CPU = {3, 2, 1, 4, 2, 1};
  t.Chegada = {0, 1, 2, 3, 4, 5};
  t.Prioridade = std::array<int, NumeroProcessos>{2, 1, 3, 1, 2, 0};
  t.Quantum = 2;
  const std::string texto = ArquivoDaTabela(PedidoDaSorteada(t));
  EXPECT_EQ(texto, "criterio;cpu;chegada;prioridades;quantum\n"
                   "prioridades;3,2,1,4,2,1;0,1,2,3,4,5;2,1,3,1,2,0;2\n");
  const ArquivoTabela lido = LeTabela(texto, "t.csv");
  ASSERT_EQ(lido.Linhas.size(), 1u);
  // Two writers must agree here: one on the table read back, the other on the table drawn.
  EXPECT_EQ(LinhaDoPedido(lido.Linhas[0].Tabela), LinhaDaTabela(t));
}

}  // namespace
