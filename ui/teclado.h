// The window by keyboard: Tab follows the reading order of the window (fill
// mode, the six boxes, "Preencher", "Limpar", criterion, preemption, quantum,
// "MOSTRAR GRAFICO", the four result buttons, "Medias", "Sair"); each option
// frame is one stop, at its selected option, whose siblings the arrow keys
// reach; Enter and Space press a focused button; box A has the focus at start,
// its text selected.
#pragma once

class QPushButton;
class QWidget;
struct ControlesJanela;

void PreparaTeclado(QWidget* janela, const ControlesJanela& controles);

// Enter and Return on `botao`, when it has the focus, press it as Space does:
// the same keys for the buttons of the program's other windows.
void PressionaComEnter(QPushButton& botao);
