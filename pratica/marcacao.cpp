/*
 * Marks a typed figure by comparing decimal digits instead of doubles, so that a tie such as 2.675
 * is not decided by its binary approximation. The typed text and the 15-digit text of the right
 * value go through the same reader and end in one normal form, where equality is plain member
 * comparison. Unreadable and out-of-range texts return early, before any conversion to double.
 */
#include "pratica/marcacao.h"

#include <optional>

#include "core/conversoes.h"

namespace {

// A decimal number: Algarismos × 10^Expoente, the digits without zeros at
// either end (none for zero), so that equal values are equal structures.
struct Decimal {
  bool Negativo = false;
  std::string Algarismos;
  long long Expoente = 0;

  bool operator==(const Decimal&) const = default;
};

bool Digito(char c) { return c >= '0' && c <= '9'; }

// For example, "0150" with exponent -2 becomes "15" with exponent -1. Zero drops its sign and
// exponent, so "-0" equals "0.00".
Decimal Normaliza(bool negativo, std::string algarismos, long long expoente) {
  const size_t inicio = algarismos.find_first_not_of('0');
  if (inicio == std::string::npos) return {};
  algarismos.erase(0, inicio);
  const size_t fim = algarismos.find_last_not_of('0');
  expoente += static_cast<long long>(algarismos.size() - fim - 1);
  algarismos.erase(fim + 1);
  return {negativo, std::move(algarismos), expoente};
}

// A typed text read by the grammar above, and the decimals it was typed with.
struct Lido {
  Decimal Valor;
  // Counted after the exponent is applied: "1.50" has 2, "1.25e1" has 1, and it does not go below
  // 0.
  long long Casas = 0;
};

std::optional<Lido> LeDecimal(std::string_view t, char separador) {
  const auto branco = [](char c) { return c == ' ' || c == '\t'; };
  while (!t.empty() && branco(t.front())) t.remove_prefix(1);
  while (!t.empty() && branco(t.back())) t.remove_suffix(1);
  size_t i = 0;
  const bool negativo = i < t.size() && t[i] == '-';
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
  std::string algarismos;
  long long fracao = 0;
  bool ponto = false;
  for (; i < t.size(); ++i) {
    if (Digito(t[i])) {
      algarismos += t[i];
      fracao += ponto ? 1 : 0;
    } else if (!ponto && (t[i] == '.' || t[i] == separador)) {
      ponto = true;
    } else {
      break;
    }
  }
  if (algarismos.empty()) return std::nullopt;
  long long expoente = 0;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    const bool menos = i < t.size() && t[i] == '-';
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    if (i == t.size()) return std::nullopt;
    // Past a million the value is out of every range either way.
    for (; i < t.size() && Digito(t[i]); ++i)
      if (expoente < 1000000) expoente = expoente * 10 + (t[i] - '0');
    if (menos) expoente = -expoente;
  }
  // Anything left over, such as a second decimal sign or a letter, rejects the whole text.
  if (i != t.size()) return std::nullopt;
  const long long casas = fracao - expoente;
  return Lido{Normaliza(negativo, std::move(algarismos), expoente - fracao), casas > 0 ? casas : 0};
}

// Past the largest finite double, 1.7976931348623157e308.
bool ForaDoAlcance(const Decimal& d) {
  if (d.Algarismos.empty()) return false;
  // The power of ten of the first digit; when it is 308 on both sides, comparing the digit strings
  // as text compares the values.
  const long long ordem = static_cast<long long>(d.Algarismos.size()) - 1 + d.Expoente;
  return ordem > 308 || (ordem == 308 && d.Algarismos > "17976931348623157");
}

// `d` rounded to `casas` decimals, a half away from zero.
Decimal Arredonda(const Decimal& d, long long casas) {
  if (d.Expoente >= -casas) return d;
  // How many leading digits survive: 2.675 to 2 decimals keeps 4 - 3 + 2 = 3, "267", and the next
  // digit, 5, lifts it to "268". With 0 kept, 0.006 can still round up to 0.01; below 0 the result
  // is zero.
  const long long ficam = static_cast<long long>(d.Algarismos.size()) + d.Expoente + casas;
  if (ficam < 0) return {};
  std::string algarismos = d.Algarismos.substr(0, static_cast<size_t>(ficam));
  const bool sobe = d.Algarismos[static_cast<size_t>(ficam)] >= '5';
  if (sobe) {
    size_t k = algarismos.size();
    while (k > 0 && algarismos[k - 1] == '9') algarismos[--k] = '0';
    // All nines, or no digits kept, so the carry needs a new leading digit: 9.996 gives "1000"
    // with exponent -2, which is 10.
    if (k == 0) algarismos.insert(algarismos.begin(), '1');
    else ++algarismos[k - 1];
  }
  return Normaliza(d.Negativo, std::move(algarismos), -casas);
}

}  // namespace

Marcacao MarcaFigura(std::string_view digitado, double certo, char separador) {
  const std::optional<Lido> lido = LeDecimal(digitado, separador);
  if (!lido) return {Marca::NaoNumero, 0};
  if (ForaDoAlcance(lido->Valor)) return {Marca::ForaDoAlcance, 0};
  const Decimal& t = lido->Valor;
  // Only reported back in Digitado; the verdict does not use it.
  const double valor =
      t.Algarismos.empty() ? 0.0
                           : LeNumero((t.Negativo ? "-" : "") + t.Algarismos + "E" + std::to_string(t.Expoente));
  Marcacao m{Marca::Errada, valor};
  const std::optional<Lido> certoLido = LeDecimal(Texto15Algarismos(certo), '.');
  if (!certoLido) return m;
  const Decimal& c = certoLido->Valor;
  // Fifteen digits may be a longer value cut short, so 1.3333333333333333 is accepted for 4/3 once
  // rounded to the 14 decimals of 1.33333333333333.
  const bool cortado = c.Algarismos.size() >= 15;
  const bool igual = t == c || (lido->Casas >= 2 && Arredonda(c, lido->Casas) == t) ||
                     (cortado && lido->Casas > certoLido->Casas && Arredonda(t, certoLido->Casas) == c);
  if (igual) m.Veredito = Marca::Certa;
  return m;
}
