// The window's process table as it leaves the window: rows of cells, written
// as tab-separated text for the clipboard and drawn as a grid on the printed
// page. The cells are the lines the lists show, so what goes out is what the
// student sees (an empty column stays empty).
#pragma once

#include <array>

#include <QList>
#include <QString>
#include <QStringList>

// The lines of the table's seven columns in the order of the header after
// "Processo": Prior (List9), TCPU (List1), TCheg (List2), TResp (List3),
// TEsp (List4), TRet (List5) and TC (List6).
using ColunasTabela = std::array<QStringList, 7>;

// The header row, one row per process A to F (line k - 1 of each column, an
// empty cell where a column has no such line) and, when `linhasMedias` holds
// the nine lines that "Medias" lists, a row "Média" with the three averages
// under TResp, TEsp and TRet, without their leading blanks. Every row has
// eight cells.
QList<QStringList> LinhasTabela(const ColunasTabela& colunas, const QStringList& linhasMedias);

// One line per row, cells separated by tabs, each line ended by a line feed:
// a spreadsheet pastes it as columns.
QString TextoTabela(const QList<QStringList>& linhas);
