/*
 * Builds the window's widgets from one constant table whose rows give a control's kind, parent,
 * place in twips, caption, font size, colours, flags and items. CriaControle makes one widget from
 * a row: NovoWidget picks the Qt class and the settings of that kind, then the name, geometry,
 * font and palette are applied to whatever it returned. A row's index equals its control's id, so
 * ControleDe finds a row by plain indexing, and compile-time checks hold the table to that. The
 * caller hands in the parent widget, so a frame has to be made before the controls it holds.
 */
#include "ui/controles.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "core/simulacao.h"
#include "ui/botao_quebra_linha.h"
#include "ui/caixa_combinacao.h"
#include "ui/paletas_janela.h"
#include "ui/delegado_lista.h"
#include "ui/grafico_gantt.h"
#include "ui/moldura.h"
#include "ui/retangulo.h"

namespace {

using T = TipoControle;
using I = IdControle;
constexpr uint32_t Cinza = CorCinzaClaro;
constexpr uint32_t Preta = CorPreta;
constexpr uint32_t Vermelha = CorVermelha;
constexpr uint32_t Amarela = CorAmarela;
// Packed with red in the low byte: 0xC0 is 192 and 0x40 is 64. Written the other way round, as
// 0xRRGGBB, the same digits would mean a blue field.
constexpr uint32_t CorFundoLista7 = 0x000040C0;  // red 192, green 64, blue 0
// A row without items runs from 0 to -1, an empty range for a loop that includes both ends; a last
// item of 0 would instead mean one item, "0".
constexpr int Sem = 0, SemItens = -1;

// clang-format off
constexpr Controle TabelaControles[] = {
  // Id                     Name                  Kind          Frame       Left   Top   Width Height Caption                               Pt    Back        Text      Flags                 Items     Row
  // Fill mode
  {I::Frame4,               "Frame4",             T::Moldura,   I::Cliente,     0,   120, 2295, 1575, "Preencher Tabela",                   8.25, Cinza,      Preta,    Sem,                  0, SemItens},
  {I::Option5,              "Option5",            T::Opcao,     I::Frame4,    120,   360, 1575,  195, "Tempo CPU",                          0,    Cinza,      Preta,    Selecionado,          0, SemItens},
  {I::Option7,              "Option7",            T::Opcao,     I::Frame4,    120,   720, 1815,  255, "Tempo de chegada",                   0,    Cinza,      Preta,    Sem,                  0, SemItens},
  {I::Option6,              "Option6",            T::Opcao,     I::Frame4,    120,  1080, 1575,  255, "Prioridades",                        0,    Cinza,      Preta,    Sem,                  0, SemItens},
  // Preemption
  {I::Frame2,               "Frame2",             T::Moldura,   I::Cliente,     0,  1680, 2295, 1335, "Escalonamento",                      8.25, Cinza,      Vermelha, Sem,                  0, SemItens},
  {I::Option2,              "Option2",            T::Opcao,     I::Frame2,    120,   480, 2055,  255, "Não Preemptivo",                     9.75, Cinza,      Preta,    Sem,                  0, SemItens},
  {I::Option1,              "Option1",            T::Opcao,     I::Frame2,    120,   840, 1695,  255, "Preemptivo",                         9.75, Cinza,      Preta,    Selecionado,          0, SemItens},
  // Quantum
  {I::Frame7,               "Frame7",             T::Moldura,   I::Cliente,     0,  3120, 2295, 1575, "",                                   0,    Cinza,      Preta,    Sem,                  0, SemItens},
  {I::Label23,              "Label23",            T::Rotulo,    I::Frame7,    240,   600, 1335,  255, "Time Slice",                         0,    Cinza,      Preta,    Sem,                  0, SemItens},
  {I::Combo7,               "Combo7",             T::Combo,     I::Frame7,    240,   840, 1695,  315, "Quantum",                            0,    Cinza,      Preta,    Sem,                  QuantumMinimo, QuantumMaximo},
  // Inputs of the processes A to F
  {I::Combo1,               "Combo1",             T::Combo,     I::Cliente,  2400,   480,  600,  315, "0",                                  0,    Cinza,      Preta,    Sem,                  0, 20},
  {I::Combo2,               "Combo2",             T::Combo,     I::Cliente,  2400,   840,  600,  315, "0",                                  0,    Cinza,      Preta,    Sem,                  0, 20},
  {I::Combo3,               "Combo3",             T::Combo,     I::Cliente,  2400,  1200,  600,  315, "0",                                  0,    Cinza,      Preta,    Sem,                  0, 20},
  {I::Combo4,               "Combo4",             T::Combo,     I::Cliente,  2400,  1560,  600,  315, "0",                                  0,    Cinza,      Preta,    Sem,                  0, 20},
  {I::Combo5,               "Combo5",             T::Combo,     I::Cliente,  2400,  1920,  600,  315, "0",                                  0,    Cinza,      Preta,    Sem,                  0, 20},
  {I::Combo6,               "Combo6",             T::Combo,     I::Cliente,  2400,  2280,  600,  315, "0",                                  0,    Cinza,      Preta,    Sem,                  0, 22},
  // Colour legend: the swatches of A to F, in the colours of their bars, and their letters
  {I::Shape4,               "Shape4",             T::Retangulo, I::Cliente,  3000,   480,  495,  255, "",                                   0,    CoresProcessos[1], Preta, Sem,                0, SemItens},
  {I::Shape5,               "Shape5",             T::Retangulo, I::Cliente,  3000,   840,  495,  255, "",                                   0,    CoresProcessos[2], Preta, Sem,                0, SemItens},
  {I::Shape6,               "Shape6",             T::Retangulo, I::Cliente,  3000,  1200,  495,  255, "",                                   0,    CoresProcessos[3], Preta, Sem,                0, SemItens},
  {I::Shape7,               "Shape7",             T::Retangulo, I::Cliente,  3000,  1560,  495,  255, "",                                   0,    CoresProcessos[4], Preta, Sem,                0, SemItens},
  {I::Label12,              "Label12",            T::Amostra,   I::Cliente,  3000,  1920,  495,  255, "Label12",                            0,    CoresProcessos[5], CorTextoMenu, Sem,         0, SemItens},
  {I::Shape9,               "Shape9",             T::Retangulo, I::Cliente,  3000,  2280,  495,  255, "",                                   0,    CoresProcessos[6], Preta, Sem,                0, SemItens},
  {I::Label13,              "Label13",            T::Rotulo,    I::Cliente,  3480,   480,  255,  255, "A",                                  9.75, Cinza,      Preta,    AlinhaDireita,        0, SemItens},
  {I::Label14,              "Label14",            T::Rotulo,    I::Cliente,  3480,   840,  255,  255, "B",                                  9.75, Cinza,      Preta,    AlinhaDireita,        0, SemItens},
  {I::Label15,              "Label15",            T::Rotulo,    I::Cliente,  3480,  1200,  255,  255, "C",                                  9.75, Cinza,      Preta,    AlinhaDireita,        0, SemItens},
  {I::Label16,              "Label16",            T::Rotulo,    I::Cliente,  3480,  1560,  255,  255, "D",                                  9.75, Cinza,      Preta,    AlinhaDireita,        0, SemItens},
  {I::Label17,              "Label17",            T::Rotulo,    I::Cliente,  3480,  1920,  255,  255, "E",                                  9.75, Cinza,      Preta,    AlinhaDireita,        0, SemItens},
  {I::Label18,              "Label18",            T::Rotulo,    I::Cliente,  3480,  2280,  255,  255, "F",                                  9.75, Cinza,      Preta,    AlinhaDireita,        0, SemItens},
  // The process table: header and the seven columns
  {I::Label19,              "Label19",            T::Rotulo,    I::Cliente,  4680,     0, 2535,  255, "Tabela de Processos",                12,   Cinza,      Preta,    Sem,                  0, SemItens},
  {I::Label9,               "Label9",             T::Rotulo,    I::Cliente,  3720,   240, 3735,  255, "Prior   TCPU  TCheg TResp TEsp TRet    TC", 0, Cinza, Preta,    Sem,                  0, SemItens},
  {I::List9,                "List9",              T::Lista,     I::Cliente,  3720,   480,  495, 2220, "",                                   13.5, Amarela,    Preta,    Sem,                  0, SemItens, 360},
  {I::List1,                "List1",              T::Lista,     I::Cliente,  4200,   480,  495, 2220, "",                                   13.5, Amarela,    Preta,    Sem,                  0, SemItens, 360},
  {I::List2,                "List2",              T::Lista,     I::Cliente,  4680,   480,  495, 2220, "",                                   13.5, Amarela,    Preta,    Sem,                  0, SemItens, 360},
  {I::List3,                "List3",              T::Lista,     I::Cliente,  5160,   480,  495, 2220, "",                                   13.5, Amarela,    Preta,    Sem,                  0, SemItens, 360},
  {I::List4,                "List4",              T::Lista,     I::Cliente,  5640,   480,  495, 2220, "",                                   13.5, Amarela,    Preta,    Sem,                  0, SemItens, 360},
  {I::List5,                "List5",              T::Lista,     I::Cliente,  6120,   480,  615, 2220, "",                                   13.5, Amarela,    Preta,    Sem,                  0, SemItens, 360},
  {I::List6,                "List6",              T::Lista,     I::Cliente,  6600,   480,  495, 2220, "",                                   13.5, Amarela,    Preta,    Sem,                  0, SemItens, 360},
  // Criterion
  {I::Frame3,               "Frame3",             T::Moldura,   I::Cliente,  2400,  3240, 3255, 1575, "Criterio",                           8.25, Cinza,      Vermelha, Sem,                  0, SemItens},
  {I::Option3,              "Option3",            T::Opcao,     I::Frame3,    120,   240, 2895,  375, "FCFS (first Come, first Server)",    8.25, Cinza,      Preta,    Selecionado,          0, SemItens},
  {I::Option4,              "Option4",            T::Opcao,     I::Frame3,    120,   640, 2655,  195, "JTF (Short Test Job First)",         8.25, Cinza,      Preta,    Sem,                  0, SemItens},
  {I::Option8,              "Option8",            T::Opcao,     I::Frame3,    120,   940, 2895,  195, "Round Robin",                        8.25, Cinza,      Preta,    Sem,                  0, SemItens},
  {I::Option9,              "Option9",            T::Opcao,     I::Frame3,    120,  1200, 2655,  255, "Prioridades",                        8.25, Cinza,      Preta,    Sem,                  0, SemItens},
  // Message panel
  {I::Frame5,               "Frame5",             T::Moldura,   I::Cliente,  5760,  3360, 4815, 1335, "Mensagem",                           9.75, Cinza,      Preta,    Sem,                  0, SemItens},
  {I::Label22,              "Label22",            T::Rotulo,    I::Frame5,    120,   360, 4575,  735, "",                                   13.5, Cinza,      Preta,    QuebraLinha,          0, SemItens},
  // Commands
  {I::Frame6,               "Frame6",             T::Moldura,   I::Cliente,  7200,   360, 1695, 2895, "",                                   0,    Cinza,      Preta,    Sem,                  0, SemItens},
  {I::BotaoPreencher,       "BotaoPreencher",     T::Botao,     I::Frame6,     40,   200, 1575,  600, "Preencher",                          12,   Cinza,      Preta,    Sem,                  0, SemItens},
  {I::botaoLimpar,          "botaoLimpar",        T::Botao,     I::Frame6,     40,   840, 1575,  600, "Limpar",                             12,   Cinza,      Preta,    Sem,                  0, SemItens},
  {I::BotaoMostraGrafico,   "BotaoMostraGrafico", T::Botao,     I::Frame6,     40,  1560, 1575,  600, "MOSTRAR GRAFICO",                    12,   Cinza,      Preta,    QuebraLinha,          0, SemItens},
  {I::Command4,             "Command4",           T::Botao,     I::Frame6,     40,  2280, 1575,  600, "Sair",                               12,   Cinza,      Preta,    Sem,                  0, SemItens},
  // Results
  {I::BotaoTResposta,       "BotaoTResposta",     T::Botao,     I::Cliente,  8880,   480, 1335,  495, "T. Resposta",                        0,    Cinza,      Preta,    Sem,                  0, SemItens},
  {I::BotaoTEspera,         "BotaoTEspera",       T::Botao,     I::Cliente,  8880,  1080, 1335,  495, "T. Espera",                          0,    Cinza,      Preta,    Sem,                  0, SemItens},
  {I::BotaoTRetorno,        "BotaoTRetorno",      T::Botao,     I::Cliente,  8880,  1680, 1335,  495, "T. Retorno",                         0,    Cinza,      Preta,    Sem,                  0, SemItens},
  {I::BotaoTContexto,       "BotaoTContexto",     T::Botao,     I::Cliente,  8880,  2280, 1335,  495, "T. Contexto",                        0,    Cinza,      Preta,    Sem,                  0, SemItens},
  {I::BotaoMedias,          "BotaoMedias",        T::Botao,     I::Cliente, 10200,   480, 1695,  495, "Medias",                             0,    Cinza,      Preta,    Sem,                  0, SemItens},
  {I::List7,                "List7",              T::Lista,     I::Cliente, 10200,   960, 1695, 1815, "",                                   8.25, CorFundoLista7, Preta, Sem,                 0, SemItens, 195},
  // The Gantt chart: the frame draws the axis and ticks and holds the 60 bar slots
  {I::Frame1,               "Frame1",             T::Grafico,   I::Cliente,   120,  4920, 13215, 1815, "Gráfico de Gant" "                                                              " "INSTANTES", 9.75, Cinza, Preta, Sem,               0, SemItens},
  // A one-digit label starts at its tick; a two-digit label 120 twips left of it.
  {I::Escala0,              "Escala0",            T::Rotulo,    I::Frame1,    120,   360,  135,  255, "0",                                  8.25, Cinza,      Preta,    Sem,                  0, SemItens},
  {I::Escala5,              "Escala5",            T::Rotulo,    I::Frame1,   1320,   360,  255,  255, "5",                                  8.25, Cinza,      Preta,    Sem,                  0, SemItens},
  {I::Escala10,             "Escala10",           T::Rotulo,    I::Frame1,   2400,   360,  255,  255, "10",                                 8.25, Cinza,      Preta,    Sem,                  0, SemItens},
  {I::Escala15,             "Escala15",           T::Rotulo,    I::Frame1,   3600,   360,  255,  255, "15",                                 8.25, Cinza,      Preta,    Sem,                  0, SemItens},
  {I::Escala20,             "Escala20",           T::Rotulo,    I::Frame1,   4800,   360,  255,  255, "20",                                 8.25, Cinza,      Preta,    Sem,                  0, SemItens},
  {I::Escala25,             "Escala25",           T::Rotulo,    I::Frame1,   6000,   360,  255,  255, "25",                                 8.25, Cinza,      Preta,    Sem,                  0, SemItens},
  {I::Escala30,             "Escala30",           T::Rotulo,    I::Frame1,   7200,   360,  255,  255, "30",                                 8.25, Cinza,      Preta,    Sem,                  0, SemItens},
  {I::Escala35,             "Escala35",           T::Rotulo,    I::Frame1,   8400,   360,  255,  255, "35",                                 8.25, Cinza,      Preta,    Sem,                  0, SemItens},
  {I::Escala40,             "Escala40",           T::Rotulo,    I::Frame1,   9600,   360,  375,  255, "40",                                 8.25, Cinza,      Preta,    Sem,                  0, SemItens},
  {I::Escala45,             "Escala45",           T::Rotulo,    I::Frame1,  10800,   360,  255,  255, "45",                                 8.25, Cinza,      Preta,    Sem,                  0, SemItens},
  {I::Escala50,             "Escala50",           T::Rotulo,    I::Frame1,  12000,   360,  255,  255, "50",                                 8.25, Cinza,      Preta,    Sem,                  0, SemItens},
};
// clang-format on

// Row i is control i, and each frame comes before what it holds.
constexpr bool TabelaEmOrdem() {
  // Runs only in the compiler, so a row put in the wrong place stops the build instead of giving a
  // control another one's caption, place or colours.
  for (int i = 0; i < NumeroControles; ++i) {
    const Controle& c = TabelaControles[i];
    // ControleDe indexes the table by id without searching, so a row inserted or moved here needs
    // the same change in the order of IdControle.
    if (Indice(c.Id) != i) return false;
    // Cliente is the window's client area, not a row, so it is exempt. Option5 is row 1 and its
    // frame, Frame4, row 0: 0 >= 1 is false and the row passes. With >= a control naming itself as
    // its parent fails too.
    if (c.Pai != IdControle::Cliente && Indice(c.Pai) >= i) return false;
  }
  return true;
}
// Catches surplus rows, which TabelaEmOrdem would not see because its loop stops at
// NumeroControles.
static_assert(std::size(TabelaControles) == NumeroControles);
static_assert(TabelaEmOrdem());

// Background, caption and (for lists) field colours of a control; every role
// is set on the control itself, so a frame's red caption does not reach the
// options it holds.
QPalette PaletaDoControle(const Controle& c, const QPalette& base) {
  // Starts from the widget's present palette, so the roles not set below keep the colours they
  // had.
  QPalette paleta = base;
  const QColor fundo = CorQt(c.Fundo);
  const QColor texto = CorQt(c.Texto);
  // The Disabled group is left out on purpose of these text colours: a disabled control keeps the
  // text colour of `base` and still looks disabled.
  for (QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive}) {
    // Which role paints the text depends on the widget: WindowText for labels and frames,
    // ButtonText for push buttons, Text for lists and edit fields. Setting all three spares a case
    // for each kind.
    paleta.setColor(grupo, QPalette::WindowText, texto);
    paleta.setColor(grupo, QPalette::ButtonText, texto);
    paleta.setColor(grupo, QPalette::Text, texto);
  }
  if (c.Tipo == TipoControle::Lista) {
    // An item view paints its field with Base, not Window. Given without a group, the colour goes
    // to the Active, Inactive and Disabled groups alike.
    paleta.setColor(QPalette::Base, fundo);
  } else if (c.Tipo != TipoControle::Combo) {
    // Window is the background of labels and frames, Button that of push buttons. A combo gets
    // neither, so the Back column of its row has no effect and its field keeps the colour of
    // `base`.
    paleta.setColor(QPalette::Window, fundo);
    paleta.setColor(QPalette::Button, fundo);
  }
  return paleta;
}

