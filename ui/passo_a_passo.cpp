#include "ui/passo_a_passo.h"

#include <algorithm>
#include <limits>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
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
#include "desenho/desenho_gantt.h"
#include "desenho/fonte.h"
#include "escalonamento/relato_passos.h"
#include "ui/controles.h"
#include "ui/paletas_janela.h"

// The chart of the run as it stood at the step's instant, drawn by the same
// code as the saved chart, at the window's zoom.
class VistaPassoGantt : public QWidget {
 public:
  explicit VistaPassoGantt(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("GraficoPasso"));
    setAccessibleName(QString::fromUtf8("Gráfico até o instante do passo"));
    CarregaTabela(vazio_);
  }

  // No state: the axis alone, as the chart of a table never run.
  void Define(const Simulacao* estado, double instante, double escala) {
    estado_ = estado ? estado : &vazio_;
    instante_ = estado ? instante : std::numeric_limits<double>::infinity();
    escala_ = escala;
    const QSize tamanho = TamanhoDesenhoGantt(*estado_);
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

QPushButton* NovoBotao(QWidget* pai, const char* nome, const char* legenda, const char* acessivel) {
  auto* botao = new QPushButton(QString::fromUtf8(legenda), pai);
  botao->setObjectName(QString::fromUtf8(nome));
  botao->setAccessibleName(QString::fromUtf8(acessivel));
  return botao;
}

QString Numero(double x) { return QString::fromStdString(NumeroPasso(x)); }

}  // namespace

PassoAPasso::PassoAPasso(QWidget* dono) : QWidget(dono, Qt::Window) {
  setObjectName(QStringLiteral("PassoAPasso"));
  setWindowTitle(QStringLiteral("Passo a passo"));
  setAccessibleName(QStringLiteral("Passo a passo"));

  rolagemGrafico_ = new QScrollArea(this);
  rolagemGrafico_->setObjectName(QStringLiteral("RolagemGraficoPasso"));
  rolagemGrafico_->setFocusPolicy(Qt::NoFocus);
  rolagemGrafico_->setWidgetResizable(false);
  grafico_ = new VistaPassoGantt(rolagemGrafico_);
  rolagemGrafico_->setWidget(grafico_);

  fila_ = new QWidget(this);
  fila_->setObjectName(QStringLiteral("FilaPasso"));
  fila_->setAccessibleName(QString::fromUtf8("Fila no instante do passo"));
  new QHBoxLayout(fila_);
  fila_->layout()->setContentsMargins(0, 0, 0, 0);

  motivo_ = new QLabel(this);
  motivo_->setObjectName(QStringLiteral("MotivoPasso"));
  motivo_->setWordWrap(true);
  motivo_->setTextFormat(Qt::PlainText);
  motivo_->setMinimumHeight(1);

  lista_ = new QListWidget(this);
  lista_->setObjectName(QStringLiteral("ListaPassos"));
  lista_->setAccessibleName(QStringLiteral("Passos"));
  lista_->setWordWrap(true);
  lista_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  connect(lista_, &QListWidget::currentRowChanged, this, [this](int linha) {
    if (linha >= 0 && linha != atual_) VaiPara(linha);
  });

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

  // The keys of the buttons anywhere in the window; the list's own Up, Down,
  // Home and End move its current line, which moves the step the same way.
  const struct {
    QKeySequence Tecla;
    void (PassoAPasso::*Acao)();
  } atalhos[] = {
      {QKeySequence(Qt::Key_Left), &PassoAPasso::Anterior},
      {QKeySequence(Qt::Key_Right), &PassoAPasso::Proximo},
      {QKeySequence(Qt::Key_Home), &PassoAPasso::Primeiro},
      {QKeySequence(Qt::Key_End), &PassoAPasso::Ultimo},
      {QKeySequence(Qt::Key_Space), &PassoAPasso::ReproduzOuPausa},
  };
  for (const auto& a : atalhos) {
    auto* atalho = new QShortcut(a.Tecla, this);
    atalho->setContext(Qt::WindowShortcut);
    connect(atalho, &QShortcut::activated, this, a.Acao);
  }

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

  auto* botoes = new QHBoxLayout;
  for (QPushButton* b : {primeiro_, anterior_, proximo_, ultimo_, reproduz_}) botoes->addWidget(b);
  botoes->addStretch();
  botoes->addWidget(copia_);

  auto* coluna = new QVBoxLayout(this);
  coluna->addWidget(rolagemGrafico_);
  coluna->addWidget(fila_);
  coluna->addWidget(motivo_);
  coluna->addLayout(botoes);
  coluna->addWidget(lista_, 1);

  setTabOrder(primeiro_, anterior_);
  setTabOrder(anterior_, proximo_);
  setTabOrder(proximo_, ultimo_);
  setTabOrder(ultimo_, reproduz_);
  setTabOrder(reproduz_, copia_);
  setTabOrder(copia_, lista_);

  DefineEscala(1);
  Esvazia();
  resize(900, 600);
}

