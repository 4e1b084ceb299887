#include "ui/form1.h"

#include <array>
#include <map>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>

#include "core/entrada.h"
#include "core/execucao.h"
#include "escalonamento/escalonamento.h"
#include "ui/acessibilidade.h"
#include "ui/ajuda.h"
#include "ui/comparacao.h"
#include "ui/controles.h"
#include "ui/cores.h"
#include "ui/exportacao.h"
#include "ui/grafico_gantt.h"
#include "ui/mensagem.h"
#include "ui/separador.h"
#include "escalonamento/sorteio.h"
#include "ui/passo_a_passo.h"
#include "ui/praticar.h"
#include "ui/teclado.h"
#include "ui/zoom.h"

namespace {

// The fill modes, tested in this order: the first selected option decides.
struct ModoDaOpcao {
  const char* Opcao;
  ModoPreenchimento Modo;
  const char* Lista;
};
constexpr ModoDaOpcao ModosPreenchimento[] = {
    {"Option5", ModoPreenchimento::TempoCPU, "List1"},
    {"Option7", ModoPreenchimento::TempoChegada, "List2"},
    {"Option6", ModoPreenchimento::Prioridades, "List9"},
};

// The criteria, tested in this order; with none of the first three selected
// the run schedules by priorities.
struct CriterioDaOpcao {
  const char* Opcao;
  Criterio Escolha;
  const char* Mensagem;
};
constexpr CriterioDaOpcao Criterios[] = {
    {"Option3", Criterio::FCFS, "Primeiro que chega, primeiro atendido "},
    {"Option4", Criterio::SJF, "Menor tempo de CPU, primeiro atendido"},
    {"Option8", Criterio::RoundRobin, "Circular com tempo de quantum"},
    {"Option9", Criterio::Prioridades, "Maior prioridade executa primeiro"},
};

struct ColunaDoBotao {
  const char* Botao;
  CampoResultado Campo;
  const char* Lista;
};
constexpr ColunaDoBotao ColunasResultado[] = {
    {"BotaoTResposta", CampoResultado::TResp, "List3"},
    {"BotaoTEspera", CampoResultado::TEsp, "List4"},
    {"BotaoTRetorno", CampoResultado::TRet, "List5"},
    {"BotaoTContexto", CampoResultado::TC, "List6"},
};

constexpr const char* CombosProcessos[NumeroProcessos] = {"Combo1", "Combo2", "Combo3",
                                                          "Combo4", "Combo5", "Combo6"};

// Emptied by "Limpar", in this order; the averages list is kept.
constexpr const char* ListasTabela[] = {"List1", "List2", "List3", "List4",
                                        "List5", "List6", "List9"};

// Emptied by a run that schedules.
constexpr const char* ListasResultado[] = {"List3", "List4", "List5", "List6"};

// Return and Enter in the quantum box's line edit would take the typed text as
// a choice; only an item chosen from the list sets the quantum.
class EngoleEnter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::KeyPress || evento->type() == QEvent::KeyRelease) {
      const int tecla = static_cast<QKeyEvent*>(evento)->key();
      if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) return true;
    }
    return QObject::eventFilter(objeto, evento);
  }
};

void PreencheLista(QListWidget* lista, const std::vector<std::string>& linhas) {
  lista->clear();
  for (const std::string& linha : linhas) lista->addItem(QString::fromStdString(linha));
}

}  // namespace

