/*
 * Does the command line's file work in two phases, so that a refusal can come before the answer.
 * DestinoRecusado checks a target, PreparaGraficos draws and keeps each chart's bytes in
 * graficos_, and GravaGraficos later writes what was kept. Reasons found in the first phase are
 * returned as text; failures of writing go to the stream given and turn the result false. The Qt
 * application is made by the first call that draws and shared by later ones.
 */
#include "app/arquivos_do_programa.h"

#include <QFileInfo>
#include <ostream>

#include "app/aplicacao_sem_tela.h"
#include "core/texto_escapado.h"
#include "desenho/arquivo_desenho.h"
#include "desenho/desenho_comparacao.h"
#include "desenho/desenho_gantt.h"
#include "desenho/folha.h"
#include "desenho/grava_arquivo.h"
#include "desenho/modulo_svg_impressao.h"
#include "pratica/definicoes.h"

namespace {

QString EmQString(const std::string& texto) { return QString::fromStdString(texto); }

}  // namespace

void ArquivosDoPrograma::Aplicacao() {
  // Qt allows one application object at a time, so later calls reuse this one.
  if (!aplicacao_) aplicacao_ = AplicacaoSemTela(argc_, argv_);
}

ArquivoTabela ArquivosDoPrograma::LeTabelas(const std::string& caminho, const ExtrasDoCabecalho& extras,
                                            const std::string& opcao) {
  return LeArquivoTabela(caminho, extras, opcao);
}

std::optional<std::string> ArquivosDoPrograma::DestinoRecusado(const std::string& opcao, const std::string& nome,
                                                               const std::string& extensao, std::string& real) {
  if (nome.empty()) return "--" + opcao + ": o nome do arquivo está vazio.";
  // Only what follows the last dot counts, in either case: for svg, "a.b.SVG" passes and
  // "a.svg.png" is refused.
  if (QFileInfo(EmQString(nome)).suffix().compare(EmQString(extensao), Qt::CaseInsensitive) != 0)
    return "--" + opcao + ": o nome " + Escapado(nome) + " não termina em ." + extensao + ".";
  const DestinoArquivo destino = DestinoDoArquivo(EmQString(nome), EmQString(extensao));
  if (destino.Erro) return destino.Erro->toStdString();
  // Set only when the target is accepted; after a refusal `real` keeps what the caller had in it.
  real = destino.Real.toStdString();
  return std::nullopt;
}

template <typename Desenha>
std::optional<std::string> ArquivosDoPrograma::Prepara(const AlvosDosGraficos& alvos, const Desenha& desenha) {
  // The application comes before desenha(), because Qt needs one for fonts. The page is then drawn
  // once and serves every target.
  Aplicacao();
  const Desenho pagina = desenha();
  for (const auto& [formato, arquivo] : alvos) {
    QString erro;
    if (formato == "svg" && !ModuloCarregado(&erro)) {
      // Empty bytes with a reason in Falha: the loop goes on, so a PNG asked for beside this SVG
      // is still made.
      graficos_.push_back({EmQString(arquivo), {}, erro});
      continue;
    }
    const std::optional<QByteArray> conteudo = ConteudoDoDesenho(EmQString(arquivo), pagina, &erro);
    if (!conteudo) return erro.toStdString();
    graficos_.push_back({EmQString(arquivo), *conteudo, {}});
  }
  return std::nullopt;
}

std::optional<std::string> ArquivosDoPrograma::PreparaGraficos(const AlvosDosGraficos& alvos, const Simulacao& estado) {
  return Prepara(alvos, [&estado] { return DesenhoDoGantt(estado); });
}

std::optional<std::string> ArquivosDoPrograma::PreparaGraficos(const AlvosDosGraficos& alvos,
                                                               const std::vector<ExecucaoComparada>& execucoes) {
  return Prepara(alvos, [&execucoes] { return DesenhoDaComparacao(execucoes); });
}

bool ArquivosDoPrograma::GravaGraficos(std::ostream& erros) {
  bool tudo = true;
  for (const Grafico& g : graficos_) {
    QString erro = g.Falha;
    // A Falha kept from the drawing skips the write, so no file is touched. The leading :: reaches
    // the free function, which the member of the same name would otherwise hide.
    if (!erro.isEmpty() || !::GravaArquivo(g.Arquivo, QFileInfo(g.Arquivo).suffix(), g.Conteudo, &erro)) {
      erros << erro.toStdString() << "\n";
      tudo = false;
    }
  }
  return tudo;
}

bool ArquivosDoPrograma::GravaFolhas(const std::string& arquivo, bool gabarito, size_t paginas,
                                     const std::function<Resposta(size_t)>& pagina, Definicoes usadas,
                                     std::ostream& erros) {
  Aplicacao();
  const auto exercicio = [&pagina, usadas](size_t i) {
    Resposta r = pagina(i);
    // Only Estado is moved out of r, so reading r.Criterio in the same list stays valid.
    return Exercicio{std::move(r.Estado), r.Criterio.criterio, std::string(r.Criterio.Descricao),
                     usadas == Definicoes::Padrao, DefinicoesEmDuasLinhas(r.Criterio.criterio, usadas)};
  };
  QString erro;
  if (SalvaFolhas(paginas, exercicio, EmQString(arquivo), gabarito, &erro)) return true;
  erros << erro.toStdString() << "\n";
  return false;
}

bool ArquivosDoPrograma::GravaArquivo(const std::string& arquivo, const std::string& extensao,
                                      const std::string& conteudo, std::ostream& erros) {
  QString erro;
  if (::GravaArquivo(EmQString(arquivo), EmQString(extensao), QByteArray::fromStdString(conteudo), &erro)) return true;
  erros << erro.toStdString() << "\n";
  return false;
}
