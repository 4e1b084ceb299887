// What a screen reader finds in the window: a Portuguese name for every
// control, saying what it is rather than its value; the lines of the table's
// columns with their process ("A: 3"), the averages' lines without their
// aligning blanks and empty lines; the chart as one object whose description
// is the schedule in words; and nothing for the bars, the colour swatches and
// the labels that show no text.
#pragma once

#include <string>

#include <QAccessible>
#include <QString>

#include "core/simulacao.h"

class QComboBox;
class QWidget;
class GraficoGantt;
struct ControlesJanela;

// The program's own accessible interfaces, installed once per program; to be
// called before the window's controls exist, since each control keeps the
// first interface made for it.
void InstalaInterfacesAcessiveis();

// `w` found by screen readers in the role `papel` (a chart, a notification),
// its name and description its own; installs the interfaces if need be.
void LidoComoPapel(QWidget& w, QAccessible::Role papel);

// The client area that holds the controls, as soon as it is made, before a
// reader asks for it: its interface leaves out what PreparaAcessibilidade
// hides from readers.
void PreparaAreaCliente(QWidget& cliente);

// Names the window's controls, hides from screen readers what shows no text
// of its own and tells which lists are the table's columns and which the
// averages, whose lines a reader hears in their own ways.
void PreparaAcessibilidade(const ControlesJanela& controles);

// After every change of the bar slots: the chart's description and, when the
// frame cuts the schedule, where it runs as the frame's tooltip and at the end
// of the description, with numbers written with `separador`.
void DescreveGrafico(GraficoGantt& grafico, const Simulacao& s, char separador);

// `w`'s accessible description becomes `descricao`, and a reader is told of
// it even when it says what it said before (a check with the same score).
void DescreveDeNovo(QWidget& w, const QString& descricao);

// A box that offers a fixed list, heard by its accessible name (what it
// chooses: "Definições") with its current item as its value, as the main
// window's boxes are. To be called before the box's first item is added,
// which a reader may already hear.
void NomeiaCaixaDeEscolha(QComboBox& caixa, const QString& nome);
