#include "ui/passo_a_passo.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include "core/conversoes.h"
#include "core/descricao_grafico.h"
#include "desenho/desenho_gantt.h"
#include "desenho/fonte.h"
#include "escalonamento/relato_passos.h"
#include "ui/acessibilidade.h"
#include "ui/anuncio.h"
#include "ui/controles.h"
#include "ui/paletas_janela.h"
#include "ui/separador.h"
#include "ui/teclado.h"
#include "ui/zoom.h"

// The chart of the run as it stood at the step's instant, drawn by the same
// code as the saved chart, at the window's zoom. Screen readers find a chart,
// described by what it shows in words.
class VistaPassoGantt : public QWidget {
 public:
  explicit VistaPassoGantt(QWidget* pai) : QWidget(pai) {
    LidoComoPapel(*this, QAccessible::Chart);
    setObjectName(QStringLiteral("GraficoPasso"));
    setAccessibleName(QString::fromUtf8("Gráfico até o instante do passo"));
    CarregaTabela(vazio_);
  }

  // No state: the axis alone, as the chart of a table never run.
  void Define(const Simulacao* estado, double instante, double escala) {
    // The view keeps a pointer, not a copy, so the caller's state must outlive its use here; the
    // window passes its own member. Falling back to the view's own empty state keeps the pointer
    // from ever being null.
    estado_ = estado ? estado : &vazio_;
    instante_ = estado ? instante : std::numeric_limits<double>::infinity();
    escala_ = escala;
    const QSize tamanho = TamanhoDesenhoGantt(*estado_);
    // The scroll area does not resize its widget, so the zoomed size has to be fixed here: a
    // drawing 600 wide at zoom 1.25 makes the view 750 wide.
    setFixedSize(qRound(tamanho.width() * escala_), qRound(tamanho.height() * escala_));
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter pintor(this);
    pintor.scale(escala_, escala_);
    DesenhaGanttAte(pintor, *estado_, PaletasDaJanela(), instante_);
  }

 private:
  Simulacao vazio_;
  const Simulacao* estado_ = &vazio_;
  double instante_ = 0;
  double escala_ = 1;
};

namespace {

constexpr int IntervaloReproducao = 1000;  // ms: one step a second
constexpr double PontosMotivo = 16;        // the sentence, legible from the back of a room
constexpr double PontosFila = 12;
// Time units of the chart kept in view beyond the marker and the bar before it.
constexpr double UnidadesDeMargem = 2;
// The list keeps at least this many lines of its own in view.
constexpr int LinhasMinimasDaLista = 2;

// The caption and the accessible name are read as UTF-8 because they hold accented letters. The
// parent owns the button.
QPushButton* NovoBotao(QWidget* pai, const char* nome, const char* legenda, const char* acessivel) {
  auto* botao = new QPushButton(QString::fromUtf8(legenda), pai);
  botao->setObjectName(QString::fromUtf8(nome));
  botao->setAccessibleName(QString::fromUtf8(acessivel));
  return botao;
}

QString Numero(double x) { return QString::fromStdString(NumeroPasso(x)); }

// The chart at a step in words: the schedule up to the step's instant, as the
// main window's chart says its own, times written as the lists write them.
QString PalavrasDoGrafico(const Simulacao& estado, double instante) {
  const char separador = SeparadorDecimal();
  const std::string barras = DescricaoDoCronogramaAte(estado, instante, separador);
  return QString::fromUtf8("Até o instante ") + QString::fromStdString(TextoNumero(instante, separador)) +
         QStringLiteral(": ") +
         (barras.empty() ? QString::fromUtf8("nenhum processo executou") : QString::fromStdString(barras));
}

// Space on a focused button is the button's own key, which presses it, and
// not the window's Space, which plays.
class EspacoDoBotao : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::ShortcutOverride) {
      const auto* tecla = static_cast<QKeyEvent*>(evento);
      if (tecla->key() == Qt::Key_Space && tecla->modifiers() == Qt::NoModifier) {
        evento->accept();
        return true;
      }
    }
    return QObject::eventFilter(objeto, evento);
  }
};

