#include "ui/form1.h"

#include <array>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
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
#include "core/mensagem_criterio.h"
#include "ui/acessibilidade.h"
#include "ui/barras_grafico.h"
#include "ui/ajuda.h"
#include "ui/janela_comparacao.h"
#include "ui/controles.h"
#include "ui/controles_janela.h"
#include "ui/paletas_janela.h"
#include "ui/exportacao.h"
#include "ui/grafico_gantt.h"
#include "ui/mensagem.h"
#include "ui/separador.h"
#include "pratica/sorteio.h"
#include "ui/passo_a_passo.h"
#include "ui/posicao_janela.h"
#include "ui/praticar.h"
#include "ui/teclado.h"
#include "ui/zoom.h"

namespace {

using C = ControlesJanela;

// The fill modes, tested in this order: the first selected option decides.
struct ModoDaOpcao {
  // A pointer to member, applied later as c_.*m.Opcao, lets this table exist before any control
  // does.
  QRadioButton* C::*Opcao;
  ModoPreenchimento Modo;
  QListWidget* C::*Lista;
};
constexpr ModoDaOpcao ModosPreenchimento[] = {
    {&C::opcaoTempoCpu, ModoPreenchimento::TempoCPU, &C::listaCpu},
    {&C::opcaoTempoChegada, ModoPreenchimento::TempoChegada, &C::listaChegada},
    {&C::opcaoPrioridades, ModoPreenchimento::Prioridades, &C::listaPrioridade},
};

const ModoDaOpcao& ModoDe(ModoPreenchimento modo) {
  for (const ModoDaOpcao& m : ModosPreenchimento)
    if (m.Modo == modo) return m;
  return ModosPreenchimento[0];
}

struct ColunaDoBotao {
  QPushButton* C::*Botao;
  CampoResultado Campo;
  QListWidget* C::*Lista;
};
constexpr ColunaDoBotao ColunasResultado[] = {
    {&C::botaoTResposta, CampoResultado::TResp, &C::listaResposta},
    {&C::botaoTEspera, CampoResultado::TEsp, &C::listaEspera},
    {&C::botaoTRetorno, CampoResultado::TRet, &C::listaRetorno},
    {&C::botaoTContexto, CampoResultado::TC, &C::listaContexto},
};

// Emptied by a run that schedules.
constexpr QListWidget* C::*ListasResultado[] = {&C::listaResposta, &C::listaEspera,
                                               &C::listaRetorno, &C::listaContexto};

// Return and Enter in the quantum box's line edit would take the typed text as
// a choice; only an item chosen from the list sets the quantum.
class EngoleEnter : public QObject {
 public:
  using QObject::QObject;

 protected:
  // Returning true keeps the key from the line edit; both press and release are taken, while other
  // keys pass through.
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::KeyPress || evento->type() == QEvent::KeyRelease) {
      const int tecla = static_cast<QKeyEvent*>(evento)->key();
      if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) return true;
    }
    return QObject::eventFilter(objeto, evento);
  }
};

// A window of its own that the main window opens, shown and brought to the front.
void TrazParaFrente(QWidget* janela) {
  janela->show();
  janela->raise();
  janela->activateWindow();
}

void PreencheLista(QListWidget* lista, const std::vector<std::string>& linhas) {
  // Cleared first, so a second click replaces the column instead of appending to it.
  lista->clear();
  for (const std::string& linha : linhas) lista->addItem(QString::fromStdString(linha));
}

}  // namespace

Form1::Form1(QWidget* pai) : QMainWindow(pai), sessao_(new Sessao(this)) {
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
  PreparaAcessibilidade(c_);
  PreparaTeclado(this, c_);
  zoom_ = new Zoom(this, c_);
  CriaMenu();
  Form_Load();
}

void Form1::CriaMenu() {
  auto* exportacao = new Exportacao(*this, *sessao_);
  connect(exportacao->AcrescentaAoMenu("AcaoPassoAPasso", "&Passo a passo…",
                                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)),
          &QAction::triggered, this, &Form1::AbrePassoAPasso);
  connect(exportacao->AcrescentaAoMenu("AcaoPraticar", "P&raticar…",
                                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)),
          &QAction::triggered, this, &Form1::AbrePraticar);
  // Ctrl+M: no text field edits with it.
  connect(exportacao->AcrescentaAoMenu("AcaoCompararCriterios", "Co&mparar critérios…",
                                       QKeySequence(Qt::CTRL | Qt::Key_M)),
          &QAction::triggered, this, &Form1::AbreComparacao);
  // "Letras nas barras": off at start, as the chart's bars are plain.
  QAction* letras =
      exportacao->AcrescentaAoMenu("AcaoLetrasNasBarras", "Letras nas barras", QKeySequence());
  letras->setCheckable(true);
  connect(letras, &QAction::toggled, c_.grafico, &GraficoGantt::DefineLetras);
  auto* ajuda = new Ajuda(*this, *zoom_);
  connect(exportacao->AcrescentaAoMenu("AcaoAjuda", "A&juda", QKeySequence(QKeySequence::HelpContents)),
          &QAction::triggered, ajuda, &Ajuda::Abre);
}

