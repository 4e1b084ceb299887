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
class Valor {
 public:
  Valor() = default;
  Valor(double numero) : conteudo_(numero) {}
  Valor(int numero) : conteudo_(static_cast<double>(numero)) {}
  Valor(std::string texto) : conteudo_(std::move(texto)) {}
  Valor(const char* texto) : conteudo_(std::string(texto)) {}

  bool EhNada() const { return conteudo_.index() == 0; }
  bool EhNumero() const { return conteudo_.index() == 1; }
  bool EhTexto() const { return conteudo_.index() == 2; }

  // The cell as a number: nothing gives 0, a text gives what LeNumero reads.
  double Numero() const;

  // The cell as a text: nothing gives "", a number its TextoNumero form with
  // `separador`, a text itself.
  std::string Texto(char separador = '.') const;

  // Same kind and same content: nothing is identical only to nothing. This is
  // not the cell comparison (see Compara), which lets nothing equal 0 and "".
  friend bool Identico(const Valor& a, const Valor& b) { return a.conteudo_ == b.conteudo_; }

 private:
  std::variant<std::monostate, double, std::string> conteudo_;
};

// The comparison rules above; a number is written with "." when it meets a text.
std::partial_ordering Compara(const Valor& a, const Valor& b);

// Cells compare by these rules against numbers and texts alike:
// `TResp(k) == ""`, `TCPU(k) == 0`, `TCheg(k) <= Relogio`.
inline bool operator==(const Valor& a, const Valor& b) { return Compara(a, b) == 0; }
inline std::partial_ordering operator<=>(const Valor& a, const Valor& b) { return Compara(a, b); }
