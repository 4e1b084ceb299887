// The window's process table as it leaves the window: a title line naming
// the run, then rows of cells, written as tab-separated text for the
// clipboard and drawn as a grid on the printed page. The cells come from the
// state (Relatorio), never from the lists, so a copy shows one run only.
#pragma once

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

#include "core/relatorio.h"
#include "linha/pedido.h"

// The header row, one row per process A to F and, when the report has
// averages, a row "Média" with them under TResp, TEsp and TRet. Every row has
// eight cells.
QList<QStringList> LinhasTabela(const Relatorio& relatorio);

// One line per row, cells separated by tabs, each line ended by a line feed:
// a spreadsheet pastes the rows as columns.
QString TextoTabela(const QList<QStringList>& linhas);

// The same below a title line.
QString TextoTabela(const QString& titulo, const QList<QStringList>& linhas);

// The table in a text TextoTabela wrote, or a spreadsheet's copy of its rows:
// the header row, then the rows of A to F, whose Prior, TCPU and TCheg are
// read (numbers as the columns write them, with `separador` or "." as the
// decimal separator); the other cells and rows are not. The title line
// above the header, when it names a run (NomeDaExecucao), gives the
// criterion and the quantum it names; otherwise Criterio is empty. None for
// any other text.
std::optional<Pedido> LeTabelaCopiada(const QString& texto, char separador);
