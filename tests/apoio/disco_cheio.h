// A folder on a filesystem with no room left, for the tests of writes that
// fail halfway: a 64 KiB tmpfs mounted on a temporary folder, its space then
// taken by one file (Enche); or mounted read-only. Needs root (CI runs as
// root); elsewhere it is not made and says why, and the test skips with that
// reason.
#pragma once

#include <sys/mount.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <optional>
#include <unistd.h>

class DiscoCheio {
 public:
  explicit DiscoCheio(bool somenteLeitura = false) {
    if (geteuid() != 0) {
      motivo_ = QStringLiteral("mounting a small tmpfs needs root");
      return;
    }
    if (!pasta_.isValid() ||
        mount("tmpfs", QFile::encodeName(pasta_.path()).constData(), "tmpfs", somenteLeitura ? MS_RDONLY : 0,
              "size=64k") != 0) {
      motivo_ = QStringLiteral("cannot mount a tmpfs: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
      return;
    }
    montado_ = true;
  }

  ~DiscoCheio() {
    if (montado_) umount2(QFile::encodeName(pasta_.path()).constData(), MNT_DETACH);
  }

  DiscoCheio(const DiscoCheio&) = delete;
  DiscoCheio& operator=(const DiscoCheio&) = delete;

  // Why there is no full disk; empty when there is one.
  const QString& Motivo() const { return motivo_; }

  QString Caminho(const QString& nome) const { return pasta_.filePath(nome); }

  // Writes `conteudo` into `nome`, before the disk is filled.
  bool Grava(const QString& nome, const QByteArray& conteudo) const {
    QFile f(Caminho(nome));
    return f.open(QIODevice::WriteOnly) && f.write(conteudo) == conteudo.size() && f.flush();
  }

  // Takes every block left. True when a further write of one byte fails.
  bool Enche() const {
    QFile f(Caminho(QStringLiteral("enchimento")));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    const QByteArray bloco(4096, 'x');
    while (f.write(bloco) == bloco.size()) {
    }
    while (f.write("x", 1) == 1) {
    }
    f.close();
    QFile teste(Caminho(QStringLiteral("teste")));
    const bool cheio = !(teste.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && teste.write("x", 1) == 1);
    teste.remove();
    return cheio;
  }

  // The bytes of the file `nome`; none when there is no such file.
  std::optional<QByteArray> Conteudo(const QString& nome) const {
    QFile f(Caminho(nome));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return f.readAll();
  }

  // The names in the folder, sorted: what a failed write must not leave.
  QStringList Nomes() const {
    return QDir(pasta_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                         QDir::Name);
  }

 private:
  QTemporaryDir pasta_;
  bool montado_ = false;
  QString motivo_;
};
