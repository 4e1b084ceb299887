#include "core/conversoes.h"

#include <cfloat>
#include <cmath>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace {

bool Ignorado(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool Digito(char c) { return c >= '0' && c <= '9'; }

// strtod in the "C" locale, so that "." is the decimal point whatever the
// process locale says.
double ConverteC(const std::string& normalizado) {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
  return strtod_l(normalizado.c_str(), nullptr, c);
}

}  // namespace

double LeNumero(std::string_view texto) {
  // Most texts are a plain whole number, such as the combo boxes' items and the
  // listed colours. Up to 15 digits the value is below 2^53, so the double of
  // the whole number is exactly the one strtod gives for the same digits.
  if (!texto.empty() && texto.size() <= 15) {
    uint64_t n = 0;
    bool soDigitos = true;
    for (char c : texto) {
      soDigitos = soDigitos && Digito(c);
      n = n * 10 + static_cast<unsigned char>(c - '0');
    }
    if (soDigitos) return static_cast<double>(n);
  }
  return LeNumeroPorPartes(texto);
}

namespace {

// The characters of `texto` that form a number, without the ignored ones:
// its sign, the digits and point of its mantissa, its exponent's sign and
// digits, in the order strtod reads them.
struct PartesDoNumero {
  bool Negativo = false;
  bool TemDigito = false;  // the mantissa has a digit
  std::string Mantissa;
  std::string Expoente;
};

PartesDoNumero SeparaPartes(std::string_view texto) {
  PartesDoNumero p;
  enum class Fase { Sinal, Mantissa, Fracao, ExpSinal, ExpDigitos } fase = Fase::Sinal;
  for (char c : texto) {
    if (Ignorado(c)) continue;
    if (fase == Fase::Sinal) {
      fase = Fase::Mantissa;
      if (c == '+' || c == '-') {
        p.Negativo = (c == '-');
        continue;
      }
    }
    if (fase == Fase::Mantissa || fase == Fase::Fracao) {
      if (Digito(c)) {
        p.Mantissa += c;
        p.TemDigito = true;
        continue;
      }
      if (c == '.' && fase == Fase::Mantissa) {
        p.Mantissa += '.';
        fase = Fase::Fracao;
        continue;
      }
      if ((c == 'e' || c == 'E' || c == 'd' || c == 'D') && p.TemDigito) {
        fase = Fase::ExpSinal;
        continue;
      }
      break;
    }
    if (fase == Fase::ExpSinal) {
      fase = Fase::ExpDigitos;
      if (c == '+' || c == '-') {
        if (c == '-') p.Expoente += '-';
        continue;
      }
    }
    if (!Digito(c)) break;  // in the exponent's digits
    p.Expoente += c;
  }
  return p;
}

}  // namespace

double LeNumeroPorPartes(std::string_view texto) {
  // The number in the form strtod reads: [-]digits[.digits][e[-]digits].
  const PartesDoNumero p = SeparaPartes(texto);
  if (!p.TemDigito) return 0.0;
  std::string normalizado = p.Negativo ? "-" : "";
  normalizado += p.Mantissa;
  if (p.Expoente.find_first_of("0123456789") != std::string::npos) normalizado += "e" + p.Expoente;

  double x = ConverteC(normalizado);
  if (std::isinf(x)) x = std::copysign(DBL_MAX, x);
  return x + 0.0;  // a negative zero reads as plain 0
}

std::string Texto15Algarismos(double x) {
#if defined(__cpp_lib_to_chars)
  char buffer[64];
  const auto fim =
      std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 15).ptr;
  return std::string(buffer, fim);
#else
  return Texto15AlgarismosPortavel(x);
#endif
}