constexpr const char* DicaReproduzir = "Um passo por segundo: tecla P, ou Espaço fora dos botões";
constexpr const char* DicaPausar = "Pausa: tecla P, ou Espaço fora dos botões";

// A process of the queue as a box in its colour: its letter over its
// remaining time, the running one marked by "▶" and a thick border.
QLabel* NovaCaixa(QWidget* pai, const ProcessoNaFila& p, bool executa, double escala) {
  const QColor fundo = CorQt(CorDoProcesso(p.Processo));
  const QColor letra = fundo.lightness() < 128 ? Qt::white : Qt::black;
  const QString nome = QString::fromStdString(LetraProcesso(p.Processo));
  auto* caixa = new QLabel(pai);
  caixa->setObjectName(QStringLiteral("FilaProcesso") + nome);
  caixa->setText((executa ? QStringLiteral("▶ ") : QString()) + nome + QStringLiteral("\n") +
                 Numero(p.Restante));
  caixa->setAlignment(Qt::AlignCenter);
  caixa->setFont(FonteDoControle(PontosFila, escala));
  const int borda = qRound((executa ? 4 : 1) * escala);
  caixa->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border: %3px solid "
                                      "black; padding: %4px; }")
                           .arg(fundo.name(), QColor(letra).name())
                           .arg(borda)
                           .arg(qRound(4 * escala)));
  caixa->setAccessibleName(
      nome + (executa ? QString::fromUtf8(": executando, restam ") :
                        QString::fromUtf8(": na fila, restam ")) +
      Numero(p.Restante) + QString::fromUtf8(", chegou em ") + Numero(p.Chegada) +
      QString::fromUtf8(", prioridade ") + QString::number(p.Prioridade));
  caixa->setToolTip(caixa->accessibleName());
  caixa->setAccessibleDescription(caixa->text().simplified());
  return caixa;
}

// The height of `texto` wrapped at `largura` pixels in `fonte`, as a label
// with word wrap lays it out.
int AlturaDoTexto(const QFont& fonte, int largura, const QString& texto) {
  return QFontMetrics(fonte)
      .boundingRect(QRect(0, 0, std::max(1, largura), std::numeric_limits<int>::max() / 2),
                    Qt::AlignLeft | Qt::TextWordWrap, texto)
      .height();
}

}  // namespace

// The list of the steps. Its line of the step shown is selected, and is the
// list's current line (which screen readers take for its focused object) only
// while the list has the focus: a reader hears one focused object, where the
// keyboard is, and no focus moving to a line the student is not on.
class ListaDosPassos : public QListWidget {
 public:
  using QListWidget::QListWidget;

  // Line `linha` is the step shown; -1 for none.
  void MarcaLinha(int linha) {
    linha_ = linha;
    const QModelIndex indice = model()->index(linha, 0);
    if (hasFocus()) {
      selectionModel()->setCurrentIndex(indice, QItemSelectionModel::ClearAndSelect);
      return;
    }
    selectionModel()->select(indice, QItemSelectionModel::ClearAndSelect);
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  }

 protected:
  void focusInEvent(QFocusEvent* evento) override {
    if (linha_ >= 0) selectionModel()->setCurrentIndex(model()->index(linha_, 0), QItemSelectionModel::NoUpdate);
    QListWidget::focusInEvent(evento);
    // The focus event of the list itself comes after this one: the row's
    // comes last, so that a reader stays on the row, which says it is focused.
    QMetaObject::invokeMethod(this, &ListaDosPassos::FocaLinha, Qt::QueuedConnection);
  }
  void focusOutEvent(QFocusEvent* evento) override {
    QListWidget::focusOutEvent(evento);
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  }

