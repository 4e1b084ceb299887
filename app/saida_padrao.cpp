/*
 * Gathers output in a buffer, sends it to a descriptor with write, and keeps the first failure
 * until ConfereSaidaPadrao turns it into a message and exit status.
 */
#include "app/saida_padrao.h"

#include <unistd.h>

#include <cerrno>
#include <string>

#include "core/motivo_sistema.h"

SaidaPadraoVerificada::SaidaPadraoVerificada(int descritor) : descritor_(descritor) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

SaidaPadraoVerificada::~SaidaPadraoVerificada() { Esvazia(); }

bool SaidaPadraoVerificada::Esvazia() {
  const char* inicio = pbase();
  const char* const fim = pptr();
  while (!falhou_ && inicio < fim) {
    const ssize_t n = write(descritor_, inicio, static_cast<size_t>(fim - inicio));
    // A signal may interrupt write before any byte is taken; the same bytes are then tried again.
    // A partial write just advances `inicio`.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      falhou_ = true;
      causa_ = n < 0 ? errno : 0;
    } else {
      inicio += n;
    }
  }
  // Empties the buffer even after a failure: bytes not written are dropped, not retried.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return !falhou_;
}

SaidaPadraoVerificada::int_type SaidaPadraoVerificada::overflow(int_type c) {
  if (!Esvazia()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

int SaidaPadraoVerificada::sync() { return Esvazia() ? 0 : -1; }

int ConfereSaidaPadrao(int status, SaidaPadraoVerificada& saida, std::ostream& erros) {
  // Short output may still sit in the buffer, so its failure shows only after this flush.
  saida.pubsync();
  if (!saida.Falhou()) return status;
  erros << "simulador: não foi possível escrever na saída padrão: "
        << (saida.Causa() != 0 ? MotivoDoSistema(saida.Causa()) : std::string("erro de escrita"))
        << ".\n";
  return status == 0 ? 1 : status;
}
