#include "desenho/grava_arquivo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <iterator>
#include <random>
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

// `caminho`'s folder resolved by the system, then its own name: one text for
// one file, however the path reached it ("./x.pdf", a link to the folder).
QByteArray Resolvido(const QByteArray& caminho) {
  char pasta[PATH_MAX];
  if (!realpath(Pasta(caminho).constData(), pasta)) return caminho;
  const qsizetype barra = caminho.lastIndexOf('/');
  return QByteArray(pasta) + '/' + caminho.mid(barra + 1);
}

// The temporary file a catchable signal must not leave behind: its name is
// stored before the file has it, and the handler only removes it, then lets
// the signal end the program as it would have.
char temporarioNomeado[PATH_MAX + 32];
volatile sig_atomic_t temporarioArmado = 0;

extern "C" void RemoveTemporarioEtermina(int sinal) {
  if (temporarioArmado) unlink(temporarioNomeado);
  signal(sinal, SIG_DFL);
  raise(sinal);
}

// While it lives, SIGTERM, SIGHUP and SIGINT remove the named temporary file
// before they end the program; a signal someone else handles or ignores is
// left alone.
class ProtecaoContraSinais {
 public:
  ProtecaoContraSinais() {
    struct sigaction nova {};
    nova.sa_handler = RemoveTemporarioEtermina;
    sigemptyset(&nova.sa_mask);
    for (size_t i = 0; i < std::size(kSinais); ++i) {
      instalado_[i] = sigaction(kSinais[i], nullptr, &antiga_[i]) == 0 && antiga_[i].sa_handler == SIG_DFL &&
                      sigaction(kSinais[i], &nova, nullptr) == 0;
    }
  }
  ~ProtecaoContraSinais() {
    Desarma();
    for (size_t i = 0; i < std::size(kSinais); ++i)
      if (instalado_[i]) sigaction(kSinais[i], &antiga_[i], nullptr);
  }
  ProtecaoContraSinais(const ProtecaoContraSinais&) = delete;
  ProtecaoContraSinais& operator=(const ProtecaoContraSinais&) = delete;

  // From now on the file `nome` is removed by a signal.
  static void Arma(const QByteArray& nome) {
    temporarioArmado = 0;
    qstrncpy(temporarioNomeado, nome.constData(), sizeof temporarioNomeado);
    temporarioArmado = 1;
  }
  static void Desarma() { temporarioArmado = 0; }

 private:
  static constexpr int kSinais[] = {SIGTERM, SIGHUP, SIGINT};
  struct sigaction antiga_[std::size(kSinais)] {};
  bool instalado_[std::size(kSinais)] {};
};

// A file descriptor as a device for writers of Qt: every write straight to
// it, the first failure's errno kept.
class SaidaDoDescritor : public QIODevice {
 public:
  explicit SaidaDoDescritor(int descritor) : descritor_(descritor) { open(WriteOnly | Unbuffered); }
  int Causa() const { return causa_; }
  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* dados, qint64 tamanho) override {
    if (causa_ != 0) return -1;
    for (qint64 feito = 0; feito < tamanho;) {
      const ssize_t n = ::write(descritor_, dados + feito, static_cast<size_t>(tamanho - feito));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        causa_ = errno;
        return -1;
      }
      feito += n;
    }
    return tamanho;
  }

 private:
  int descritor_;
  int causa_ = 0;
};

