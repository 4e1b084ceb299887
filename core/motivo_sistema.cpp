/*
 * Translates errno values and file modes into Portuguese phrases for a caller to build into its
 * own message. Both functions work from their argument alone, so a caller can save errno at the
 * failure and ask for the words after other calls have changed it.
 */
#include "core/motivo_sistema.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

std::string MotivoDoSistema(int erro) {
  switch (erro) {
    case ENOENT:
      return "não existe";
    case ENOTDIR:
      return "um dos nomes do caminho não é uma pasta";
    case EISDIR:
      return "é uma pasta, não um arquivo";
    case EACCES:
    case EPERM:
      return "sem permissão";
    case EROFS:
      return "o sistema de arquivos é somente para leitura";
    case ENOSPC:
      return "não há espaço no disco";
    case EDQUOT:
      return "a cota de disco acabou";
    case EFBIG:
      return "o arquivo ficaria grande demais";
    case ENAMETOOLONG:
      return "o nome é longo demais";
    case ELOOP:
      return "há links simbólicos demais no caminho";
    case EIO:
      return "erro de entrada e saída";
    case EBUSY:
    case ETXTBSY:
      return "o arquivo está em uso";
    case EMFILE:
    case ENFILE:
      return "há arquivos abertos demais";
    case ENOMEM:
      return "falta memória";
    case EPIPE:
      return "quem lia a saída a fechou";
    case EBADF:
      return "não está aberto";
    case ENXIO:
    case ENODEV:
      return "o dispositivo não existe";
    default:
      // The C library may reuse strerror's buffer; returning a std::string copies the text before
      // a later call can overwrite it.
      return std::strerror(erro);
  }
}

std::string TipoEspecial(mode_t modo) {
  if (S_ISFIFO(modo)) return "um FIFO (pipe)";
  if (S_ISCHR(modo)) return "um dispositivo de caracteres";
  if (S_ISBLK(modo)) return "um dispositivo de blocos";
  if (S_ISSOCK(modo)) return "um socket";
  // Whatever matched no test ends here, a regular file or a folder included, so the caller must
  // rule those two out first.
  return "um arquivo especial";
}
