// A file of tables read line by line: what each line's five fields hold, the
// lines that are no table, and the limits that refuse the whole file.
#include "linha/arquivo_tabela.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// What one line read gives: its number and fields, or why it is no table.
struct LinhaEsperada {
  int Numero;
  std::string Criterio, CPU, Chegada;
  std::optional<std::string> Prioridade, Quantum;
  std::string Erro;
};

LinhaEsperada Tabela(int numero, std::string criterio, std::string cpu, std::string chegada,
                     std::optional<std::string> prioridade, std::string quantum) {
  return {numero, std::move(criterio), std::move(cpu), std::move(chegada), std::move(prioridade),
          std::move(quantum), ""};
}

LinhaEsperada Recusada(int numero, std::string erro) {
  return {numero, "", "", "", std::nullopt, std::nullopt, std::move(erro)};
}

struct CasoArquivo {
  const char* Nome;
  std::string Conteudo;
  std::string Erro;  // the whole file refused; then no lines
  std::vector<LinhaEsperada> Linhas;
};

void PrintTo(const CasoArquivo& c, std::ostream* os) { *os << c.Nome; }

const std::string Seis1 = "1,1,1,1,1,1", Seis0 = "0,0,0,0,0,0";
const std::string Boa = "fcfs;" + Seis1 + ";" + Seis0 + ";;";

// A good line padded with blanks in its quantum field to `bytes` bytes.
std::string LinhaDeBytes(size_t bytes) { return Boa + std::string(bytes - Boa.size(), ' '); }

// `vezes` blank lines.
std::string Brancas(size_t vezes) { return std::string(vezes, '\n'); }

