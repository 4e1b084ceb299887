#include "pratica/conferencia.h"

#include <algorithm>
#include <cmath>

#include "core/conversoes.h"
#include "core/padrao.h"
#include "escalonamento/relato_passos.h"

namespace {

// Which step tells a figure: the process's first dispatch or its finish.
enum class Momento { Inicio, Fim };

Momento MomentoDaFigura(Criterio c, Definicoes d, CampoResultado campo) {
  // Without preemption the start fixes the wait, both definitions' (start −
  // arrival), and the context switches.
  const bool semPreempcao = c == Criterio::FCFS || c == Criterio::SJF;
  switch (campo) {
    case CampoResultado::TResp:  // under SJF with preemption this simulator's is the whole wait
      return d == Definicoes::Simulador && c == Criterio::SJFPreemptivo ? Momento::Fim
                                                                        : Momento::Inicio;
    case CampoResultado::TEsp:
    case CampoResultado::TC:
      return semPreempcao ? Momento::Inicio : Momento::Fim;
    case CampoResultado::TRet:
      break;
  }
  return Momento::Fim;
}

bool NaFila(const Passo& p, int k) {
  return std::any_of(p.Fila.begin(), p.Fila.end(),
                     [k](const ProcessoNaFila& f) { return f.Processo == k; });
}

// The step at which the process starts (its first dispatch) or finishes. A
// run too short to move the clock (FCFS) starts and finishes at one step,
// which may tell another process's finish: the step at which the process,
// arrived, has left the queue of the unfinished.
const Passo* PassoDe(const std::vector<Passo>& passos, int k, Momento m) {
  for (const Passo& p : passos)
    if (m == Momento::Inicio ? p.Executa == k : p.Termina == k) return &p;
  bool chegou = false;
  for (const Passo& p : passos) {
    chegou = chegou || NaFila(p, k) ||
             std::find(p.Chegam.begin(), p.Chegam.end(), k) != p.Chegam.end();
    if (chegou && !NaFila(p, k)) return &p;
  }
  return nullptr;
}

double Campo(const Processo& p, CampoResultado campo) {
  switch (campo) {
    case CampoResultado::TResp:
      return p.TResp.Numero();
    case CampoResultado::TEsp:
      return p.TEsp.Numero();
    case CampoResultado::TRet:
      return p.TRet.Numero();
    case CampoResultado::TC:
      break;
  }
  return p.TC.Numero();
}

// Where this simulator's figure is not the textbook's, the rule it follows.
std::string Regra(const ExecucaoConferida& e, CampoResultado campo, int k) {
  const Processo& p = e.Estado.TabelaProcessos[k];
  const auto n = [](double x) { return NumeroPasso(x); };
  if (e.Escolhido == Criterio::SJFPreemptivo && campo == CampoResultado::TResp)
    return " Neste simulador, sob SJF preemptivo, a resposta é a espera inteira: " +
           n(p.TRet.Numero()) + " − " + n(p.TCPU.Numero()) + " = " + n(p.TResp.Numero()) + ".";
  if (e.Escolhido == Criterio::Prioridades && campo == CampoResultado::TEsp)
    return " Neste simulador, sob prioridades, a espera vai até o fim: " +
           n(p.TCheg.Numero() + p.TEsp.Numero()) + " − " + n(p.TCheg.Numero()) + " = " +
           n(p.TEsp.Numero()) + ".";
  if (e.Escolhido == Criterio::Prioridades && campo == CampoResultado::TRet)
    return " Neste simulador, sob prioridades, o retorno é CPU + resposta: " + n(p.TCPU.Numero()) +
           " + " + n(p.TResp.Numero()) + " = " + n(p.TRet.Numero()) + ".";
  return {};
}

bool Vazio(const std::string& texto) { return texto.find_first_not_of(" \t") == std::string::npos; }

// The text as the boxes read it: with the user's decimal sign as well as ".".
double Le(std::string texto, char separador) {
  if (separador != '.') std::replace(texto.begin(), texto.end(), separador, '.');
  return LeNumero(texto);
}

bool Igual(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); }

// One unit of the schedule per entry: the process running in it, 0 idle;
// from 0 to the last bar's end, in whole units (a fraction rounds down).
std::vector<int> Unidades(const Simulacao& s) {
  std::vector<int> unidades;
  for (const BarraCronograma& b : s.Cronograma) {
    if (b.Processo == 0) continue;
    const double inicio = b.Inicio, fim = b.Fim();
    if (!(inicio >= 0) || !(fim <= 100000)) continue;
    if (unidades.size() < fim) unidades.resize(static_cast<size_t>(fim), 0);
    for (auto t = static_cast<size_t>(inicio); t < static_cast<size_t>(fim); ++t) unidades[t] = b.Processo;
  }
  return unidades;
}

}  // namespace

std::string NomeDoCampo(CampoResultado campo) {
  switch (campo) {
    case CampoResultado::TResp:
      return "T. Resposta";
    case CampoResultado::TEsp:
      return "T. Espera";
    case CampoResultado::TRet:
      return "T. Retorno";
    case CampoResultado::TC:
      break;
  }
  return "T. Contexto";
}