// ".simulador-" and six letters or digits drawn at random, in `pasta`.
QByteArray NomeTemporario(const QByteArray& pasta) {
  static constexpr char kLetras[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device sorteio;
  QByteArray nome = pasta + "/.simulador-";
  for (int i = 0; i < 6; ++i) nome += kLetras[sorteio() % (sizeof kLetras - 1)];
  return nome;
}

// The temporary file being written: unnamed (O_TMPFILE) where the system
// allows it and can name it later through /proc, else named from the start.
struct Temporario {
  int Descritor = -1;
  QByteArray Nome;  // empty while the file has no name
};

Temporario AbreTemporario(const QByteArray& pasta) {
  Temporario t;
#ifdef O_TMPFILE
  if (access("/proc/self/fd", X_OK) == 0) {
    t.Descritor = open(pasta.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (t.Descritor >= 0) return t;
  }
#endif
  // A short name of its own, so that a long target name never makes it too long.
  t.Nome = pasta + "/.simulador-XXXXXX";
  t.Descritor = mkostemp(t.Nome.data(), O_CLOEXEC);
  if (t.Descritor >= 0) ProtecaoContraSinais::Arma(t.Nome);
  return t;
}

// Gives the unnamed temporary file a name in `pasta`; the errno of a failure.
int DaNome(Temporario& t, const QByteArray& pasta) {
  const QByteArray proprio = "/proc/self/fd/" + QByteArray::number(t.Descritor);
  for (int tentativa = 0; tentativa < 100; ++tentativa) {
    const QByteArray nome = NomeTemporario(pasta);
    ProtecaoContraSinais::Arma(nome);
    if (linkat(AT_FDCWD, proprio.constData(), AT_FDCWD, nome.constData(), AT_SYMLINK_FOLLOW) == 0) {
      t.Nome = nome;
      return 0;
    }
    ProtecaoContraSinais::Desarma();
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

}  // namespace

DestinoArquivo DestinoDoArquivo(const QString& arquivo, const QString& extensao) {
  DestinoArquivo d{arquivo, std::nullopt, {}};
  const auto recusa = [&](const QString& motivo) {
    d.Erro = Falha(arquivo, motivo);
    return d;
  };
  QByteArray caminho = QFile::encodeName(arquivo);
  if (caminho.isEmpty()) {
    d.Erro = QStringLiteral("Não foi possível gravar: o nome do arquivo está vazio.");
    return d;
  }
  struct stat tipo;
  if (lstat(caminho.constData(), &tipo) != 0) {
    if (errno != ENOENT) return recusa(Causa(errno));
    if (const auto motivo = PastaRecusada(Pasta(caminho))) return recusa(*motivo);
    d.Real = Resolvido(caminho);
    return d;
  }
  if (S_ISLNK(tipo.st_mode)) {
    char alvo[PATH_MAX];
    if (!realpath(caminho.constData(), alvo))
      return recusa(errno == ENOENT ? QStringLiteral("é um link simbólico para um arquivo que não existe")
                                    : Causa(errno));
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
  d.Real = Resolvido(caminho);
  return d;
}

bool GravaArquivoAosPoucos(const QString& arquivo, const QString& extensao, const EscreveArquivo& escreve,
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
  const QByteArray pasta = Pasta(caminho);
  const ProtecaoContraSinais protecao;
  Temporario t = AbreTemporario(pasta);
  if (t.Descritor < 0) return falha(errno);
  const auto desiste = [&](int causa) {
    close(t.Descritor);
    if (!t.Nome.isEmpty()) unlink(t.Nome.constData());
    return falha(causa);
  };
  if (fchmod(t.Descritor, ModoDoNovo(caminho)) != 0) return desiste(errno);
  SaidaDoDescritor saida(t.Descritor);
  const std::optional<QString> naoFeito = escreve(saida);
  if (saida.Causa() != 0) return desiste(saida.Causa());
  if (naoFeito) {
    desiste(0);
    if (erro) *erro = *naoFeito;  // the maker's own reason, not a cause of the system's
    return false;
  }
  // Space the filesystem only promised, or a network disk's error, shows here.
  if (fsync(t.Descritor) != 0) return desiste(errno);
  if (t.Nome.isEmpty())
    if (const int causa = DaNome(t, pasta); causa != 0) return desiste(causa);
  if (close(t.Descritor) != 0) {
    const int causa = errno;
    unlink(t.Nome.constData());
    return falha(causa);
  }
  if (rename(t.Nome.constData(), caminho.constData()) != 0) {
    const int causa = errno;
    unlink(t.Nome.constData());
    return falha(causa);
  }
  ProtecaoContraSinais::Desarma();
  return true;
}

bool GravaArquivo(const QString& arquivo, const QString& extensao, const QByteArray& conteudo,
                  QString* erro) {
  return GravaArquivoAosPoucos(
      arquivo, extensao,
      [&conteudo](QIODevice& saida) -> std::optional<QString> {
        // A failed write is told by the writer, with its cause.
        saida.write(conteudo);
        return std::nullopt;
      },
      erro);
}
