// The grade sheet's pieces: notes and shares with one decimal, names that
// cannot break a line or a field of the CSV, and the figures each kind counts.
#include "linha/turma.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Certos out of Total, scaled to Escala (10 for a note, 100 for a percentage), and the text
// expected.
struct CasoFracao {
  const char* Nome;
  int Certos, Total, Escala;
  const char* Texto;
};

// Rows computed by hand.
TEST(FracaoComUmaCasa, UmaCasaComVirgulaMetadeParaCima) {
  // Worked values: 20 / 24 * 10 = 8.33 gives 8,3, and 1 / 8 * 10 = 1.25 sits on the half and goes
  // up to 1,3. A Total of 0 has no share to show, so the text is empty and not 0,0.
  const CasoFracao casos[] = {{"tudo certo", 24, 24, 10, "10,0"},
                              {"nada certo", 0, 7, 10, "0,0"},
                              {"vinte de vinte e quatro", 20, 24, 10, "8,3"},
                              {"dois tercos arredonda para cima", 2, 3, 10, "6,7"},
                              {"meio decimo sobe", 1, 8, 10, "1,3"},
                              {"menos de meio decimo desce", 1, 12, 10, "0,8"},
                              {"um de trinta e tres", 1, 33, 10, "0,3"},
                              {"percentual", 17, 18, 100, "94,4"},
                              {"percentual cheio", 12, 12, 100, "100,0"},
                              {"nada conferido", 0, 0, 10, ""}};
  for (const CasoFracao& c : casos)
    EXPECT_EQ(FracaoComUmaCasa(c.Certos, c.Total, c.Escala), c.Texto) << c.Nome;
}

struct CasoCampo {
  const char* Nome;
  const char* Texto;
  const char* Campo;
};

TEST(CampoCsv, NomesQueNaoQuebramALinhaNemViramFormula) {
  // A semicolon, a quote or a line break puts the whole field in quotes, with inner quotes
  // doubled. A leading =, +, - or @ also gets an apostrophe, so a spreadsheet takes the name as
  // text. The same hyphen inside a name changes nothing.
  const CasoCampo casos[] = {{"simples", "Ana Souza", "Ana Souza"},
                             {"acentos", "Zoé Conceição", "Zoé Conceição"},
                             {"vazio", "", ""},
                             {"ponto e virgula", "Ana;10", "\"Ana;10\""},
                             {"aspas dobradas", "Zoé \"Z\"", "\"Zoé \"\"Z\"\"\""},
                             {"quebra de linha", "Ana\nRui;2", "\"Ana\nRui;2\""},
                             {"retorno de carro", "Ana\rRui", "\"Ana\rRui\""},
                             {"formula", "=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
                             {"soma", "+1", "\"'+1\""},
                             {"sinal de menos", "-Ana", "\"'-Ana\""},
                             {"arroba", "@Ana", "\"'@Ana\""},
                             {"hifen no meio", "Ana-Rui", "Ana-Rui"}};
  for (const CasoCampo& c : casos) EXPECT_EQ(CampoCsv(c.Texto), c.Campo) << c.Nome;
}

// A checked line counts the figures its marks say, and the order as one; a
// refused one counts in no share.
TEST(FolhaDaTurma, ContaCadaFiguraNoSeuTipo) {
  // The first index of Marcas is the figure and the second the process, from A at 0 to F at 5. A
  // mark left unset means the figure was not checked, and it enters neither count.
  Conferencia c;
  c.Marcas[0] = {true, true, false, true, true, true};  // TResp: 5 of 6
  c.Marcas[3][5] = false;                               // TC: F alone, wrong
  c.MarcasMedias = {true, std::nullopt, false};         // 1 of 2
  FolhaDaTurma folha;
  // The last argument is the mark of the order of execution. Ana's line adds up to 5 + 0 + 1 + 1 =
  // 7 right out of 6 + 1 + 2 + 1 = 10.
  AnotaConferida(folha, "Ana", 2, c, true);
  // No figure marked and no order given: the line is still listed, with a total of 0.
  AnotaConferida(folha, "Rui", 3, Conferencia{}, std::nullopt);
  AnotaRecusada(folha, "Bia", 4);
  ASSERT_EQ(folha.Linhas.size(), 3u);
  EXPECT_EQ(folha.Linhas[0].Certos, 7);
  EXPECT_EQ(folha.Linhas[0].Total, 10);
  // The slots follow the rows of the second table below: TResp, TEsp, TRet, TC, the averages, the
  // order.
  EXPECT_EQ(folha.Certos, (std::array<int, NumeroFigurasDaTurma>{5, 0, 0, 0, 1, 1}));
  EXPECT_EQ(folha.Conferidos, (std::array<int, NumeroFigurasDaTurma>{6, 0, 0, 1, 2, 1}));
  // The text opens with the UTF-8 byte order mark, which spreadsheets use to recognise the
  // encoding of accented names. Rui, checked with nothing to count, shows 0;0 and an empty note,
  // while Bia, refused, has all three fields empty.
  EXPECT_EQ(TextoDaFolhaDaTurma(folha),
            "\xEF\xBB\xBF"
            "aluno;linha;certos;total;nota\n"
            "Ana;2;7;10;7,0\n"
            "Rui;3;0;0;\n"
            "Bia;4;;;\n"
            "\n"
            "figura;certos;total;acerto (%)\n"
            "TResp;5;6;83,3\n"
            "TEsp;0;0;\n"
            "TRet;0;0;\n"
            "TC;0;1;0,0\n"
            "medias;1;2;50,0\n"
            "ordem;1;1;100,0\n");
}

}  // namespace