// A control of kind `c.Tipo`; `fonte` is the font CriaControle gives every
// control once it is made.
QWidget* NovoWidget(const Controle& c, const QFont& fonte, QWidget* pai) {
  // Captions such as "Não Preemptivo" hold letters outside ASCII, stored as UTF-8; read as
  // Latin-1, each of those letters would come out as two characters.
  const QString legenda = QString::fromUtf8(c.Legenda);
  // Each widget is made with `pai` as its parent, which then owns and deletes it. There is no
  // default label, so a compiler that warns about unhandled enumerators can point out a kind added
  // without a case.
  switch (c.Tipo) {
    case TipoControle::Moldura:
      return new Moldura(legenda, pai);
    case TipoControle::Grafico:
      return new GraficoGantt(legenda, pai);
    case TipoControle::Opcao: {
      auto* opcao = new QRadioButton(legenda, pai);
      // Qt makes radio buttons with the same parent exclude each other, so each frame is a group
      // of its own. The table marks one option in each: Option5 in Frame4, Option1 in Frame2,
      // Option3 in Frame3. With two marked in one frame, the one made later would win.
      opcao->setChecked(c.Opcoes & Selecionado);
      return opcao;
    }
    case TipoControle::Rotulo:
    case TipoControle::Amostra: {
      auto* rotulo = new QLabel(legenda, pai);
      // By default a QLabel guesses whether its text is rich text. Plain text shows any markup
      // literally and keeps runs of spaces, on which the column headings in Label9 rely to stand
      // apart.
      rotulo->setTextFormat(Qt::PlainText);
      // QLabel centres its text vertically by default; AlignTop puts the first line at the top of
      // the row's box, whatever the box's height.
      rotulo->setAlignment(((c.Opcoes & AlinhaDireita) ? Qt::AlignRight : Qt::AlignLeft) |
                           Qt::AlignTop);
      // Among the labels only Label22, in the message panel, has this flag; the others keep their
      // caption on one line, cut where the box ends.
      rotulo->setWordWrap(c.Opcoes & QuebraLinha);
      return rotulo;
    }
    case TipoControle::Combo: {
      auto* combo = new CaixaCombinacao(pai);
      // Its own font before its text: the line edit lays its text out at
      // once, and in the application's font (the client area joins the
      // window after its controls are made) it would load and shape a face
      // the first paint does not draw.
      combo->setFont(fonte);
      // Both ends are included: 0 to 20 gives Combo1 21 items, and 0 to 22 gives Combo6 23. The
      // items are consecutive numbers, so an item's index is its value less PrimeiroItem.
      for (int item = c.PrimeiroItem; item <= c.UltimoItem; ++item)
        combo->addItem(QString::number(item));
      // The shown text need not be an item ("Quantum" is none).
      const int indice = combo->findText(legenda);
      // Qt selects the first item by itself when an empty combo box receives it. For "Quantum"
      // findText gives -1, and setting that index undoes the selection; for "0" in Combo1 it gives
      // 0, and the item stays selected.
      combo->setCurrentIndex(indice);
      // Has to come after setCurrentIndex, which writes the selected item's text into the edit
      // field, or empties the field for -1, and would wipe out the caption.
      if (indice < 0) combo->setEditText(legenda);
      return combo;
    }
    case TipoControle::Lista: {
      // A row too long for its column is cut, as in the design's list boxes.
      auto* lista = new QListWidget(pai);
      // The default policy would add a bar under the rows as soon as one was too wide, taking
      // height from the column.
      lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      // The default mode, ElideRight, puts an ellipsis in place of the end of a long text, which
      // in a narrow column could hide digits that fit.
      lista->setTextElideMode(Qt::ElideNone);
      // Lets the view measure one row and use its size for all of them. This holds only while
      // every row of a list has the same height, as with the single AlturaLinha given to the
      // delegate below.
      lista->setUniformItemSizes(true);
      // A view does not take ownership of its delegate, so the list is made its parent and deletes
      // it. The row height differs between lists: 360 for the seven table columns, 195 for List7.
      lista->setItemDelegate(new DelegadoLista(c.AlturaLinha, lista));
      // The lists take no input: they are no tab stops.
      lista->setFocusPolicy(Qt::NoFocus);
      return lista;
    }
    case TipoControle::Botao:
      // QPushButton draws its caption without wrapping at words, so the flag selects another class
      // here, where for a label it only sets a property. "MOSTRAR GRAFICO" is the one button that
      // has it.
      if (c.Opcoes & QuebraLinha) return new BotaoQuebraLinha(legenda, pai);
      return new QPushButton(legenda, pai);
    case TipoControle::Retangulo: {
      auto* retangulo = new Retangulo(pai);
      // The swatch gets its colour directly, since CriaControle leaves automatic background
      // filling off for this kind.
      retangulo->DefineCor(CorQt(c.Fundo));
      return retangulo;
    }
  }
  // Reached only by a kind without a case above. CriaControle uses the result at once without
  // testing it, so a new kind needs its case before any row uses it.
  return nullptr;
}

}  // namespace

