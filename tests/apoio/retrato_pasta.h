// What a folder holds, for the tests of refused and killed writes: a write
// that must leave nothing behind must leave this as it was.
#pragma once

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

// What a folder holds, each name with its kind, a link's target and a file's
// bytes: a refused write must leave it as it was.
inline QStringList Retrato(const QString& pasta) {
  QStringList retrato;
  for (const QFileInfo& i : QDir(pasta).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                          QDir::NoDotAndDotDot, QDir::Name)) {
    struct stat tipo {};
    lstat(QFile::encodeName(i.filePath()).constData(), &tipo);
    QString linha = i.fileName() + " " + QString::number(tipo.st_mode, 8);
    if (i.isSymLink()) linha += " -> " + i.symLinkTarget();
    else if (S_ISREG(tipo.st_mode)) {
      QFile f(i.filePath());
      f.open(QIODevice::ReadOnly);
      linha += " " + QString::fromLatin1(f.readAll().toHex());
    }
    retrato << linha;
  }
  return retrato;
}
