// What the main window's tests share beyond apoio_janela.h: what the worked
// first-come example shows once run, the window after a run of it, the chart
// read back as a timeline, and the states the window must hold written out as
// literal values.
#pragma once

#include <QtTest>

#include <array>
#include <string>
#include <vector>

#include "core/entrada.h"
#include "core/execucao.h"
#include "tests/apoio/apoio_janela.h"
#include "tests/apoio/linha_do_tempo.h"
#include "tests/apoio/propriedades.h"
#include "ui/retangulo.h"

inline const QString MensagemFCFS = QStringLiteral("Primeiro que chega, primeiro atendido ");

// The worked first-come example (CPUExemplo, ChegadaExemplo) as it runs.
inline constexpr const char* LinhaExemplo = "AAAAABBBCCCCCCCCDDEEEEF";
inline const QStringList MediasExemplo{"Média T.Resposta", "    9",  "",
                                       "Média T. Espera",  "    9",  "",
                                       "Média T. Retorno", "    12.8333333333333", ""};

// The bar colour texts of A to F and the 32-bit values they stand for.
inline constexpr std::array<const char*, NumeroProcessos> CoresDosProcessos{
    "255", "65280", "16744576", "65535", "-2147483641", "-2147483643"};
inline constexpr std::array<uint32_t, NumeroProcessos> ValoresDasCores{
    0x000000FF, 0x0000FF00, 0x00FF8080, 0x0000FFFF, CorTextoMenu, CorFundoJanela};

// The state of a freshly opened window: names, colours, and 0 in every time,
// priority and result; nothing else set.
inline Simulacao EstadoAoAbrir() {
  Simulacao s;
  for (int k = 1; k <= NumeroProcessos; ++k) {
    Processo& p = s.TabelaProcessos[k];
    p.Nome = LetraProcesso(k);
    p.Cor = CoresDosProcessos[k - 1];
    p.TCPU = p.TCheg = p.TResp = p.TEsp = p.TRet = p.TC = 0;
  }
  return s;
}

// Slots drawing this timeline from slot 0, shown or hidden.
inline void PoeBarras(Simulacao& s, const std::string& linha, bool visiveis) {
  for (const BarraEsperada& b : BarrasDaLinha(linha, 0)) {
    SlotGantt& slot = s.BarraGantt[b.Slot];
    slot.Visible = visiveis;
    slot.Left = static_cast<float>(b.Left());
    slot.Width = static_cast<float>(b.Width());
    slot.BackColor = ValoresDasCores[b.Processo - 1];
    slot.Processo = b.Processo;
  }
}

// The state after the worked example ran under FCFS: every process finished
// ("-", its CPU time left, as FCFS does not count it down), the results, the
// six bars.
inline Simulacao EstadoAposExemplo() {
  Simulacao s = EstadoAoAbrir();
  const double tcpu[] = {5, 3, 8, 2, 4, 1};
  const double espera[] = {0, 4, 6, 13, 14, 17};
  const double retorno[] = {5, 7, 14, 15, 18, 18};
  for (int k = 1; k <= NumeroProcessos; ++k) {
    Processo& p = s.TabelaProcessos[k];
    p.TCPU = tcpu[k - 1];
    p.TCheg = k - 1;
    p.TRestante = tcpu[k - 1];
    p.Situacao = "-";
    p.TResp = p.TEsp = espera[k - 1];
    p.TRet = retorno[k - 1];
  }
  PoeBarras(s, LinhaExemplo, true);
  return s;
}

// A window after a run: the worked example filled in and run under FCFS, the
// four result columns and the averages listed.
struct JanelaAposExecucao {
  JanelaAposExecucao() {
    Abre(janela);
    PreencheTabela(janela, CPUExemplo, ChegadaExemplo);
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMostraGrafico")));
    ListaResultados(janela);
  }
  Form1 janela;
};

// What the chart shows: for each bar widget whether it is shown, where, in
// which colour.
struct VistaBarra {
  bool Visivel;
  QRect Geometria;
  QColor Cor;
  bool operator==(const VistaBarra&) const = default;
};

inline std::vector<VistaBarra> VistaDoGrafico(const QWidget& janela) {
  std::vector<VistaBarra> vista;
  for (const Retangulo* barra : Barras(janela))
    vista.push_back({!barra->isHidden(), barra->geometry(), barra->Cor()});
  return vista;
}

// The shown bars read back as a timeline (tests/apoio/linha_do_tempo.h): a
// bar's process is the one whose sample in the colour legend has its colour
// (E's sample is a label).
inline QString LinhaDoGrafico(const Form1& janela) {
  const char* const amostras[] = {"Shape4", "Shape5", "Shape6", "Shape7", "Label12", "Shape9"};
  std::vector<TrechoGrafico> trechos;
  for (const Retangulo* barra : Barras(janela)) {
    if (barra->isHidden()) continue;
    int processo = 0;
    for (int k = 1; k <= NumeroProcessos; ++k)
      if (barra->Cor() == Achar<QWidget>(janela, amostras[k - 1])->palette().color(QPalette::Window))
        processo = k;
    trechos.push_back(TrechoDosPixels(processo, barra->x(), barra->width()));
  }
  return QString::fromStdString(LinhaDosTrechos(trechos));
}
