#include "pratica/ordem_execucao.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/conversoes.h"
#include "core/texto_escapado.h"

namespace {

// A stretch of the timeline: one process (0 idle) from Inicio to Fim.
struct Trecho {
  int Processo = 0;
  double Inicio = 0;
  double Fim = 0;
};

// Instants closer than this are one: the schedule's sums and the typed
// decimals round differently in binary.
double Folga(double t) { return 1e-9 * std::max(1.0, std::fabs(t)); }

// The schedule as stretches, idle ones between its bars, a process's
// adjoining bars joined; each stretch starts where the last ended.
std::vector<Trecho> Trechos(const Simulacao& s) {
  std::vector<Trecho> trechos;
  double agora = 0;
  for (const BarraCronograma& b : s.Cronograma) {
    if (b.Processo == 0 || !(b.Duracao > 0)) continue;
    if (trechos.empty()) agora = std::min(0.0, b.Inicio);
    if (b.Inicio > agora + Folga(agora)) trechos.push_back({0, agora, b.Inicio});
    // A bar drawn a little before the last one ends (positions rounded to
    // the chart's units) starts where that one ends.
    const double inicio = std::max(agora, b.Inicio);
    if (!(b.Fim() > inicio)) continue;
    if (!trechos.empty() && trechos.back().Processo == b.Processo &&
        std::fabs(trechos.back().Fim - inicio) <= Folga(inicio))
      trechos.back().Fim = b.Fim();
    else
      trechos.push_back({b.Processo, inicio, b.Fim()});
    agora = b.Fim();
  }
  return trechos;
}

bool Digito(char c) { return c >= '0' && c <= '9'; }

const char* const Exemplo = "cada trecho é uma letra de A a F, ou -, seguida da duração: \"A2 -1 B3\".";

// Reads the runs of a typed order one at a time.
class LeitorOrdem {
 public:
  explicit LeitorOrdem(std::string_view texto) : texto_(texto) {}

  // The next run into `processo` and `duracao`; false at the end or at a
  // fault, which Erro() then says.
  bool Proximo(int& processo, double& duracao) {
    while (i_ < texto_.size() && (texto_[i_] == ' ' || texto_[i_] == '\t' || texto_[i_] == ','))
      ++i_;
    if (i_ == texto_.size()) return false;
    const char c = texto_[i_];
    const char letra = static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
    if (!(letra == '-' || (letra >= 'A' && letra <= 'F'))) {
      const size_t n = std::max<size_t>(1, LeSequenciaUtf8(texto_.substr(i_)).Tamanho);
      erro_ = "\"" + Escapado(texto_.substr(i_, n)) + "\" não é uma letra de A a F nem -: " + Exemplo;
      return false;
    }
    const size_t inicio = ++i_;
    std::string numero;
    for (bool ponto = false; i_ < texto_.size(); ++i_) {
      const char d = texto_[i_];
      const bool sinal = !ponto && (d == '.' || d == ',') && i_ > inicio &&
                         i_ + 1 < texto_.size() && Digito(texto_[i_ + 1]);
      if (!Digito(d) && !sinal) break;
      ponto = ponto || sinal;
      numero += sinal ? '.' : d;
    }
    if (numero.empty()) {
      erro_ = "Falta a duração depois de " + std::string(1, letra) + ": " + Exemplo;
      return false;
    }
    duracao = LeNumero(numero);
    if (!(duracao > 0)) {
      erro_ = "A duração depois de " + std::string(1, letra) + " é 0: " + Exemplo;
      return false;
    }
    processo = letra == '-' ? 0 : letra - 'A' + 1;
    return true;
  }

  const std::string& Erro() const { return erro_; }

 private:
  std::string_view texto_;
  size_t i_ = 0;
  std::string erro_;
};

// The first instant where the typed runs leave the schedule, if any.
std::optional<double> Diferenca(const std::vector<Trecho>& certos, std::string_view ordem) {
  LeitorOrdem leitor(ordem);
  size_t j = 0;
  double agora = certos.empty() ? 0 : certos.front().Inicio;
  int processo = 0;
  double duracao = 0;
  while (leitor.Proximo(processo, duracao)) {
    double fim = agora + duracao;
    while (true) {
      if (j == certos.size() || certos[j].Processo != processo) return agora;
      const Trecho& t = certos[j];
      if (fim > t.Fim + Folga(t.Fim)) {
        agora = t.Fim;
        ++j;
        continue;
      }
      agora = fim;
      if (std::fabs(fim - t.Fim) <= Folga(t.Fim)) {
        agora = t.Fim;
        ++j;
      }
      break;
    }
  }
  if (j < certos.size()) return agora;
  return std::nullopt;
}

// x with up to 15 significant digits and no exponent.
std::string SemExpoente(double x, char separador) {
  std::string t = Texto15Algarismos(x);
  const size_t e = t.find('e');
  if (e != std::string::npos) {
    const int expoente = std::stoi(t.substr(e + 1));
    std::string algarismos;
    for (size_t i = 0; i < e; ++i)
      if (Digito(t[i])) algarismos += t[i];
    // The mantissa's point stands after its first digit.
    const int ponto = 1 + expoente;
    if (ponto <= 0)
      t = "0." + std::string(static_cast<size_t>(-ponto), '0') + algarismos;
    else if (static_cast<size_t>(ponto) >= algarismos.size())
      t = algarismos + std::string(static_cast<size_t>(ponto) - algarismos.size(), '0');
    else
      t = algarismos.substr(0, static_cast<size_t>(ponto)) + "." + algarismos.substr(static_cast<size_t>(ponto));
  }
  std::replace(t.begin(), t.end(), '.', separador);
  return t;
}

}  // namespace

ConferenciaOrdem ConfereOrdem(const Simulacao& s, std::string_view ordem) {
  LeitorOrdem leitor(ordem);
  int processo = 0;
  double duracao = 0;
  while (leitor.Proximo(processo, duracao)) {
  }
  if (!leitor.Erro().empty()) return {leitor.Erro(), {}};
  return {{}, Diferenca(Trechos(s), ordem)};
}

VereditoOrdem VereditoDaOrdem(const Simulacao& s, std::string_view ordem, char separador) {
  const ConferenciaOrdem c = ConfereOrdem(s, ordem);
  VereditoOrdem v;
  if (!c.Erro.empty()) {
    v.Dica = c.Erro;
    v.Descricao = c.Erro;
  } else if (c.Diferenca) {
    const std::string t = TextoNumero(*c.Diferenca, separador);
    v.Dica = "Ordem de execução: difere a partir de t=" + t + "; veja esse passo.";
    v.NoPlacar = "; a ordem difere a partir de t=" + t;
    v.Descricao = "errada. " + v.Dica;
    v.Instante = c.Diferenca;
  } else {
    v.Certa = true;
    v.NoPlacar = "; a ordem está certa";
    v.Descricao = "certa";
  }
  return v;
}

std::string OrdemDoCronograma(const Simulacao& s, char separador) {
  std::string ordem;
  for (const Trecho& t : Trechos(s)) {
    if (!ordem.empty()) ordem += ' ';
    ordem += (t.Processo == 0 ? std::string("-") : LetraProcesso(t.Processo)) +
             SemExpoente(t.Fim - t.Inicio, separador);
  }
  return ordem;
}
