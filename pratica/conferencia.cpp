#include "pratica/conferencia.h"

#include <algorithm>
#include <cmath>

#include "core/conversoes.h"
#include "core/padrao.h"
#include "core/texto_escapado.h"
#include "pratica/marcacao.h"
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

// A typed text in a hint: escaped, and cut where it runs long.
std::string Eco(const std::string& texto) {
  constexpr size_t Maximo = 40;
  std::string_view t = texto;
  if (t.size() > Maximo) {
    size_t n = 0;
    while (n < t.size()) {
      const size_t passo = std::max<size_t>(1, LeSequenciaUtf8(t.substr(n)).Tamanho);
      if (n + passo > Maximo) break;
      n += passo;
    }
    return "\"" + Escapado(t.substr(0, n)) + "…\"";
  }
  return "\"" + Escapado(t) + "\"";
}

// The hint of a wrong figure named `nome`: `dica` (DicaDaFigura's), with
// `motivo`, why the text typed is no number, after the name when there is one:
// "T. Resposta de A: \"?\" não é um número; veja t=0, quando A começa."
std::string DicaComMotivo(const std::string& nome, const std::string& motivo, const std::string& dica) {
  if (motivo.empty()) return dica;
  const std::string resto = dica.substr(nome.size());  // ": veja …", ": a soma …" or "."
  return nome + ": " + motivo + (resto.rfind(": ", 0) == 0 ? "; " + resto.substr(2) : resto);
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
  // The figure's mark; a wrong one, with the reason a text is no number
  // leading its hint.
  const auto confere = [&](const std::string& texto, double certo, std::optional<bool>& marca,
                           const std::string& nome) -> std::optional<FiguraErrada> {
    if (Vazio(texto)) return std::nullopt;
    ++c.Conferidos;
    const Marcacao m = MarcaFigura(texto, certo, separador);
    if (m.Veredito == Marca::ForaDoAlcance && c.Recusa.empty())
      c.Recusa = nome + ": " + Eco(texto) + " passa do maior número.";
    marca = m.Veredito == Marca::Certa;
    if (*marca) {
      ++c.Certos;
      return std::nullopt;
    }
    FiguraErrada f{CampoResultado::TResp, 0, m.Digitado, certo, std::nullopt, {}, m.Veredito != Marca::Errada};
    if (f.NaoNumero) f.Dica = Eco(texto) + " não é um número";
    return f;
  };
  for (int i = 0; i < 4; ++i) {
    if (!respostas.Campos[i]) continue;
    const auto campo = static_cast<CampoResultado>(i);
    for (int k = 1; k <= NumeroProcessos; ++k) {
      const std::string nome = NomeDoCampo(campo) + " de " + LetraProcesso(k);
      auto f = confere((*respostas.Campos[i])[k - 1], FiguraCerta(e, definicoes, campo, k),
                       c.Marcas[i][k - 1], nome);
      if (!f) continue;
      f->Campo = campo;
      f->Processo = k;
      DicaFigura dica = DicaDaFigura(e, definicoes, campo, k);
      f->Instante = dica.Instante;
      f->Dica = DicaComMotivo(nome, f->Dica, dica.Texto);
      c.Erradas.push_back(std::move(*f));
    }
  }
  for (int i = 0; i < 3; ++i) {
    const auto campo = static_cast<CampoResultado>(i);
    const std::string nome = "Média de " + NomeDoCampo(campo);
    auto f = confere(respostas.Medias[i], MediaCerta(e, definicoes, campo), c.MarcasMedias[i], nome);
    if (!f) continue;
    f->Campo = campo;
    f->Dica = DicaComMotivo(nome, f->Dica, DicaDaFigura(e, definicoes, campo, 0).Texto);
    c.Erradas.push_back(std::move(*f));
  }
  return c;
}
