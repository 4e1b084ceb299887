#include "ui/acessibilidade.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QWindow>

#include <map>
#include <vector>

#include "ui/caixa_combinacao.h"
#include "ui/controles_janela.h"
#include "core/descricao_grafico.h"
#include "ui/grafico_gantt.h"

namespace {

// Set on a widget that a screen reader should not find: its container leaves
// it (and all it holds) out of its children.
constexpr const char* OcultoAoLeitor = "OcultoAoLeitor";

struct NomeAcessivel {
  IdControle Controle;
  const char* Nome;
};
// The controls whose caption does not say what they are: the boxes would be
// heard by their value, the lists and two frames have none, the chart's caption
// is padded with blanks. Buttons, options and captioned frames keep their
// captions as names.
constexpr NomeAcessivel Nomes[] = {
    {IdControle::Combo1, "Processo A"},
    {IdControle::Combo2, "Processo B"},
    {IdControle::Combo3, "Processo C"},
    {IdControle::Combo4, "Processo D"},
    {IdControle::Combo5, "Processo E"},
    {IdControle::Combo6, "Processo F"},
    {IdControle::Combo7, "Time Slice (quantum)"},
    {IdControle::List9, "Prioridade"},
    {IdControle::List1, "Tempo de CPU"},
    {IdControle::List2, "Tempo de chegada"},
    {IdControle::List3, "Tempo de resposta"},
    {IdControle::List4, "Tempo de espera"},
    {IdControle::List5, "Tempo de retorno"},
    {IdControle::List6, "Trocas de contexto"},
    {IdControle::List7, "Médias"},
    {IdControle::Frame6, "Comandos"},
    {IdControle::Frame7, "Fatia de tempo"},
    {IdControle::Frame1, "Gráfico de Gantt"},
};

// The colour swatches and the swatch label that shows no text (the legend's
// letters say which process a row is). The chart's bars are no objects: its
// description reads them out.
constexpr IdControle Ocultos[] = {IdControle::Shape4, IdControle::Shape5, IdControle::Shape6,
                                  IdControle::Shape7, IdControle::Shape9, IdControle::Label12};

// A container whose children are its child widgets less the hidden ones.
class ConteinerFiltrado : public QAccessibleWidget {
 public:
  ConteinerFiltrado(QWidget* w, QAccessible::Role papel) : QAccessibleWidget(w, papel) {}

  int childCount() const override { return static_cast<int>(Filhos().size()); }

  QAccessibleInterface* child(int indice) const override {
    const QList<QWidget*> filhos = Filhos();
    if (indice < 0 || indice >= filhos.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(filhos.at(indice));
  }

  int indexOfChild(const QAccessibleInterface* filho) const override {
    if (!filho) return -1;
    return static_cast<int>(Filhos().indexOf(qobject_cast<QWidget*>(filho->object())));
  }

 private:
  QList<QWidget*> Filhos() const {
    QList<QWidget*> filhos;
    for (QObject* o : widget()->children()) {
      auto* w = qobject_cast<QWidget*>(o);
      if (w && !w->isWindow() && !w->property(OcultoAoLeitor).toBool()) filhos.append(w);
    }
    return filhos;
  }
};

// An editable combo box named by what it is; its text is its value. (Qt's own
// interface on this desktop gives the text as the name.)
class CaixaAcessivel : public QAccessibleWidget {
 public:
  explicit CaixaAcessivel(QWidget* w) : QAccessibleWidget(w, QAccessible::ComboBox) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Caixa()->currentText();
    return QAccessibleWidget::text(t);
  }

  QStringList actionNames() const override {
    return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& acao) override {
    if (acao == showMenuAction())
      Caixa()->showPopup();
    else
      QAccessibleWidget::doAction(acao);
  }

 private:
  QComboBox* Caixa() const { return static_cast<QComboBox*>(widget()); }
};

// How a reader hears the lines of a list, set once on the table's columns,
// whose line i belongs to process i, and on the averages list, whose lines a
// reader hears as they stand, without the blanks that align them, and without
// its empty lines. Any other list's lines are heard as they stand.
constexpr const char* LinhasAoLeitor = "LinhasAoLeitor";
enum class Linhas { ComoEstao, DoProcesso, Medias };

// Set on the client area when it is made: its interface leaves out the
// controls hidden from readers.
constexpr const char* ClienteAoLeitor = "ClienteAoLeitor";

// What a reader hears of line `linha` of `lista`; empty for a line it skips.
// A column's line names its process ("A: 3", "A: vazio" for an empty line).
// The kind of list is read when asked, so a list's interface made before
// PreparaAcessibilidade marked it reads its lines as marked too.
QString NomeDaLinha(const QListWidget* lista, int linha) {
  const QString texto = lista->item(linha)->text();
  const auto tipo = static_cast<Linhas>(lista->property(LinhasAoLeitor).toInt());
  if (tipo == Linhas::Medias) return texto.trimmed();
  if (tipo != Linhas::DoProcesso || linha >= NumeroProcessos) return texto;
  return QString::fromStdString(LetraProcesso(linha + 1)) + QStringLiteral(": ") +
         (texto.isEmpty() ? QStringLiteral("vazio") : texto);
}

// One heard line of a list, read live from the list: row `linha`.
class LinhaAcessivel : public QAccessibleInterface {
 public:
  LinhaAcessivel(QListWidget* lista, int linha) : lista_(lista), linha_(linha) {}

