#include "ui/ajuda.h"

#include <algorithm>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QKeySequence>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <QVBoxLayout>

#include "desenho/fonte.h"
#include "ui/controles.h"
#include "ui/zoom.h"

namespace {

// The help's size and reading font at 100 %; the zoom multiplies both.
constexpr QSize TamanhoAjuda(760, 620);
constexpr double PontosAjuda = 10;

// A block's text as it is heard: a line break inside it a line break, a
// non-breaking space a space, an object or a private character nothing but a
// space. The length stays, so that offsets still match the document's.
QString Falado(QString texto) {
  for (QChar& c : texto) {
    const ushort u = c.unicode();
    if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator) c = u'\n';
    else if (c == QChar::Nbsp || u == 0xFFFC || (u >= 0xE000 && u <= 0xF8FF) ||
             (u >= 0xFDD0 && u <= 0xFDEF) || u >= 0xFFFE)
      c = u' ';
  }
  return texto;
}

// The text of a table's cell, its blocks joined by spaces.
QString TextoDaCelula(const QTextTableCell& celula) {
  QTextCursor cursor = celula.firstCursorPosition();
  cursor.setPosition(celula.lastCursorPosition().position(), QTextCursor::KeepAnchor);
  return Falado(cursor.selectedText()).simplified();
}

// "A: " before a cell under a header row whose cell in its column says "A";
// nothing in the header row, in the first column, or under an empty header.
QString CabecalhoDaColuna(QTextTable& tabela, const QTextTableCell& celula) {
  const int cabecalhos = tabela.format().headerRowCount();
  if (cabecalhos == 0 || celula.row() < cabecalhos || celula.column() == 0) return {};
  const QString cabecalho = TextoDaCelula(tabela.cellAt(cabecalhos - 1, celula.column()));
  return cabecalho.isEmpty() ? QString() : cabecalho + QStringLiteral(": ");
}

// A numbered list's item is heard with its number ("2. "); a bullet with
// nothing.
QString NumeroDoItem(const QTextBlock& bloco) {
  const QTextList* lista = bloco.textList();
  if (!lista || lista->format().style() > QTextListFormat::ListDecimal) return {};
  return lista->itemText(bloco) + QLatin1Char(' ');
}

