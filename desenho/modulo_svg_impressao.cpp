#include "desenho/modulo_svg_impressao.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <string>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/texto_escapado.h"
#include "desenho/arquivo_desenho.h"

// Defined only where the module's code is linked into the process itself: a
// null address otherwise, and the module is loaded.
extern "C" __attribute__((weak)) const ModuloSvgImpressao* simulador_svg_impressao();

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QString Falha(const QString& motivo) {
  return QStringLiteral("Não foi possível carregar o módulo do simulador que grava SVG e imprime: %1")
      .arg(motivo);
}

// The executable's own path as the kernel knows it; empty when unreadable.
QString Executavel() {
  char caminho[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", caminho, sizeof caminho);
  if (n <= 0 || n >= static_cast<ssize_t>(sizeof caminho)) return {};
  return QFile::decodeName(QByteArray(caminho, static_cast<qsizetype>(n)));
}

struct Carga {
  const ModuloSvgImpressao* Modulo = nullptr;
  QString Erro;
};

Carga Carrega() {
  if (simulador_svg_impressao) return {simulador_svg_impressao(), {}};
  const QString executavel = Executavel();
  if (executavel.isEmpty()) return {nullptr, Falha(QStringLiteral("o programa não achou o próprio arquivo."))};
  // The executable's path has no links and no "..": the one beside it is
  // found by its name alone.
  const QString caminho = QDir::cleanPath(QFileInfo(executavel).path() + QLatin1Char('/') +
                                          QStringLiteral(SIMULADOR_MODULO_SVG_IMPRESSAO));
  const QString nome = Q(Escapado(caminho.toStdString()));
  if (!QFileInfo::exists(caminho)) return {nullptr, Falha(QStringLiteral("%1 não existe.").arg(nome))};
  // Kept for the process's life: never closed.
  void* biblioteca = dlopen(QFile::encodeName(caminho).constData(), RTLD_NOW | RTLD_LOCAL);
  if (!biblioteca) {
    const char* motivo = dlerror();
    return {nullptr, Falha(QStringLiteral("%1 não abriu (%2).")
                               .arg(nome, Q(Escapado(motivo ? motivo : "sem motivo dado"))))};
  }
  using Entrada = const ModuloSvgImpressao* (*)();
  const auto entrada = reinterpret_cast<Entrada>(dlsym(biblioteca, "simulador_svg_impressao"));
  const ModuloSvgImpressao* modulo = entrada ? entrada() : nullptr;
  if (!modulo) return {nullptr, Falha(QStringLiteral("%1 não é um módulo do simulador.").arg(nome))};
  if (modulo->Versao != VersaoModuloSvgImpressao)
    return {nullptr, Falha(QStringLiteral("%1 é de outra versão do simulador.").arg(nome))};
  return {modulo, {}};
}

}  // namespace

const ModuloSvgImpressao* ModuloCarregado(QString* erro) {
  static const Carga carga = Carrega();
  if (!carga.Modulo && erro) *erro = carga.Erro;
  return carga.Modulo;
}

std::optional<QByteArray> SvgPintado(const QSize& tamanho, const QString& titulo,
                                     const QString& descricao,
                                     const std::function<void(QPainter&)>& pinta, QString* erro) {
  const ModuloSvgImpressao* modulo = ModuloCarregado(erro);
  if (!modulo) return std::nullopt;
  return modulo->Svg(tamanho, PontosPorPolegadaDaTela, titulo, descricao, pinta);
}
