/*
 * Checks how typed columns enter the table of processes and how result columns and averages come
 * out of it as text. Each test starts from a newly loaded table, changes it through Preenche or
 * DefineQuantum or by writing results straight into the processes, and then looks at the returned
 * lines, the message or the stored fields. No simulation is run, so the results are whatever the
 * test put there. Processes are numbered from 1, while the texts and expected values start at 0.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/entrada.h"
#include "core/resultados.h"
#include "tests/apoio/identico.h"

namespace {

using Linhas = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so changes to s do not reach the next one.
class TabelaCarregada : public testing::Test {
 protected:
  void SetUp() override { CarregaTabela(s); }
  Simulacao s;
};

TEST_F(TabelaCarregada, PreencheTempoCPUGuardaOQueLeNumeroLe) {
  auto r = Preenche(s, ModoPreenchimento::TempoCPU, {"5", "abc", "", " 7x", "2.5", "-3"}, ',');
  ASSERT_TRUE(r.Aceito);
  // The lines show what was stored, not what was typed: " 7x" comes back as 7. The separator
  // argument affects only this output, as "2.5" is read with a point and written with a comma.
  EXPECT_EQ(r.Linhas, (Linhas{"5", "0", "0", "7", "2,5", "-3"}));
  const double esperado[] = {5, 0, 0, 7, 2.5, -3};
  for (int k = 1; k <= NumeroProcessos; ++k) {
    EXPECT_TRUE(Identico(s.TabelaProcessos[k].TCPU, Valor(esperado[k - 1]))) << k;
    // Filling one column leaves the other at its loaded zero.
    EXPECT_TRUE(Identico(s.TabelaProcessos[k].TCheg, Valor(0))) << k;
    EXPECT_TRUE(s.TabelaProcessos[k].TRestante.EhNada()) << "a new CPU time leaves TRestante";
  }
}

TEST_F(TabelaCarregada, PreencheTempoDeChegadaComPontoOuVirgula) {
  auto r = Preenche(s, ModoPreenchimento::TempoChegada, {"0", "1.5", "2", "3", "4", "22"}, '.');
  EXPECT_EQ(r.Linhas, (Linhas{"0", "1.5", "2", "3", "4", "22"}));
  EXPECT_TRUE(Identico(s.TabelaProcessos[2].TCheg, Valor(1.5)));
  EXPECT_TRUE(Identico(s.TabelaProcessos[2].TCPU, Valor(0)));
  r = Preenche(s, ModoPreenchimento::TempoChegada, {"0", "1.5", "2", "3", "4", "22"}, ',');
  EXPECT_EQ(r.Linhas[1], "1,5");
}

TEST_F(TabelaCarregada, PrioridadesArredondadasMetadeParaOPar) {
  auto r = Preenche(s, ModoPreenchimento::Prioridades, {"2.5", "3.5", "-2.5", "7.9", "1e2", "x"}, ',');
  ASSERT_TRUE(r.Aceito);
  // The lines carry the rounded priorities, the same numbers that are stored.
  EXPECT_EQ(r.Linhas, (Linhas{"2", "4", "-2", "8", "100", "0"}));
  const int esperado[] = {2, 4, -2, 8, 100, 0};
  for (int k = 1; k <= NumeroProcessos; ++k) EXPECT_EQ(s.TabelaProcessos[k].Prior, esperado[k - 1]);
}

TEST_F(TabelaCarregada, PrioridadeForaDe16BitsNaoMudaNada) {
  Preenche(s, ModoPreenchimento::Prioridades, {"1", "2", "3", "4", "5", "6"}, '.');
  const Simulacao antes = s;
  auto r = Preenche(s, ModoPreenchimento::Prioridades, {"1", "2", "40000", "-99999", "5", "6"}, '.');
  EXPECT_FALSE(r.Aceito);
  EXPECT_TRUE(r.Linhas.empty());
  // C and D are both out of range; the message names only the first.
  EXPECT_EQ(r.Mensagem, "A prioridade do processo C deve estar entre -32768 e 32767.");
  EXPECT_TRUE(Identico(s, antes));
  r = Preenche(s, ModoPreenchimento::Prioridades, {"1", "2", "3", "4", "5", "32767.5"}, '.');
  EXPECT_EQ(r.Mensagem, "A prioridade do processo F deve estar entre -32768 e 32767.");
  // Rounding comes before the range check: 32767.5 above became 32768 and was refused, while this
  // one becomes -32768 and fits.
  r = Preenche(s, ModoPreenchimento::Prioridades, {"1", "2", "3", "4", "5", "-32768.5"}, '.');
  EXPECT_TRUE(r.Aceito);
  EXPECT_EQ(r.Linhas[5], "-32768");
}

TEST_F(TabelaCarregada, QuantumDoItemEscolhido) {
  DefineQuantum(s, "3");
  EXPECT_EQ(s.Quantum, 3);
  // A text that is not accepted leaves the earlier quantum in place.
  DefineQuantum(s, "99999");
  EXPECT_EQ(s.Quantum, 3);
  DefineQuantum(s, "8");
  EXPECT_EQ(s.Quantum, 8);
}

TEST_F(TabelaCarregada, ColunasAposACargaListamZeros) {
  for (auto campo : {CampoResultado::TResp, CampoResultado::TEsp, CampoResultado::TRet,
                     CampoResultado::TC})
    EXPECT_EQ(ColunaResultado(s, campo, ','), Linhas(6, "0"));
}

TEST_F(TabelaCarregada, ColunaComTextoVazioDaLinhaVazia) {
  s.TabelaProcessos[1].TResp = "";
  s.TabelaProcessos[2].TResp = "";
  s.TabelaProcessos[3].TResp = 2.5;
  // An empty result keeps its place as an empty line, so each line still matches its process.
  EXPECT_EQ(ColunaResultado(s, CampoResultado::TResp, ','),
            (Linhas{"", "", "2,5", "0", "0", "0"}));
}

// The three blanks are the margin; the number brings its own sign position, so " 0" ends up after
// four blanks and "-2" after three.
Linhas LinhasDasMedias(const std::string& resposta, const std::string& espera,
                       const std::string& retorno) {
  return {"Média T.Resposta", "   " + resposta, "", "Média T. Espera", "   " + espera, "",
          "Média T. Retorno", "   " + retorno,  ""};
}

TEST_F(TabelaCarregada, MediasAposACarga) {
  auto r = Medias(s);
  ASSERT_TRUE(r.Calculado);
  EXPECT_EQ(r.Linhas, LinhasDasMedias(" 0", " 0", " 0"));
}

TEST_F(TabelaCarregada, MediasComQuinzeDigitosESinal) {
  // Sums 8, 11, 24 and 13, -12, 26.
  const double resp[] = {0, 1, 2, 3, 0, 2}, esp[] = {3, 1, 2, 3, 0, 2}, ret[] = {6, 3, 3, 7, 2, 3};
  for (int k = 1; k <= NumeroProcessos; ++k) {
    s.TabelaProcessos[k].TResp = resp[k - 1];
    s.TabelaProcessos[k].TEsp = esp[k - 1];
    s.TabelaProcessos[k].TRet = ret[k - 1];
  }
  // The numbers, which the lines are written from.
  const auto numeros = [this] {
    // EXPECT is used because ASSERT cannot return from a lambda that gives a value. An empty
    // answer becomes an empty vector, which then fails the comparison.
    const std::optional<MediasTempos> m = MediasDoSimulador(s);
    EXPECT_TRUE(m.has_value());
    return m ? std::vector<double>{m->TResp, m->TEsp, m->TRet} : std::vector<double>{};
  };
  // Exact equality, so the expected values are a whole sum divided once by six.
  EXPECT_EQ(numeros(), (std::vector<double>{8.0 / 6, 11.0 / 6, 4}));
  EXPECT_EQ(Medias(s).Linhas, LinhasDasMedias(" 1.33333333333333", " 1.83333333333333", " 4"));

  // Only process 1 changes: 0 to 5 takes the sum from 8 to 13, 3 to -20 from 11 to -12, and 6 to 8
  // from 24 to 26.
  s.TabelaProcessos[1].TResp = 5;      // 13
  s.TabelaProcessos[1].TEsp = -20;     // -12
  s.TabelaProcessos[1].TRet = 8;       // 26
  EXPECT_EQ(numeros(), (std::vector<double>{13.0 / 6, -2, 26.0 / 6}));
  EXPECT_EQ(Medias(s).Linhas, LinhasDasMedias(" 2.16666666666667", "-2", " 4.33333333333333"));
}

TEST_F(TabelaCarregada, MediasSemRespostaDaoMensagem) {
  // One empty wait among the six is enough to refuse all three averages, whereas the zeros of a
  // loaded table are averaged.
  s.TabelaProcessos[4].TEsp = "";
  auto r = Medias(s);
  EXPECT_FALSE(r.Calculado);
  EXPECT_TRUE(r.Linhas.empty());
  EXPECT_FALSE(MediasDoSimulador(s).has_value());
  EXPECT_EQ(r.Mensagem,
            "Há processos sem tempo de resposta ou de espera. Mostre o gráfico antes de calcular "
            "as médias.");
}

}  // namespace