// The help's text for screen readers: a read-only text whose text, caret and
// selection are the document's LeituraDoDocumento.
class AcessivelTextoAjuda : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit AcessivelTextoAjuda(TextoAjuda* texto)
      : QAccessibleWidget(texto, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType tipo) override {
    if (tipo == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(tipo);
  }
  QAccessible::State state() const override {
    QAccessible::State estado = QAccessibleWidget::state();
    estado.readOnly = true;
    estado.multiLine = true;
    estado.selectableText = true;
    return estado;
  }
  QString text(QAccessible::Text tipo) const override {
    if (tipo == QAccessible::Value) return Leitura().Texto();
    return QAccessibleWidget::text(tipo);
  }

  QString text(int inicio, int fim) const override { return Leitura().Texto().mid(inicio, fim - inicio); }
  int characterCount() const override { return static_cast<int>(Leitura().Texto().size()); }
  int cursorPosition() const override { return Leitura().NoTexto(Texto().textCursor().position()); }
  void setCursorPosition(int deslocamento) override { Seleciona(deslocamento, deslocamento); }
  int selectionCount() const override { return Texto().textCursor().hasSelection() ? 1 : 0; }
  void selection(int indice, int* inicio, int* fim) const override {
    const QTextCursor cursor = Texto().textCursor();
    *inicio = *fim = 0;
    if (indice != 0 || !cursor.hasSelection()) return;
    *inicio = Leitura().NoTexto(cursor.selectionStart());
    *fim = Leitura().NoTexto(cursor.selectionEnd());
  }
  void addSelection(int inicio, int fim) override { Seleciona(inicio, fim); }
  void setSelection(int indice, int inicio, int fim) override {
    if (indice == 0) Seleciona(inicio, fim);
  }
  void removeSelection(int indice) override {
    if (indice != 0) return;
    QTextCursor cursor = Texto().textCursor();
    cursor.clearSelection();
    Texto().setTextCursor(cursor);
  }
  QRect characterRect(int deslocamento) const override {
    QTextCursor cursor(Texto().document());
    cursor.setPosition(Leitura().NoDocumento(deslocamento));
    const QRect r = Texto().cursorRect(cursor);
    const int largura = std::max(1, Texto().fontMetrics().averageCharWidth());
    return QRect(Texto().viewport()->mapToGlobal(r.topLeft()), QSize(largura, r.height()));
  }
  int offsetAtPoint(const QPoint& ponto) const override {
    const QPoint local = Texto().viewport()->mapFromGlobal(ponto);
    return Leitura().NoTexto(Texto().cursorForPosition(local).position());
  }
  void scrollToSubstring(int inicio, int) override {
    Seleciona(inicio, inicio);
    Texto().ensureCursorVisible();
  }
  // A line is the line the caret moves along on screen; in a table, the
  // row in words.
  QString textAtOffset(int deslocamento, QAccessible::TextBoundaryType tipo, int* inicio,
                       int* fim) const override {
    if (tipo == QAccessible::LineBoundary && LinhaNaTela(deslocamento, inicio, fim))
      return text(*inicio, *fim);
    return QAccessibleTextInterface::textAtOffset(deslocamento, tipo, inicio, fim);
  }
  QString attributes(int, int* inicio, int* fim) const override {
    *inicio = 0;
    *fim = characterCount();
    return {};
  }

 private:
  TextoAjuda& Texto() const { return *static_cast<TextoAjuda*>(widget()); }
  const LeituraDoDocumento& Leitura() const { return Texto().Leitura(); }
  bool LinhaNaTela(int deslocamento, int* inicio, int* fim) const {
    QTextCursor cursor(Texto().document());
    cursor.setPosition(Leitura().NoDocumento(deslocamento));
    const QTextBlock bloco = cursor.block();
    if (cursor.currentTable() || !bloco.layout()) return false;
    const QTextLine linha = bloco.layout()->lineForTextPosition(cursor.position() - bloco.position());
    if (!linha.isValid()) return false;
    const int comeco = bloco.position() + linha.textStart();
    *inicio = Leitura().NoTexto(comeco);
    *fim = Leitura().NoTexto(comeco + linha.textLength());
    if (Leitura().Texto().mid(*fim, 1) == QLatin1String("\n")) ++*fim;
    return *inicio <= deslocamento && deslocamento < std::max(*fim, *inicio + 1);
  }
  void Seleciona(int inicio, int fim) {
    QTextCursor cursor(Texto().document());
    cursor.setPosition(Leitura().NoDocumento(inicio));
    cursor.setPosition(Leitura().NoDocumento(fim), QTextCursor::KeepAnchor);
    Texto().setTextCursor(cursor);
  }
};

QAccessibleInterface* FabricaDoTextoAjuda(const QString& classe, QObject* objeto) {
  if (classe == QLatin1String("TextoAjuda"))
    if (auto* texto = qobject_cast<TextoAjuda*>(objeto)) return new AcessivelTextoAjuda(texto);
  return nullptr;
}

// The position of the anchor named `nome` in the document, if any.
std::optional<int> PosicaoDaAncora(const QTextDocument& documento, const QString& nome) {
  for (QTextBlock bloco = documento.begin(); bloco.isValid(); bloco = bloco.next())
    for (auto i = bloco.begin(); !i.atEnd(); ++i)
      if (i.fragment().charFormat().anchorNames().contains(nome)) return i.fragment().position();
  return std::nullopt;
}

}  // namespace

LeituraDoDocumento::LeituraDoDocumento(const QTextDocument& documento) {
  ultimaPosicao_ = std::max(0, documento.characterCount() - 1);
  for (QTextBlock bloco = documento.begin(); bloco.isValid(); bloco = bloco.next()) LeBloco(bloco);
}