const CasoArquivo Casos[] = {
    {"vazio", "", "", {}},
    {"uma_linha_com_tudo",
     "rr;3,2,1,4,2,1;0,1,2,3,12,12;0,0,0,0,0,0;2\n",
     "",
     {Tabela(1, "rr", "3,2,1,4,2,1", "0,1,2,3,12,12", "0,0,0,0,0,0", "2")}},
    // Empty priorities are none; an empty quantum is an empty text, which the
    // answer takes as none chosen.
    {"cabecalho_e_campos_vazios",
     "criterio;cpu;chegada;prioridades;quantum\nfcfs;5,3,0,2,4,1;0,1,2,3,4,5;;\n",
     "",
     {Tabela(2, "fcfs", "5,3,0,2,4,1", "0,1,2,3,4,5", std::nullopt, "")}},
    {"cabecalho_com_acento_e_maiusculas", "  CRITÉRIO ;a;b;c;d\n", "", {}},
    {"cabecalho_sem_acento_em_maiusculas", "CRITERIO;CPU;CHEGADA;PRIORIDADES;QUANTUM", "", {}},
    // Only the first line can be the heading: later on it is a table whose
    // criterion the answer refuses.
    {"cabecalho_depois_da_primeira",
     Boa + "\ncriterio;cpu;chegada;prioridades;quantum\n",
     "",
     {Tabela(1, "fcfs", Seis1, Seis0, std::nullopt, ""),
      Tabela(2, "criterio", "cpu", "chegada", "prioridades", "quantum")}},
    // Fields keep their blanks for the answer to read as the boxes would; a
    // priority field of blanks alone is none.
    {"brancos_dentro_dos_campos",
     "  rr ; 1, 2 ,3,4,5,6 ;0,0,0,0,0,0;\t ;  3 ",
     "",
     {Tabela(1, "  rr ", " 1, 2 ,3,4,5,6 ", "0,0,0,0,0,0", std::nullopt, "  3 ")}},
    {"campos_de_mais_e_de_menos",
     "fcfs;1;2;3;4;5\nfcfs;" + Seis1 + "\n;;;;\n",
     "",
     {Recusada(1, "são esperados 5 campos separados por \";\", não 6."),
      Recusada(2, "são esperados 5 campos separados por \";\", não 2."),
      Tabela(3, "", "", "", std::nullopt, "")}},
    // Blank lines count in the numbers but give no table; CR LF ends a line
    // as LF does.
    {"crlf_e_linhas_em_branco",
     "criterio;cpu;chegada;prioridades;quantum\r\n\r\nsjf;1,2,3,4,5,6;" + Seis0 + ";;\r\n \t \r\n" + Boa,
     "",
     {Tabela(3, "sjf", "1,2,3,4,5,6", Seis0, std::nullopt, ""),
      Tabela(5, "fcfs", Seis1, Seis0, std::nullopt, "")}},
    // A CR alone ends a line too, as old Mac files end them; CR CR LF is two.
    {"cr_sozinho",
     "criterio;cpu;chegada;prioridades;quantum\rsjf;1,2,3,4,5,6;" + Seis0 + ";;\r\r\n" + Boa + "\r",
     "",
     {Tabela(2, "sjf", "1,2,3,4,5,6", Seis0, std::nullopt, ""),
      Tabela(4, "fcfs", Seis1, Seis0, std::nullopt, "")}},
    {"marca_de_ordem_no_inicio",
     "\xEF\xBB\xBF" "criterio;cpu;chegada;prioridades;quantum\n" + Boa,
     "",
     {Tabela(2, "fcfs", Seis1, Seis0, std::nullopt, "")}},
    {"utf8_num_campo", "rr;" + Seis1 + ";" + Seis0 + ";;€", "", {Tabela(1, "rr", Seis1, Seis0, std::nullopt, "€")}},
    // Not text: refused whole, naming the first line that is not.
    {"byte_de_controle",
     Boa + "\nfc\x01" "fs;1;2;3;4",
     "turma.csv, linha 2: não é um arquivo de texto: há o byte de controle 0x01.",
     {}},
    {"byte_nulo",
     Boa + std::string("\0", 1) + "\n",
     "turma.csv, linha 1: não é um arquivo de texto: há o byte de controle 0x00.",
     {}},
    {"delete", "\x7F", "turma.csv, linha 1: não é um arquivo de texto: há o byte de controle 0x7F.", {}},
    {"latin1",
     "crit\xE9rio;cpu;chegada;prioridades;quantum\n",
     "turma.csv, linha 1: não é um arquivo de texto: há bytes que não são UTF-8.",
     {}},
    {"utf8_longo_demais",
     Boa + "\xC0\xAF",
     "turma.csv, linha 1: não é um arquivo de texto: há bytes que não são UTF-8.",
     {}},
    {"utf8_de_metade_de_par",
     Boa + "\xED\xA0\x80",
     "turma.csv, linha 1: não é um arquivo de texto: há bytes que não são UTF-8.",
     {}},
    {"utf8_cortado", Boa + "\xE2\x82", "turma.csv, linha 1: não é um arquivo de texto: há bytes que não são UTF-8.", {}},
    // Limits: 4096 bytes a line, its line end aside; 10,000 lines.
    {"linha_no_limite",
     LinhaDeBytes(LimiteBytesLinha) + "\r\n",
     "",
     {Tabela(1, "fcfs", Seis1, Seis0, std::nullopt, std::string(LimiteBytesLinha - Boa.size(), ' '))}},
    {"linha_acima_do_limite",
     Boa + "\n" + LinhaDeBytes(LimiteBytesLinha + 1),
     "turma.csv, linha 2: a linha tem mais de 4096 bytes.",
     {}},
    {"linhas_no_limite",
     Brancas(LimiteLinhas - 1) + Boa + "\n",
     "",
     {Tabela(10000, "fcfs", Seis1, Seis0, std::nullopt, "")}},
    {"linhas_acima_do_limite", Brancas(LimiteLinhas) + Boa, "turma.csv tem mais de 10000 linhas.", {}},
};

class ArquivoTabelaTeste : public testing::TestWithParam<CasoArquivo> {};

TEST_P(ArquivoTabelaTeste, LinhasECamposLidos) {
  const CasoArquivo& c = GetParam();
  const ArquivoTabela a = LeTabela(c.Conteudo, "turma.csv");
  EXPECT_EQ(a.Erro, c.Erro);
  ASSERT_EQ(a.Linhas.size(), c.Linhas.size());
  for (size_t i = 0; i < c.Linhas.size(); ++i) {
    const LinhaEsperada& e = c.Linhas[i];
    const LinhaTabela& l = a.Linhas[i];
    SCOPED_TRACE("linha " + std::to_string(e.Numero));
    EXPECT_EQ(l.Numero, e.Numero);
    EXPECT_EQ(l.Erro, e.Erro);
    if (!e.Erro.empty()) continue;
    EXPECT_EQ(l.Tabela.Criterio, e.Criterio);
    EXPECT_EQ(l.Tabela.CPU, e.CPU);
    EXPECT_EQ(l.Tabela.Chegada, e.Chegada);
    EXPECT_EQ(l.Tabela.Prioridade, e.Prioridade);
    EXPECT_EQ(l.Tabela.Quantum, e.Quantum);
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, ArquivoTabelaTeste, testing::ValuesIn(Casos),
                         [](const auto& info) { return std::string(info.param.Nome); });

}  // namespace
