#include "ui/janela_comparacao.h"

#include <functional>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/conversoes.h"
#include "core/relatorio.h"
#include "desenho/desenho_comparacao.h"
#include "desenho/fonte.h"
#include "comparacao/compara_criterios.h"
#include "ui/acessibilidade.h"
#include "ui/anuncio.h"
#include "ui/dialogo_grafico.h"
#include "ui/mensagem.h"
#include "ui/sessao.h"
#include "ui/tabela_exportada.h"
#include "ui/teclado.h"
#include "ui/separador.h"
#include "ui/zoom.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The table's columns: criterion, quantum, the yardstick's three averages,
// the simulator's three and its sum of T. Contexto, the switches counted
// alike for every run, end and idle time.
const char* const Cabecalhos[] = {
    "Critério",         "Quantum",          "Resposta padrão",  "Espera padrão",
    "Retorno padrão",   "Média T.Resposta", "Média T. Espera",  "Média T. Retorno",
    "Soma T. Contexto", "Trocas",           "Fim",              "Ocioso"};
constexpr int NumeroColunas = 12;
constexpr int PrimeiraFigura = 2;
constexpr ColunaPadrao ColunasPadrao[] = {ColunaPadrao::TResp, ColunaPadrao::TEsp,
                                          ColunaPadrao::TRet};

// The figures of a run that ended, in the order of the columns after the
// quantum.
std::vector<double> Figuras(const ExecucaoComparada& e) {
  return {e.Padrao.TResp,      e.Padrao.TEsp,      e.Padrao.TRet,
          e.DoSimulador.TResp, e.DoSimulador.TEsp, e.DoSimulador.TRet,
          e.SomaTC,            double(e.Trocas),   e.Fim,
          e.Ocioso};
}

QString QuantumTexto(const ExecucaoComparada& e) {
  return e.Quantum ? QString::number(*e.Quantum) : QStringLiteral("-");
}

const char* const TextoDefinicoes =
    "Médias padrão, as mesmas para todos os critérios, tiradas do cronograma inteiro: "
    "resposta = primeiro início − chegada; retorno = fim − chegada; espera = retorno − tempo "
    "de CPU. Médias do simulador (Média T.Resposta, Média T. Espera, Média T. Retorno): as que "
    "\"Medias\" lista, pelas regras de cada critério. Soma T. Contexto: a soma de T. Contexto, "
    "que cada critério conta à sua maneira. Trocas: quantas vezes o processador passa de um "
    "processo a outro, contadas nas barras do mesmo modo para todos os critérios (um "
    "intervalo ocioso entre duas barras conta duas). "
    "Em negrito e com *: o menor valor de cada coluna padrão.";

// The table compared, as the main window's columns list it.
QString TextoDaTabela(const Simulacao& s, char separador) {
  QStringList cpu, chegada, prioridade;
  for (int k = 1; k <= NumeroProcessos; ++k) {
    const Processo& p = s.TabelaProcessos[k];
    cpu << Q(p.TCPU.Texto(separador));
    chegada << Q(p.TCheg.Texto(separador));
    prioridade << QString::number(p.Prior);
  }
  return QString::fromUtf8("Tabela comparada (A a F): CPU %1; chegada %2; prioridade %3; quantum %4.")
      .arg(cpu.join(' '), chegada.join(' '), prioridade.join(' '),
           s.Quantum == 0 ? QStringLiteral("nenhum") : QString::number(s.Quantum));
}

// A label's shown text is also its accessible description, under its short
// name: a screen reader hears both, and is told of every new comparison's
// text (Qt tells it of a changed description, this of one said again).
void MostraNoRotulo(QLabel& rotulo, const QString& texto) {
  rotulo.setText(texto);
  DescreveDeNovo(rotulo, texto);
}

// A label that is a tab stop, drawn with a dotted frame while it has the
// focus.
class RotuloComFoco : public QLabel {
 public:
  RotuloComFoco() { setFocusPolicy(Qt::StrongFocus); }

 protected:
  void paintEvent(QPaintEvent* evento) override {
    QLabel::paintEvent(evento);
    if (!hasFocus()) return;
    QPainter pintor(this);
    pintor.setPen(QPen(palette().highlight().color(), 1, Qt::DotLine));
    pintor.drawRect(rect().adjusted(0, 0, -1, -1));
  }
};

}  // namespace

