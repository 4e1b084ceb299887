#include "desenho/arquivo_desenho.h"

#include <QBuffer>
#include <QFileInfo>
#include <QSaveFile>

bool SalvaDesenho(const QString& arquivo, const Desenho& desenho, QString* erro) {
  const auto falha = [&](const QString& motivo) {
    if (erro) *erro = motivo;
    return false;
  };
  const QString extensao = QFileInfo(arquivo).suffix().toLower();
  QByteArray conteudo;
  if (extensao == QLatin1String("svg")) {
    conteudo = desenho.Svg();
  } else if (extensao == QLatin1String("png")) {
    const QImage imagem = desenho.Imagem();
    if (imagem.isNull()) return falha(desenho.SemImagem());
    QBuffer buffer(&conteudo);
    buffer.open(QIODevice::WriteOnly);
    if (!imagem.save(&buffer, "PNG")) return falha(QStringLiteral("Não foi possível gerar o PNG."));
  } else {
    return falha(QStringLiteral("O nome %1 não termina em .svg nem em .png.").arg(arquivo));
  }

  QSaveFile saida(arquivo);
  if (!saida.open(QIODevice::WriteOnly) || saida.write(conteudo) != conteudo.size() ||
      !saida.commit())
    return falha(QStringLiteral("Não foi possível gravar %1: %2.").arg(arquivo, saida.errorString()));
  return true;
}
