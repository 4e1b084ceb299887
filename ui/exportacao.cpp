#include "ui/exportacao.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>

#include "ui/controles.h"
#include "ui/form1.h"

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

Exportacao::Exportacao(Form1& janela)
    : QObject(&janela), janela_(janela), menu_(new QMenu(&janela)) {
  setObjectName(QStringLiteral("Exportacao"));
  menu_->setObjectName(QStringLiteral("MenuExportacao"));
  menu_->setAccessibleName(QString::fromUtf8("Copiar, salvar e imprimir"));

  QAction* tabela = NovaAcao("AcaoCopiarTabela", "&Copiar tabela", QKeySequence::Copy);
  connect(tabela, &QAction::triggered, this, &Exportacao::CopiaTabela);
  menu_->addAction(tabela);

  // A context menu request that no control takes (a text field takes its
  // own) travels up to the client area.
  if (auto* cliente = janela.findChild<QWidget*>(QStringLiteral("AreaCliente")))
    cliente->installEventFilter(this);
}

QAction* Exportacao::NovaAcao(const char* nome, const char* legenda,
                              const QKeySequence& atalho) {
  auto* acao = new QAction(QString::fromUtf8(legenda), &janela_);
  acao->setObjectName(QString::fromUtf8(nome));
  acao->setShortcut(atalho);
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

void Exportacao::MostraErro(const QString& texto) {
  QMessageBox caixa(QMessageBox::NoIcon, QString::fromUtf8(TituloJanela), texto,
                    QMessageBox::Ok, &janela_);
  caixa.button(QMessageBox::Ok)->setIcon(QIcon());
  caixa.exec();
}
