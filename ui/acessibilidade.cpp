#include "ui/acessibilidade.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QWindow>

#include <map>

#include "ui/caixa_combinacao.h"
#include "ui/descricao_grafico.h"
#include "ui/grafico_gantt.h"
#include "ui/retangulo.h"

namespace {

// Set on a widget that a screen reader should not find: its container leaves
// it (and all it holds) out of its children.
constexpr const char* OcultoAoLeitor = "OcultoAoLeitor";

struct NomeAcessivel {
  const char* Controle;
  const char* Nome;
};
// The controls whose caption does not say what they are: the boxes would be
// heard by their value, the lists and two frames have none, the chart's caption
// is padded with blanks. Buttons, options and captioned frames keep their
// captions as names.
constexpr NomeAcessivel Nomes[] = {
    {"Combo1", "Processo A"},
    {"Combo2", "Processo B"},
    {"Combo3", "Processo C"},
    {"Combo4", "Processo D"},
    {"Combo5", "Processo E"},
    {"Combo6", "Processo F"},
    {"Combo7", "Time Slice (quantum)"},
    {"List9", "Prioridade"},
    {"List1", "Tempo de CPU"},
    {"List2", "Tempo de chegada"},
    {"List3", "Tempo de resposta"},
    {"List4", "Tempo de espera"},
    {"List5", "Tempo de retorno"},
    {"List6", "Trocas de contexto"},
    {"List7", "Médias"},
    {"Frame6", "Comandos"},
    {"Frame7", "Fatia de tempo"},
    {"Frame1", "Gráfico de Gantt"},
};

// The colour swatches and the swatch label that shows no text (the legend's
// letters say which process a row is), and the chart's bars, which its
// description reads out.
constexpr const char* Ocultos[] = {"Shape4", "Shape5", "Shape6", "Shape7",
                                   "Shape9", "Label12", "AreaBarras"};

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

// The table's columns, whose line i belongs to process i, and the averages
// list, whose lines a reader hears as they stand, without the blanks that
// align them, and without its empty lines.
constexpr const char* ColunasDaTabela[] = {"List9", "List1", "List2", "List3",
                                           "List4", "List5", "List6"};
constexpr const char* ListaMedias = "List7";

// What a reader hears of line `linha` of `lista`; empty for a line it skips.
// A column's line names its process ("A: 3", "A: vazio" for an empty line).
// Names are read when asked, so a list named after its interface was made
// is heard by its name too.
QString NomeDaLinha(const QListWidget* lista, int linha) {
  const QString texto = lista->item(linha)->text();
  if (lista->objectName() == QLatin1String(ListaMedias)) return texto.trimmed();
  bool coluna = false;
  for (const char* nome : ColunasDaTabela) coluna |= lista->objectName() == QLatin1String(nome);
  if (!coluna || linha >= NumeroProcessos) return texto;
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
    return estado;
  }

 private:
  QPointer<QListWidget> lista_;
  int linha_;
};

// A list whose children are its heard lines, in order.
class ListaAcessivel : public QAccessibleWidget {
 public:
  explicit ListaAcessivel(QListWidget* lista) : QAccessibleWidget(lista, QAccessible::List) {}
  ~ListaAcessivel() override {
    for (const auto& [linha, id] : linhas_) QAccessible::deleteAccessibleInterface(id);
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
  QList<int> Ouvidas() const {
    QList<int> ouvidas;
    for (int i = 0; i < Lista()->count(); ++i)
      if (!NomeDaLinha(Lista(), i).isEmpty()) ouvidas << i;
    return ouvidas;
  }
  mutable std::map<int, QAccessible::Id> linhas_;
};

QAccessibleInterface* Fabrica(const QString&, QObject* objeto) {
  auto* w = qobject_cast<QWidget*>(objeto);
  if (!w) return nullptr;
  if (qobject_cast<CaixaCombinacao*>(w)) return new CaixaAcessivel(w);
  if (auto* lista = qobject_cast<QListWidget*>(w)) return new ListaAcessivel(lista);
  if (qobject_cast<GraficoGantt*>(w)) return new ConteinerFiltrado(w, QAccessible::Chart);
  if (w->objectName() == QLatin1String("AreaCliente"))
    return new ConteinerFiltrado(w, QAccessible::Client);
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

void PreparaAcessibilidade(QWidget* janela) {
  for (const NomeAcessivel& n : Nomes) {
    auto* w = janela->findChild<QWidget*>(QString::fromUtf8(n.Controle));
    if (!w) continue;
    const QString nome = QString::fromUtf8(n.Nome);
    w->setAccessibleName(nome);
    if (auto* caixa = qobject_cast<QComboBox*>(w)) caixa->lineEdit()->setAccessibleName(nome);
  }
  for (const char* nome : Ocultos)
    if (auto* w = janela->findChild<QWidget*>(QString::fromUtf8(nome)))
      w->setProperty(OcultoAoLeitor, true);
}

void DescreveGrafico(GraficoGantt& grafico, const Simulacao& s, char separador) {
  grafico.setAccessibleDescription(QString::fromStdString(DescricaoDoGrafico(s, separador)));
  for (int n = 0; n < NumeroSlots; ++n) {
    const QString dica = s.BarraGantt[n].Visible
                             ? QString::fromStdString(DicaDaBarra(s, n, separador))
                             : QString();
    grafico.Barra(n)->setToolTip(dica);
  }
}