void Form1::CriaControles() {
  // The controls keep their design places; a smaller window scrolls.
  auto* rolagem = new QScrollArea(this);
  rolagem->setObjectName(QStringLiteral("AreaRolagem"));
  rolagem->setFrameShape(QFrame::NoFrame);
  rolagem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Made without a parent; setWidget below hands it to the scroll area.
  auto* cliente = new QWidget;
  cliente->setObjectName(QStringLiteral("AreaCliente"));
  PreparaAreaCliente(*cliente);
  cliente->setFixedSize(Pixels(LarguraClienteTwips), Pixels(AlturaClienteTwips));
  cliente->setAutoFillBackground(true);

  c_ = CriaControlesJanela(cliente);
  rolagem->setWidget(cliente);
  setCentralWidget(rolagem);

  resize(cliente->width(), cliente->height() + menuBar()->sizeHint().height());
}

void Form1::LigaEventos() {
  connect(c_.botaoPreencher, &QPushButton::clicked, this, &Form1::BotaoPreencher_Click);
  connect(c_.botaoLimpar, &QPushButton::clicked, this, &Form1::botaoLimpar_Click);
  connect(c_.botaoMostraGrafico, &QPushButton::clicked, this, &Form1::BotaoMostraGrafico_Click);
  connect(c_.botaoSair, &QPushButton::clicked, this, &Form1::Command4_Click);
  connect(c_.botaoMedias, &QPushButton::clicked, this, &Form1::BotaoMedias_Click);
  // Each lambda holds its own copy of the row, so the field and list stay paired with their
  // button.
  for (const ColunaDoBotao& coluna : ColunasResultado)
    connect(c_.*coluna.Botao, &QPushButton::clicked, this,
            [this, coluna] { BotaoResultado_Click(coluna.Campo, c_.*coluna.Lista); });
  // A criterion chosen by a click, or selected by a program (as setting an
  // option's Value fires its Click): the same message.
  connect(c_.grupoCriterio, &QButtonGroup::idClicked, this,
          [this](int id) { Criterio_Click(static_cast<Criterio>(id)); });
  // idClicked also reports a click on the option already selected, while idToggled catches changes
  // made in code. A click that changes the option reaches both and sets the same text twice,
  // without harm.
  connect(c_.grupoCriterio, &QButtonGroup::idToggled, this, [this](int id, bool selecionada) {
    // The option that loses the selection toggles too, with false, and must not set its message.
    if (selecionada) Criterio_Click(static_cast<Criterio>(id));
  });

  // The quantum box takes only a choice from its list. An editable QComboBox
  // takes typed text that matches an item as chosen on Return and when the
  // box loses focus (its line edit's editingFinished); neither counts here.
  QComboBox* quantum = c_.caixaQuantum;
  // The filter is a child of the box and is deleted with it.
  quantum->lineEdit()->installEventFilter(new EngoleEnter(quantum));
  // Only the box's own slots are cut from this signal; the null member stands for whichever slot
  // is connected.
  disconnect(quantum->lineEdit(), &QLineEdit::editingFinished, quantum, nullptr);
  // An item chosen from the list, by the mouse or the arrow keys, or set by a
  // program (as setting ListIndex fires Click): the same choice.
  connect(quantum, &QComboBox::activated, this, &Form1::Combo7_Click);
  connect(quantum, &QComboBox::currentIndexChanged, this, [this](int indice) {
    // An index of -1 means that no item is current, so there is no quantum to read.
    if (indice >= 0) Combo7_Click(indice);
  });
}

void Form1::AtualizaGrafico() {
  c_.grafico->DefineBarras(BarrasDoGrafico(Estado(), SeparadorDecimal()));
  DescreveGrafico(*c_.grafico, Estado(), SeparadorDecimal());
}

void Form1::Form_Load() {
  sessao_->Carrega();
  AtualizaGrafico();
  c_.rotuloMensagem->setText(QString::fromUtf8(MensagemDoCriterio(Criterio::FCFS)));
}

void Form1::BotaoPreencher_Click() {
  for (const ModoDaOpcao& m : ModosPreenchimento) {
    if ((c_.*m.Opcao)->isChecked()) {
      PreencheColuna(m.Modo);
      return;
    }
  }
}

void Form1::PreencheColuna(ModoPreenchimento modo) {
  std::array<std::string, NumeroProcessos> textos;
  for (int k = 0; k < NumeroProcessos; ++k)
    textos[k] = c_.caixaCpu[k]->currentText().toStdString();

  const ResultadoPreenchimento r = sessao_->Preenche(modo, textos, SeparadorDecimal());
  if (!r.Aceito) {
    MostraMensagem(*this, QString::fromStdString(r.Mensagem));
    return;
  }
  PreencheLista(c_.*ModoDe(modo).Lista, r.Linhas);
}

void Form1::botaoLimpar_Click() {
  // The averages list is kept.
  for (QListWidget* C::*lista : ColunasDaTabela) (c_.*lista)->clear();
  sessao_->Limpa();
  AtualizaGrafico();
}