 private:
  void FocaLinha() {
    if (!hasFocus() || !currentIndex().isValid()) return;
    QAccessibleEvent evento(this, QAccessible::Focus);
    evento.setChild(currentIndex().row());
    QAccessible::updateAccessibility(&evento);
  }

  int linha_ = -1;
};

int RolagemDoMarcador(int atual, int visivel, int maximo, int inicio, int marcador, int margem) {
  if (visivel <= 0) return atual;
  const int esquerda = inicio - margem;
  const int direita = marcador + margem;
  int valor = atual;
  if (direita - esquerda > visivel || direita > atual + visivel)
    valor = direita - visivel;
  else if (esquerda < atual)
    valor = esquerda;
  return std::clamp(valor, 0, std::max(0, maximo));
}

PassoAPasso::PassoAPasso(QWidget* dono) : QWidget(dono, Qt::Window) {
  setObjectName(QStringLiteral("PassoAPasso"));
  setWindowTitle(QStringLiteral("Passo a passo"));
  setAccessibleName(QStringLiteral("Passo a passo"));
  CriaGrafico();
  CriaFila();
  CriaMotivo();
  CriaLista();
  CriaBotoes();
  CriaAtalhos();
  CriaRelogio();
  MontaLeiaute();
  DefineEscala(1);
  Esvazia();
}

// The controls go after the window's own members, and the focus leaves them
// as they go: the handler of focus changes must not run then.
PassoAPasso::~PassoAPasso() { disconnect(focoMudou_); }

void PassoAPasso::CriaGrafico() {
  rolagemGrafico_ = new QScrollArea(this);
  rolagemGrafico_->setObjectName(QStringLiteral("RolagemGraficoPasso"));
  rolagemGrafico_->setFocusPolicy(Qt::NoFocus);
  rolagemGrafico_->setWidgetResizable(false);
  rolagemGrafico_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grafico_ = new VistaPassoGantt(rolagemGrafico_);
  rolagemGrafico_->setWidget(grafico_);
}

void PassoAPasso::CriaFila() {
  fila_ = new QWidget(this);
  fila_->setObjectName(QStringLiteral("FilaPasso"));
  fila_->setAccessibleName(QString::fromUtf8("Fila no instante do passo"));
  new QHBoxLayout(fila_);
  fila_->layout()->setContentsMargins(0, 0, 0, 0);
}

// The sentence scrolls inside its area when the window is too short for it;
// the list holds every sentence whole for the keyboard.
void PassoAPasso::CriaMotivo() {
  rolagemMotivo_ = new QScrollArea(this);
  rolagemMotivo_->setObjectName(QStringLiteral("RolagemMotivoPasso"));
  rolagemMotivo_->setFocusPolicy(Qt::NoFocus);
  rolagemMotivo_->setFrameShape(QFrame::NoFrame);
  rolagemMotivo_->setWidgetResizable(true);
  rolagemMotivo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  anuncio_ = new Anuncio(*this);
  motivo_ = new QLabel(rolagemMotivo_);
  motivo_->setObjectName(QStringLiteral("MotivoPasso"));
  motivo_->setWordWrap(true);
  motivo_->setTextFormat(Qt::PlainText);
  motivo_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Tab reaches it: a screen reader reads it there.
  motivo_->setFocusPolicy(Qt::StrongFocus);
  rolagemMotivo_->setWidget(motivo_);
}

void PassoAPasso::CriaLista() {
  lista_ = new ListaDosPassos(this);
  lista_->setObjectName(QStringLiteral("ListaPassos"));
  lista_->setAccessibleName(QStringLiteral("Passos"));
  lista_->setWordWrap(true);
  lista_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  connect(lista_, &QListWidget::currentRowChanged, this, [this](int linha) {
    if (linha >= 0 && linha != atual_) VaiPara(linha);
  });
}

