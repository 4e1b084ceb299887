// The help: F1, or "Ajuda" in the window's context menu, opens one window
// over the program's own help page (a Qt resource): how to fill and run a
// table, each criterion's rules, the results and context switches as each
// criterion defines them, a worked example, the shortcuts and the command
// line. It is not modal, closes with Esc, and follows the window's zoom. The
// menu "Instrucoes" still opens nothing.
#pragma once

#include <optional>
#include <vector>

#include <QObject>
#include <QSize>
#include <QString>
#include <QTextBrowser>

class QTextBlock;
class QTextDocument;
class QWidget;
class Zoom;

// The help page inside the program's resources.
inline constexpr const char* EnderecoAjuda = "qrc:/ajuda/ajuda.html";

// The help window's size at zoom `escala`: 760 x 620 pixels at 100 %, grown
// with the zoom, but never past `tela`, the screen's free area, so that the
// text wraps inside the screen instead of running off it.
QSize TamanhoDaAjuda(double escala, const QSize& tela);

// A document as a screen reader should hear it: its blocks in order, one a
// line; a table's cells joined by ", ", a row a line, each cell under a
// header row read with its column's header ("A: 2"); a numbered list's items
// with their numbers; none of the private characters the document keeps
// between cells and frames. Positions of the document and offsets of this
// text map both ways, so that a reader's caret follows the document's.
class LeituraDoDocumento {
 public:
  explicit LeituraDoDocumento(const QTextDocument& documento);

  const QString& Texto() const { return texto_; }
  // The offset in the text of the document's position `posicao`: of its
  // character, or, where nothing is heard (a block's end, an empty cell),
  // of what is heard next.
  int NoTexto(int posicao) const;
  // The document's position of the text's offset `deslocamento`; words the
  // reading adds (headers, commas, line breaks) stand at the position of
  // the block they come before or after.
  int NoDocumento(int deslocamento) const;

 private:
  // A piece of the text: copied from the document from `Documento` on, or
  // added (`Copiado` false), all of it at `Documento`.
  struct Trecho {
    int Texto = 0;
    int Documento = 0;
    int Tamanho = 0;
    bool Copiado = false;
  };
  // What separates two blocks heard one after the other, the strongest
  // pending: within a cell, within a row, or a new line.
  enum class Quebra { Nenhuma, Espaco, Virgula, Linha };

  void LeBloco(const QTextBlock& bloco);
  void Escreve(const QString& texto, int posicao, bool copiado);

  QString texto_;
  std::vector<Trecho> trechos_;
  int ultimaPosicao_ = 0;
  // The walk: the cell of the last block, the break before the next text,
  // and where the last text heard ended in the document.
  const void* tabela_ = nullptr;
  int linha_ = -1;
  int coluna_ = -1;
  Quebra pendente_ = Quebra::Nenhuma;
  int fimDoAnterior_ = 0;
};

// The help's text: a read-only browser whose caret the keys move (so that a
// screen reader reads on from it), exposed to screen readers as its
// LeituraDoDocumento. Tab and Shift+Tab select the next or previous link
// from the caret, and the link's text becomes the accessible description
// ("Ligação: Resultados") until the caret moves on; following a link to a
// section selects the section's title, the caret at its end, so that a
// reader speaks it and reads on from there.
class TextoAjuda : public QTextBrowser {
  Q_OBJECT

 public:
  explicit TextoAjuda(QWidget* pai = nullptr);

  const LeituraDoDocumento& Leitura() const;

 protected:
  bool focusNextPrevChild(bool proxima) override;
  void doSetSource(const QUrl& endereco, QTextDocument::ResourceType tipo) override;

 private:
  void ComecaDoCursor(bool proxima);
  void AnunciaLigacao();
  void EsqueceLigacao();

  mutable std::optional<LeituraDoDocumento> leitura_;
};

class Ajuda : public QObject {
  Q_OBJECT

 public:
  // The help of `janela`, whose zoom it follows; the window's context menu
  // entry "Ajuda", with the platform's help key (F1), calls Abre.
  Ajuda(QWidget& janela, Zoom& zoom);

  // Shows the help window, made on first use, and brings it to the front.
  void Abre();

  // The help window and its text, null until first opened.
  QWidget* Janela() const { return janelaAjuda_; }
  QTextBrowser* Texto() const { return texto_; }

 private:
  void AplicaEscala(double escala);

  QWidget& janela_;
  Zoom& zoom_;
  QWidget* janelaAjuda_ = nullptr;
  TextoAjuda* texto_ = nullptr;
};