void PassoAPasso::Mostra(const Simulacao& estado, std::vector<Passo> passos) {
  Pausa();
  estado_ = estado;
  passos_ = std::move(passos);
  atual_ = -1;
  lista_->blockSignals(true);
  lista_->clear();
  for (size_t i = 0; i < passos_.size(); ++i)
    lista_->addItem(QString::fromStdString(LinhaDoPasso(passos_[i], i + 1 == passos_.size())));
  lista_->blockSignals(false);
  if (passos_.empty()) {
    Esvazia();
    return;
  }
  VaiPara(0);
}

void PassoAPasso::Esvazia() {
  Pausa();
  passos_.clear();
  atual_ = -1;
  lista_->clear();
  grafico_->Define(nullptr, 0, escala_);
  MostraFila(Passo{});
  Anuncia(QString::fromUtf8(MensagemSemExecucao));
  AjustaBotoes();
}

void PassoAPasso::DefineEscala(double escala) {
  escala_ = escala;
  setFont(FonteDoControle(0, escala));
  motivo_->setFont(FonteDoControle(PontosMotivo, escala));
  lista_->setFont(FonteDoControle(0, escala));
  if (atual_ >= 0)
    MostraAtual();
  else
    grafico_->Define(nullptr, 0, escala_);
  rolagemGrafico_->setFixedHeight(grafico_->height() + 2 * rolagemGrafico_->frameWidth() +
                                  rolagemGrafico_->horizontalScrollBar()->sizeHint().height());
}

// A screen reader hears each new sentence, not only sees it change.
void PassoAPasso::Anuncia(const QString& texto) {
  if (motivo_->text() == texto) return;
  motivo_->setText(texto);
  QAccessibleEvent evento(motivo_, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&evento);
  emit Anunciado(texto);
}

bool PassoAPasso::Reproduzindo() const { return relogio_->isActive(); }

void PassoAPasso::VaiPara(int indice) {
  if (passos_.empty()) return;
  indice = std::clamp(indice, 0, static_cast<int>(passos_.size()) - 1);
  if (indice == atual_) return;
  atual_ = indice;
  MostraAtual();
}

void PassoAPasso::VaiParaInstante(double instante) {
  int indice = 0;
  for (size_t i = 0; i < passos_.size(); ++i)
    if (passos_[i].Instante <= instante) indice = static_cast<int>(i);
  VaiPara(indice);
}

void PassoAPasso::MostraAtual() {
  const Passo& passo = passos_[atual_];
  grafico_->Define(&estado_, passo.Instante, escala_);
  MostraFila(passo);
  const QString texto = QString::fromStdString(LinhaDoPasso(passo, atual_ + 1 == static_cast<int>(passos_.size())));
  Anuncia(texto);
  lista_->blockSignals(true);
  lista_->setCurrentRow(atual_);
  lista_->blockSignals(false);
  lista_->scrollToItem(lista_->currentItem());
  AjustaBotoes();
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
  for (const ProcessoNaFila& p : passo.Fila) {
    const bool executa = p.Processo == passo.Executa;
    const QColor fundo = CorQt(CorDoProcesso(p.Processo));
    const QColor letra = fundo.lightness() < 128 ? Qt::white : Qt::black;
    const QString nome = QString::fromStdString(LetraProcesso(p.Processo));
    auto* caixa = new QLabel(fila_);
    caixa->setObjectName(QStringLiteral("FilaProcesso") + nome);
    caixa->setText((executa ? QStringLiteral("▶ ") : QString()) + nome + QStringLiteral("\n") +
                   Numero(p.Restante));
    caixa->setAlignment(Qt::AlignCenter);
    caixa->setFont(FonteDoControle(PontosFila, escala_));
    const int borda = qRound((executa ? 4 : 1) * escala_);
    caixa->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border: %3px solid "
                                        "black; padding: %4px; }")
                             .arg(fundo.name(), QColor(letra).name())
                             .arg(borda)
                             .arg(qRound(4 * escala_)));
    caixa->setAccessibleName(
        nome + (executa ? QString::fromUtf8(": executando, restam ") :
                          QString::fromUtf8(": na fila, restam ")) +
        Numero(p.Restante) + QString::fromUtf8(", chegou em ") + Numero(p.Chegada) +
        QString::fromUtf8(", prioridade ") + QString::number(p.Prioridade));
    caixa->setToolTip(caixa->accessibleName());
    linha->addWidget(caixa);
  }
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
}

void PassoAPasso::Pausa() {
  relogio_->stop();
  reproduz_->setText(QStringLiteral("Reproduzir"));
  reproduz_->setAccessibleName(QStringLiteral("Reproduzir os passos"));
}

void PassoAPasso::AjustaBotoes() {
  const bool algum = !passos_.empty();
  const bool noInicio = atual_ <= 0;
  const bool noFim = atual_ + 1 >= static_cast<int>(passos_.size());
  primeiro_->setEnabled(algum && !noInicio);
  anterior_->setEnabled(algum && !noInicio);
  proximo_->setEnabled(algum && !noFim);
  ultimo_->setEnabled(algum && !noFim);
  reproduz_->setEnabled(algum);
  copia_->setEnabled(algum);
}

QString PassoAPasso::TextoPassos() const {
  QString texto;
  for (int i = 0; i < lista_->count(); ++i) texto += lista_->item(i)->text() + QLatin1Char('\n');
  return texto;
}

void PassoAPasso::CopiaPassos() const { QApplication::clipboard()->setText(TextoPassos()); }