  bool isValid() const override {
    return lista_ && linha_ < lista_->count() && !NomeDaLinha(lista_, linha_).isEmpty();
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return lista_ ? lista_->window()->windowHandle() : nullptr; }
  QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation) const override {
    return {};
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return lista_ ? QAccessible::queryAccessibleInterface(lista_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name && isValid() ? NomeDaLinha(lista_, linha_) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect r = lista_->visualItemRect(lista_->item(linha_));
    return QRect(lista_->viewport()->mapToGlobal(r.topLeft()), r.size());
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State estado;
    estado.readOnly = true;
    estado.invisible = !lista_ || !lista_->isVisible();
    if (!isValid()) return estado;
    // Where the list's focus and selection are, as Qt's own lists tell.
    estado.focusable = estado.selectable = true;
    estado.selected = lista_->item(linha_)->isSelected();
    estado.focused = lista_->hasFocus() && lista_->currentRow() == linha_;
    return estado;
  }

 private:
  QPointer<QListWidget> lista_;
  int linha_;
};

// A list whose children are its heard lines, in order. Lines put in anew
// are new objects, so that a reader cannot hear what it kept of the old ones.
class ListaAcessivel : public QAccessibleWidget {
 public:
  explicit ListaAcessivel(QListWidget* lista) : QAccessibleWidget(lista, QAccessible::List) {
    QAbstractItemModel* modelo = lista->model();
    const auto esquece = [this] { EsqueceLinhas(); };
    ligacoes_ = {QObject::connect(modelo, &QAbstractItemModel::rowsInserted, lista, esquece),
                 QObject::connect(modelo, &QAbstractItemModel::rowsRemoved, lista, esquece),
                 QObject::connect(modelo, &QAbstractItemModel::modelReset, lista, esquece),
                 QObject::connect(qApp, &QApplication::focusChanged, lista, [this](QWidget*, QWidget* agora) {
                   if (agora == Lista()) QMetaObject::invokeMethod(Lista(), [this] { FocaLinhaAtual(); }, Qt::QueuedConnection);
                 })};
  }
  ~ListaAcessivel() override {
    for (const QMetaObject::Connection& ligacao : ligacoes_) QObject::disconnect(ligacao);
    EsqueceLinhas();
  }

  int childCount() const override { return static_cast<int>(Ouvidas().size()); }

  QAccessibleInterface* child(int indice) const override {
    const QList<int> ouvidas = Ouvidas();
    if (indice < 0 || indice >= ouvidas.size()) return nullptr;
    const int linha = ouvidas.at(indice);
    auto achada = linhas_.find(linha);
    if (achada == linhas_.end())
      achada = linhas_
                   .emplace(linha, QAccessible::registerAccessibleInterface(
                                       new LinhaAcessivel(Lista(), linha)))
                   .first;
    return QAccessible::accessibleInterface(achada->second);
  }

  int indexOfChild(const QAccessibleInterface* filho) const override {
    for (const auto& [linha, id] : linhas_)
      if (QAccessible::accessibleInterface(id) == filho) return Ouvidas().indexOf(linha);
    return -1;
  }

 private:
  QListWidget* Lista() const { return static_cast<QListWidget*>(widget()); }
  // Qt tells a reader that the list took the focus after it told that its
  // current line did: the line is told again, last, as the one focused.
  void FocaLinhaAtual() {
    const int indice = Ouvidas().indexOf(Lista()->currentRow());
    if (!Lista()->hasFocus() || indice < 0) return;
    QAccessibleEvent evento(Lista(), QAccessible::Focus);
    evento.setChild(indice);
    QAccessible::updateAccessibility(&evento);
  }
  void EsqueceLinhas() {
    for (const auto& [linha, id] : linhas_) QAccessible::deleteAccessibleInterface(id);
    linhas_.clear();
  }
  QList<int> Ouvidas() const {
    QList<int> ouvidas;
    for (int i = 0; i < Lista()->count(); ++i)
      if (!NomeDaLinha(Lista(), i).isEmpty()) ouvidas << i;
    return ouvidas;
  }
  mutable std::map<int, QAccessible::Id> linhas_;
  std::vector<QMetaObject::Connection> ligacoes_;
};

// Set on a widget that LidoComoPapel gave a role.
constexpr const char* PapelAoLeitor = "PapelAoLeitor";

QAccessibleInterface* FabricaDeEscolhas(const QString& classe, QObject* objeto);

QAccessibleInterface* Fabrica(const QString& classe, QObject* objeto) {
  auto* w = qobject_cast<QWidget*>(objeto);
  if (!w) return nullptr;
  if (const QVariant papel = w->property(PapelAoLeitor); papel.isValid())
    return new QAccessibleWidget(w, static_cast<QAccessible::Role>(papel.toInt()));
  if (QAccessibleInterface* escolha = FabricaDeEscolhas(classe, w)) return escolha;
  if (qobject_cast<CaixaCombinacao*>(w)) return new CaixaAcessivel(w);
  if (auto* lista = qobject_cast<QListWidget*>(w)) return new ListaAcessivel(lista);
  if (qobject_cast<GraficoGantt*>(w)) return new ConteinerFiltrado(w, QAccessible::Chart);
  if (w->property(ClienteAoLeitor).toBool()) return new ConteinerFiltrado(w, QAccessible::Client);
  return nullptr;
}

}  // namespace