Form1::Form1(QWidget* pai) : QMainWindow(pai) {
  InstalaInterfacesAcessiveis();
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromUtf8(TituloJanela));
  setFont(FonteDoControle(0));
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, CorQt(CorCinzaClaro));
  paleta.setColor(QPalette::Button, CorQt(CorCinzaClaro));
  setPalette(paleta);

  QAction* instrucoes = menuBar()->addAction(QString::fromUtf8(LegendaMenu));
  instrucoes->setObjectName(QString::fromUtf8(NomeMenu));

  CriaControles();
  LigaEventos();
  PreparaAcessibilidade(this);
  PreparaTeclado(this);
  zoom_ = new Zoom(this, Acha<QWidget>("AreaCliente"));
  auto* exportacao = new Exportacao(*this, simulacao_, execucaoDasCopias_);
  connect(exportacao->AcrescentaAoMenu("AcaoPassoAPasso", "&Passo a passo…",
                                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)),
          &QAction::triggered, this, &Form1::AbrePassoAPasso);
  connect(exportacao->AcrescentaAoMenu("AcaoPraticar", "P&raticar…",
                                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)),
          &QAction::triggered, this, &Form1::AbrePraticar);
  // Ctrl+M: no text field edits with it.
  connect(exportacao->AcrescentaAoMenu("AcaoCompararCriterios", "Co&mparar critérios…",
                                       QKeySequence(Qt::CTRL | Qt::Key_M)),
          &QAction::triggered, this, [this] { AbreComparacao(*this, simulacao_); });
  auto* ajuda = new Ajuda(*this, *zoom_);
  connect(exportacao->AcrescentaAoMenu("AcaoAjuda", "A&juda", QKeySequence(QKeySequence::HelpContents)),
          &QAction::triggered, ajuda, &Ajuda::Abre);
  Form_Load();
}

void Form1::CriaControles() {
  // The controls keep their design places; a smaller window scrolls.
  auto* rolagem = new QScrollArea(this);
  rolagem->setObjectName(QStringLiteral("AreaRolagem"));
  rolagem->setFrameShape(QFrame::NoFrame);
  rolagem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* cliente = new QWidget;
  cliente->setObjectName(QStringLiteral("AreaCliente"));
  cliente->setFixedSize(Pixels(LarguraClienteTwips), Pixels(AlturaClienteTwips));
  cliente->setAutoFillBackground(true);

  // Each frame comes before what it holds.
  std::map<std::string, QWidget*> porNome{{"", cliente}};
  for (const Controle& c : Controles()) porNome[c.Nome] = CriaControle(c, porNome.at(c.Pai));
  rolagem->setWidget(cliente);
  setCentralWidget(rolagem);
  grafico_ = Acha<GraficoGantt>("Frame1");

  resize(cliente->width(), cliente->height() + menuBar()->sizeHint().height());
}

void Form1::LigaEventos() {
  connect(Acha<QPushButton>("BotaoPreencher"), &QPushButton::clicked, this,
          &Form1::BotaoPreencher_Click);
  connect(Acha<QPushButton>("botaoLimpar"), &QPushButton::clicked, this,
          &Form1::botaoLimpar_Click);
  connect(Acha<QPushButton>("BotaoMostraGrafico"), &QPushButton::clicked, this,
          &Form1::BotaoMostraGrafico_Click);
  connect(Acha<QPushButton>("Command4"), &QPushButton::clicked, this,
          &Form1::Command4_Click);
  connect(Acha<QPushButton>("BotaoMedias"), &QPushButton::clicked, this,
          &Form1::BotaoMedias_Click);
  for (const ColunaDoBotao& coluna : ColunasResultado)
    connect(Acha<QPushButton>(coluna.Botao), &QPushButton::clicked, this,
            [this, coluna] { BotaoResultado_Click(coluna.Campo, coluna.Lista); });
  // A criterion chosen by a click, or selected by a program (as setting an
  // option's Value fires its Click): the same message.
  for (const CriterioDaOpcao& criterio : Criterios) {
    auto* opcao = Acha<QRadioButton>(criterio.Opcao);
    connect(opcao, &QRadioButton::clicked, this,
            [this, criterio] { Criterio_Click(criterio.Mensagem); });
    connect(opcao, &QRadioButton::toggled, this, [this, criterio](bool selecionada) {
      if (selecionada) Criterio_Click(criterio.Mensagem);
    });
  }

  // The quantum box takes only a choice from its list. An editable QComboBox
  // takes typed text that matches an item as chosen on Return and when the
  // box loses focus (its line edit's editingFinished); neither counts here.
  auto* quantum = Acha<QComboBox>("Combo7");
  quantum->lineEdit()->installEventFilter(new EngoleEnter(quantum));
  disconnect(quantum->lineEdit(), &QLineEdit::editingFinished, quantum, nullptr);
  // An item chosen from the list, by the mouse or the arrow keys, or set by a
  // program (as setting ListIndex fires Click): the same choice.
  connect(quantum, &QComboBox::activated, this, &Form1::Combo7_Click);
  connect(quantum, &QComboBox::currentIndexChanged, this, [this](int indice) {
    if (indice >= 0) Combo7_Click(indice);
  });
}

