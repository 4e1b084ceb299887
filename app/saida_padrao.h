// Standard output checked to its end: a write that fails (a full disk,
// /dev/full) must not leave the exit status 0, and its cause is kept for the
// message, whatever the program does after it.
#pragma once

#include <array>
#include <ostream>
#include <streambuf>

// A stream buffer that writes to a file descriptor (standard output unless
// told another) and remembers the first failure and its errno; after one it
// takes nothing more. Flushed when it ends.
class SaidaPadraoVerificada : public std::streambuf {
 public:
  explicit SaidaPadraoVerificada(int descritor = 1);
  ~SaidaPadraoVerificada() override;
  SaidaPadraoVerificada(const SaidaPadraoVerificada&) = delete;
  SaidaPadraoVerificada& operator=(const SaidaPadraoVerificada&) = delete;

  bool Falhou() const { return falhou_; }
  int Causa() const { return causa_; }  // errno of the failure; 0 when unknown

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool Esvazia();

  int descritor_;
  std::array<char, 65536> buffer_;
  bool falhou_ = false;
  int causa_ = 0;
};

// Flushes `saida`, then, when any write to it failed, writes one line naming
// the cause on `erros` and returns 1 in place of `status` 0; any other status
// stays.
int ConfereSaidaPadrao(int status, SaidaPadraoVerificada& saida, std::ostream& erros);
