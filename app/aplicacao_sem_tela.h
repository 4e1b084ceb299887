// The application the command line draws with (charts, sheets): fonts and
// painting on Qt's offscreen platform, no display.
#pragma once

#include <QGuiApplication>
#include <memory>

// Made from the program's argc and argv. Qt's own English notice that
// XDG_RUNTIME_DIR is not set (as under root, cron or ssh), which tells the
// user nothing about the answer, is kept off standard error; every other
// message of Qt still reaches it.
std::unique_ptr<QGuiApplication> AplicacaoSemTela(int& argc, char** argv);