// A name missing from the control table, or a control of another type, is a
// fault of the program itself: stop at once with the name, in every build,
// instead of going on with a null control.
template <class W>
W* Form1::Acha(const char* nome) const {
  W* w = findChild<W*>(QString::fromUtf8(nome));
  if (!w) qFatal("Form1::Acha: no control named \"%s\" of type %s", nome,
                 W::staticMetaObject.className());
  return w;
}

void Form1::AtualizaGrafico() {
  grafico_->MostraSlots(simulacao_.BarraGantt);
  DescreveGrafico(*grafico_, simulacao_, SeparadorDecimal());
}

void Form1::Form_Load() {
  CarregaTabela(simulacao_);
  AtualizaGrafico();
  Acha<QLabel>("Label22")->setText(QString::fromUtf8(Criterios[0].Mensagem));
}

void Form1::BotaoPreencher_Click() {
  const ModoDaOpcao* modo = nullptr;
  for (const ModoDaOpcao& m : ModosPreenchimento) {
    if (Acha<QRadioButton>(m.Opcao)->isChecked()) {
      modo = &m;
      break;
    }
  }
  if (!modo) return;

  std::array<std::string, NumeroProcessos> textos;
  for (int k = 0; k < NumeroProcessos; ++k)
    textos[k] = Acha<QComboBox>(CombosProcessos[k])->currentText().toStdString();

  const ResultadoPreenchimento r = Preenche(simulacao_, modo->Modo, textos, SeparadorDecimal());
  if (!r.Aceito) {
    MostraMensagem(*this, QString::fromStdString(r.Mensagem));
    return;
  }
  PreencheLista(Acha<QListWidget>(modo->Lista), r.Linhas);
}

void Form1::botaoLimpar_Click() {
  for (const char* lista : ListasTabela) Acha<QListWidget>(lista)->clear();
  LimpaTabela(simulacao_);
  execucaoDasCopias_.reset();
  AtualizaGrafico();
  ultimaExecucao_.reset();
  AtualizaPassoAPasso();
}

Criterio Form1::CriterioEscolhido() const {
  Criterio opcao = Criterio::Prioridades;
  for (const CriterioDaOpcao& c : Criterios) {
    if (Acha<QRadioButton>(c.Opcao)->isChecked()) {
      opcao = c.Escolha;
      break;
    }
  }
  return CriterioDaJanela(opcao, Acha<QRadioButton>("Option2")->isChecked());
}

void Form1::PreencheExercicio(const TabelaSorteada& tabela) {
  Acha<QPushButton>("botaoLimpar")->click();
  const auto preenche = [this](const char* opcao, const std::array<int, NumeroProcessos>& valores) {
    Acha<QRadioButton>(opcao)->click();
    for (int k = 0; k < NumeroProcessos; ++k)
      Acha<QComboBox>(CombosProcessos[k])->setCurrentText(QString::number(valores[k]));
    Acha<QPushButton>("BotaoPreencher")->click();
  };
  preenche("Option5", tabela.CPU);
  preenche("Option7", tabela.Chegada);
  if (tabela.Prioridade) preenche("Option6", *tabela.Prioridade);
  if (tabela.Quantum) {
    auto* quantum = Acha<QComboBox>("Combo7");
    quantum->setCurrentIndex(quantum->findText(QString::number(*tabela.Quantum)));
    Combo7_Click(quantum->currentIndex());
  }
  const char* opcao = "Option9";
  for (const CriterioDaOpcao& c : Criterios)
    if (CriterioDaJanela(c.Escolha, tabela.Escolhido == Criterio::SJF) == tabela.Escolhido)
      opcao = c.Opcao;
  Acha<QRadioButton>(opcao)->click();
  if (tabela.Escolhido == Criterio::SJF || tabela.Escolhido == Criterio::SJFPreemptivo)
    Acha<QRadioButton>(tabela.Escolhido == Criterio::SJF ? "Option2" : "Option1")->click();
  Acha<QRadioButton>("Option5")->click();
}

