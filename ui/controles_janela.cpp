#include "ui/controles_janela.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "core/execucao.h"
#include "ui/grafico_gantt.h"

namespace {

// The control of the table as the class its kind makes; another class is a
// fault of the table itself: stop at once with its name, in every build.
template <class W>
W* Tipado(const ControlesJanela& c, IdControle id) {
  // Subclasses pass, so CaixaCombinacao is accepted as QComboBox. The result is null for a null
  // pointer as well as for another class, so a control that was never created also stops here.
  W* w = qobject_cast<W*>(c.Controle(id));
  if (!w) qFatal("CriaControlesJanela: %s is no %s", ControleDe(id).Nome, W::staticMetaObject.className());
  return w;
}

// The six boxes read a number as the table's reader does: a point is its
// decimal sign whatever the system's, and a comma ends it.
constexpr const char* DicaDecimais =
    "Decimais com ponto: 2.5. A vírgula termina o número: 2,5 é lido como 2.";

}  // namespace

ControlesJanela CriaControlesJanela(QWidget* cliente) {
  ControlesJanela c;
  c.Cliente = cliente;
  for (const Controle& linha : Controles())
    c.Todos[Indice(linha.Id)] =
        CriaControle(linha, linha.Pai == IdControle::Cliente ? cliente : c.Controle(linha.Pai));

  using I = IdControle;
  c.opcaoTempoCpu = Tipado<QRadioButton>(c, I::Option5);
  c.opcaoTempoChegada = Tipado<QRadioButton>(c, I::Option7);
  c.opcaoPrioridades = Tipado<QRadioButton>(c, I::Option6);
  constexpr I caixas[NumeroProcessos] = {I::Combo1, I::Combo2, I::Combo3, I::Combo4, I::Combo5, I::Combo6};
  for (int k = 0; k < NumeroProcessos; ++k) {
    c.caixaCpu[k] = Tipado<QComboBox>(c, caixas[k]);
    c.caixaCpu[k]->setToolTip(QString::fromUtf8(DicaDecimais));
  }
  c.opcaoNaoPreemptivo = Tipado<QRadioButton>(c, I::Option2);
  c.opcaoPreemptivo = Tipado<QRadioButton>(c, I::Option1);
  c.caixaQuantum = Tipado<QComboBox>(c, I::Combo7);

  c.botaoPreencher = Tipado<QPushButton>(c, I::BotaoPreencher);
  c.botaoLimpar = Tipado<QPushButton>(c, I::botaoLimpar);
  c.botaoMostraGrafico = Tipado<QPushButton>(c, I::BotaoMostraGrafico);
  c.botaoSair = Tipado<QPushButton>(c, I::Command4);
  c.botaoTResposta = Tipado<QPushButton>(c, I::BotaoTResposta);
  c.botaoTEspera = Tipado<QPushButton>(c, I::BotaoTEspera);
  c.botaoTRetorno = Tipado<QPushButton>(c, I::BotaoTRetorno);
  c.botaoTContexto = Tipado<QPushButton>(c, I::BotaoTContexto);
  c.botaoMedias = Tipado<QPushButton>(c, I::BotaoMedias);

  c.listaPrioridade = Tipado<QListWidget>(c, I::List9);
  c.listaCpu = Tipado<QListWidget>(c, I::List1);
  c.listaChegada = Tipado<QListWidget>(c, I::List2);
  c.listaResposta = Tipado<QListWidget>(c, I::List3);
  c.listaEspera = Tipado<QListWidget>(c, I::List4);
  c.listaRetorno = Tipado<QListWidget>(c, I::List5);
  c.listaContexto = Tipado<QListWidget>(c, I::List6);
  c.listaMedias = Tipado<QListWidget>(c, I::List7);

  c.rotuloMensagem = Tipado<QLabel>(c, I::Label22);
  c.grafico = Tipado<GraficoGantt>(c, I::Frame1);

  // Exclusive, as the options of their frame already are.
  QWidget* moldura = c.Controle(I::Frame3);
  c.grupoCriterio = new QButtonGroup(moldura);
  c.grupoCriterio->setObjectName(QStringLiteral("GrupoCriterio"));
  c.grupoCriterio->addButton(Tipado<QRadioButton>(c, I::Option3), static_cast<int>(Criterio::FCFS));
  c.grupoCriterio->addButton(Tipado<QRadioButton>(c, I::Option4), static_cast<int>(Criterio::SJF));
  c.grupoCriterio->addButton(Tipado<QRadioButton>(c, I::Option8),
                             static_cast<int>(Criterio::RoundRobin));
  c.grupoCriterio->addButton(Tipado<QRadioButton>(c, I::Option9),
                             static_cast<int>(Criterio::Prioridades));
  return c;
}