void LeituraDoDocumento::LeBloco(const QTextBlock& bloco) {
  QTextTable* tabela = QTextCursor(bloco).currentTable();
  const QTextTableCell celula = tabela ? tabela->cellAt(bloco.position()) : QTextTableCell();
  const bool mesmaLinha = tabela && tabela == tabela_ && celula.row() == linha_;
  const bool mesmaCelula = mesmaLinha && celula.column() == coluna_;
  const Quebra quebra = mesmaCelula ? Quebra::Espaco : mesmaLinha ? Quebra::Virgula : Quebra::Linha;
  pendente_ = std::max(pendente_, quebra);
  tabela_ = tabela;
  linha_ = tabela ? celula.row() : -1;
  coluna_ = tabela ? celula.column() : -1;

  const QString texto = Falado(bloco.text());
  if (texto.trimmed().isEmpty()) return;  // an empty block or cell: nothing heard
  if (!texto_.isEmpty()) {
    const char* const separadores[] = {"", " ", ", ", "\n"};
    Escreve(QString::fromLatin1(separadores[static_cast<int>(pendente_)]), fimDoAnterior_, false);
  }
  pendente_ = Quebra::Nenhuma;
  QString prefixo = NumeroDoItem(bloco);
  if (tabela && !mesmaCelula) prefixo = CabecalhoDaColuna(*tabela, celula) + prefixo;
  Escreve(prefixo, bloco.position(), false);
  Escreve(texto, bloco.position(), true);
  fimDoAnterior_ = bloco.position() + static_cast<int>(texto.size());
}

void LeituraDoDocumento::Escreve(const QString& texto, int posicao, bool copiado) {
  if (texto.isEmpty()) return;
  trechos_.push_back({static_cast<int>(texto_.size()), posicao, static_cast<int>(texto.size()), copiado});
  texto_ += texto;
}

int LeituraDoDocumento::NoTexto(int posicao) const {
  for (const Trecho& t : trechos_)
    if (t.Copiado && posicao >= t.Documento && posicao < t.Documento + t.Tamanho)
      return t.Texto + posicao - t.Documento;
  for (const Trecho& t : trechos_)
    if (t.Documento >= posicao) return t.Texto;
  return static_cast<int>(texto_.size());
}

int LeituraDoDocumento::NoDocumento(int deslocamento) const {
  for (const Trecho& t : trechos_)
    if (deslocamento >= t.Texto && deslocamento < t.Texto + t.Tamanho)
      return t.Copiado ? t.Documento + deslocamento - t.Texto : t.Documento;
  return ultimaPosicao_;
}

TextoAjuda::TextoAjuda(QWidget* pai) : QTextBrowser(pai) {
  static const bool fabrica = (QAccessible::installFactory(FabricaDoTextoAjuda), true);
  (void)fabrica;
  // A caret the arrows move, where reading goes on from.
  setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByKeyboard);
  connect(document(), &QTextDocument::contentsChanged, this, [this] { leitura_.reset(); });
  connect(this, &QTextEdit::cursorPositionChanged, this, &TextoAjuda::EsqueceLigacao);
}

const LeituraDoDocumento& TextoAjuda::Leitura() const {
  if (!leitura_) leitura_.emplace(*document());
  return *leitura_;
}

bool TextoAjuda::focusNextPrevChild(bool proxima) {
  ComecaDoCursor(proxima);
  const bool ficou = QTextBrowser::focusNextPrevChild(proxima);
  if (ficou && textCursor().hasSelection()) AnunciaLigacao();
  return ficou;
}

void TextoAjuda::ComecaDoCursor(bool proxima) {
  QTextCursor cursor = textCursor();
  if (cursor.hasSelection()) return;
  const int posicao = cursor.position();
  const int ultima = document()->characterCount() - 1;
  if ((proxima && posicao == 0) || (!proxima && posicao >= ultima)) return;
  // The browser looks for the next link from a selection, and from the
  // document's start or end without one: a character's selection beside the
  // caret makes it look from there. Its text control's signals are held, so
  // that no reader hears this passing selection.
  cursor.setPosition(proxima ? posicao - 1 : posicao);
  cursor.setPosition(proxima ? posicao : posicao + 1, QTextCursor::KeepAnchor);
  for (QObject* filho : children())
    if (filho->inherits("QWidgetTextControl")) {
      const QSignalBlocker silencio(filho);
      setTextCursor(cursor);
    }
}

