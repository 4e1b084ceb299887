// The operating system's reasons for a failed read or write, in Portuguese.
#pragma once

#include <string>

// The cause `erro` (an errno value) names, in words that follow the name of
// the file: "não existe", "não há espaço no disco" ... The C library's own
// text for a cause the program is not expected to meet.
std::string MotivoDoSistema(int erro);
