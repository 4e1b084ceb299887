/*
 * Brings tables in from files and the clipboard, and writes the window's table out to a file.
 * Opened and pasted text both become TabelaParaDigitar values and go to MostraTabelas, which types
 * a lone table straight into the main window and gives several to a ListaTabelas window. There a
 * change of the current row leads to Escolhe, which types the chosen table or shows its refusal.
 * Saving goes the other way, from the session's state through the same ParaDigitar check that a
 * copied table passes. The list window is made on first need and then reused.
 */
#include "ui/tabelas_janela.h"

#include <functional>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "desenho/fonte.h"
#include "desenho/grava_arquivo.h"
#include "ui/janela_principal.h"
#include "ui/mensagem.h"
#include "ui/posicao_janela.h"
#include "ui/separador.h"
#include "ui/sessao.h"
#include "ui/tabela_exportada.h"
#include "ui/zoom.h"

namespace {

// Passes the size along because a string_view need not end in a null character.
QString Texto(std::string_view texto) { return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size())); }

// The list window's size at 100 %; the zoom multiplies it.
constexpr QSize TamanhoLista(560, 300);

// Salva offers this filter alone; Abre appends two wider ones to it.
const QString FiltroTabelas = QStringLiteral("Tabelas (*.csv)");

// How a pasted text is named in the messages, as a file's name is.
constexpr const char* NomeColado = "texto colado";

const char* MensagemNaoTabela =
    "O texto colado não é uma tabela: cole o texto de \"Copiar tabela\" ou linhas de um arquivo "
    "de tabelas (critério;cpu;chegada;prioridades;quantum).";

// Spaces the list out for reading: "3,2,1" becomes "3, 2, 1".
QString Lista(const std::string& lista) { return QString::fromStdString(lista).replace(QChar(','), QStringLiteral(", ")); }

// A line of the list: its number and its table in words, or that it is refused.
QString TextoDaLinha(const TabelaParaDigitar& t) {
  const QString linha = QStringLiteral("Linha %1: ").arg(t.Numero);
  // A refused line returns here, before its Tabela is read: the criterion lookup below is
  // dereferenced and needs a name that CriterioDoNome finds.
  if (!t.Erro.empty()) return linha + QString::fromUtf8("recusada — ") + QString::fromStdString(t.Motivo);
  const Pedido& p = t.Tabela;
  QString texto = linha + Texto(CriterioDaLinha(CriterioDoNome(p.Criterio)->criterio).Descricao);
  if (p.Quantum) texto += QStringLiteral(", quantum ") + QString::fromStdString(*p.Quantum);
  texto += QString::fromUtf8(" — CPU ") + Lista(p.CPU) + QString::fromUtf8("; chegada ") + Lista(p.Chegada);
  if (p.Prioridade) texto += QStringLiteral("; prioridades ") + Lista(*p.Prioridade);
  return texto;
}

// Ctrl+PgUp and Ctrl+PgDown in `janela`, for the list's "Anterior" and "Próxima".
void AtalhosDaLista(QWidget& janela, QObject* dono, const std::function<void()>& anterior,
                    const std::function<void()>& proxima) {
  // Makes one action for each key. `janela` owns the action, while `dono` is the connection's
  // context, so the steps are no longer called once `dono` is destroyed.
  for (const auto& [tecla, passo] : {std::pair{Qt::Key_PageUp, anterior}, std::pair{Qt::Key_PageDown, proxima}}) {
    auto* acao = new QAction(&janela);
    acao->setShortcut(QKeySequence(Qt::CTRL | tecla));
    acao->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(acao, &QAction::triggered, dono, passo);
    // The shortcut works only once the action belongs to a widget; being its child is not enough.
    janela.addAction(acao);
  }
}

}  // namespace