GraficoComparacao::GraficoComparacao(QWidget* pai) : QWidget(pai) {
  setObjectName(QStringLiteral("GraficoComparacao"));
  setAccessibleName(QString::fromUtf8("Gráficos da comparação"));
  // A tab stop, so that a screen reader reaches its description.
  setFocusPolicy(Qt::StrongFocus);
  setFixedSize(TamanhoDesenhoComparacao());
}

void GraficoComparacao::Mostra(const std::vector<ExecucaoComparada>& execucoes, char separador) {
  execucoes_ = execucoes;
  separador_ = separador;
  setAccessibleDescription(Q(DescricaoComparacao(execucoes_, separador_)));
  setToolTip(accessibleDescription());
  update();
}

void GraficoComparacao::DefineEscala(double escala) {
  escala_ = escala;
  setFixedSize(TamanhoDesenhoComparacao() * escala);
  update();
}

void GraficoComparacao::paintEvent(QPaintEvent*) {
  QPainter pintor(this);
  pintor.scale(escala_, escala_);
  DesenhaComparacao(pintor, execucoes_, separador_);
  if (hasFocus()) {
    pintor.setPen(QPen(palette().highlight().color(), 2, Qt::DotLine));
    pintor.drawRect(QRect(QPoint(1, 1), TamanhoDesenhoComparacao() - QSize(2, 2)));
  }
}

JanelaComparacao::JanelaComparacao(QWidget& principal, const Sessao& sessao, Zoom& zoom)
    : QWidget(&principal, Qt::Window), estado_(sessao.Estado()) {
  setObjectName(QStringLiteral("JanelaComparacao"));
  setWindowTitle(QString::fromUtf8("Comparar critérios"));
  setAccessibleName(windowTitle());
  setAttribute(Qt::WA_DeleteOnClose, false);

  CriaRotulos();
  CriaTabela();
  grafico_ = new GraficoComparacao;
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(CriaConteudo(), 1);
  layout->addLayout(CriaBotoes({situacao_, tabela_, grafico_}));

  SegueJanelaPrincipal(sessao, zoom);
  pastaGrafico_ = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  DefineEscala(escala_);
  Atualiza();
}

void JanelaComparacao::CriaRotulos() {
  definicoes_ = new QLabel;
  definicoes_->setObjectName(QStringLiteral("Definicoes"));
  definicoes_->setWordWrap(true);
  definicoes_->setAccessibleName(QString::fromUtf8("Definições das colunas"));
  MostraNoRotulo(*definicoes_, QString::fromUtf8(TextoDefinicoes));

  tabelaLida_ = new QLabel;
  tabelaLida_->setObjectName(QStringLiteral("TabelaLida"));
  tabelaLida_->setWordWrap(true);
  tabelaLida_->setAccessibleName(QString::fromUtf8("Tabela comparada"));

  // A tab stop, before the table: after every comparison the focus comes
  // here, so that the new status is heard where the student is.
  anuncio_ = new Anuncio(*this);
  situacao_ = new RotuloComFoco;
  situacao_->setObjectName(QStringLiteral("Situacao"));
  situacao_->setWordWrap(true);
}

