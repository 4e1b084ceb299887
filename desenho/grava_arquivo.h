// The one way the program writes a file: whole or not at all. The bytes go to
// a temporary file in the target's folder, which is flushed to the disk and
// closed with every error checked, and only then renamed over the target; on
// any error the target is left as it was and the temporary file removed.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Where a file of kind `extensao` ("svg", "png": its name must end so) named
// `arquivo` is written, or why it cannot be, checked before anything is made:
// the folder must exist and take new files; a target that exists must be a
// regular file we may write; a symbolic link is written through, its own
// target replaced, only when that is a regular file whose name ends in
// `extensao` (either case).
struct DestinoArquivo {
  QString Caminho;             // the file that is replaced: `arquivo`, or the link's target
  std::optional<QString> Erro;  // "Não foi possível gravar <arquivo>: <cause>."
};

DestinoArquivo DestinoDoArquivo(const QString& arquivo, const QString& extensao);

// Writes `conteudo` into `arquivo` as described above. On failure returns
// false and, when `erro` is given, says in Portuguese which file and why.
bool GravaArquivo(const QString& arquivo, const QString& extensao, const QByteArray& conteudo,
                  QString* erro);
