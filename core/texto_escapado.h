// Texts from outside (a typed value, a file's name, a line of a file) shown in
// a message: what a terminal would act on instead of showing is written out.
#pragma once

#include <string>
#include <string_view>

// The UTF-8 sequence at the start of a text: its code point and its length in
// bytes; length 0 when the first byte starts none (a stray continuation byte,
// an overlong form, a surrogate, past U+10FFFF, cut short).
struct SequenciaUtf8 {
  char32_t Ponto = 0;
  size_t Tamanho = 0;
};

SequenciaUtf8 LeSequenciaUtf8(std::string_view texto);

// The UTF-8 sequence of the code point `ponto` (at most U+10FFFF, no surrogate).
std::string Utf8DoPonto(char32_t ponto);

// `texto` with every control character (U+0000 .. U+001F, U+007F .. U+009F),
// every character that changes the direction of the text around it (U+061C,
// U+200E, U+200F, U+202A .. U+202E, U+2066 .. U+2069) and the line and
// paragraph separators (U+2028, U+2029) written as "\u" and four capital hex
// digits ("\u202E"), and every byte that is not part of UTF-8 as "\x" and two
// ("\xFF"). Everything else is kept as it is.
std::string Escapado(std::string_view texto);

// How much of a text from outside a message shows: a typed value, never a
// file's name, which must stay whole to tell one file from another.
inline constexpr size_t LimiteEco = 80;

// Escapado of the first `limite` characters of `texto` (a byte that is not
// UTF-8 counts as one), and "…" after them when the text goes on.
std::string EscapadoCurto(std::string_view texto, size_t limite = LimiteEco);
