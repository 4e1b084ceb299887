#include "ui/exportacao.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include "desenho/desenho_gantt.h"
#include "ui/controles.h"
#include "ui/cores.h"
#include "ui/dialogo_grafico.h"
#include "ui/mensagem.h"
#include "ui/pagina_impressao.h"

namespace {

// The lists of the table's columns, in the order of ColunasTabela.
constexpr const char* ListasColunas[] = {"List9", "List1", "List2", "List3",
                                         "List4", "List5", "List6"};

QStringList Linhas(const QListWidget* lista) {
  QStringList linhas;
  for (int i = 0; i < lista->count(); ++i) linhas << lista->item(i)->text();
  return linhas;
}

}  // namespace

Exportacao::Exportacao(QWidget& janela, const Simulacao& estado)
    : QObject(&janela), janela_(janela), estado_(estado), menu_(new QMenu(&janela)) {
  setObjectName(QStringLiteral("Exportacao"));
  menu_->setObjectName(QStringLiteral("MenuExportacao"));
  menu_->setAccessibleName(QString::fromUtf8("Copiar, salvar e imprimir"));

  QAction* tabela = NovaAcao("AcaoCopiarTabela", "&Copiar tabela", QKeySequence::Copy);
  QAction* grafico = NovaAcao("AcaoCopiarGrafico", "Copiar &gráfico", QKeySequence::UnknownKey);
  QAction* salvar = NovaAcao("AcaoSalvarGrafico", "&Salvar gráfico como…", QKeySequence::Save);
  QAction* imprimir = NovaAcao("AcaoImprimir", "&Imprimir…", QKeySequence::Print);
  connect(tabela, &QAction::triggered, this, &Exportacao::CopiaTabela);
  connect(grafico, &QAction::triggered, this, &Exportacao::CopiaGrafico);
  connect(salvar, &QAction::triggered, this, &Exportacao::SalvaGraficoComo);
  connect(imprimir, &QAction::triggered, this, &Exportacao::ImprimeComDialogo);
  menu_->addAction(tabela);
  menu_->addAction(grafico);
  menu_->addSeparator();
  menu_->addAction(salvar);
  menu_->addAction(imprimir);

  // A context menu request that no control takes (a text field takes its
  // own) travels up through the frames to the window.
  janela.installEventFilter(this);

  pastaGrafico_ = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

QAction* Exportacao::NovaAcao(const char* nome, const char* legenda,
                              QKeySequence::StandardKey atalho) {
  auto* acao = new QAction(QString::fromUtf8(legenda), &janela_);
  acao->setObjectName(QString::fromUtf8(nome));
  // Every key the platform binds to it (Ctrl+C and Ctrl+Insert copy).
  acao->setShortcuts(atalho);
  // In the whole window, unless the focused control uses the keys itself:
  // a text field keeps Ctrl+C for its selected text.
  acao->setShortcutContext(Qt::WindowShortcut);
  janela_.addAction(acao);
  return acao;
}

bool Exportacao::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::ContextMenu) {
    menu_->popup(static_cast<QContextMenuEvent*>(evento)->globalPos());
    return true;
  }
  return QObject::eventFilter(objeto, evento);
}

QList<QStringList> Exportacao::Tabela() const {
  ColunasTabela colunas;
  for (size_t i = 0; i < colunas.size(); ++i)
    colunas[i] = Linhas(janela_.findChild<QListWidget*>(QString::fromUtf8(ListasColunas[i])));
  return LinhasTabela(colunas, Linhas(janela_.findChild<QListWidget*>(QStringLiteral("List7"))));
}

void Exportacao::CopiaTabela() const { QApplication::clipboard()->setText(TextoTabela(Tabela())); }

void Exportacao::CopiaGrafico() const {
  auto* dados = new QMimeData;
  // A chart too wide for an image goes out as SVG alone.
  const QImage imagem = ImagemGantt(estado_, PaletasDaJanela());
  if (!imagem.isNull()) dados->setImageData(imagem);
  dados->setData(QStringLiteral("image/svg+xml"), SvgGantt(estado_, PaletasDaJanela()));
  QApplication::clipboard()->setMimeData(dados);
}

bool Exportacao::SalvaGrafico(const QString& arquivo) {
  QString erro;
  if (SalvaGantt(estado_, arquivo, &erro, PaletasDaJanela())) return true;
  MostraMensagem(janela_, erro);
  return false;
}

void Exportacao::SalvaGraficoComo() {
  const QString arquivo =
      EscolheArquivoDeGrafico(janela_, pastaGrafico_, QStringLiteral("grafico-gantt.png"));
  if (!arquivo.isEmpty() && SalvaGrafico(arquivo)) pastaGrafico_ = QFileInfo(arquivo).absolutePath();
}

QAction* Exportacao::AcrescentaAoMenu(const char* nome, const char* legenda,
                                     const QKeySequence& atalho) {
  auto* acao = new QAction(QString::fromUtf8(legenda), &janela_);
  acao->setObjectName(QString::fromUtf8(nome));
  acao->setShortcut(atalho);
  acao->setShortcutContext(Qt::WindowShortcut);
  janela_.addAction(acao);
  menu_->addSeparator();
  menu_->addAction(acao);
  return acao;
}

void Exportacao::PreparaImpressora(QPrinter& impressora) {
  impressora.setPageOrientation(QPageLayout::Landscape);
  impressora.setDocName(QString::fromUtf8(TituloJanela));
}

bool Exportacao::Imprime(QPrinter& impressora) {
  QPainter pintor;
  if (!pintor.begin(&impressora)) {
    MostraMensagem(janela_, QString::fromUtf8("Não foi possível imprimir: a impressora não abriu."));
    return false;
  }
  const QRect area(QPoint(0, 0),
                   impressora.pageLayout().paintRectPixels(impressora.resolution()).size());
  DesenhaPagina(pintor, area, Tabela(), estado_);
  return pintor.end();
}

void Exportacao::ImprimeComDialogo() {
  QPrinter impressora(QPrinter::HighResolution);
  PreparaImpressora(impressora);
  QPrintDialog dialogo(&impressora, &janela_);
  dialogo.setWindowTitle(QStringLiteral("Imprimir"));
  if (dialogo.exec() == QDialog::Accepted) Imprime(impressora);
}