void PassoAPasso::CriaBotoes() {
  primeiro_ = NovoBotao(this, "BotaoPrimeiro", "Primeiro", "Primeiro passo");
  anterior_ = NovoBotao(this, "BotaoAnterior", "Anterior", "Passo anterior");
  proximo_ = NovoBotao(this, "BotaoProximo", "Próximo", "Próximo passo");
  ultimo_ = NovoBotao(this, "BotaoUltimo", "Último", "Último passo");
  reproduz_ = NovoBotao(this, "BotaoReproduzir", "Reproduzir", "Reproduzir os passos");
  copia_ = NovoBotao(this, "BotaoCopiarPassos", "Copiar passos", "Copiar passos");
  connect(primeiro_, &QPushButton::clicked, this, &PassoAPasso::Primeiro);
  connect(anterior_, &QPushButton::clicked, this, &PassoAPasso::Anterior);
  connect(proximo_, &QPushButton::clicked, this, &PassoAPasso::Proximo);
  connect(ultimo_, &QPushButton::clicked, this, &PassoAPasso::Ultimo);
  connect(reproduz_, &QPushButton::clicked, this, &PassoAPasso::ReproduzOuPausa);
  connect(copia_, &QPushButton::clicked, this, &PassoAPasso::CopiaPassos);
  reproduz_->setToolTip(QString::fromUtf8(DicaReproduzir));
  auto* espaco = new EspacoDoBotao(this);
  for (QPushButton* b : {primeiro_, anterior_, proximo_, ultimo_, reproduz_, copia_}) {
    b->installEventFilter(espaco);
    PressionaComEnter(*b);
  }
}

// The keys of the buttons anywhere in the window (Space only where no button
// has the focus: there it presses the button); the list's own Up, Down, Home
// and End move its current line, which moves the step the same way.
void PassoAPasso::CriaAtalhos() {
  const struct {
    QKeySequence Tecla;
    std::function<void()> Acao;
  } atalhos[] = {
      {QKeySequence(Qt::Key_Left), [this] { Anterior(); }},
      {QKeySequence(Qt::Key_Right), [this] { Proximo(); }},
      {QKeySequence(Qt::Key_Home), [this] { Primeiro(); }},
      {QKeySequence(Qt::Key_End), [this] { Ultimo(); }},
      {QKeySequence(Qt::Key_P), [this] { ReproduzOuPausa(); }},
      {QKeySequence(Qt::Key_Space), [this] { ReproduzOuPausa(); }},
      {QKeySequence(QKeySequence::Copy), [this] { CopiaPassos(); }},
      {QKeySequence(Qt::Key_Escape), [this] { close(); }},
  };
  for (const auto& a : atalhos) {
    auto* atalho = new QShortcut(a.Tecla, this);
    atalho->setContext(Qt::WindowShortcut);
    connect(atalho, &QShortcut::activated, this, a.Acao);
  }
  // The sentence leaves a control's description with the focus.
  focoMudou_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget*) {
    if (!descrito_ || antes != descrito_) return;
    descrito_->setAccessibleDescription({});
    descrito_ = nullptr;
  });
}

void PassoAPasso::CriaRelogio() {
  relogio_ = new QTimer(this);
  relogio_->setInterval(IntervaloReproducao);
  connect(relogio_, &QTimer::timeout, this, [this] {
    if (atual_ + 1 >= static_cast<int>(passos_.size())) {
      Pausa();
      return;
    }
    Proximo();
    if (atual_ + 1 >= static_cast<int>(passos_.size())) Pausa();
  });
}

