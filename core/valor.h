// The cell type of the process table's name, time and result fields.
#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <variant>

// A cell holds nothing (never written), a double or a text.
//  - In arithmetic and against a number, nothing counts as 0.
//  - Against a text, a cell counts as a text: nothing as the empty text, a
//    number as its TextoNumero form. So a number never equals the empty text.
//  - Texts compare character by character, case-sensitive.
//
// A cell is built only by naming its content, Valor(0) or Valor("-"), and
// takes a number or a text by assignment. A char or a bool is neither: they
// are refused rather than read as the numbers 65 or 1.
class Valor {
 public:
  Valor() = default;
  explicit Valor(double numero) : conteudo_(numero) {}
  explicit Valor(int numero) : conteudo_(static_cast<double>(numero)) {}
  explicit Valor(std::string texto) : conteudo_(std::move(texto)) {}
  explicit Valor(const char* texto) : conteudo_(std::string(texto)) {}
  explicit Valor(char) = delete;
  explicit Valor(bool) = delete;

  Valor& operator=(double numero) {
    conteudo_ = numero;
    return *this;
  }
  Valor& operator=(int numero) { return *this = static_cast<double>(numero); }
  Valor& operator=(std::string texto) {
    conteudo_ = std::move(texto);
    return *this;
  }
  Valor& operator=(const char* texto) { return *this = std::string(texto); }
  Valor& operator=(char) = delete;
  Valor& operator=(bool) = delete;

  bool EhNada() const { return conteudo_.index() == 0; }
  bool EhNumero() const { return conteudo_.index() == 1; }
  bool EhTexto() const { return conteudo_.index() == 2; }

  // The cell as a number: nothing gives 0, a text gives what LeNumero reads.
  double Numero() const;

  // The cell as a text: nothing gives "", a number its TextoNumero form with
  // `separador`, a text itself.
  std::string Texto(char separador = '.') const;

 private:
  std::variant<std::monostate, double, std::string> conteudo_;
};

// The comparison rules above; a number is written with "." when it meets a text.
std::partial_ordering Compara(const Valor& a, const Valor& b);

// Cells compare by these rules against numbers and texts alike:
// `TResp(k) == Valor("")`, `TCPU(k) == Valor(0)`, `TCheg(k) <= Valor(Relogio)`.
inline bool operator==(const Valor& a, const Valor& b) { return Compara(a, b) == 0; }
inline std::partial_ordering operator<=>(const Valor& a, const Valor& b) { return Compara(a, b); }

// Same kind and same content, unlike the rules above: nothing is the same only
// as nothing, the number 0 is not the text "0".
inline bool MesmoConteudo(const Valor& a, const Valor& b) {
  if (a.EhNada() || b.EhNada()) return a.EhNada() && b.EhNada();
  if (a.EhNumero() != b.EhNumero()) return false;
  return a.EhNumero() ? a.Numero() == b.Numero() : a.Texto() == b.Texto();
}
