// Every hint of a wrong figure names a step whose sentence states that
// figure and its right value: over many random tables, all five criteria,
// both definitions, every figure of every process answered wrong.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/conversoes.h"
#include "core/entrada.h"
#include "escalonamento/escalonamento.h"
#include "escalonamento/relato_passos.h"
#include "pratica/conferencia.h"
#include "tests/apoio/geradores.h"
#include "tests/apoio/propriedades.h"

void PrintTo(const Dominio& d, std::ostream* os) { *os << d.nome; }

namespace {

// The word a step's sentence names the figure by.
std::string NomeNaFrase(CampoResultado campo) {
  switch (campo) {
    case CampoResultado::TResp: return "resposta";
    case CampoResultado::TEsp: return "espera";
    case CampoResultado::TRet: return "retorno";
    case CampoResultado::TC: break;
  }
  return "T_Contexto";
}

// The number written at `i` as the steps write them ("-2", "32768,5"), if any.
bool NumeroEm(const std::string& frase, size_t i, double& valor) {
  size_t fim = i;
  while (fim < frase.size() &&
         (std::isdigit(static_cast<unsigned char>(frase[fim])) || frase[fim] == '-' ||
          frase[fim] == 'E' || frase[fim] == '+' ||
          (frase[fim] == ',' && fim + 1 < frase.size() &&
           std::isdigit(static_cast<unsigned char>(frase[fim + 1])))))
    ++fim;
  if (fim == i) return false;
  std::string texto = frase.substr(i, fim - i);
  for (char& c : texto)
    if (c == ',') c = '.';
  char* resto = nullptr;
  valor = std::strtod(texto.c_str(), &resto);
  return resto && *resto == '\0';
}

// Whether one sentence of `motivo` names the figure and gives `certo` as a
// result ("= 3") or right after the name ("T. Contexto 3:"), within
// `folga` (FCFS's "padrão" figures come from bars rounded to twips).
bool DizAFigura(std::string motivo, CampoResultado campo, double certo, double folga) {
  for (size_t i = motivo.find("T. Contexto"); i != std::string::npos; i = motivo.find("T. Contexto"))
    motivo.replace(i, 11, "T_Contexto");
  const std::string nome = NomeNaFrase(campo);
  const auto confere = [&](const std::string& frase, size_t i) {
    double v = 0;
    return NumeroEm(frase, i, v) && std::fabs(v - certo) <= folga;
  };
  size_t inicio = 0;
  while (inicio < motivo.size()) {
    size_t fim = motivo.find(". ", inicio);
    if (fim == std::string::npos) fim = motivo.size();
    const std::string frase = motivo.substr(inicio, fim - inicio);
    inicio = fim + 2;
    bool nomeia = false, valor = false;
    for (size_t i = frase.find(nome); i != std::string::npos; i = frase.find(nome, i + 1)) {
      const size_t depois = i + nome.size();
      if (depois < frase.size() && std::isalpha(static_cast<unsigned char>(frase[depois]))) continue;
      nomeia = true;
      valor = valor || (depois + 1 < frase.size() && confere(frase, depois + 1));
    }
    for (size_t i = frase.find("= "); i != std::string::npos; i = frase.find("= ", i + 1))
      valor = valor || confere(frase, i + 2);
    if (nomeia && valor) return true;
  }
  return false;
}

TEST(DizAFigura, PedeONomeEOValorNaMesmaFrase) {
  struct Caso {
    const char* Nome;
    const char* Motivo;
    CampoResultado Campo;
    double Certo;
    bool Diz;
  };
  const Caso casos[] = {
      {"retorno", "A termina: tempo de retorno 5 − 0 = 5.", CampoResultado::TRet, 5, true},
      {"valor errado", "A termina: tempo de retorno 5 − 0 = 5.", CampoResultado::TRet, 4, false},
      {"outra figura", "A termina: tempo de retorno 5 − 0 = 5.", CampoResultado::TC, 5, false},
      {"espera junto da resposta", "A começa: tempo de resposta e de espera 5 − 2 = 3.",
       CampoResultado::TEsp, 3, true},
      {"contexto pelo nome", "C começa. T. Contexto 1: esperou 1 execução.", CampoResultado::TC, 1, true},
      {"nome e valor em frases diferentes", "B chega e espera. A termina em 5 − 0 = 5.",
       CampoResultado::TEsp, 5, false},
      {"esperou nao e espera", "Esperou, no todo, 5 − 0 = 5: esperou.", CampoResultado::TEsp, 5, false},
      {"fracao e negativo", "B começa: tempo de resposta e de espera 0 − (-2,5) = 2,5.",
       CampoResultado::TResp, 2.5, true},
  };
  for (const Caso& c : casos) EXPECT_EQ(DizAFigura(c.Motivo, c.Campo, c.Certo, 0), c.Diz) << c.Nome;
}

// Every figure of every process answered wrong, by at least 1.
RespostasAluno TudoErrado(const ExecucaoConferida& e, Definicoes definicoes) {
  RespostasAluno r;
  for (int i = 0; i < 4; ++i) {
    RespostasCampo campo;
    for (int k = 1; k <= NumeroProcessos; ++k) {
      const double certo = FiguraCerta(e, definicoes, static_cast<CampoResultado>(i), k);
      campo[k - 1] = TextoNumero(certo + 1 + std::fabs(certo), '.');
    }
    r.Campos[i] = campo;
  }
  return r;
}

// The hints of one run, under both definitions; how many were looked at.
int ConfereDicas(const Simulacao& tabela, Criterio criterio) {
  Simulacao s = tabela;
  ColetorPassos coletor;
  if (MostraGrafico(s, criterio, &coletor).Resultado != ResultadoExecucao::Tipo::Executou) return 0;
  const ExecucaoConferida e{s, criterio, coletor.Passos};
  // FCFS's "padrão" figures come from its bars, whose ends are rounded to
  // twips and held as floats: within two twips of the exact times.
  const double folga = criterio == Criterio::FCFS ? 2.0 / TwipsPorUnidade : 0;
  int dicas = 0;
  for (Definicoes d : {Definicoes::Simulador, Definicoes::Padrao}) {
    const Conferencia c = Confere(e, d, TudoErrado(e, d));
    EXPECT_EQ(c.Erradas.size(), 24u);
    for (const FiguraErrada& f : c.Erradas) {
      const std::string qual = NomeDoCampo(f.Campo) + " de " + LetraProcesso(f.Processo) + " (" +
                               TituloDoCriterio(criterio) +
                               (d == Definicoes::Padrao ? ", padrão): " : "): ");
      if (!f.Instante) {
        ADD_FAILURE() << qual << "no step named: " << f.Dica;
        continue;
      }
      const Passo* passo = nullptr;
      for (const Passo& p : coletor.Passos)
        if (p.Instante == *f.Instante) passo = &p;
      if (passo == nullptr) {
        ADD_FAILURE() << qual << "no step at t=" << NumeroPasso(*f.Instante);
        continue;
      }
      ++dicas;
      EXPECT_TRUE(DizAFigura(passo->Motivo, f.Campo, f.Certo, folga))
          << qual << NumeroPasso(f.Certo) << " not said at t=" << NumeroPasso(passo->Instante)
          << ": " << passo->Motivo;
    }
  }
  return dicas;
}

class DicasAleatorias : public testing::TestWithParam<Dominio> {};

TEST_P(DicasAleatorias, CadaDicaApontaUmPassoQueDizAFigura) {
  const Dominio& d = GetParam();
  Gerador g(d.semente);
  int dicas = 0;
  for (int i = 0; i < 1000 && !HasFailure(); ++i) {
    const Simulacao tabela = TabelaDoDominio(d, g);
    for (Criterio c : CincoCriterios) dicas += ConfereDicas(tabela, c);
  }
  // Every domain simulates most of its tables by some criterion.
  EXPECT_GT(dicas, 1000);
}

INSTANTIATE_TEST_SUITE_P(Dominios, DicasAleatorias,
                         testing::Values(Listas(), Digitados(), Largos(), Juntos()),
                         [](const auto& info) { return std::string(info.param.nome); });

// Arrivals before 0 and a CPU time too small to move the clock.
TEST(DicasExtremas, ChegadasAntesDeZeroEExecucaoSemDuracao) {
  Simulacao s;
  CarregaTabela(s);
  Preenche(s, ModoPreenchimento::TempoCPU, {"136.5", "0.01", "136.5", "0.01", "1e-300", "0.01"}, '.');
  Preenche(s, ModoPreenchimento::TempoChegada, {"32767.4", "-32768.5", "-2", "0", "1", "-16000"}, '.');
  EXPECT_EQ(ConfereDicas(s, Criterio::FCFS), 48);
}

}  // namespace
