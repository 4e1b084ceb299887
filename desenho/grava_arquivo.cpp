/*
 * Turns a requested name into the path that is really replaced, refuses targets that cannot be,
 * and writes the bytes through a temporary file renamed into place. GravaArquivo asks
 * DestinoDoArquivo for that path first and works on it alone from then on. Causes come from errno,
 * so each one is taken before another system call can overwrite it.
 */
#include "desenho/grava_arquivo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "core/motivo_sistema.h"
#include "core/texto_escapado.h"

namespace {

QString Mostrado(const QString& nome) { return QString::fromStdString(Escapado(nome.toStdString())); }

QString Falha(const QString& arquivo, const QString& motivo) {
  return QStringLiteral("Não foi possível gravar %1: %2.").arg(Mostrado(arquivo), motivo);
}

QString Causa(int erro) { return QString::fromStdString(MotivoDoSistema(erro)); }

// The folder of `caminho` as the system names it ("." for a bare name).
QByteArray Pasta(const QByteArray& caminho) {
  const qsizetype barra = caminho.lastIndexOf('/');
  if (barra < 0) return QByteArrayLiteral(".");
  // For "/a.svg", left(0) would be empty and name no folder.
  if (barra == 0) return QByteArrayLiteral("/");
  return caminho.left(barra);
}

// Why the folder `pasta` takes no new file, or nothing.
std::optional<QString> PastaRecusada(const QByteArray& pasta) {
  struct stat tipo;
  const QString nome = Mostrado(QFile::decodeName(pasta));
  if (stat(pasta.constData(), &tipo) != 0)
    return errno == ENOENT ? QStringLiteral("a pasta %1 não existe").arg(nome) : Causa(errno);
  if (!S_ISDIR(tipo.st_mode)) return QStringLiteral("%1 não é uma pasta").arg(nome);
  // Making an entry in a folder takes both write and search permission on it.
  if (access(pasta.constData(), W_OK | X_OK) != 0)
    return errno == EACCES ? QStringLiteral("sem permissão para gravar na pasta %1").arg(nome)
                           : Causa(errno);
  return std::nullopt;
}

// A regular file's mode for its replacement; a new file's, as the umask makes it.
mode_t ModoDoNovo(const QByteArray& caminho) {
  struct stat tipo;
  if (stat(caminho.constData(), &tipo) == 0) return tipo.st_mode & 07777;
  // The mask can be read only by setting it, so it is put back at once. With a mask of 022 a new
  // file gets 0644.
  const mode_t mascara = umask(0);
  umask(mascara);
  return 0666 & ~mascara;
}

}  // namespace

DestinoArquivo DestinoDoArquivo(const QString& arquivo, const QString& extensao) {
  DestinoArquivo d{arquivo, std::nullopt};
  const auto recusa = [&](const QString& motivo) {
    d.Erro = Falha(arquivo, motivo);
    return d;
  };
  QByteArray caminho = QFile::encodeName(arquivo);
  if (caminho.isEmpty()) return recusa(Causa(ENOENT));
  struct stat tipo;
  // lstat looks at the link itself, so a link whose target is missing is not taken for a free
  // name. ENOENT here means that nothing has the name, and then the folder alone decides.
  if (lstat(caminho.constData(), &tipo) != 0) {
    if (errno != ENOENT) return recusa(Causa(errno));
    if (const auto motivo = PastaRecusada(Pasta(caminho))) return recusa(*motivo);
    return d;
  }
  if (S_ISLNK(tipo.st_mode)) {
    char alvo[PATH_MAX];
    if (!realpath(caminho.constData(), alvo))
      return recusa(errno == ENOENT ? QStringLiteral("é um link simbólico para um arquivo que não existe")
                                    : Causa(errno));
    // From here on the path and `tipo` describe the link's target, so the checks below, the
    // folder's included, apply to the file that is replaced.
    caminho = alvo;
    d.Caminho = QFile::decodeName(caminho);
    const QString mostrado = Mostrado(d.Caminho);
    if (stat(caminho.constData(), &tipo) != 0) return recusa(Causa(errno));
    if (!S_ISREG(tipo.st_mode))
      return recusa(QStringLiteral("é um link simbólico para %1, que não é um arquivo comum").arg(mostrado));
    if (QFileInfo(d.Caminho).suffix().compare(extensao, Qt::CaseInsensitive) != 0)
      return recusa(QStringLiteral("é um link simbólico para %1, cujo nome não termina em .%2")
                        .arg(mostrado, extensao));
  }
  if (S_ISDIR(tipo.st_mode)) return recusa(Causa(EISDIR));
  if (!S_ISREG(tipo.st_mode))
    return recusa(QStringLiteral("é %1, não um arquivo comum").arg(QString::fromStdString(TipoEspecial(tipo.st_mode))));
  if (const auto motivo = PastaRecusada(Pasta(caminho))) return recusa(*motivo);
  // A file the user marked read-only is not replaced behind its back.
  if (access(caminho.constData(), W_OK) != 0) return recusa(Causa(errno));
  return d;
}

bool GravaArquivo(const QString& arquivo, const QString& extensao, const QByteArray& conteudo,
                  QString* erro) {
  const auto falha = [&](int causa) {
    if (erro) *erro = Falha(arquivo, Causa(causa));
    return false;
  };
  const DestinoArquivo destino = DestinoDoArquivo(arquivo, extensao);
  if (destino.Erro) {
    if (erro) *erro = *destino.Erro;
    return false;
  }
  const QByteArray caminho = QFile::encodeName(destino.Caminho);
  // A short name of its own, so that a long target name never makes it too long.
  QByteArray temporario = Pasta(caminho) + "/.simulador-XXXXXX";
  // The temporary file sits beside the target because rename works only within one filesystem.
  // mkostemp fills in the X's in place, so `temporario` then holds the name that rename and unlink
  // need.
  const int descritor = mkostemp(temporario.data(), O_CLOEXEC);
  if (descritor < 0) return falha(errno);
  // For failures while the descriptor is open. The cause is passed by value, so close and unlink
  // cannot change it.
  const auto desiste = [&](int causa) {
    close(descritor);
    unlink(temporario.constData());
    return falha(causa);
  };
  // mkostemp makes the file with mode 0600; without this step the target would end up with that
  // mode instead of its own.
  if (fchmod(descritor, ModoDoNovo(caminho)) != 0) return desiste(errno);
  // write may take fewer bytes than asked, so each round goes on from `feito`; a call interrupted
  // by a signal is repeated. Empty content skips the loop and gives an empty file.
  for (qsizetype feito = 0; feito < conteudo.size();) {
    const ssize_t n = write(descritor, conteudo.constData() + feito, static_cast<size_t>(conteudo.size() - feito));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return desiste(errno);
    feito += n;
  }
  // Space the filesystem only promised, or a network disk's error, shows here.
  if (fsync(descritor) != 0) return desiste(errno);
  // The descriptor is given up even when close fails, so from here on errors only unlink and do
  // not go through `desiste`, which would close it again.
  if (close(descritor) != 0) {
    const int causa = errno;
    unlink(temporario.constData());
    return falha(causa);
  }
  // The name changes over in one step: whoever opens the target finds the old file or the new one,
  // whole.
  if (rename(temporario.constData(), caminho.constData()) != 0) {
    const int causa = errno;
    unlink(temporario.constData());
    return falha(causa);
  }
  return true;
}