void Form1::ClicaMostraGrafico() { Acha<QPushButton>("BotaoMostraGrafico")->click(); }

void Form1::AbrePraticar() {
  if (!praticar_) {
    praticar_ = new Praticar(*this);
    zoom_->AcompanhaJanela(praticar_);
    connect(zoom_, &Zoom::EscalaMudou, praticar_, &Praticar::DefineEscala);
    praticar_->DefineEscala(zoom_->Escala());
  }
  praticar_->LeJanela();
  praticar_->show();
  praticar_->raise();
  praticar_->activateWindow();
}

void Form1::MostraPassos(const Simulacao& estado, std::vector<Passo> passos, double instante) {
  AbrePassoAPasso();
  passos_->Mostra(estado, std::move(passos));
  passos_->VaiParaInstante(instante);
}

void Form1::AbrePassoAPasso() {
  if (!passos_) {
    passos_ = new PassoAPasso(this);
    zoom_->AcompanhaJanela(passos_);
    connect(zoom_, &Zoom::EscalaMudou, passos_, &PassoAPasso::DefineEscala);
    passos_->DefineEscala(zoom_->Escala());
    AtualizaPassoAPasso();
  }
  passos_->show();
  passos_->raise();
  passos_->activateWindow();
}

void Form1::AtualizaPassoAPasso() {
  if (!passos_) return;
  if (!ultimaExecucao_) {
    passos_->Esvazia();
    return;
  }
  Simulacao copia = ultimaExecucao_->Antes;
  ColetorPassos coletor;
  MostraGrafico(copia, ultimaExecucao_->Escolhido, &coletor);
  passos_->Mostra(copia, std::move(coletor.Passos));
}

void Form1::Combo7_Click(int indice) {
  DefineQuantum(simulacao_, Acha<QComboBox>("Combo7")->itemText(indice).toStdString());
}

void Form1::BotaoMostraGrafico_Click() {
  const Criterio criterio = CriterioEscolhido();
  ExecucaoGuardada guardada{simulacao_, criterio};
  const ResultadoExecucao r = MostraGrafico(simulacao_, criterio);
  if (r.Resultado != ResultadoExecucao::Tipo::Executou) {
    ultimaExecucao_.reset();
    AtualizaPassoAPasso();
    MostraMensagem(*this, QString::fromStdString(r.Mensagem));
    return;
  }
  execucaoDasCopias_ = RegistraExecucao(simulacao_, criterio);
  ultimaExecucao_ = std::move(guardada);
  AtualizaPassoAPasso();
  for (const char* lista : ListasResultado) Acha<QListWidget>(lista)->clear();
  AtualizaGrafico();
}

void Form1::BotaoResultado_Click(CampoResultado campo, const char* lista) {
  PreencheLista(Acha<QListWidget>(lista), ColunaResultado(simulacao_, campo, SeparadorDecimal()));
}

void Form1::BotaoMedias_Click() {
  const ResultadoMedias r = Medias(simulacao_);
  if (!r.Calculado) {
    MostraMensagem(*this, QString::fromStdString(r.Mensagem));
    return;
  }
  PreencheLista(Acha<QListWidget>("List7"), r.Linhas);
}

void Form1::Criterio_Click(const char* mensagem) {
  Acha<QLabel>("Label22")->setText(QString::fromUtf8(mensagem));
}

void Form1::Command4_Click() { QApplication::quit(); }
