// The simulator's one kind of message box: the window's title, the text, no
// icon, one OK button with no icon either, modal over `dono`. The run's
// refusals and the failures to save or print all go through it.
#pragma once

#include <QString>

class QWidget;

void MostraMensagem(QWidget& dono, const QString& texto);
