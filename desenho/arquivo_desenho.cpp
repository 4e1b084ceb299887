/*
 * Turns a drawing into SVG or PNG bytes and hands them to the file writer. SalvaDesenho checks the
 * destination, asks ConteudoDoDesenho for the bytes and passes on only a complete result. The
 * drawing supplies its content through callbacks, called just for the format the extension names,
 * and a failure comes back as an empty result with its reason in erro.
 */
#include "desenho/arquivo_desenho.h"

#include <QBuffer>
#include <QFileInfo>

#include "core/texto_escapado.h"
#include "desenho/grava_arquivo.h"

std::optional<QByteArray> ConteudoDoDesenho(const QString& arquivo, const Desenho& desenho, QString* erro) {
  const auto falha = [&](const QString& motivo) -> std::optional<QByteArray> {
    if (erro) *erro = motivo;
    return std::nullopt;
  };
  const QString extensao = QFileInfo(arquivo).suffix().toLower();
  if (extensao == QLatin1String("svg")) return desenho.Svg(erro);
  if (extensao != QLatin1String("png"))
    return falha(QStringLiteral("O nome %1 não termina em .svg nem em .png.")
                     .arg(QString::fromStdString(Escapado(arquivo.toStdString()))));
  const QImage imagem = desenho.Imagem();
  if (imagem.isNull()) return falha(desenho.SemImagem());
  // The PNG is encoded in memory, so a failed encoding shows before anything is written to the
  // target.
  QByteArray conteudo;
  QBuffer buffer(&conteudo);
  buffer.open(QIODevice::WriteOnly);
  if (!imagem.save(&buffer, "PNG")) return falha(QStringLiteral("Não foi possível gerar o PNG."));
  return conteudo;
}

bool SalvaDesenho(const QString& arquivo, const Desenho& desenho, QString* erro) {
  const QString extensao = QFileInfo(arquivo).suffix();
  // A target that cannot take the file is told before anything is drawn (a
  // name of another kind, by ConteudoDoDesenho).
  const bool conhecida = extensao.compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0 ||
                         extensao.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
  if (const DestinoArquivo destino = DestinoDoArquivo(arquivo, extensao); conhecida && destino.Erro) {
    if (erro) *erro = *destino.Erro;
    return false;
  }
  const std::optional<QByteArray> conteudo = ConteudoDoDesenho(arquivo, desenho, erro);
  // Without bytes the && skips the writing, and the reason left by ConteudoDoDesenho stands.
  return conteudo && GravaArquivo(arquivo, extensao, *conteudo, erro);
}
