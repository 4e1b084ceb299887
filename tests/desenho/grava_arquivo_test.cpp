// The one writer of files on random contents and sizes, over files there
// before and as new files: what is read back is what was written, byte for
// byte, whatever size the system's buffers have; a replaced file keeps its
// permissions; nothing else is left in the folder. The seed is printed on
// failure; SIMULADOR_SEMENTE sets another.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>
#include <random>

#include "desenho/grava_arquivo.h"

class GravaArquivoTeste : public QObject {
  Q_OBJECT

 private slots:
  void conteudosAleatorios() {
    unsigned semente = 20261222;
    if (const char* outra = std::getenv("SIMULADOR_SEMENTE")) semente = static_cast<unsigned>(std::strtoul(outra, nullptr, 10));
    std::mt19937 gerador(semente);
    // Sizes about the buffers' edges, then anything up to 256 KiB.
    const qsizetype bordas[] = {0, 1, 4095, 4096, 4097, 8192, 16383, 16384, 16385, 65536, 65537};
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("g.svg"));
    for (int rodada = 0; rodada < 120; ++rodada) {
      const qsizetype tamanho = rodada < static_cast<int>(std::size(bordas)) ? bordas[rodada] : gerador() % (256 * 1024);
      QByteArray conteudo(tamanho, Qt::Uninitialized);
      for (char& c : conteudo) c = static_cast<char>(gerador());
      const bool existia = QFile::exists(arquivo);
      const QFile::Permissions modo = gerador() % 2 ? QFile::ReadOwner | QFile::WriteOwner
                                                    : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
      if (existia) QVERIFY(QFile::setPermissions(arquivo, modo));
      QString erro;
      QVERIFY2(GravaArquivo(arquivo, QStringLiteral("svg"), conteudo, &erro),
               qPrintable(QStringLiteral("seed %1, round %2: %3").arg(semente).arg(rodada).arg(erro)));
      QFile lido(arquivo);
      QVERIFY(lido.open(QIODevice::ReadOnly));
      QVERIFY2(lido.readAll() == conteudo, qPrintable(QStringLiteral("seed %1, round %2").arg(semente).arg(rodada)));
      const QFile::Permissions todas = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                       QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                                       QFile::ExeOther;
      if (existia) {
        QCOMPARE(lido.permissions() & todas, modo);
      } else {
        const mode_t mascara = umask(0);
        umask(mascara);
        struct stat tipo;
        QCOMPARE(stat(QFile::encodeName(arquivo).constData(), &tipo), 0);
        QCOMPARE(tipo.st_mode & 0777, 0666 & ~mascara);
      }
      QCOMPARE(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
               QStringList{QStringLiteral("g.svg")});
      // Every eighth round starts from no file.
      if (rodada % 8 == 7) QVERIFY(QFile::remove(arquivo));
    }
  }
};

QTEST_GUILESS_MAIN(GravaArquivoTeste)
#include "grava_arquivo_test.moc"
