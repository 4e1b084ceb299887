#include "ui/teclado.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>

namespace {

constexpr const char* OrdemTab[] = {
    "Option5",        "Option7",       "Option6",       "Combo1",         "Combo2",
    "Combo3",         "Combo4",        "Combo5",        "Combo6",         "BotaoPreencher",
    "botaoLimpar",    "Option3",       "Option4",       "Option8",        "Option9",
    "Option2",        "Option1",       "Combo7",        "BotaoMostraGrafico", "BotaoTResposta",
    "BotaoTEspera",   "BotaoTRetorno", "BotaoTContexto", "BotaoMedias",   "Command4",
};

// Enter and Return on a focused button press it, as Space does; the keypad's
// Enter comes with the keypad modifier.
class EnterPressiona : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::KeyPress) {
      auto* tecla = static_cast<QKeyEvent*>(evento);
      const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
      const Qt::KeyboardModifiers modificadores = tecla->modifiers() & ~Qt::KeypadModifier;
      if (enter && modificadores == Qt::NoModifier) {
        if (!tecla->isAutoRepeat()) static_cast<QPushButton*>(objeto)->click();
        return true;
      }
    }
    return QObject::eventFilter(objeto, evento);
  }
};

// Only the selected option of a frame is a tab stop; a click still focuses any.
void AtualizaParadas(QWidget* moldura) {
  for (QRadioButton* opcao : moldura->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
    opcao->setFocusPolicy(opcao->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace

void PreparaTeclado(QWidget* janela) {
  if (auto* rolagem = janela->findChild<QScrollArea*>()) rolagem->setFocusPolicy(Qt::NoFocus);

  QWidget* anterior = nullptr;
  for (const char* nome : OrdemTab) {
    auto* w = janela->findChild<QWidget*>(QString::fromUtf8(nome));
    if (!w) continue;
    if (anterior) QWidget::setTabOrder(anterior, w);
    anterior = w;
  }

  auto* filtro = new EnterPressiona(janela);
  for (QPushButton* botao : janela->findChildren<QPushButton*>()) botao->installEventFilter(filtro);

  for (QRadioButton* opcao : janela->findChildren<QRadioButton*>()) {
    QWidget* moldura = opcao->parentWidget();
    QObject::connect(opcao, &QRadioButton::toggled, moldura,
                     [moldura] { AtualizaParadas(moldura); });
    AtualizaParadas(moldura);
  }

  // Box A's "0" selected, as Tab selects a box's text: typing 5 gives 5, not 05.
  if (auto* primeira = janela->findChild<QComboBox*>(QStringLiteral("Combo1"))) {
    primeira->setFocus();
    if (QLineEdit* texto = primeira->lineEdit()) texto->selectAll();
  }
}
