/*
 * Gathers what happens at one instant of a schedule into a single held step, hands it to the
 * observer when the instant changes, and turns steps into Portuguese text. Em opens or returns the
 * held step, which callers fill in through the reference, and Encerra delivers it. The free
 * functions keep no state and build the sentences from small pieces.
 */
#include "escalonamento/relato_passos.h"

#include <algorithm>

#include "core/conversoes.h"

RelatoPassos::RelatoPassos(const Simulacao& s, ObservadorPassos* observador)
    : s_(s), observador_(observador) {}

// The reference is to the one passo_ member, so a call for another instant overwrites what an
// earlier reference showed. Instants are compared exactly, without tolerance.
Passo& RelatoPassos::Em(double t) {
  if (aberto_ && passo_.Instante != t) Encerra();
  if (!aberto_) {
    passo_ = Passo{};
    passo_.Instante = t;
    // Ascending k leaves Chegam in process order; index 0 is skipped because 0 means no process.
    for (int k = 1; k <= NumeroProcessos; ++k)
      if (s_.TabelaProcessos[k].TCheg.Numero() == t) passo_.Chegam.push_back(k);
    aberto_ = true;
  }
  return passo_;
}

void RelatoPassos::Encerra() {
  if (!aberto_) return;
  // Cleared so that a later call, such as the destructor's after an explicit Encerra, does not
  // tell the step twice.
  aberto_ = false;
  if (observador_) observador_->Registra(passo_);
}

ProcessoNaFila RelatoPassos::NaFila(int k, double restante) const {
  const Processo& p = s_.TabelaProcessos[k];
  return {k, p.TCheg.Numero(), restante, p.Prior};
}

std::vector<double> RelatoPassos::ChegadasEntre(double de, double ate) const {
  std::vector<double> instantes;
  for (int k = 1; k <= NumeroProcessos; ++k) {
    const double c = s_.TabelaProcessos[k].TCheg.Numero();
    if (c > de && c < ate) instantes.push_back(c);
  }
  std::sort(instantes.begin(), instantes.end());
  // unique drops only adjacent repeats, hence the sort first: arrivals 3, 2, 3, 5 between 2 and 5
  // give just 3.
  instantes.erase(std::unique(instantes.begin(), instantes.end()), instantes.end());
  return instantes;
}

std::string NumeroPasso(double x) { return TextoNumero(x, ','); }

std::string ListaComE(const std::vector<std::string>& itens) {
  std::string texto;
  for (size_t i = 0; i < itens.size(); ++i) {
    if (i > 0) texto += i + 1 == itens.size() ? " e " : ", ";
    texto += itens[i];
  }
  return texto;
}

std::string LetrasComE(const std::vector<int>& processos) {
  std::vector<std::string> letras;
  for (int k : processos) letras.push_back(LetraProcesso(k));
  return ListaComE(letras);
}

// The result is printed as given, not recomputed, so a value the caller rounded appears as stored.
std::string ContaPasso(double a, double b, double resultado) {
  const std::string subtraido = b < 0 ? "(" + NumeroPasso(b) + ")" : NumeroPasso(b);
  return NumeroPasso(a) + " − " + subtraido + " = " + NumeroPasso(resultado);
}

std::string FraseOcio(bool algumChegou, double ate) {
  return std::string(algumChegou ? "Nenhum processo espera" : "Nenhum processo chegou") +
         ": o processador fica ocioso até " + NumeroPasso(ate) + ".";
}

std::string LinhaDoPasso(const Passo& passo, bool ultimo) {
  std::string linha = EventosDoPasso(passo, ultimo);
  if (!passo.Motivo.empty()) linha += " " + passo.Motivo;
  return linha;
}

std::string EventosDoPasso(const Passo& passo, bool ultimo) {
  std::vector<std::string> eventos;
  if (!passo.Chegam.empty())
    eventos.push_back((passo.Chegam.size() == 1 ? "chega " : "chegam ") + LetrasComE(passo.Chegam));
  if (passo.Termina != 0) eventos.push_back("termina " + LetraProcesso(passo.Termina));
  if (passo.Executa != 0)
    eventos.push_back("executa " + LetraProcesso(passo.Executa));
  else if (!ultimo && passo.Instante >= 0)  // before 0 the processor has not started
    eventos.push_back("ocioso");
  std::string linha = "t=" + NumeroPasso(passo.Instante) + ": ";
  for (size_t i = 0; i < eventos.size(); ++i) linha += (i ? "; " : "") + eventos[i];
  return linha + ".";
}
