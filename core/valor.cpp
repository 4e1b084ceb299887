/*
 * Reads a cell as a number or as a text, and compares two cells through those readings.
 */
#include "core/valor.h"

#include "core/conversoes.h"

double Valor::Numero() const {
  if (EhNumero()) return std::get<double>(conteudo_);
  if (EhTexto()) return LeNumero(std::get<std::string>(conteudo_));
  return 0.0;
}

std::string Valor::Texto(char separador) const {
  if (EhNumero()) return TextoNumero(std::get<double>(conteudo_), separador);
  if (EhTexto()) return std::get<std::string>(conteudo_);
  return {};
}

std::partial_ordering Compara(const Valor& a, const Valor& b) {
  // One text makes the whole comparison textual, so the text "10" is less than the text "9".
  if (a.EhTexto() || b.EhTexto()) {
    int c = a.Texto('.').compare(b.Texto('.'));
    return c < 0 ? std::partial_ordering::less
                 : c > 0 ? std::partial_ordering::greater : std::partial_ordering::equivalent;
  }
  return a.Numero() <=> b.Numero();
}
