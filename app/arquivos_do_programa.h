// The command line's files on the desktop: tables read from the file system,
// targets checked, charts drawn and sheets printed with Qt, every file
// written whole or not at all (desenho/grava_arquivo.h).
#pragma once

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <memory>
#include <vector>

#include "comando/arquivos.h"

class ArquivosDoPrograma : public Arquivos {
 public:
  // `argc` and `argv` make the application that draws, when one is needed
  // (on the offscreen platform: no display).
  ArquivosDoPrograma(int& argc, char** argv) : argc_(argc), argv_(argv) {}

  ArquivoTabela LeTabelas(const std::string& caminho, const ExtrasDoCabecalho& extras,
                          const std::string& opcao) override;
  std::optional<std::string> DestinoRecusado(const std::string& opcao, const std::string& nome,
                                             const std::string& extensao, std::string& real) override;
  std::optional<std::string> PreparaGraficos(const AlvosDosGraficos& alvos, const Simulacao& estado) override;
  std::optional<std::string> PreparaGraficos(const AlvosDosGraficos& alvos,
                                             const std::vector<ExecucaoComparada>& execucoes) override;
  bool GravaGraficos(std::ostream& erros) override;
  bool GravaFolhas(const std::string& arquivo, bool gabarito, size_t paginas,
                   const std::function<Resposta(size_t)>& pagina, Definicoes usadas, std::ostream& erros) override;
  bool GravaArquivo(const std::string& arquivo, const std::string& extensao, const std::string& conteudo,
                    std::ostream& erros) override;

 private:
  // A chart asked for, with its bytes drawn before the answer is printed;
  // or why it cannot be drawn though the request is sound (the module of
  // SVG files missing), told after the answer as a failed write is.
  struct Grafico {
    QString Arquivo;
    QByteArray Conteudo;
    QString Falha;
  };
  template <typename Desenha>
  std::optional<std::string> Prepara(const AlvosDosGraficos& alvos, const Desenha& desenha);
  void Aplicacao();

  int& argc_;
  char** argv_;
  std::unique_ptr<QGuiApplication> aplicacao_;
  std::vector<Grafico> graficos_;
};
