// The only conversions between texts and numbers in the simulator.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The number written at the start of a text. Blanks, tabs and line feeds are
// ignored wherever they stand; then an optional sign, digits with at most one
// "." (whatever the locale), an optional exponent "E" or "D" (either case) with
// an optional sign and digits. Reading stops at the first character that fits
// none of these. A text with no digits at its start gives 0; a number too large
// for a double gives the largest finite double of its sign. Never fails, never
// gives an infinity or a NaN.
double LeNumero(std::string_view texto);

// LeNumero without its shortcut for a text of up to 15 digits and nothing
// else: the same function, reading every text by its parts. Kept apart so
// that the two can be compared.
double LeNumeroPorPartes(std::string_view texto);

// x with up to 15 significant digits, as printf's "%.15g" writes it in the
// "C" locale: no trailing zeros, "." as the decimal point, an exponent "e+20"
// or "e-05" (two digits at least) below 1e-4 and from 1e15 on; "inf", "-inf",
// "nan" or "-nan" for the values that are no number. Whatever the process
// locale says.
std::string Texto15Algarismos(double x);

// The same built from snprintf's "%.14e", which every C library has: what
// Texto15Algarismos is where the standard library has no floating-point
// std::to_chars (Emscripten's libc++). Kept apart so that the two can be
// compared.
std::string Texto15AlgarismosPortavel(double x);

// x with two decimals, as printf's "%.2f" writes it in the "C" locale: "."
// as the decimal point, a half of the last place to the even neighbour when
// x is exactly such a tie. For a finite x; whatever the process locale says.
std::string TextoDuasCasas(double x);

// The same built from snprintf's "%.2f", as Texto15AlgarismosPortavel is.
std::string TextoDuasCasasPortavel(double x);

// The text under which a number is listed: up to 15 significant digits, no
// trailing zeros, `separador` as the decimal separator, "-" for a negative
// number and no blank. Magnitudes that need an exponent are written as 1E+20.
std::string TextoNumero(double x, char separador);

// x as a text that LeNumero reads back to x itself: Texto15Algarismos where
// its 15 digits suffice, else the shortest text of up to 17 that does. "."
// as the decimal point and an exponent "e+20" where one is needed, whatever
// the process locale says. For a finite x: how a number leaves the table to
// be typed or read in again.
std::string TextoExato(double x);

// A blank for x >= 0 or "-" for x < 0, then the magnitude as TextoNumero writes
// it with "." as separator (a leading zero below 1: " 0.5").
std::string TextoComSinal(double x);

// x rounded to the nearest whole number, a half going to the even neighbour;
// nothing when the result lies outside -32768 .. 32767.
std::optional<int16_t> Arredonda16SeCabe(double x);

// As Arredonda16SeCabe, for values already known to fit; a value that does not fit
// is held at the nearest end of the range.
int16_t Arredonda16Saturado(double x);

// Whether x has no fractional part. No NaN or infinity reaches the table
// (LeNumero never gives one).
bool EhInteiro(double x);