std::string Texto15AlgarismosPortavel(double x) {
  if (std::isnan(x)) return std::signbit(x) ? "-nan" : "nan";
  if (std::isinf(x)) return x < 0 ? "-inf" : "inf";
  // "%.14e" rounds to the 15 significant digits "%.15g" keeps and gives the
  // exponent by which "%.15g" chooses its form: [-]d<point>dddddddddddddde±xx.
  // The point is the locale's, perhaps more than one byte: only digits are read.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.14e", x);
  const std::string_view e(buffer);
  const bool negativo = e.front() == '-';
  std::string algarismos;
  size_t i = negativo ? 1 : 0;
  for (; i < e.size() && e[i] != 'e'; ++i)
    if (Digito(e[i])) algarismos += e[i];
  const int expoente = std::atoi(buffer + i + 1);

  std::string texto = negativo ? "-" : "";
  std::string fracao;
  if (expoente >= -4 && expoente < 15) {
    if (expoente >= 0) {
      texto += algarismos.substr(0, static_cast<size_t>(expoente) + 1);
      fracao = algarismos.substr(static_cast<size_t>(expoente) + 1);
    } else {
      texto += "0";
      fracao = std::string(static_cast<size_t>(-expoente - 1), '0') + algarismos;
    }
  } else {
    texto += algarismos.substr(0, 1);
    fracao = algarismos.substr(1);
  }
  while (!fracao.empty() && fracao.back() == '0') fracao.pop_back();
  if (!fracao.empty()) texto += "." + fracao;
  if (expoente < -4 || expoente >= 15) {
    const int magnitude = expoente < 0 ? -expoente : expoente;
    texto += std::string(expoente < 0 ? "e-" : "e+") + (magnitude < 10 ? "0" : "") +
             std::to_string(magnitude);
  }
  return texto;
}

std::string TextoDuasCasas(double x) {
#if defined(__cpp_lib_to_chars)
  // DBL_MAX has 309 digits before the point.
  char buffer[DBL_MAX_10_EXP + 8];
  const auto fim = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, 2).ptr;
  return std::string(buffer, fim);
#else
  return TextoDuasCasasPortavel(x);
#endif
}

std::string TextoDuasCasasPortavel(double x) {
  char buffer[DBL_MAX_10_EXP + 16];
  std::snprintf(buffer, sizeof buffer, "%.2f", x);
  // The locale's point, perhaps more than one byte, between the whole digits
  // and the last two: [-]ddd<point>dd.
  const std::string_view f(buffer);
  size_t inteiro = f.front() == '-' ? 1 : 0;
  while (inteiro < f.size() && Digito(f[inteiro])) ++inteiro;
  return std::string(f.substr(0, inteiro)) + "." + std::string(f.substr(f.size() - 2));
}

std::string TextoNumero(double x, char separador) {
  if (x == 0.0) return "0";  // also -0
  // As printf's %.15G, but whatever the process locale says (the window's
  // toolkit sets the C locale from the user's).
  std::string texto = Texto15Algarismos(x);
  for (char& c : texto) {
    if (c == '.') c = separador;
    if (c == 'e') c = 'E';
  }
  return texto;
}

std::string TextoExato(double x) {
  std::string texto = Texto15Algarismos(x);
  if (LeNumero(texto) == x) return texto;
#if defined(__cpp_lib_to_chars)
  char buffer[64];
  const auto fim = std::to_chars(buffer, buffer + sizeof buffer, x).ptr;
  return std::string(buffer, fim);
#else
  // Only the C locale is known here (Emscripten's C library): its point is ".".
  for (int algarismos = 16; algarismos <= 17; ++algarismos) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*g", algarismos, x);
    texto = buffer;
    if (LeNumero(texto) == x) break;
  }
  return texto;
#endif
}

std::string TextoComSinal(double x) {
  std::string sinal = std::signbit(x) && x != 0.0 ? "-" : " ";
  return sinal + TextoNumero(std::fabs(x), '.');
}

std::optional<int16_t> Arredonda16SeCabe(double x) {
  // nearbyint rounds half to even under the default rounding mode.
  double r = std::nearbyint(x);
  if (!(r >= -32768.0 && r <= 32767.0)) return std::nullopt;
  return static_cast<int16_t>(r);
}

int16_t Arredonda16Saturado(double x) {
  if (auto r = Arredonda16SeCabe(x)) return *r;
  return x < 0 ? INT16_MIN : INT16_MAX;
}

bool EhInteiro(double x) { return std::floor(x) == x; }