// From top to bottom: the chart, the queue, the sentence, the buttons and the
// list, which alone takes the height the window grows by.
void PassoAPasso::MontaLeiaute() {
  botoes_ = new QHBoxLayout;
  for (QPushButton* b : {primeiro_, anterior_, proximo_, ultimo_, reproduz_}) botoes_->addWidget(b);
  botoes_->addStretch();
  botoes_->addWidget(copia_);

  coluna_ = new QVBoxLayout(this);
  coluna_->addWidget(rolagemGrafico_);
  coluna_->addWidget(fila_);
  coluna_->addWidget(rolagemMotivo_);
  coluna_->addLayout(botoes_);
  coluna_->addWidget(lista_, 1);

  setTabOrder(motivo_, primeiro_);
  setTabOrder(primeiro_, anterior_);
  setTabOrder(anterior_, proximo_);
  setTabOrder(proximo_, ultimo_);
  setTabOrder(ultimo_, reproduz_);
  setTabOrder(reproduz_, copia_);
  setTabOrder(copia_, lista_);
}

void PassoAPasso::Mostra(const Simulacao& estado, std::vector<Passo> passos) {
  Pausa();
  estado_ = estado;
  passos_ = std::move(passos);
  atual_ = -1;
  lista_->blockSignals(true);
  lista_->clear();
  lista_->MarcaLinha(-1);
  for (size_t i = 0; i < passos_.size(); ++i)
    lista_->addItem(QString::fromStdString(LinhaDoPasso(passos_[i], i + 1 == passos_.size())));
  lista_->blockSignals(false);
  if (passos_.empty()) {
    Esvazia();
    return;
  }
  frases_ = {};
  AjustaMotivo();
  VaiPara(0);
}

void PassoAPasso::Esvazia() {
  Pausa();
  passos_.clear();
  atual_ = -1;
  lista_->clear();
  lista_->MarcaLinha(-1);
  grafico_->Define(nullptr, 0, escala_);
  grafico_->setAccessibleDescription({});
  MostraFila(Passo{});
  const QString mensagem = QString::fromUtf8(MensagemSemExecucao);
  const bool nova = DefineFrase(mensagem);
  frases_ = {};
  AjustaMotivo();
  AjustaBotoes();
  if (nova) Anuncia(mensagem);
}

void PassoAPasso::DefineEscala(double escala) {
  escala_ = escala;
  setFont(FonteDoControle(0, escala));
  motivo_->setFont(FonteDoControle(PontosMotivo, escala));
  lista_->setFont(FonteDoControle(0, escala));
  frases_ = {};
  if (atual_ >= 0)
    MostraAtual();
  else
    grafico_->Define(nullptr, 0, escala_);
  FixaAlturas();
  // The window's least size at this zoom before it is resized, the sentence's
  // area one line tall meanwhile: a larger zoom's must not hold it.
  rolagemMotivo_->setFixedHeight(motivo_->fontMetrics().lineSpacing());
  coluna_->activate();
  DimensionaNaEscala(*this, TamanhoPassoAPasso, escala_);
  AjustaMotivo();
}

void PassoAPasso::FixaAlturas() {
  rolagemGrafico_->setFixedHeight(grafico_->height() + 2 * rolagemGrafico_->frameWidth() +
                                  rolagemGrafico_->horizontalScrollBar()->sizeHint().height());
  // The tallest box: the running one, with the widest remaining time.
  QLabel* maior = NovaCaixa(fila_, {1, 0, 888, 0}, true, escala_);
  maior->ensurePolished();
  fila_->setFixedHeight(maior->sizeHint().height());
  delete maior;
  // Each line of the list with the few pixels of margin its view gives an item.
  constexpr int MargemDaLinha = 4;
  lista_->setMinimumHeight(LinhasMinimasDaLista * (lista_->fontMetrics().lineSpacing() + MargemDaLinha) +
                           2 * lista_->frameWidth());
}