void InstalaInterfacesAcessiveis() {
  static const bool instalada = [] {
    QAccessible::installFactory(Fabrica);
    return true;
  }();
  (void)instalada;
}

void LidoComoPapel(QWidget& w, QAccessible::Role papel) {
  InstalaInterfacesAcessiveis();
  w.setProperty(PapelAoLeitor, static_cast<int>(papel));
}

void PreparaAreaCliente(QWidget& cliente) { cliente.setProperty(ClienteAoLeitor, true); }

void PreparaAcessibilidade(const ControlesJanela& controles) {
  for (const NomeAcessivel& n : Nomes) {
    QWidget* w = controles.Controle(n.Controle);
    const QString nome = QString::fromUtf8(n.Nome);
    w->setAccessibleName(nome);
    if (auto* caixa = qobject_cast<QComboBox*>(w)) caixa->lineEdit()->setAccessibleName(nome);
  }
  for (IdControle id : Ocultos) controles.Controle(id)->setProperty(OcultoAoLeitor, true);
  for (QListWidget* ControlesJanela::*coluna : ColunasDaTabela)
    (controles.*coluna)->setProperty(LinhasAoLeitor, static_cast<int>(Linhas::DoProcesso));
  controles.listaMedias->setProperty(LinhasAoLeitor, static_cast<int>(Linhas::Medias));
}

void DescreveGrafico(GraficoGantt& grafico, const Simulacao& s, char separador) {
  std::string descricao = DescricaoDoGrafico(s, separador);
  const std::string aviso = AvisoDeCorte(s, separador);
  if (!aviso.empty()) descricao += (descricao.empty() ? "" : ". ") + aviso;
  grafico.setAccessibleDescription(QString::fromStdString(descricao));
  grafico.setToolTip(QString::fromStdString(aviso));
}

namespace {

// Set on a box that NomeiaCaixaDeEscolha named.
constexpr const char* CaixaDeEscolha = "CaixaDeEscolha";

// A box of a fixed list: its current item is also its text, read only, where
// a reader looks for what a box shows when its name is no item.
class EscolhaAcessivel : public CaixaAcessivel, public QAccessibleTextInterface {
 public:
  using CaixaAcessivel::CaixaAcessivel;

  void* interface_cast(QAccessible::InterfaceType tipo) override {
    if (tipo == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return CaixaAcessivel::interface_cast(tipo);
  }
  QString text(QAccessible::Text t) const override { return CaixaAcessivel::text(t); }
  QString text(int inicio, int fim) const override { return Atual().mid(inicio, fim - inicio); }
  int characterCount() const override { return static_cast<int>(Atual().size()); }
  void selection(int, int* inicio, int* fim) const override { *inicio = *fim = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* inicio, int* fim) const override {
    *inicio = 0;
    *fim = characterCount();
    return {};
  }

 private:
  QString Atual() const { return static_cast<QComboBox*>(widget())->currentText(); }
};

QAccessibleInterface* FabricaDeEscolhas(const QString&, QObject* objeto) {
  auto* caixa = qobject_cast<QComboBox*>(objeto);
  return caixa && caixa->property(CaixaDeEscolha).toBool() ? new EscolhaAcessivel(caixa) : nullptr;
}

}  // namespace

void NomeiaCaixaDeEscolha(QComboBox& caixa, const QString& nome) {
  InstalaInterfacesAcessiveis();
  caixa.setProperty(CaixaDeEscolha, true);
  caixa.setAccessibleName(nome);
}

void DescreveDeNovo(QWidget& w, const QString& descricao) {
  if (w.accessibleDescription() != descricao) {
    w.setAccessibleDescription(descricao);  // Qt tells of the change
    return;
  }
  QAccessibleEvent evento(&w, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&evento);
}