// Qt::Window makes this a window of its own although it has a parent; the parent still destroys
// it.
ListaTabelas::ListaTabelas(QWidget& dono, JanelaPrincipal& principal)
    : QWidget(&dono, Qt::Window), principal_(principal) {
  setObjectName(QStringLiteral("ListaTabelas"));
  setAccessibleName(QStringLiteral("Tabelas do arquivo"));
  CriaPartes();
  AtalhosDaLista(*this, this, [this] { Anterior(); }, [this] { Proxima(); });
  auto* fecha = new QAction(this);
  fecha->setShortcut(QKeySequence(Qt::Key_Escape));
  // Closing only hides the window. The rows stay, so Ctrl+PgUp and Ctrl+PgDown in the main window
  // go on walking the list.
  connect(fecha, &QAction::triggered, this, &QWidget::close);
  addAction(fecha);
}

void ListaTabelas::CriaPartes() {
  lista_ = new QListWidget(this);
  lista_->setObjectName(QStringLiteral("ListaDeTabelas"));
  lista_->setAccessibleName(QStringLiteral("Tabelas do arquivo"));
  anterior_ = new QPushButton(QStringLiteral("&Anterior"), this);
  anterior_->setObjectName(QStringLiteral("BotaoTabelaAnterior"));
  anterior_->setAccessibleName(QStringLiteral("Tabela anterior"));
  proxima_ = new QPushButton(QString::fromUtf8("&Próxima"), this);
  proxima_->setObjectName(QStringLiteral("BotaoTabelaProxima"));
  proxima_->setAccessibleName(QString::fromUtf8("Próxima tabela"));
  situacao_ = new QLabel(this);
  situacao_->setObjectName(QStringLiteral("SituacaoTabelas"));
  situacao_->setAccessibleName(QString::fromUtf8("Situação"));
  situacao_->setWordWrap(true);
  situacao_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

  // Clicks, arrow keys, the two buttons and the shortcuts just move the current row; this signal
  // is what gets the table typed.
  connect(lista_, &QListWidget::currentRowChanged, this, &ListaTabelas::Escolhe);
  // Enter or a double click types the line again, after a change in the main window.
  connect(lista_, &QListWidget::itemActivated, this, [this] { Escolhe(lista_->currentRow()); });
  connect(anterior_, &QPushButton::clicked, this, &ListaTabelas::Anterior);
  connect(proxima_, &QPushButton::clicked, this, &ListaTabelas::Proxima);

  auto* botoes = new QHBoxLayout;
  botoes->addWidget(anterior_);
  botoes->addWidget(proxima_);
  botoes->addStretch(1);
  auto* coluna = new QVBoxLayout(this);
  coluna->addWidget(lista_, 1);
  coluna->addLayout(botoes);
  coluna->addWidget(situacao_);
}

void ListaTabelas::Mostra(std::vector<TabelaParaDigitar> tabelas, const QString& nome) {
  tabelas_ = std::move(tabelas);
  nome_ = nome;
  setWindowTitle(QStringLiteral("Tabelas de ") + nome);
  // Without the blocker, setCurrentRow would also reach Escolhe through currentRowChanged and the
  // first table would be typed twice.
  const QSignalBlocker bloqueio(lista_);
  lista_->clear();
  for (const TabelaParaDigitar& t : tabelas_) lista_->addItem(TextoDaLinha(t));
  lista_->setCurrentRow(0);
  Escolhe(0);
}

int ListaTabelas::Atual() const { return lista_->currentRow(); }

// Does nothing on the first row, nor when no row is current (-1).
void ListaTabelas::Anterior() {
  if (lista_->currentRow() > 0) lista_->setCurrentRow(lista_->currentRow() - 1);
}

// Stops at the last row: with 3 rows and row 2 current, 3 < 3 is false.
void ListaTabelas::Proxima() {
  if (lista_->currentRow() + 1 < lista_->count()) lista_->setCurrentRow(lista_->currentRow() + 1);
}