void PassoAPasso::AjustaMotivo() {
  const QMargins margens = coluna_->contentsMargins();
  const int largura = width() - margens.left() - margens.right() -
                      rolagemMotivo_->verticalScrollBar()->sizeHint().width();
  if (largura != frases_.Largura) {
    // Every step's sentence, or the message of no run.
    const auto altura = [&](const QString& texto) {
      return AlturaDoTexto(motivo_->font(), largura, texto);
    };
    frases_ = {largura, lista_->count() == 0 ? altura(motivo_->text()) : 0};
    for (int i = 0; i < lista_->count(); ++i)
      frases_.Altura = std::max(frases_.Altura, altura(lista_->item(i)->text()));
  }
  const int maior = frases_.Altura;
  const int linha = motivo_->fontMetrics().lineSpacing();
  const int livre = height() - margens.top() - margens.bottom() - 4 * coluna_->spacing() -
                    rolagemGrafico_->minimumHeight() - fila_->minimumHeight() -
                    botoes_->sizeHint().height() - lista_->minimumHeight();
  int altura = std::max(maior, linha);
  // Too tall for the room left: whole lines of it, and the rest scrolls.
  if (altura > livre) altura = std::max(1, livre / linha) * linha;
  rolagemMotivo_->setFixedHeight(altura);
}

void PassoAPasso::resizeEvent(QResizeEvent* evento) {
  QWidget::resizeEvent(evento);
  AjustaMotivo();
  SegueMarcador();
}

void PassoAPasso::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  SegueMarcador();
}

void PassoAPasso::SegueMarcador() {
  if (atual_ < 0) return;
  const double instante = passos_[atual_].Instante;
  // The bar that leads up to the marker: the last to start before it.
  double inicio = instante;
  bool achou = false;
  for (const BarraCronograma& b : estado_.Cronograma) {
    if (b.Processo == 0 || !std::isfinite(b.Inicio) || b.Inicio >= instante) continue;
    if (!achou || b.Inicio > inicio) inicio = b.Inicio;
    achou = true;
  }
  const EscalaGantt eixo = EscalaDoCronograma(estado_);
  const auto x = [&](double t) { return qRound(Pixels(TwipsDoTempo(eixo, t)) * escala_); };
  QScrollBar* barra = rolagemGrafico_->horizontalScrollBar();
  barra->setValue(RolagemDoMarcador(barra->value(), rolagemGrafico_->viewport()->width(),
                                    barra->maximum(), x(inicio), x(instante),
                                    qRound(Pixels(UnidadesDeMargem * TwipsPorUnidade) * escala_)));
}

bool PassoAPasso::DefineFrase(const QString& texto) {
  if (motivo_->text() == texto) return false;
  motivo_->setText(texto);
  motivo_->setAccessibleName(texto);
  return true;
}

void PassoAPasso::LevaAoFoco(const QString& texto) {
  QWidget* foco = QApplication::focusWidget();
  if (descrito_ && descrito_ != foco) {
    descrito_->setAccessibleDescription({});
    descrito_ = nullptr;
  }
  if (!foco || foco->window() != this || foco == motivo_) return;
  if (foco == lista_ && lista_->count() > 0) return;
  foco->setAccessibleDescription(texto);
  descrito_ = foco;
}

// A screen reader hears each new sentence where the student is, not only
// sees it change.
void PassoAPasso::Anuncia(const QString& texto) {
  LevaAoFoco(texto);
  // In the list a reader hears the row that takes the focus; elsewhere the
  // notification speaks what the focused control now carries.
  if (QApplication::focusWidget() != lista_) anuncio_->Diz(texto);
  emit Anunciado(texto);
}

bool PassoAPasso::Reproduzindo() const { return relogio_->isActive(); }

// Out-of-range indices go to the nearest end: with five steps, 7 becomes 4 and -2 becomes 0. The
// empty case must leave first, since the clamp would have an upper bound below its lower one.
// Playback is not paused here, so a running timer goes on from the new step.
void PassoAPasso::VaiPara(int indice) {
  if (passos_.empty()) return;
  indice = std::clamp(indice, 0, static_cast<int>(passos_.size()) - 1);
  if (indice == atual_) return;
  atual_ = indice;
  MostraAtual();
}

