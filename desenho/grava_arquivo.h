// The one way the program writes a file: whole or not at all. The bytes go to
// a temporary file in the target's folder, which is flushed to the disk and
// closed with every error checked, and only then renamed over the target; on
// any error the target is left as it was and the temporary file removed.
// Where the file system allows it the temporary file has no name until it is
// whole (O_TMPFILE), so that even a killed program leaves nothing behind; a
// named one is removed when SIGTERM, SIGHUP or SIGINT ends the program.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

class QIODevice;

// Where a file of kind `extensao` ("svg", "png": its name must end so) named
// `arquivo` is written, or why it cannot be, checked before anything is made:
// the folder must exist and take new files; a target that exists must be a
// regular file we may write; a symbolic link is written through, its own
// target replaced, only when that is a regular file whose name ends in
// `extensao` (either case).
struct DestinoArquivo {
  QString Caminho;             // the file that is replaced: `arquivo`, or the link's target
  std::optional<QString> Erro;  // "Não foi possível gravar <arquivo>: <cause>."
  // The file replaced, by its absolute name with every folder and link
  // resolved: two targets are one file when these are equal. Empty on Erro.
  QByteArray Real;
};

DestinoArquivo DestinoDoArquivo(const QString& arquivo, const QString& extensao);

// Writes `conteudo` into `arquivo` as described above. On failure returns
// false and, when `erro` is given, says in Portuguese which file and why.
bool GravaArquivo(const QString& arquivo, const QString& extensao, const QByteArray& conteudo,
                  QString* erro);

// What a streamed file's maker puts into the device it is given (open for
// writing, unbuffered, each write straight to the temporary file); nothing
// when it is done, or why it could not make the whole file.
using EscreveArquivo = std::function<std::optional<QString>(QIODevice&)>;

// As GravaArquivo, for a file made bit by bit and never held whole in memory:
// `escreve` writes it into the temporary file. A write the system refuses
// (a full disk) is the failure told, whatever `escreve` says then.
bool GravaArquivoAosPoucos(const QString& arquivo, const QString& extensao, const EscreveArquivo& escreve,
                           QString* erro);
