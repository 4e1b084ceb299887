// Running the program as a user runs it, with no display: its standard
// output, standard error and exit status, and files for it to read.
#pragma once

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

struct Saida {
  int Status = -1;
  QByteArray Padrao, Erro;
};

// Where the program's standard streams lead, beside the pipes the test reads.
struct Como {
  QString SaidaEm;                    // standard output into this file, not read back
  std::optional<QByteArray> Entrada;  // written to standard input, then closed; none: left open, idle
  QString Programa;                   // another copy of the program; none: the one built
  QStringList Ambiente;               // "NAME=value", set over the variables below
};

// Runs the program with no display to use: DISPLAY and WAYLAND_DISPLAY unset,
// the X11 platform asked for, which would fail if a window were made (unless
// `como` asks for another platform). A
// program that never ends (a read that waits forever) fails the test.
inline Saida Executa(const QStringList& argumentos, const Como& como = {}) {
  QProcess processo;
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.remove("DISPLAY");
  ambiente.remove("WAYLAND_DISPLAY");
  ambiente.insert("QT_QPA_PLATFORM", "xcb");
  for (const QString& variavel : como.Ambiente)
    ambiente.insert(variavel.section('=', 0, 0), variavel.section('=', 1));
  processo.setProcessEnvironment(ambiente);
  if (!como.SaidaEm.isEmpty()) processo.setStandardOutputFile(como.SaidaEm);
  processo.start(como.Programa.isEmpty() ? QStringLiteral(SIMULADOR) : como.Programa, argumentos);
  if (como.Entrada) {
    processo.write(*como.Entrada);
    processo.closeWriteChannel();
  }
  if (!processo.waitForFinished(60000)) qFatal("the program did not end");
  Saida s;
  s.Status = processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1;
  s.Padrao = processo.readAllStandardOutput();
  s.Erro = processo.readAllStandardError();
  return s;
}

// Standard error without what Qt itself may warn about a missing runtime folder.
inline QString ErroSemAvisos(const QByteArray& erro) {
  QStringList linhas;
  for (const QString& l : QString::fromUtf8(erro).split('\n', Qt::SkipEmptyParts))
    if (!l.startsWith("QStandardPaths:")) linhas << l;
  return linhas.join('\n');
}

inline QString Grava(const QTemporaryDir& pasta, const QString& nome, const QByteArray& conteudo) {
  QFile f(pasta.filePath(nome));
  if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size()) qFatal("cannot write");
  return f.fileName();
}
