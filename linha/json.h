// Numbers and texts as JSON writes them, for every answer given as JSON.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A number as JSON writes it: 15 significant digits, no trailing zeros, an
// exponent "e" where one is needed; "null" for an infinity or a NaN.
std::string NumeroJson(double x);

// A text as a JSON string, quotes included: `"` and `\` escaped, control
// characters as \u00XX; UTF-8 passes through.
std::string TextoJson(const std::string& texto);

// The texts of a JSON array of strings (`["--cpu", "1,2,3,4,5,6"]`, blanks
// between its parts allowed), in UTF-8: an escaped surrogate pair is its
// character, a lone one U+FFFD, as a program's arguments show an
// undecodable byte. None when the text is not such an array.
std::optional<std::vector<std::string>> TextosJson(std::string_view json);