void JanelaComparacao::CriaTabela() {
  tabela_ = new QTableWidget(0, NumeroColunas);
  tabela_->setObjectName(QStringLiteral("TabelaComparacao"));
  tabela_->setAccessibleName(QString::fromUtf8("Tabela da comparação dos critérios"));
  QStringList cabecalhos;
  for (const char* c : Cabecalhos) cabecalhos << QString::fromUtf8(c);
  tabela_->setHorizontalHeaderLabels(cabecalhos);
  // Hidden, but each row's header names its run for screen readers.
  tabela_->verticalHeader()->hide();
  tabela_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabela_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tabela_->setTabKeyNavigation(false);
  tabela_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  tabela_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QWidget* JanelaComparacao::CriaConteudo() {
  auto* conteudo = new QWidget;
  conteudo->setObjectName(QStringLiteral("ConteudoComparacao"));
  auto* colunas = new QVBoxLayout(conteudo);
  colunas->addWidget(definicoes_);
  colunas->addWidget(tabelaLida_);
  colunas->addWidget(situacao_);
  colunas->addWidget(tabela_);
  colunas->addWidget(grafico_, 0, Qt::AlignLeft);
  auto* rolagem = new QScrollArea;
  rolagem->setObjectName(QStringLiteral("RolagemComparacao"));
  rolagem->setWidgetResizable(true);
  rolagem->setWidget(conteudo);
  rolagem->setFocusPolicy(Qt::NoFocus);
  return rolagem;
}

QBoxLayout* JanelaComparacao::CriaBotoes(std::vector<QWidget*> ordem) {
  struct Botao {
    const char* Nome;
    const char* Legenda;
    const char* Acessivel;
    QKeySequence Tecla;
    std::function<void()> Acao;
  };
  const Botao botoes[] = {
      {"BotaoAtualizar", "&Atualizar", "Atualizar: comparar de novo a tabela da janela principal",
       QKeySequence(QKeySequence::Refresh), [this] { Atualiza(); }},
      {"BotaoCopiarTabela", "&Copiar tabela", "Copiar a tabela da comparação",
       QKeySequence(QKeySequence::Copy), [this] { CopiaTabela(); }},
      {"BotaoSalvarGrafico", "&Salvar gráfico como…", "Salvar os gráficos da comparação",
       QKeySequence(QKeySequence::Save), [this] { SalvaGraficoComo(); }},
      {"BotaoFechar", "&Fechar", "Fechar a comparação", QKeySequence(Qt::Key_Escape),
       [this] { close(); }},
  };
  auto* linhaBotoes = new QHBoxLayout;
  for (const Botao& b : botoes) {
    auto* botao = new QPushButton(QString::fromUtf8(b.Legenda));
    botao->setObjectName(QString::fromUtf8(b.Nome));
    botao->setAccessibleName(QString::fromUtf8(b.Acessivel));
    PressionaComEnter(*botao);
    linhaBotoes->addWidget(botao);
    // The same as a shortcut of the whole window: F5, Ctrl+C, Ctrl+S, Esc.
    auto* acao = new QAction(botao);
    acao->setShortcut(b.Tecla);
    acao->setShortcutContext(Qt::WindowShortcut);
    addAction(acao);
    connect(acao, &QAction::triggered, botao, &QAbstractButton::click);
    connect(botao, &QPushButton::clicked, this, b.Acao);
    ordem.push_back(botao);
  }
  linhaBotoes->addStretch();
  // The reading order: the status, the table, the charts, the buttons.
  for (size_t i = 1; i < ordem.size(); ++i) setTabOrder(ordem[i - 1], ordem[i]);
  return linhaBotoes;
}

void JanelaComparacao::SegueJanelaPrincipal(const Sessao& sessao, Zoom& zoom) {
  // Every run may bring a new table ("Preencher" announces nothing): read it
  // again once the record holds the run. "Limpar" runs nothing.
  connect(&sessao, &Sessao::Mudou, this, [this](Sessao::Mudanca mudanca) {
    if (mudanca != Sessao::Mudanca::Limpou && isVisible()) Atualiza();
  });
  zoom.AcompanhaJanela(this);
  connect(&zoom, &Zoom::EscalaMudou, this, &JanelaComparacao::DefineEscala);
  escala_ = zoom.Escala();
}

void JanelaComparacao::Atualiza() {
  execucoes_ = ComparaCriterios(estado_);
  MostraNoRotulo(*tabelaLida_, TextoDaTabela(estado_, SeparadorDecimal()));
  MostraTabela();
  grafico_->Mostra(execucoes_, SeparadorDecimal());

  int executadas = 0;
  std::string recusa;
  for (const ExecucaoComparada& e : execucoes_) {
    if (e.Executou()) ++executadas;
    else if (recusa.empty()) recusa = e.Mensagem;
  }
  QString texto;
  if (executadas == 0)
    texto = QString::fromUtf8("Nenhum critério simulou a tabela: ") + Q(recusa);
  else if (executadas < static_cast<int>(execucoes_.size()))
    texto = QString::fromUtf8("%1 de %2 execuções simularam a tabela; as outras dizem por quê.")
                .arg(executadas)
                .arg(execucoes_.size());
  else
    texto = QString::fromUtf8("Todas as %1 execuções simularam a tabela.").arg(execucoes_.size());
  MostraNoRotulo(*situacao_, texto);
  // In its name too, which readers speak as the focus comes (a label's
  // description they do not).
  situacao_->setAccessibleName(QString::fromUtf8("Situação da comparação: ") + texto);
  // The status takes the focus (when the window is next active, if it is not
  // now); where it has it already, its description's change is heard.
  // A reader speaks a label that takes the focus; one that has it already
  // says its new text through the notification.
  if (situacao_->hasFocus()) anuncio_->Diz(situacao_->accessibleName());
  situacao_->setFocus(Qt::OtherFocusReason);
}

void JanelaComparacao::MostraTabela() {
  const char separador = SeparadorDecimal();
  tabela_->clearSpans();
  tabela_->setRowCount(static_cast<int>(execucoes_.size()));
  QFont negrito = tabela_->font();
  negrito.setBold(true);
  for (int i = 0; i < static_cast<int>(execucoes_.size()); ++i) {
    const ExecucaoComparada& e = execucoes_[i];
    const auto celula = [&](int coluna, const QString& texto, Qt::Alignment alinhamento) {
      auto* item = new QTableWidgetItem(texto);
      item->setTextAlignment(alinhamento | Qt::AlignVCenter);
      tabela_->setItem(i, coluna, item);
      return item;
    };
    tabela_->setVerticalHeaderItem(
        i, new QTableWidgetItem(Q(NomeDaExecucao(e.criterio, e.Quantum.value_or(0)))));
    celula(0, QString::fromUtf8(TituloDoCriterio(e.criterio)), Qt::AlignLeft);
    celula(1, QuantumTexto(e), Qt::AlignRight);
    if (!e.Executou()) {
      for (int c = PrimeiraFigura + 1; c < NumeroColunas; ++c) tabela_->setItem(i, c, nullptr);
      celula(PrimeiraFigura, Q(e.Mensagem), Qt::AlignLeft)->setToolTip(Q(e.Mensagem));
      tabela_->setSpan(i, PrimeiraFigura, 1, NumeroColunas - PrimeiraFigura);
      continue;
    }
    const std::vector<double> figuras = Figuras(e);
    for (int f = 0; f < static_cast<int>(figuras.size()); ++f) {
      const bool melhor = f < 3 && MelhorValor(execucoes_, i, ColunasPadrao[f]);
      const QString numero = Q(NumeroCurto(figuras[f], separador));
      QTableWidgetItem* item =
          celula(PrimeiraFigura + f, melhor ? numero + QStringLiteral(" *") : numero, Qt::AlignRight);
      item->setToolTip(Q(TextoNumero(figuras[f], separador)));
      if (melhor) {
        item->setFont(negrito);
        item->setData(Qt::AccessibleTextRole,
                      numero + QString::fromUtf8(", o menor da coluna"));
      }
    }
  }
  tabela_->resizeColumnsToContents();
  tabela_->resizeRowsToContents();
  // Every row in sight: the window scrolls as a whole.
  int altura = tabela_->horizontalHeader()->height() + 2 * tabela_->frameWidth();
  for (int i = 0; i < tabela_->rowCount(); ++i) altura += tabela_->rowHeight(i);
  tabela_->setFixedHeight(altura);
}

void JanelaComparacao::CopiaTabela() const {
  const char separador = SeparadorDecimal();
  QList<QStringList> linhas{{}};
  for (const char* c : Cabecalhos) linhas[0] << QString::fromUtf8(c);
  for (const ExecucaoComparada& e : execucoes_) {
    QStringList linha{QString::fromUtf8(TituloDoCriterio(e.criterio)), QuantumTexto(e)};
    if (!e.Executou())
      linha << Q(e.Mensagem);
    else
      for (double x : Figuras(e)) linha << Q(TextoNumero(x, separador));
    linhas << linha;
  }
  QApplication::clipboard()->setText(TextoTabela(linhas));
}

bool JanelaComparacao::SalvaGrafico(const QString& arquivo) {
  QString erro;
  if (SalvaComparacao(execucoes_, arquivo, &erro, SeparadorDecimal())) return true;
  MostraMensagem(*this, erro);
  return false;
}

void JanelaComparacao::SalvaGraficoComo() {
  const QString arquivo =
      EscolheArquivoDeGrafico(*this, pastaGrafico_, QStringLiteral("comparacao-criterios.png"));
  if (!arquivo.isEmpty() && SalvaGrafico(arquivo)) pastaGrafico_ = QFileInfo(arquivo).absolutePath();
}

void JanelaComparacao::DefineEscala(double escala) {
  escala_ = escala;
  setFont(FonteDoControle(0, escala));
  grafico_->DefineEscala(escala);
  MostraTabela();
  // As much as the screen allows of the table and charts, at this zoom.
  const QSize desejado(grafico_->width() + 60, 900 * escala);
  QSize tamanho = desejado;
  if (const QScreen* tela = screen())
    tamanho = tamanho.boundedTo(tela->availableSize() - QSize(40, 60));
  resize(tamanho);
}
