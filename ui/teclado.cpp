/*
 * Sets up the main window's keyboard use once its controls exist: the Tab chain, Enter on buttons,
 * a single Tab stop per option frame and the starting focus. One event filter serves all of that
 * window's buttons, while PressionaComEnter gives a button elsewhere a filter of its own.
 */
#include "ui/teclado.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>

#include "ui/controles_janela.h"

namespace {

using I = IdControle;
// Each entry is chained to the one before it, so moving an entry here moves its Tab stop.
constexpr IdControle OrdemTab[] = {
    I::Option5,        I::Option7,       I::Option6,        I::Combo1,         I::Combo2,
    I::Combo3,         I::Combo4,        I::Combo5,         I::Combo6,         I::BotaoPreencher,
    I::botaoLimpar,    I::Option3,       I::Option4,        I::Option8,        I::Option9,
    I::Option2,        I::Option1,       I::Combo7,         I::BotaoMostraGrafico, I::BotaoTResposta,
    I::BotaoTEspera,   I::BotaoTRetorno, I::BotaoTContexto, I::BotaoMedias,    I::Command4,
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
      // Drops the keypad flag, so the keypad's Enter passes the test below while Ctrl+Enter does
      // not.
      const Qt::KeyboardModifiers modificadores = tecla->modifiers() & ~Qt::KeypadModifier;
      if (enter && modificadores == Qt::NoModifier) {
        // A held key clicks once; its repeats are swallowed. The cast relies on the filter being
        // installed on push buttons only.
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

void PreparaTeclado(QWidget* janela, const ControlesJanela& controles) {
  // Otherwise the scroll area would be a Tab stop of its own.
  if (auto* rolagem = janela->findChild<QScrollArea*>()) rolagem->setFocusPolicy(Qt::NoFocus);

  QWidget* anterior = nullptr;
  for (IdControle id : OrdemTab) {
    QWidget* w = controles.Controle(id);
    if (anterior) QWidget::setTabOrder(anterior, w);
    anterior = w;
  }

  auto* filtro = new EnterPressiona(janela);
  for (QWidget* w : controles.Todos) {
    if (auto* botao = qobject_cast<QPushButton*>(w)) botao->installEventFilter(filtro);
    if (auto* opcao = qobject_cast<QRadioButton*>(w)) {
      QWidget* moldura = opcao->parentWidget();
      // One change of option toggles two buttons, off and on; each signal recomputes the whole
      // frame, so their order does not matter.
      QObject::connect(opcao, &QRadioButton::toggled, moldura,
                       [moldura] { AtualizaParadas(moldura); });
      // No signal has come yet, so the first state is set here.
      AtualizaParadas(moldura);
    }
  }

  // Box A's "0" selected, as Tab selects a box's text: typing 5 gives 5, not 05.
  QComboBox* primeira = controles.caixaCpu[0];
  primeira->setFocus();
  if (QLineEdit* texto = primeira->lineEdit()) texto->selectAll();
}

// The button owns its filter, so both go together.
void PressionaComEnter(QPushButton& botao) { botao.installEventFilter(new EnterPressiona(&botao)); }
