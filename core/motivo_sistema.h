// The operating system's reasons for a failed read or write, in Portuguese.
#pragma once

#include <sys/types.h>

#include <string>

// The cause `erro` (an errno value) names, in words that follow the name of
// the file: "não existe", "não há espaço no disco" ... The C library's own
// text for a cause the program is not expected to meet.
std::string MotivoDoSistema(int erro);

// What a file of mode `modo` (st_mode) that is neither a regular file nor a
// folder is, for a refusal: "um FIFO (pipe)", "um dispositivo de caracteres" ...
std::string TipoEspecial(mode_t modo);