// The table has static storage, so the span stays valid for the whole run. Walking it from the
// front meets each frame before its contents, so a caller can create the widgets in this order and
// always have the parent ready.
std::span<const Controle> Controles() { return TabelaControles; }

// Indexes without a bounds check, so `id` has to name a row. Cliente has none and may not be
// passed.
const Controle& ControleDe(IdControle id) { return TabelaControles[Indice(id)]; }

// Makes the widget of row `c` inside `pai`, which has to be the widget of `c.Pai`, or the client
// area for Cliente: the row's own parent id is not looked at here. The widget is not shown
// explicitly; Qt shows it along with its parent, but if the parent is already visible the caller
// must call show().
QWidget* CriaControle(const Controle& c, QWidget* pai) {
  // Many rows give 0 points. That value is passed on as it is, and FonteDoControle settles which
  // font such a control gets.
  const QFont fonte = FonteDoControle(c.Pontos);
  QWidget* w = NovoWidget(c, fonte, pai);
  // With its table name as object name, a control can be found by findChild, for example as
  // "BotaoTEspera", without a pointer being kept.
  w->setObjectName(QString::fromUtf8(c.Nome));
  // The place is relative to `pai`, not to the window: Option5 at 120, 360 inside Frame4 at 0, 120
  // stands at 120, 480 twips in the client area.
  w->setGeometry(RetanguloTwips(c.Esquerda, c.Topo, c.Largura, c.Altura));
  // Set on the control itself, so it holds against the font of its frame. A combo already has this
  // font from NovoWidget, and setting it again leaves it as it is.
  w->setFont(fonte);
  // Taken from the finished widget, whose palette already holds the colours its class and parent
  // give it; PaletaDoControle replaces only the roles the row decides.
  w->setPalette(PaletaDoControle(c, w->palette()));
  // These three kinds do without the fill: a list's viewport paints its own field with Base, a
  // combo keeps the look of its style, and a Retangulo was given its colour through DefineCor.
  const bool fundoProprio = c.Tipo != TipoControle::Combo && c.Tipo != TipoControle::Lista &&
                            c.Tipo != TipoControle::Retangulo;
  // Labels and radio buttons paint no background of their own, so without the fill their Back
  // colour would not show. Label12 depends on it most: it is process E's swatch, and its colour
  // comes from this fill alone.
  w->setAutoFillBackground(fundoProprio);
  return w;
}
