// The main window's controls as the design places them: one table holds every
// control's name, kind, frame, position and size (in twips), caption, font and
// colours; the window is built from it and nothing else places a control.
#pragma once

#include <cstdint>
#include <span>

#include <QFont>
#include <QRect>
#include <QString>

#include "ui/geometria.h"

class QWidget;

enum class TipoControle {
  Moldura,    // frame with a caption (QGroupBox); its option buttons are exclusive
  Grafico,    // the chart frame, Frame1
  Opcao,      // option button (QRadioButton)
  Rotulo,     // label (QLabel)
  Amostra,    // label used as a colour swatch: its caption is drawn in its own colour
  Combo,      // editable combo box (QComboBox)
  Lista,      // list box (QListWidget)
  Botao,      // command button (QPushButton)
  Retangulo,  // filled rectangle with a thin black border
};

// Flags of Controle::Opcoes.
inline constexpr unsigned Selecionado = 1;    // option button selected at start
inline constexpr unsigned QuebraLinha = 2;    // the caption wraps at word boundaries
inline constexpr unsigned AlinhaDireita = 4;  // label text right-aligned

struct Controle {
  const char* Nome;    // objectName, the design's name
  TipoControle Tipo;
  const char* Pai;     // the frame that holds it; "" for the window's client area
  int Esquerda, Topo, Largura, Altura;  // twips, relative to Pai
  const char* Legenda;  // caption; a combo box's text (UTF-8)
  double Pontos;        // bold at this point size; 0: the window's font
  uint32_t Fundo;       // background (a rectangle's fill), a colour value &H00BBGGRR or system
  uint32_t Texto;       // caption colour
  unsigned Opcoes;
  int PrimeiroItem, UltimoItem;  // a combo box's items, whole numbers; none when Ultimo < Primeiro
  int AlturaLinha = 0;           // a list's row height in twips, that of its font in the design
};

// Every control of the window, each frame before what it holds.
std::span<const Controle> Controles();

// The client area that holds the controls, in twips.
inline constexpr int LarguraClienteTwips = 13335;
inline constexpr int AlturaClienteTwips = 8190;

inline constexpr const char* TituloJanela = "Simulador de Varnelo";
inline constexpr const char* LegendaMenu = "&Instrucoes";
inline constexpr const char* NomeMenu = "Intrucoes";

// "MS Sans Serif" as this desktop has it: Liberation Sans, or the default
// sans-serif when it is missing. Bold at `pontos`; 0 gives the window's font,
// 8.25 points regular. Both sizes grow with the zoom `escala`.
QFont FonteDoControle(double pontos, double escala = 1);

// Creates the control of `c` as a child of `pai`, with its name, geometry,
// caption, font, colours and start selection. Combo boxes take typed text but
// never keep it as an item.
QWidget* CriaControle(const Controle& c, QWidget* pai);
