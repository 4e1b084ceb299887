// The main window's controls as the design places them: one table holds every
// control's name, kind, frame, position and size (in twips), caption, font and
// colours; the window is built from it and nothing else places a control.
#pragma once

#include <cstdint>
#include <span>

#include <QFont>
#include <QRect>
#include <QString>

#include "desenho/fonte.h"
#include "desenho/geometria.h"

class QWidget;

// Every control of the window, in the table's order (a frame before what it
// holds), named as the design names it; Cliente is the client area that holds
// the controls, which is a frame of the table's rows only as their Pai.
enum class IdControle : int {
  Frame4, Option5, Option7, Option6, Frame2, Option2, Option1, Frame7, Label23, Combo7, Combo1,
  Combo2, Combo3, Combo4, Combo5, Combo6, Shape4, Shape5, Shape6, Shape7, Label12, Shape9,
  Label13, Label14, Label15, Label16, Label17, Label18, Label19, Label9, List9, List1, List2,
  List3, List4, List5, List6, Frame3, Option3, Option4, Option8, Option9, Frame5, Label22,
  Frame6, BotaoPreencher, botaoLimpar, BotaoMostraGrafico, Command4, BotaoTResposta,
  BotaoTEspera, BotaoTRetorno, BotaoTContexto, BotaoMedias, List7, Frame1, Escala0, Escala5,
  Escala10, Escala15, Escala20, Escala25, Escala30, Escala35, Escala40, Escala45, Escala50,
  Cliente,
};
inline constexpr int NumeroControles = static_cast<int>(IdControle::Cliente);
constexpr int Indice(IdControle id) { return static_cast<int>(id); }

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
  IdControle Id;
  const char* Nome;    // objectName, the design's name
  TipoControle Tipo;
  IdControle Pai;      // the frame that holds it, or Cliente
  int Esquerda, Topo, Largura, Altura;  // twips, relative to Pai
  const char* Legenda;  // caption; a combo box's text (UTF-8)
  double Pontos;        // bold at this point size; 0: the window's font
  uint32_t Fundo;       // background (a rectangle's fill), a colour value &H00BBGGRR or system
  uint32_t Texto;       // caption colour
  unsigned Opcoes;
  int PrimeiroItem, UltimoItem;  // a combo box's items, whole numbers; none when Ultimo < Primeiro
  int AlturaLinha = 0;           // a list's row height in twips, that of its font in the design
};

// Every control of the window, each frame before what it holds: row i is the
// control whose IdControle is i.
std::span<const Controle> Controles();
const Controle& ControleDe(IdControle id);

// The client area that holds the controls, in twips.
inline constexpr int LarguraClienteTwips = 13335;
inline constexpr int AlturaClienteTwips = 8190;

inline constexpr const char* TituloJanela = "Simulador de Varnelo";
inline constexpr const char* LegendaMenu = "&Instrucoes";
inline constexpr const char* NomeMenu = "Intrucoes";

// Creates the control of `c` as a child of `pai`, with its name, geometry,
// caption, font, colours and start selection. Combo boxes take typed text but
// never keep it as an item.
QWidget* CriaControle(const Controle& c, QWidget* pai);