void ListaTabelas::Escolhe(int linha) {
  // Qt reports row -1 when the list has no current row, as after a clear.
  if (linha < 0 || linha >= static_cast<int>(tabelas_.size())) return;
  // The buttons are updated before the refusal check, so a refused line can still be walked past.
  anterior_->setEnabled(linha > 0);
  proxima_->setEnabled(linha + 1 < static_cast<int>(tabelas_.size()));
  const TabelaParaDigitar& t = tabelas_[linha];
  if (!t.Erro.empty()) {
    situacao_->setText(QString::fromStdString(t.Erro) + QString::fromUtf8(" A janela principal não mudou."));
    return;
  }
  principal_.DigitaTabela(t.Tabela);
  situacao_->setText(QString::fromUtf8("Na janela principal: tabela %1 de %2 (linha %3 de %4).")
                         .arg(linha + 1)
                         .arg(tabelas_.size())
                         .arg(t.Numero)
                         .arg(nome_));
}

// Resizes from the 100 % size, so a size the user dragged the window to is lost at each zoom
// change: at 1.5 it asks for 840 x 450.
void ListaTabelas::DefineEscala(double escala) {
  setFont(FonteDoControle(0, escala));
  DimensionaNaEscala(*this, TamanhoLista, escala);
}

TabelasDaJanela::TabelasDaJanela(QWidget& janela, JanelaPrincipal& principal, const Sessao& sessao,
                                 Zoom& zoom)
    : QObject(&janela), janela_(janela), principal_(principal), sessao_(sessao), zoom_(zoom) {
  setObjectName(QStringLiteral("TabelasDaJanela"));
  pasta_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The list window exists only after several tables were shown at once; until then the keys do
  // nothing.
  AtalhosDaLista(
      janela, this, [this] { if (lista_) lista_->Anterior(); }, [this] { if (lista_) lista_->Proxima(); });
}

void TabelasDaJanela::MostraTabelas(std::vector<TabelaParaDigitar> tabelas, const QString& nome) {
  // A lone table leaves an already open list window as it is, with its rows and its current line.
  if (tabelas.size() == 1) {
    if (tabelas[0].Erro.empty())
      principal_.DigitaTabela(tabelas[0].Tabela);
    else
      MostraMensagem(janela_, QString::fromStdString(tabelas[0].Erro));
    return;
  }
  // Built once, as a child of `janela_`; later calls refill the same window.
  if (!lista_) {
    lista_ = new ListaTabelas(janela_, principal_);
    zoom_.AcompanhaJanela(lista_);
    connect(&zoom_, &Zoom::EscalaMudou, lista_, &ListaTabelas::DefineEscala);
    // EscalaMudou tells only of later changes, so the zoom already in force is applied by hand.
    lista_->DefineEscala(zoom_.Escala());
    // Placed at creation only, so a window the user moved is not put back beside the main one.
    PoeAoLado(*lista_, janela_);
  }
  lista_->Mostra(std::move(tabelas), nome);
  // The window may be closed, or open behind another one: show covers the first case, raise and
  // activateWindow the second.
  lista_->show();
  lista_->raise();
  lista_->activateWindow();
}

void TabelasDaJanela::AbreArquivo(const QString& caminho) {
  const std::string nome = NomeArquivoTabela(caminho.toStdString());
  const ArquivoTabela arquivo = LeArquivoTabela(caminho.toStdString());
  // A file refused as a whole changes neither the main window nor the list.
  if (!arquivo.Erro.empty()) {
    MostraMensagem(janela_, QString::fromStdString(arquivo.Erro));
    return;
  }
  MostraTabelas(TabelasParaDigitar(arquivo, nome), QFileInfo(caminho).fileName());
}