double FiguraCerta(const ExecucaoConferida& e, Definicoes definicoes, CampoResultado campo, int k) {
  if (definicoes == Definicoes::Padrao && campo != CampoResultado::TC) {
    const FigurasPadrao f = ResultadosPadrao(e.Estado)[k];
    return campo == CampoResultado::TResp ? f.TResp : campo == CampoResultado::TEsp ? f.TEsp : f.TRet;
  }
  return Campo(e.Estado.TabelaProcessos[k], campo);
}

double MediaCerta(const ExecucaoConferida& e, Definicoes definicoes, CampoResultado campo) {
  double soma = 0;
  for (int k = 1; k <= NumeroProcessos; ++k) soma += FiguraCerta(e, definicoes, campo, k);
  return soma / 6;
}

DicaFigura DicaDaFigura(const ExecucaoConferida& e, Definicoes definicoes, CampoResultado campo, int k) {
  if (k == 0) return {"Média de " + NomeDoCampo(campo) + ": a soma dos seis dividida por 6.", std::nullopt};
  DicaFigura dica;
  const std::string letra = LetraProcesso(k);
  dica.Texto = NomeDoCampo(campo) + " de " + letra;
  const Momento m = MomentoDaFigura(e.Escolhido, definicoes, campo);
  if (const Passo* p = PassoDe(e.Passos, k, m)) {
    dica.Instante = p->Instante;
    dica.Texto += ": veja t=" + NumeroPasso(p->Instante) + ", quando " + letra +
                  (m == Momento::Inicio ? " começa." : " termina.");
  } else {
    dica.Texto += ".";
  }
  if (definicoes == Definicoes::Simulador) dica.Texto += Regra(e, campo, k);
  return dica;
}

Conferencia Confere(const ExecucaoConferida& e, Definicoes definicoes,
                    const RespostasAluno& respostas, char separador) {
  Conferencia c;
  const auto confere = [&](const std::string& texto, double certo, std::optional<bool>& marca) {
    if (Vazio(texto)) return std::optional<double>();
    ++c.Conferidos;
    const double digitado = Le(texto, separador);
    marca = Igual(digitado, certo);
    if (*marca) {
      ++c.Certos;
      return std::optional<double>();
    }
    return std::optional<double>(digitado);
  };
  for (int i = 0; i < 4; ++i) {
    if (!respostas.Campos[i]) continue;
    const auto campo = static_cast<CampoResultado>(i);
    for (int k = 1; k <= NumeroProcessos; ++k) {
      const double certo = FiguraCerta(e, definicoes, campo, k);
      const auto digitado = confere((*respostas.Campos[i])[k - 1], certo, c.Marcas[i][k - 1]);
      if (!digitado) continue;
      DicaFigura dica = DicaDaFigura(e, definicoes, campo, k);
      c.Erradas.push_back({campo, k, *digitado, certo, dica.Instante, std::move(dica.Texto)});
    }
  }
  for (int i = 0; i < 3; ++i) {
    const auto campo = static_cast<CampoResultado>(i);
    const double certo = MediaCerta(e, definicoes, campo);
    const auto digitado = confere(respostas.Medias[i], certo, c.MarcasMedias[i]);
    if (!digitado) continue;
    c.Erradas.push_back(
        {campo, 0, *digitado, certo, std::nullopt, DicaDaFigura(e, definicoes, campo, 0).Texto});
  }
  return c;
}

ConferenciaOrdem ConfereOrdem(const Simulacao& s, std::string_view ordem) {
  std::vector<int> digitadas;
  size_t i = 0;
  while (i < ordem.size()) {
    if (ordem[i] == ' ' || ordem[i] == '\t' || ordem[i] == ',') {
      ++i;
      continue;
    }
    const char letra = static_cast<char>(ordem[i] >= 'a' && ordem[i] <= 'f' ? ordem[i] - 32 : ordem[i]);
    if (!(letra == '-' || (letra >= 'A' && letra <= 'F')))
      return {"Cada trecho é uma letra de A a F, ou -, seguida da duração: \"A2 -1 B3\".", {}};
    size_t j = ++i;
    while (j < ordem.size() && ordem[j] >= '0' && ordem[j] <= '9') ++j;
    if (j == i || j - i > 4)
      return {"Falta a duração depois de " + std::string(1, letra) + ": \"A2 -1 B3\".", {}};
    const int duracao = std::stoi(std::string(ordem.substr(i, j - i)));
    digitadas.insert(digitadas.end(), duracao, letra == '-' ? 0 : letra - 'A' + 1);
    i = j;
  }
  const std::vector<int> certas = Unidades(s);
  const size_t n = std::min(certas.size(), digitadas.size());
  for (size_t t = 0; t < n; ++t)
    if (certas[t] != digitadas[t]) return {{}, static_cast<double>(t)};
  if (certas.size() != digitadas.size()) return {{}, static_cast<double>(n)};
  return {};
}

std::string OrdemDoCronograma(const Simulacao& s) {
  const std::vector<int> unidades = Unidades(s);
  std::string ordem;
  for (size_t t = 0; t < unidades.size();) {
    size_t fim = t;
    while (fim < unidades.size() && unidades[fim] == unidades[t]) ++fim;
    if (!ordem.empty()) ordem += ' ';
    ordem += (unidades[t] == 0 ? std::string("-") : LetraProcesso(unidades[t])) + std::to_string(fim - t);
    t = fim;
  }
  return ordem;
}
