#include "ui/acessibilidade.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

#include "ui/caixa_combinacao.h"
#include "ui/controles_janela.h"
#include "ui/descricao_grafico.h"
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
    {IdControle::Combo7, "Quantum"},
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

QAccessibleInterface* Fabrica(const QString&, QObject* objeto) {
  auto* w = qobject_cast<QWidget*>(objeto);
  if (!w) return nullptr;
  if (qobject_cast<CaixaCombinacao*>(w)) return new CaixaAcessivel(w);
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

void PreparaAcessibilidade(const ControlesJanela& controles) {
  for (const NomeAcessivel& n : Nomes) {
    QWidget* w = controles.Controle(n.Controle);
    const QString nome = QString::fromUtf8(n.Nome);
    w->setAccessibleName(nome);
    if (auto* caixa = qobject_cast<QComboBox*>(w)) caixa->lineEdit()->setAccessibleName(nome);
  }
  for (IdControle id : Ocultos) controles.Controle(id)->setProperty(OcultoAoLeitor, true);
}

void DescreveGrafico(GraficoGantt& grafico, const Simulacao& s, char separador) {
  std::string descricao = DescricaoDoGrafico(s, separador);
  const std::string aviso = AvisoDeCorte(s, separador);
  if (!aviso.empty()) descricao += (descricao.empty() ? "" : ". ") + aviso;
  grafico.setAccessibleDescription(QString::fromStdString(descricao));
  grafico.setToolTip(QString::fromStdString(aviso));
}