bool TabelasDaJanela::SalvaTabela(const QString& caminho) {
  // What the table holds, as a run would use it: refused as the run refuses it.
  const TabelaParaDigitar t = ParaDigitar(PedidoDoEstado(sessao_.Estado(), principal_.CriterioEscolhido()));
  // Filled by the table's refusal or by GravaArquivo, so both failures end in the one message
  // below.
  QString erro;
  // Checked first, so a refused table does not get as far as GravaArquivo and `caminho` is not
  // written.
  if (!t.Erro.empty())
    erro = QString::fromUtf8("A tabela não foi salva: ") + QString::fromStdString(t.Erro);
  else if (GravaArquivo(caminho, QStringLiteral("csv"), QByteArray::fromStdString(ArquivoDaTabela(t.Tabela)), &erro))
    return true;
  MostraMensagem(janela_, erro);
  return false;
}

void TabelasDaJanela::ColaTexto(const QString& texto) {
  // The copied-table format is tried first; text that is not in it is then read as lines of a file
  // of tables.
  if (std::optional<Pedido> copiada = LeTabelaCopiada(texto, SeparadorDecimal())) {
    // A table whose title names no run keeps the window's criterion and quantum.
    if (copiada->Criterio.empty()) {
      copiada->Criterio = NomeNaLinha(principal_.CriterioEscolhido());
      // A state quantum of 0 is left out instead of being passed on as "0".
      if (sessao_.Estado().Quantum != 0) copiada->Quantum = std::to_string(sessao_.Estado().Quantum);
    }
    TabelaParaDigitar t = ParaDigitar(*copiada);
    // Puts "texto colado: " before the refusal, so that the message says where the table came
    // from.
    if (!t.Erro.empty()) t.Erro = std::string(NomeColado) + ": " + t.Erro;
    MostraTabelas({t}, QString::fromUtf8(NomeColado));
    return;
  }
  const ArquivoTabela lido = LeTabela(texto.toStdString(), NomeColado);
  // Lines of five fields are tables, refused or not; any other text is none.
  std::vector<TabelaParaDigitar> tabelas;
  // The loop below pairs both lists by index, so it relies on one entry per element of
  // lido.Linhas, in the same order.
  const std::vector<TabelaParaDigitar> lidas = TabelasParaDigitar(lido, NomeColado);
  // Drops the lines that could not be read as a table. A line that was read but whose table is
  // refused stays, and is shown with its message.
  for (size_t i = 0; i < lidas.size(); ++i)
    if (lido.Linhas[i].Erro.empty()) tabelas.push_back(lidas[i]);
  if (tabelas.empty()) {
    MostraMensagem(janela_, QString::fromUtf8(MensagemNaoTabela));
    return;
  }
  MostraTabelas(std::move(tabelas), QString::fromUtf8(NomeColado));
}

void TabelasDaJanela::Abre() {
  const QString caminho = QFileDialog::getOpenFileName(
      &janela_, QStringLiteral("Abrir tabelas"), pasta_,
      FiltroTabelas + QStringLiteral(";;Texto (*.txt);;Todos os arquivos (*)"));
  // An empty path means the dialog was cancelled; the remembered folder stays.
  if (caminho.isEmpty()) return;
  // Remembered before the file is read, so even a refused file sets where the next dialog starts.
  pasta_ = QFileInfo(caminho).absolutePath();
  AbreArquivo(caminho);
}

void TabelasDaJanela::Salva() {
  QFileDialog dialogo(&janela_, QStringLiteral("Salvar tabela"), pasta_, FiltroTabelas);
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  // A name typed without an extension gets one: "notas" becomes "notas.csv".
  dialogo.setDefaultSuffix(QStringLiteral("csv"));
  dialogo.selectFile(QStringLiteral("tabela.csv"));
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return;
  const QString caminho = dialogo.selectedFiles().constFirst();
  // Unlike Abre, the folder is remembered only when the table was really saved.
  if (SalvaTabela(caminho)) pasta_ = QFileInfo(caminho).absolutePath();
}

void TabelasDaJanela::Cola() { ColaTexto(QApplication::clipboard()->text()); }
