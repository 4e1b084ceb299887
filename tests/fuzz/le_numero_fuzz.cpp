// The conversions between texts and numbers on any text, and on any double
// taken from the input's first eight bytes:
//  - LeNumero never gives an infinity or a NaN; a character that fits no part
//    of a number ends the reading, and blanks, tabs and line feeds count
//    nowhere;
//  - LeNumero reads a TextoComSinal text back to the number it was made from,
//    for every number that 15 significant digits hold; any other number comes
//    back rounded to 15 significant digits, and from then on the round trip
//    is exact;
//  - TextoNumero writes the same digits as TextoComSinal, with the separator
//    asked for and no sign position;
//  - the 16-bit rounding is half to even, and nothing outside -32768 .. 32767;
//  - LeNumero and LeNumeroPorPartes give the same double, bit for bit, on the
//    text, on the text without blanks, and on the text's digits alone (up to
//    17 of them, so that whole numbers just past the shortcut's 15 are read too).
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/conversoes.h"
#include "tests/apoio/dezesseis_bits.h"

namespace {

[[noreturn]] void Falha(const char* o_que, std::string_view texto, double x) {
  std::fprintf(stderr, "%s\n  text: \"%.*s\"\n  number: %.17g\n", o_que,
               static_cast<int>(texto.size()), texto.data(), x);
  std::abort();
}

// x rounded to 15 significant digits, as the nearest double; past the largest
// double, the largest double of its sign (what LeNumero gives there).
double QuinzeDigitos(double x) {
  char texto[64];
  std::snprintf(texto, sizeof texto, "%.14e", x);
  const double y = std::strtod(texto, nullptr);
  if (std::isinf(y)) return std::copysign(DBL_MAX, y);
  return y;
}

void MesmaLeitura(std::string_view texto) {
  const double rapido = LeNumero(texto), geral = LeNumeroPorPartes(texto);
  if (std::memcmp(&rapido, &geral, sizeof rapido) != 0)
    Falha("LeNumero and LeNumeroPorPartes differ", texto, rapido);
}

void IdaEVolta(double x, std::string_view origem) {
  const std::string t = TextoComSinal(x);
  if (t.empty() || t[0] != (x < 0 ? '-' : ' ')) Falha("sign position", t, x);
  if (t.find(',') != std::string::npos) Falha("TextoComSinal wrote a comma", t, x);
  const double y = LeNumero(t);
  if (!(y == QuinzeDigitos(x))) Falha("LeNumero(TextoComSinal(x)) is not x to 15 digits", origem, x);
  if (TextoComSinal(y) != t) Falha("a second round trip writes another text", t, y);
  if (!(LeNumero(TextoComSinal(y)) == y)) Falha("a second round trip reads another number", t, y);

  const std::string ponto = TextoNumero(x, '.');
  std::string virgula = TextoNumero(x, ',');
  if (ponto != (x < 0 ? t : t.substr(1))) Falha("TextoNumero and TextoComSinal differ", ponto, x);
  for (char& c : virgula)
    if (c == ',') c = '.';
  if (virgula != ponto) Falha("the separator changed more than itself", virgula, x);

  const auto r = Arredonda16SeCabe(x);
  const bool cabe = ArredondadoCabeEm16Bits(x);
  if (r.has_value() != cabe || (cabe && *r != std::nearbyint(x))) Falha("16-bit rounding", origem, x);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string texto(reinterpret_cast<const char*>(dados), tamanho);
  const double x = LeNumero(texto);
  if (!std::isfinite(x)) Falha("LeNumero gave no finite number", texto, x);
  if (!(LeNumero(texto + "x") == x)) Falha("a letter after the text changed the number", texto, x);
  std::string sem;
  for (char c : texto)
    if (c != ' ' && c != '\t' && c != '\n') sem += c;
  if (!(LeNumero(sem) == x)) Falha("blanks, tabs or line feeds changed the number", texto, x);
  MesmaLeitura(texto);
  MesmaLeitura(sem);
  std::string digitos;
  for (char c : texto)
    if (c >= '0' && c <= '9' && digitos.size() < 17) digitos += c;
  MesmaLeitura(digitos);
  IdaEVolta(x, texto);

  if (tamanho >= sizeof(double)) {
    double bruto;
    std::memcpy(&bruto, dados, sizeof bruto);
    if (std::isfinite(bruto)) IdaEVolta(bruto, "(the first eight bytes)");
  }
  return 0;
}
