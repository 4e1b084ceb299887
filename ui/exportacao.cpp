/*
 * Turns the session's current state into clipboard data, chart files and printed pages. No report
 * or chart is kept between calls, so a copy, save or print reads the session afresh. The table's
 * text and the printed page both start from RelatorioAtual, while chart copies and saves pass the
 * session's state and TituloDoGrafico straight to the drawing functions. Printing goes out through
 * a module loaded on demand, which calls back into DesenhaPagina with the painter and area to
 * fill.
 */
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
#include <QStandardPaths>

#include "desenho/desenho_gantt.h"
#include "desenho/modulo_svg_impressao.h"
#include "ui/controles.h"
#include "ui/paletas_janela.h"
#include "ui/dialogo_grafico.h"
#include "ui/mensagem.h"
#include "ui/pagina_impressao.h"
#include "ui/separador.h"
#include "ui/sessao.h"

Exportacao::Exportacao(QWidget& janela, const Sessao& sessao)
    : QObject(&janela), janela_(janela), sessao_(sessao), menu_(new QMenu(&janela)) {
  setObjectName(QStringLiteral("Exportacao"));
  menu_->setObjectName(QStringLiteral("MenuExportacao"));
  // Others add their entries (the help): named for all of them.
  menu_->setAccessibleName(QString::fromUtf8("Menu do simulador"));

  QAction* tabela = NovaAcao("AcaoCopiarTabela", "&Copiar tabela", QKeySequence::Copy);
  // UnknownKey has no platform bindings, so this entry gets no shortcut and is reached from the
  // menu alone.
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

  // Only the first folder offered; a successful SalvaGraficoComo replaces it.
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
  // A shortcut works only while its action belongs to a widget of the active window. Being in the
  // menu is not enough, since the menu is normally closed.
  janela_.addAction(acao);
  return acao;
}

// Returning true ends the request here, so the window does not handle it a second time. popup
// returns at once and the chosen entry arrives later through its triggered signal.
bool Exportacao::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::ContextMenu) {
    menu_->popup(static_cast<QContextMenuEvent*>(evento)->globalPos());
    return true;
  }
  return QObject::eventFilter(objeto, evento);
}

Relatorio Exportacao::RelatorioAtual() const {
  return RelatorioDaTabela(sessao_.Estado(), sessao_.ExecucaoDasCopias(), SeparadorDecimal());
}

QList<QStringList> Exportacao::Tabela() const { return LinhasTabela(RelatorioAtual()); }

QString Exportacao::TituloDoGrafico() const {
  const std::optional<ExecucaoFeita>& ultima = sessao_.ExecucaoDasCopias();
  return QString::fromStdString(ultima ? NomeDaExecucao(ultima->criterio, ultima->Quantum)
                                       : TituloSemExecucao);
}

// One report supplies both the title and the rows, so the two describe the same run.
void Exportacao::CopiaTabela() const {
  const Relatorio relatorio = RelatorioAtual();
  QApplication::clipboard()->setText(
      TextoTabela(QString::fromStdString(relatorio.Titulo), LinhasTabela(relatorio)));
}

void Exportacao::CopiaGrafico() const {
  auto* dados = new QMimeData;
  // A chart too wide for an image goes out as SVG alone.
  const QImage imagem = ImagemGantt(sessao_.Estado(), PaletasDaJanela(), TituloDoGrafico());
  if (!imagem.isNull()) dados->setImageData(imagem);
  QString erro;
  const std::optional<QByteArray> svg = SvgGantt(sessao_.Estado(), PaletasDaJanela(), TituloDoGrafico(), &erro);
  if (svg) dados->setData(QStringLiteral("image/svg+xml"), *svg);
  // The clipboard takes ownership of `dados`, so it is not deleted here. It is set before the
  // message box opens: when only the SVG failed, the image can already be pasted.
  QApplication::clipboard()->setMimeData(dados);
  if (!svg) MostraMensagem(janela_, erro);
}

bool Exportacao::SalvaGrafico(const QString& arquivo) {
  QString erro;
  if (SalvaGantt(sessao_.Estado(), arquivo, &erro, PaletasDaJanela(), TituloDoGrafico())) return true;
  MostraMensagem(janela_, erro);
  return false;
}

void Exportacao::SalvaGraficoComo() {
  const QString arquivo =
      EscolheArquivoDeGrafico(janela_, pastaGrafico_, QStringLiteral("grafico-gantt.png"));
  // An empty name means no file was chosen. The folder moves only after a successful save:
  // "/aulas/so/gantt.svg" makes "/aulas/so" the next one offered, and a failed save leaves the old
  // one.
  if (!arquivo.isEmpty() && SalvaGrafico(arquivo)) pastaGrafico_ = QFileInfo(arquivo).absolutePath();
}

QAction* Exportacao::AcrescentaAoMenu(const char* nome, const char* legenda,
                                     const QKeySequence& atalho, bool separada) {
  auto* acao = new QAction(QString::fromUtf8(legenda), &janela_);
  acao->setObjectName(QString::fromUtf8(nome));
  acao->setShortcut(atalho);
  acao->setShortcutContext(Qt::WindowShortcut);
  janela_.addAction(acao);
  // The separator has to go in before the entry, because both are appended at the menu's end.
  if (separada) menu_->addSeparator();
  menu_->addAction(acao);
  return acao;
}

void Exportacao::PreparaImpressora(QPrinter& impressora) {
  // Passing no error string keeps a missing module silent at this point; Imprime is where it gets
  // reported.
  if (const ModuloSvgImpressao* modulo = ModuloCarregado(nullptr))
    modulo->PreparaImpressora(impressora, QString::fromUtf8(TituloJanela));
}

// True only for Impressao::Feita. Of the other outcomes, only NaoAbriu shows a message here, so a
// caller cannot take false to mean the user was told something.
bool Exportacao::Imprime(QPrinter& impressora) {
  QString erro;
  const ModuloSvgImpressao* modulo = ModuloCarregado(&erro);
  if (!modulo) {
    MostraMensagem(janela_, erro);
    return false;
  }
  const Impressao feita = modulo->Imprime(
      impressora, [this](QPainter& pintor, const QRect& area) { DesenhaPagina(pintor, area); });
  if (feita == Impressao::NaoAbriu)
    MostraMensagem(janela_, QString::fromUtf8("Não foi possível imprimir: a impressora não abriu."));
  return feita == Impressao::Feita;
}

QRectF Exportacao::DesenhaPagina(QPainter& pintor, const QRect& area) const {
  const Relatorio relatorio = RelatorioAtual();
  // A table changed since its run is printed without that run's bars.
  Simulacao grafico = sessao_.Estado();
  // `grafico` is a copy, so hiding its bars leaves the session, and the chart on screen,
  // untouched.
  if (!relatorio.ComResultados) EscondeBarras(grafico);
  // The leading :: picks the free function of the same name; without it the lookup would stop at
  // this member, which takes two arguments.
  return ::DesenhaPagina(pintor, area, QString::fromStdString(relatorio.Titulo),
                         LinhasTabela(relatorio), grafico);
}

void Exportacao::ImprimeComDialogo() {
  QString erro;
  // Checked before the dialog, so nobody picks printer settings that could not be used.
  const ModuloSvgImpressao* modulo = ModuloCarregado(&erro);
  if (!modulo) {
    MostraMensagem(janela_, erro);
    return;
  }
  // The callback drops Imprime's result, as Imprime shows its own messages.
  modulo->ImprimeComDialogo(janela_, QStringLiteral("Imprimir"), QString::fromUtf8(TituloJanela),
                            [this](QPrinter& impressora) { Imprime(impressora); });
}
