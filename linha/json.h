// Numbers and texts as JSON writes them, for every answer given as JSON.
#pragma once

#include <string>

// A number as JSON writes it: 15 significant digits, no trailing zeros, an
// exponent "e" where one is needed; "null" for an infinity or a NaN.
std::string NumeroJson(double x);

// A text as a JSON string, quotes included: `"` and `\` escaped, control
// characters as \u00XX; UTF-8 passes through.
std::string TextoJson(const std::string& texto);