// Picks the last step at or before the instant, or the first step if there is none. With steps at
// 0, 2, 2 and 5, instant 4 gives index 2, the later of the two at 2.
void PassoAPasso::VaiParaInstante(double instante) {
  int indice = 0;
  for (size_t i = 0; i < passos_.size(); ++i)
    if (passos_[i].Instante <= instante) indice = static_cast<int>(i);
  VaiPara(indice);
}

void PassoAPasso::MostraAtual() {
  const Passo& passo = passos_[atual_];
  grafico_->Define(&estado_, passo.Instante, escala_);
  grafico_->setAccessibleDescription(PalavrasDoGrafico(estado_, passo.Instante));
  SegueMarcador();
  MostraFila(passo);
  const QString texto = QString::fromStdString(LinhaDoPasso(passo, atual_ + 1 == static_cast<int>(passos_.size())));
  const bool nova = DefineFrase(texto);
  lista_->blockSignals(true);
  lista_->MarcaLinha(atual_);
  lista_->blockSignals(false);
  lista_->scrollToItem(lista_->item(atual_));
  AjustaBotoes();
  if (nova) Anuncia(texto);
}

void PassoAPasso::MostraFila(const Passo& passo) {
  QLayout* linha = fila_->layout();
  while (QLayoutItem* item = linha->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  if (passo.Fila.empty()) {
    auto* vazia = new QLabel(QString::fromUtf8("Fila vazia"), fila_);
    vazia->setFont(FonteDoControle(PontosFila, escala_));
    linha->addWidget(vazia);
  }
  for (const ProcessoNaFila& p : passo.Fila)
    linha->addWidget(NovaCaixa(fila_, p, p.Processo == passo.Executa, escala_));
  static_cast<QHBoxLayout*>(linha)->addStretch();
}

void PassoAPasso::ReproduzOuPausa() {
  if (Reproduzindo()) {
    Pausa();
    return;
  }
  if (passos_.empty()) return;
  if (atual_ + 1 >= static_cast<int>(passos_.size())) VaiPara(0);
  relogio_->start();
  reproduz_->setText(QStringLiteral("Pausar"));
  reproduz_->setAccessibleName(QStringLiteral("Pausar os passos"));
  reproduz_->setToolTip(QString::fromUtf8(DicaPausar));
}

void PassoAPasso::Pausa() {
  relogio_->stop();
  reproduz_->setText(QStringLiteral("Reproduzir"));
  reproduz_->setAccessibleName(QStringLiteral("Reproduzir os passos"));
  reproduz_->setToolTip(QString::fromUtf8(DicaReproduzir));
}

void PassoAPasso::AjustaBotoes() {
  const bool algum = !passos_.empty();
  const bool noInicio = atual_ <= 0;
  const bool noFim = atual_ + 1 >= static_cast<int>(passos_.size());
  const std::pair<QPushButton*, bool> estados[] = {
      {primeiro_, algum && !noInicio}, {anterior_, algum && !noInicio}, {proximo_, algum && !noFim},
      {ultimo_, algum && !noFim},      {reproduz_, algum},              {copia_, algum},
  };
  // A button about to be disabled hands its focus to the sentence, which a
  // screen reader then reads, rather than to whichever button comes next.
  for (const auto& [botao, ligado] : estados)
    if (!ligado && botao == focusWidget()) motivo_->setFocus(Qt::OtherFocusReason);
  for (const auto& [botao, ligado] : estados) botao->setEnabled(ligado);
}

// Reads the lines from the list, so the text matches what is on screen. Every line ends with a
// newline, and an empty list gives an empty text.
QString PassoAPasso::TextoPassos() const {
  QString texto;
  for (int i = 0; i < lista_->count(); ++i) texto += lista_->item(i)->text() + QLatin1Char('\n');
  return texto;
}

void PassoAPasso::CopiaPassos() const { QApplication::clipboard()->setText(TextoPassos()); }