Criterio Form1::CriterioEscolhido() const {
  // With no criterion option selected the run schedules by priorities.
  const int id = c_.grupoCriterio->checkedId();
  const Criterio opcao = id < 0 ? Criterio::Prioridades : static_cast<Criterio>(id);
  return CriterioDaJanela(opcao, c_.opcaoNaoPreemptivo->isChecked());
}

void Form1::DigitaColuna(ModoPreenchimento modo, const std::array<int, NumeroProcessos>& valores) {
  (c_.*ModoDe(modo).Opcao)->setChecked(true);
  for (int k = 0; k < NumeroProcessos; ++k)
    c_.caixaCpu[k]->setCurrentText(QString::number(valores[k]));
  PreencheColuna(modo);
}

void Form1::EscolheCriterio(Criterio opcao) {
  // Selecting fires the option's message; an option selected already keeps it.
  c_.grupoCriterio->button(static_cast<int>(opcao))->setChecked(true);
  Criterio_Click(opcao);
}

void Form1::PreencheExercicio(const TabelaSorteada& tabela) {
  botaoLimpar_Click();
  // Nothing of another table: the averages go too.
  c_.listaMedias->clear();
  DigitaColuna(ModoPreenchimento::TempoChegada, tabela.Chegada);
  if (tabela.Prioridade) DigitaColuna(ModoPreenchimento::Prioridades, *tabela.Prioridade);
  // The CPU times last: the fill mode shown and the boxes are that column's.
  DigitaColuna(ModoPreenchimento::TempoCPU, tabela.CPU);
  if (tabela.Quantum) {
    QComboBox* quantum = c_.caixaQuantum;
    quantum->setCurrentIndex(quantum->findText(QString::number(*tabela.Quantum)));
    Combo7_Click(quantum->currentIndex());
  }
  // The shortest-job option serves both SJF criteria; the preemption option tells them apart.
  const bool sjf = tabela.Escolhido == Criterio::SJF || tabela.Escolhido == Criterio::SJFPreemptivo;
  EscolheCriterio(sjf ? Criterio::SJF : tabela.Escolhido);
  if (sjf)
    (tabela.Escolhido == Criterio::SJF ? c_.opcaoNaoPreemptivo : c_.opcaoPreemptivo)->setChecked(true);
}

void Form1::AbrePraticar() {
  if (!praticar_) {
    praticar_ = new Praticar(*this, *sessao_, *this);
    zoom_->AcompanhaJanela(praticar_);
    connect(zoom_, &Zoom::EscalaMudou, praticar_, &Praticar::DefineEscala);
    praticar_->DefineEscala(zoom_->Escala());
    PoeAoLado(*praticar_, *this);
  }
  praticar_->LeJanela();
  TrazParaFrente(praticar_);
}

JanelaComparacao* Form1::AbreComparacao() {
  if (!comparacao_)
    comparacao_ = new JanelaComparacao(*this, *sessao_, *zoom_);
  else
    comparacao_->Atualiza();
  TrazParaFrente(comparacao_);
  return comparacao_;
}

void Form1::MostraPassos(const Simulacao& estado, std::vector<Passo> passos, double instante) {
  // Opening comes first because it creates passos_ when needed and may load the last run; the
  // given steps then replace that, and the instant is chosen among them.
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
    connect(sessao_, &Sessao::Mudou, passos_, [this] { AtualizaPassoAPasso(); });
    AtualizaPassoAPasso();
  }
  TrazParaFrente(passos_);
}

void Form1::AtualizaPassoAPasso() {
  if (!sessao_->TemExecucao()) {
    passos_->Esvazia();
    return;
  }
  const ExecucaoExplicada& e = sessao_->Explicacao();
  passos_->Mostra(e.Depois, e.Passos);
}

void Form1::Combo7_Click(int indice) {
  sessao_->DefineQuantum(c_.caixaQuantum->itemText(indice).toStdString());
}

void Form1::BotaoMostraGrafico_Click() {
  const ResultadoExecucao r = sessao_->Executa(CriterioEscolhido());
  if (r.Resultado != ResultadoExecucao::Tipo::Executou) {
    MostraMensagem(*this, QString::fromStdString(r.Mensagem));
    return;
  }
  for (QListWidget* C::*lista : ListasResultado) (c_.*lista)->clear();
  AtualizaGrafico();
}

void Form1::BotaoResultado_Click(CampoResultado campo, QListWidget* lista) {
  PreencheLista(lista, ColunaResultado(Estado(), campo, SeparadorDecimal()));
}

void Form1::BotaoMedias_Click() {
  const ResultadoMedias r = Medias(Estado());
  if (!r.Calculado) {
    MostraMensagem(*this, QString::fromStdString(r.Mensagem));
    return;
  }
  PreencheLista(c_.listaMedias, r.Linhas);
}

void Form1::Criterio_Click(Criterio criterio) {
  c_.rotuloMensagem->setText(QString::fromUtf8(MensagemDoCriterio(criterio)));
}

void Form1::Command4_Click() { QApplication::quit(); }