void TextoAjuda::AnunciaLigacao() {
  const QTextCursor cursor = textCursor();
  // Qt tells readers of the description's change.
  setAccessibleDescription(QString::fromUtf8("Ligação: ") + Falado(cursor.selectedText()).simplified());
  // The browser moves its selection to the link without telling anyone.
  QAccessibleTextSelectionEvent selecao(this, Leitura().NoTexto(cursor.selectionStart()),
                                        Leitura().NoTexto(cursor.selectionEnd()));
  QAccessible::updateAccessibility(&selecao);
  QAccessibleTextCursorEvent caret(this, Leitura().NoTexto(cursor.position()));
  QAccessible::updateAccessibility(&caret);
}

void TextoAjuda::EsqueceLigacao() { setAccessibleDescription(QString()); }

void TextoAjuda::doSetSource(const QUrl& endereco, QTextDocument::ResourceType tipo) {
  if (endereco.adjusted(QUrl::RemoveFragment) == source().adjusted(QUrl::RemoveFragment)) {
    QTextBrowser::doSetSource(endereco, tipo);
  } else {
    // A page loaded whole: the text control would announce it as one
    // insertion of the document's raw text, with the marks Qt keeps between
    // table cells; a reader gets the page through Leitura() instead.
    const QSignalBlocker calado(document());
    QTextBrowser::doSetSource(endereco, tipo);
    leitura_.reset();
    viewport()->update();
  }
  if (!endereco.hasFragment()) return;
  // The caret goes to the section, so that reading goes on from there.
  if (const std::optional<int> posicao = PosicaoDaAncora(*document(), endereco.fragment())) {
    // The section's title selected, the caret at its end: readers speak a
    // new selection (they read no caret moved by a key other than an arrow),
    // and the arrows go on from there.
    QTextCursor cursor(document());
    cursor.setPosition(*posicao);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
  }
}

QSize TamanhoDaAjuda(double escala, const QSize& tela) {
  return TamanhoNaEscala(TamanhoAjuda, escala, tela);
}

Ajuda::Ajuda(QWidget& janela, Zoom& zoom) : QObject(&janela), janela_(janela), zoom_(zoom) {
  setObjectName(QStringLiteral("Ajuda"));
  connect(&zoom_, &Zoom::EscalaMudou, this, &Ajuda::AplicaEscala);
}

void Ajuda::Abre() {
  if (!janelaAjuda_) {
    // A window of its own, owned by the main window and closed with it.
    janelaAjuda_ = new QWidget(&janela_, Qt::Window);
    janelaAjuda_->setObjectName(QStringLiteral("JanelaAjuda"));
    janelaAjuda_->setWindowTitle(QString::fromUtf8("Ajuda — ") + QString::fromUtf8(TituloJanela));
    texto_ = new TextoAjuda(janelaAjuda_);
    texto_->setObjectName(QStringLiteral("TextoAjuda"));
    texto_->setAccessibleName(QStringLiteral("Ajuda"));
    texto_->setOpenLinks(true);
    texto_->setOpenExternalLinks(false);
    texto_->setSource(QUrl(QString::fromUtf8(EnderecoAjuda)));
    auto* leiaute = new QVBoxLayout(janelaAjuda_);
    leiaute->setContentsMargins(0, 0, 0, 0);
    leiaute->addWidget(texto_);
    // Esc closes it; the zoom's keys work in it as in the main window.
    auto* fecha = new QAction(janelaAjuda_);
    fecha->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(fecha, &QAction::triggered, janelaAjuda_, &QWidget::close);
    janelaAjuda_->addAction(fecha);
    zoom_.AcompanhaJanela(janelaAjuda_);
    AplicaEscala(zoom_.Escala());
  }
  janelaAjuda_->show();
  janelaAjuda_->raise();
  janelaAjuda_->activateWindow();
  texto_->setFocus(Qt::OtherFocusReason);
}

void Ajuda::AplicaEscala(double escala) {
  if (!janelaAjuda_) return;
  QFont fonte = FonteDoControle(PontosAjuda, escala);
  fonte.setBold(false);
  texto_->setFont(fonte);
  // The page's own sizes are relative to this font; it lays out again.
  texto_->document()->setDefaultFont(fonte);
  DimensionaNaEscala(*janelaAjuda_, TamanhoAjuda, escala);
}
