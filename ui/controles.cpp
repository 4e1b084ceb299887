/*
 * Turns one static table of rows into live Qt widgets. A caller walks the rows that Controles
 * gives and passes each with its parent to CriaControle, which has NovoWidget make the widget for
 * that kind and then applies what the kinds share: object name, geometry, font, palette and
 * background filling. A frame has to be created before the rows it holds, because the widget
 * returned for it is the parent those rows need. No state is kept between calls; a widget belongs
 * to the parent passed in.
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
#include "ui/cores.h"
#include "ui/delegado_lista.h"
#include "ui/grafico_gantt.h"
#include "ui/moldura.h"
#include "ui/retangulo.h"

namespace {

using T = TipoControle;
// Short names keep the table's rows in columns. The values stay plain numbers until CorQt turns
// them into a QColor at creation, so a new colour has to use the byte order CorQt reads, not Qt's
// 0xRRGGBB.
constexpr uint32_t Cinza = CorCinzaClaro;
constexpr uint32_t Preta = CorPreta;
constexpr uint32_t Vermelha = CorVermelha;
constexpr uint32_t Amarela = CorAmarela;
// Red is the lowest byte: 0xC0 gives 192 and the 0x40 above it gives green 64. Read as 0xRRGGBB,
// the same number would be a blue.
constexpr uint32_t CorFundoLista7 = 0x000040C0;  // red 192, green 64, blue 0
// SemItens closes an item range that starts at 0: the range 0 to -1 is empty, so the fill loop in
// NovoWidget would not run. A 0 in its place would mean one item, "0".
constexpr int Sem = 0, SemItens = -1;

// clang-format off
constexpr Controle TabelaControles[] = {
  // Name                 Kind          Frame     Left   Top   Width Height Caption                               Pt    Back        Text      Flags                 Items     Row
  // Fill mode
  {"Frame4",             T::Moldura,   "",          0,   120, 2295, 1575, "Preencher Tabela",                   8.25, Cinza,      Preta,    Sem,                  0, SemItens},
  {"Option5",            T::Opcao,     "Frame4",  120,   360, 1575,  195, "Tempo CPU",                          0,    Cinza,      Preta,    Selecionado,          0, SemItens},
  {"Option7",            T::Opcao,     "Frame4",  120,   720, 1815,  255, "Tempo de chegada",                   0,    Cinza,      Preta,    Sem,                  0, SemItens},
  {"Option6",            T::Opcao,     "Frame4",  120,  1080, 1575,  255, "Prioridades",                        0,    Cinza,      Preta,    Sem,                  0, SemItens},
  // Preemption
  {"Frame2",             T::Moldura,   "",          0,  1680, 2295, 1335, "Escalonamento",                      8.25, Cinza,      Vermelha, Sem,                  0, SemItens},
  {"Option2",            T::Opcao,     "Frame2",  120,   480, 2055,  255, "Não Preemptivo",                     9.75, Cinza,      Preta,    Sem,                  0, SemItens},
  {"Option1",            T::Opcao,     "Frame2",  120,   840, 1695,  255, "Preemptivo",                         9.75, Cinza,      Preta,    Selecionado,          0, SemItens},
  // Quantum
  {"Frame7",             T::Moldura,   "",          0,  3120, 2295, 1575, "",                                   0,    Cinza,      Preta,    Sem,                  0, SemItens},
  {"Label23",            T::Rotulo,    "Frame7",  240,   600, 1335,  255, "Time Slice",                         0,    Cinza,      Preta,    Sem,                  0, SemItens},
  {"Combo7",             T::Combo,     "Frame7",  240,   840, 1695,  315, "Quantum",                            0,    Cinza,      Preta,    Sem,                  QuantumMinimo, QuantumMaximo},
  // Inputs of the processes A to F
  {"Combo1",             T::Combo,     "",       2400,   480,  600,  315, "0",                                  0,    Cinza,      Preta,    Sem,                  0, 20},
  {"Combo2",             T::Combo,     "",       2400,   840,  600,  315, "0",                                  0,    Cinza,      Preta,    Sem,                  0, 20},
  {"Combo3",             T::Combo,     "",       2400,  1200,  600,  315, "0",                                  0,    Cinza,      Preta,    Sem,                  0, 20},
  {"Combo4",             T::Combo,     "",       2400,  1560,  600,  315, "0",                                  0,    Cinza,      Preta,    Sem,                  0, 20},
  {"Combo5",             T::Combo,     "",       2400,  1920,  600,  315, "0",                                  0,    Cinza,      Preta,    Sem,                  0, 20},
  {"Combo6",             T::Combo,     "",       2400,  2280,  600,  315, "0",                                  0,    Cinza,      Preta,    Sem,                  0, 22},
  // Colour legend: the swatches of A to F, in the colours of their bars, and their letters
  {"Shape4",             T::Retangulo, "",       3000,   480,  495,  255, "",                                   0,    CoresProcessos[1], Preta, Sem,                0, SemItens},
  {"Shape5",             T::Retangulo, "",       3000,   840,  495,  255, "",                                   0,    CoresProcessos[2], Preta, Sem,                0, SemItens},
  {"Shape6",             T::Retangulo, "",       3000,  1200,  495,  255, "",                                   0,    CoresProcessos[3], Preta, Sem,                0, SemItens},
  {"Shape7",             T::Retangulo, "",       3000,  1560,  495,  255, "",                                   0,    CoresProcessos[4], Preta, Sem,                0, SemItens},
  {"Label12",            T::Amostra,   "",       3000,  1920,  495,  255, "Label12",                            0,    CoresProcessos[5], CorTextoMenu, Sem,         0, SemItens},
  {"Shape9",             T::Retangulo, "",       3000,  2280,  495,  255, "",                                   0,    CoresProcessos[6], Preta, Sem,                0, SemItens},
  {"Label13",            T::Rotulo,    "",       3480,   480,  255,  255, "A",                                  9.75, Cinza,      Preta,    AlinhaDireita,        0, SemItens},
  {"Label14",            T::Rotulo,    "",       3480,   840,  255,  255, "B",                                  9.75, Cinza,      Preta,    AlinhaDireita,        0, SemItens},
  {"Label15",            T::Rotulo,    "",       3480,  1200,  255,  255, "C",                                  9.75, Cinza,      Preta,    AlinhaDireita,        0, SemItens},
  {"Label16",            T::Rotulo,    "",       3480,  1560,  255,  255, "D",                                  9.75, Cinza,      Preta,    AlinhaDireita,        0, SemItens},
  {"Label17",            T::Rotulo,    "",       3480,  1920,  255,  255, "E",                                  9.75, Cinza,      Preta,    AlinhaDireita,        0, SemItens},
  {"Label18",            T::Rotulo,    "",       3480,  2280,  255,  255, "F",                                  9.75, Cinza,      Preta,    AlinhaDireita,        0, SemItens},
  // The process table: header and the seven columns
  {"Label19",            T::Rotulo,    "",       4680,     0, 2535,  255, "Tabela de Processos",                12,   Cinza,      Preta,    Sem,                  0, SemItens},
  {"Label9",             T::Rotulo,    "",       3720,   240, 3735,  255, "Prior   TCPU  TCheg TResp TEsp TRet    TC", 0, Cinza, Preta,    Sem,                  0, SemItens},
  {"List9",              T::Lista,     "",       3720,   480,  495, 2220, "",                                   13.5, Amarela,    Preta,    Sem,                  0, SemItens, 360},
  {"List1",              T::Lista,     "",       4200,   480,  495, 2220, "",                                   13.5, Amarela,    Preta,    Sem,                  0, SemItens, 360},
  {"List2",              T::Lista,     "",       4680,   480,  495, 2220, "",                                   13.5, Amarela,    Preta,    Sem,                  0, SemItens, 360},
  {"List3",              T::Lista,     "",       5160,   480,  495, 2220, "",                                   13.5, Amarela,    Preta,    Sem,                  0, SemItens, 360},
  {"List4",              T::Lista,     "",       5640,   480,  495, 2220, "",                                   13.5, Amarela,    Preta,    Sem,                  0, SemItens, 360},
  {"List5",              T::Lista,     "",       6120,   480,  615, 2220, "",                                   13.5, Amarela,    Preta,    Sem,                  0, SemItens, 360},
  {"List6",              T::Lista,     "",       6600,   480,  495, 2220, "",                                   13.5, Amarela,    Preta,    Sem,                  0, SemItens, 360},
  // Criterion
  {"Frame3",             T::Moldura,   "",       2400,  3240, 3255, 1575, "Criterio",                           8.25, Cinza,      Vermelha, Sem,                  0, SemItens},
  {"Option3",            T::Opcao,     "Frame3",  120,   240, 2895,  375, "FCFS (first Come, first Server)",    8.25, Cinza,      Preta,    Selecionado,          0, SemItens},
  {"Option4",            T::Opcao,     "Frame3",  120,   640, 2655,  195, "JTF (Short Test Job First)",         8.25, Cinza,      Preta,    Sem,                  0, SemItens},
  {"Option8",            T::Opcao,     "Frame3",  120,   940, 2895,  195, "Round Robin",                        8.25, Cinza,      Preta,    Sem,                  0, SemItens},
  {"Option9",            T::Opcao,     "Frame3",  120,  1200, 2655,  255, "Prioridades",                        8.25, Cinza,      Preta,    Sem,                  0, SemItens},
  // Message panel
  {"Frame5",             T::Moldura,   "",       5760,  3360, 4815, 1335, "Mensagem",                           9.75, Cinza,      Preta,    Sem,                  0, SemItens},
  {"Label22",            T::Rotulo,    "Frame5",  120,   360, 4575,  735, "",                                   13.5, Cinza,      Preta,    QuebraLinha,          0, SemItens},
  // Commands
  {"Frame6",             T::Moldura,   "",       7200,   360, 1695, 2895, "",                                   0,    Cinza,      Preta,    Sem,                  0, SemItens},
  {"BotaoPreencher",     T::Botao,     "Frame6",   40,   200, 1575,  600, "Preencher",                          12,   Cinza,      Preta,    Sem,                  0, SemItens},
  {"botaoLimpar",        T::Botao,     "Frame6",   40,   840, 1575,  600, "Limpar",                             12,   Cinza,      Preta,    Sem,                  0, SemItens},
  {"BotaoMostraGrafico", T::Botao,     "Frame6",   40,  1560, 1575,  600, "MOSTRAR GRAFICO",                    12,   Cinza,      Preta,    QuebraLinha,          0, SemItens},
  {"Command4",           T::Botao,     "Frame6",   40,  2280, 1575,  600, "Sair",                               12,   Cinza,      Preta,    Sem,                  0, SemItens},
  // Results
  {"BotaoTResposta",     T::Botao,     "",       8880,   480, 1335,  495, "T. Resposta",                        0,    Cinza,      Preta,    Sem,                  0, SemItens},
  {"BotaoTEspera",       T::Botao,     "",       8880,  1080, 1335,  495, "T. Espera",                          0,    Cinza,      Preta,    Sem,                  0, SemItens},
  {"BotaoTRetorno",      T::Botao,     "",       8880,  1680, 1335,  495, "T. Retorno",                         0,    Cinza,      Preta,    Sem,                  0, SemItens},
  {"BotaoTContexto",     T::Botao,     "",       8880,  2280, 1335,  495, "T. Contexto",                        0,    Cinza,      Preta,    Sem,                  0, SemItens},
  {"BotaoMedias",        T::Botao,     "",      10200,   480, 1695,  495, "Medias",                             0,    Cinza,      Preta,    Sem,                  0, SemItens},
  {"List7",              T::Lista,     "",      10200,   960, 1695, 1815, "",                                   8.25, CorFundoLista7, Preta, Sem,                 0, SemItens, 195},
  // The Gantt chart: the frame draws the axis and ticks and holds the 60 bar slots
  {"Frame1",             T::Grafico,   "",        120,  4920, 13215, 1815, "Gráfico de Gant" "                                                              " "INSTANTES", 9.75, Cinza, Preta, Sem,               0, SemItens},
  // A one-digit label starts at its tick; a two-digit label 120 twips left of it.
  {"Escala0",            T::Rotulo,    "Frame1",  120,   360,  135,  255, "0",                                  8.25, Cinza,      Preta,    Sem,                  0, SemItens},
  {"Escala5",            T::Rotulo,    "Frame1", 1320,   360,  255,  255, "5",                                  8.25, Cinza,      Preta,    Sem,                  0, SemItens},
  {"Escala10",           T::Rotulo,    "Frame1", 2400,   360,  255,  255, "10",                                 8.25, Cinza,      Preta,    Sem,                  0, SemItens},
  {"Escala15",           T::Rotulo,    "Frame1", 3600,   360,  255,  255, "15",                                 8.25, Cinza,      Preta,    Sem,                  0, SemItens},
  {"Escala20",           T::Rotulo,    "Frame1", 4800,   360,  255,  255, "20",                                 8.25, Cinza,      Preta,    Sem,                  0, SemItens},
  {"Escala25",           T::Rotulo,    "Frame1", 6000,   360,  255,  255, "25",                                 8.25, Cinza,      Preta,    Sem,                  0, SemItens},
  {"Escala30",           T::Rotulo,    "Frame1", 7200,   360,  255,  255, "30",                                 8.25, Cinza,      Preta,    Sem,                  0, SemItens},
  {"Escala35",           T::Rotulo,    "Frame1", 8400,   360,  255,  255, "35",                                 8.25, Cinza,      Preta,    Sem,                  0, SemItens},
  {"Escala40",           T::Rotulo,    "Frame1", 9600,   360,  375,  255, "40",                                 8.25, Cinza,      Preta,    Sem,                  0, SemItens},
  {"Escala45",           T::Rotulo,    "Frame1",10800,   360,  255,  255, "45",                                 8.25, Cinza,      Preta,    Sem,                  0, SemItens},
  {"Escala50",           T::Rotulo,    "Frame1",12000,   360,  255,  255, "50",                                 8.25, Cinza,      Preta,    Sem,                  0, SemItens},
};
// clang-format on

// Background, caption and (for lists) field colours of a control; every role
// is set on the control itself, so a frame's red caption does not reach the
// options it holds.
QPalette PaletaDoControle(const Controle& c, const QPalette& base) {
  // Starts from the widget's own palette, so the roles not set below, such as highlight colours,
  // keep the values Qt gave them.
  QPalette paleta = base;
  const QColor fundo = CorQt(c.Fundo);
  const QColor texto = CorQt(c.Texto);
  // Text colours go to the active and inactive groups only. The disabled group keeps its base
  // colours, so a disabled control still looks disabled. Three roles are set because widget
  // classes read different ones: labels use WindowText, push buttons ButtonText, and lists and
  // edit fields Text.
  for (QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive}) {
    paleta.setColor(grupo, QPalette::WindowText, texto);
    paleta.setColor(grupo, QPalette::ButtonText, texto);
    paleta.setColor(grupo, QPalette::Text, texto);
  }
  // An item view paints its field with Base, so a list's background goes there; the Window role
  // would not colour the area behind the rows. A combo box matches neither branch and keeps the
  // standard field colours, whatever its Fundo says.
  if (c.Tipo == TipoControle::Lista) {
    paleta.setColor(QPalette::Base, fundo);
  } else if (c.Tipo != TipoControle::Combo) {
    // Window is the role that the background filling switched on in CriaControle paints with;
    // Button is the one a push button's style draws its face from. Both are set so that one branch
    // serves frames, labels, options and buttons.
    paleta.setColor(QPalette::Window, fundo);
    paleta.setColor(QPalette::Button, fundo);
  }
  return paleta;
}

// Makes the widget and the settings that only its kind has. Name, geometry, font and palette are
// left to CriaControle, so a widget from here is not ready for use alone. A new TipoControle needs
// a case here, because CriaControle uses the result without testing it for null.
QWidget* NovoWidget(const Controle& c, QWidget* pai) {
  const QString legenda = QString::fromUtf8(c.Legenda);
  switch (c.Tipo) {
    case TipoControle::Moldura:
      return new Moldura(legenda, pai);
    case TipoControle::Grafico:
      return new GraficoGantt(legenda, pai);
    case TipoControle::Opcao: {
      auto* opcao = new QRadioButton(legenda, pai);
      // Qt makes radio buttons with the same parent exclusive, so within one frame a later row
      // with Selecionado would uncheck an earlier one. The table marks one option in each frame of
      // options: Option5, Option1 and Option3.
      opcao->setChecked(c.Opcoes & Selecionado);
      return opcao;
    }
    case TipoControle::Rotulo:
    case TipoControle::Amostra: {
      auto* rotulo = new QLabel(legenda, pai);
      // Without this QLabel guesses the format, and a text that looks like markup would be
      // rendered as rich text instead of shown as written.
      rotulo->setTextFormat(Qt::PlainText);
      // QLabel centres its text vertically by default; AlignTop has to be given along with the
      // horizontal part, because setAlignment replaces both. The right-aligned rows are the legend
      // letters, Label13 to Label18.
      rotulo->setAlignment(((c.Opcoes & AlinhaDireita) ? Qt::AlignRight : Qt::AlignLeft) |
                           Qt::AlignTop);
      // Of the labels only Label22, the message text, has this flag; a long text there breaks into
      // lines instead of being cut at the right edge.
      rotulo->setWordWrap(c.Opcoes & QuebraLinha);
      return rotulo;
    }
    case TipoControle::Combo: {
      auto* combo = new CaixaCombinacao(pai);
      // Comes first: the completer and the edit text below belong to the line edit, which exists
      // only once the box is editable.
      combo->setEditable(true);
      // By default Return in an editable box adds the typed text to the items.
      combo->setInsertPolicy(QComboBox::NoInsert);
      // Removes the completer Qt installs in an editable box, which would otherwise extend what is
      // being typed to a matching item, such as "1" to one of the items from 10 up.
      combo->setCompleter(nullptr);
      // Both ends are included: 0 to 20 makes 21 items, and Combo6 with 0 to 22 makes 23. An index
      // equals the number it shows only where PrimeiroItem is 0.
      for (int item = c.PrimeiroItem; item <= c.UltimoItem; ++item)
        combo->addItem(QString::number(item));
      // The shown text need not be an item ("Quantum" is none).
      const int indice = combo->findText(legenda);
      // Qt selects the first item added to an empty box, so the index is set even when nothing was
      // found: -1 takes that selection away again. For Combo1 the text "0" is found at index 0.
      combo->setCurrentIndex(indice);
      // Has to follow setCurrentIndex, since selecting -1 clears the edit text. "Quantum"
      // therefore shows while currentIndex stays -1, so code reading the box cannot take the index
      // as a number.
      if (indice < 0) combo->setEditText(legenda);
      return combo;
    }
    case TipoControle::Lista: {
      // A row too long for its column is cut, as in the design's list boxes.
      auto* lista = new QListWidget(pai);
      // Only the horizontal bar is off; the vertical one keeps its default and appears when the
      // rows no longer fit.
      lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      lista->setTextElideMode(Qt::ElideNone);
      // Lets the view measure one row and use that size for the rest, which holds only while the
      // rows of a list share one height.
      lista->setUniformItemSizes(true);
      // setItemDelegate does not take ownership, so the list is also given as the delegate's
      // parent and deletes it. The row height comes from the table: six rows of 360 twips take
      // 2160 of the 2220 a process column has.
      lista->setItemDelegate(new DelegadoLista(c.AlturaLinha, lista));
      // The lists take no input: they are no tab stops.
      lista->setFocusPolicy(Qt::NoFocus);
      return lista;
    }
    case TipoControle::Botao:
      // QPushButton does not wrap its caption, hence the separate class for "MOSTRAR GRAFICO". It
      // has to remain a QPushButton subclass, because CriaControlesJanela casts this control to
      // QPushButton.
      if (c.Opcoes & QuebraLinha) return new BotaoQuebraLinha(legenda, pai);
      return new QPushButton(legenda, pai);
    case TipoControle::Retangulo: {
      auto* retangulo = new Retangulo(pai);
      // The fill is handed over directly, as CriaControle switches no background filling on for
      // this kind; the palette's Window colour alone would not show.
      retangulo->DefineCor(CorQt(c.Fundo));
      return retangulo;
    }
  }
  // Reached only by a value outside the enumeration, since each kind returns above.
  return nullptr;
}

}  // namespace

// The view is onto static storage, so it and references to its rows stay valid for the whole run
// and nothing is copied.
std::span<const Controle> Controles() { return TabelaControles; }

// Finishes the widget in the same way for every kind. It does not call show, so create controls
// before their parent becomes visible; Qt leaves a child added to a visible parent hidden until it
// is shown itself.
QWidget* CriaControle(const Controle& c, QWidget* pai) {
  QWidget* w = NovoWidget(c, pai);
  w->setObjectName(QString::fromUtf8(c.Nome));
  // The position counts from the parent's corner, so `pai` has to be the frame the row names.
  // Option5 at 120, 360 would land elsewhere if it were made a child of the client area.
  w->setGeometry(RetanguloTwips(c.Esquerda, c.Topo, c.Largura, c.Altura));
  w->setFont(FonteDoControle(c.Pontos));
  // Reads the palette of the new widget, which already includes what it inherits from `pai`, and
  // puts the row's colours on top.
  w->setPalette(PaletaDoControle(c, w->palette()));
  // These three kinds paint their own area: combo box and list their field, the rectangle its
  // fill.
  const bool fundoProprio = c.Tipo != TipoControle::Combo && c.Tipo != TipoControle::Lista &&
                            c.Tipo != TipoControle::Retangulo;
  // A child widget normally lets its parent's background show through. Filling makes the Window
  // colour visible, and that is how the swatch Label12 gets its process colour while the Shape
  // swatches paint theirs.
  w->setAutoFillBackground(fundoProprio);
  return w;
}
