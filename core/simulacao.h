// The simulator's whole state: the process table, the quantum and the chart's
// bar slots, with the operations on them that every action shares.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/valor.h"

// One process. Index 0 of the table stands for no process (the empty cell of a
// ready queue); indices 1 to 6 are the processes A to F.
struct Processo {
  Valor Nome;            // "A" .. "F"
  std::string Cor;       // bar colour: decimal text of a signed 32-bit colour value
  std::string Situacao;  // during a run: the arrival time as TextoComSinal, "-" once finished
  Valor TCPU;            // CPU time, time units
  Valor TCheg;           // arrival time, time units
  int16_t Prior = 0;     // priority; a smaller number is a higher priority
  Valor TRestante;       // CPU time still to run
  int16_t MarcaTC = 0;   // context-switch mark, set when a procedure first finds the process arrived
  Valor TResp;           // response time, or "" from run start until a procedure sets it
  Valor TEsp;            // wait time, or "" likewise
  Valor TRet;            // turnaround time
  Valor TC;              // context switches
};

// A bar slot of the chart. Positions are twips relative to the chart frame;
// the top (1080) and the height (375) of a slot never change. Processo is the
// process whose bar the slot last showed (0 before any), so that no reader
// has to tell the process back from the colour.
struct SlotGantt {
  bool Visible = false;
  float Left = 0;
  float Width = 0;
  uint32_t BackColor = 0x0000FFFF;  // &H00BBGGRR, or &H8000000n for system colour n
  int Processo = 0;
};

// One bar of the whole schedule: its process and where it lies on the time
// axis, in time units, as its slot's single-precision twips put it (so the
// chart, the files and every reader tell the same times). Processo 0 marks a
// slot number no bar was shown in.
struct BarraCronograma {
  int Processo = 0;    // 1 .. 6
  double Inicio = 0;   // time units
  double Duracao = 0;  // time units
  // The end, exclusive.
  double Fim() const { return Inicio + Duracao; }

  bool operator==(const BarraCronograma&) const = default;
};

inline constexpr int NumeroProcessos = 6;
inline constexpr int NumeroSlots = 60;
// Slot numbers the schedule records: those a procedure's 16-bit bar counter holds.
inline constexpr int LimiteCronograma = 32768;

// The quantum box offers QuantumMinimo .. QuantumMaximo; a round-robin run
// with none chosen takes QuantumPadrao.
inline constexpr int16_t QuantumMinimo = 1;
inline constexpr int16_t QuantumMaximo = 8;
inline constexpr int16_t QuantumPadrao = 22;

// Chart scale: time t lies at 120 + 240 t twips inside the frame.
inline constexpr double TwipsPorUnidade = 240;
inline constexpr double OrigemTwips = 120;

// x of simulated time t, in twips relative to the chart frame.
inline double XDoTempo(double t) { return OrigemTwips + TwipsPorUnidade * t; }

// The time at which a bar starts, and how many time units it lasts, from its
// `Left` and `Width` in twips.
inline double InicioDoSlot(double Left) { return (Left - OrigemTwips) / TwipsPorUnidade; }
inline double DuracaoDoSlot(double Width) { return Width / TwipsPorUnidade; }

// System colours that the process colours and the chart name.
inline constexpr uint32_t CorFundoJanela = 0x80000005;
inline constexpr uint32_t CorMolduraJanela = 0x80000006;
inline constexpr uint32_t CorTextoMenu = 0x80000007;

// The colour of each process, by index: none for 0 (which names no process),
// then A red, B green, C light blue (&H00FF8080), D yellow, E the menu text's
// and F the window background's system colour. The window's load writes each
// Cor from it; the slots, the legend, the chart and the files read it.
inline constexpr std::array<uint32_t, 7> CoresProcessos = {
    0, 0x000000FF, 0x0000FF00, 0x00FF8080, 0x0000FFFF, CorTextoMenu, CorFundoJanela};

struct Simulacao {
  std::array<Processo, NumeroProcessos + 1> TabelaProcessos;
  int16_t Quantum = 0;  // time slice; 0 while none is chosen
  std::array<SlotGantt, NumeroSlots> BarraGantt;
  // The whole schedule since the slots were last hidden: entry n is the last
  // bar shown in slot number n, for every n from 0, the slots past 59 that
  // draw nothing included. The one record of the bars: the visible slots show
  // its first 60 entries, and what leaves the window (the command line, the
  // chart as a file) reads it.
  std::vector<BarraCronograma> Cronograma;
  // Passes of the last run's procedure through its loops (its outer loop and
  // its arrival scan): a measure of the work done, which the tests bound. Set
  // to 0 by the run before the procedure; bookkeeping, not what the window shows.
  uint64_t Voltas = 0;
};

// The letter of process k, "A" for 1 .. "F" for 6: its name in the table, and
// how the lists, the messages and the answers name it.
std::string LetraProcesso(int k);

// The 32-bit colour value of process k from CoresProcessos; 0 for an index
// outside 0 .. 6.
uint32_t CorDoProcesso(int k);

// The bar a slot shows, in time units: Inicio = (Left - 120) / 240, Duracao =
// Width / 240. The one conversion of a bar from twips to time.
BarraCronograma BarraDoSlot(const SlotGantt& slot);

// The visible slot that shows a bar: Left = 120 + 240 Inicio and Width = 240
// Duracao in single precision, the colour and the number of its process. Of
// the bar of a slot (BarraDoSlot) it gives back that slot's Left and Width
// exactly, every finite float checked, but a Left within 2^-21 twips of 0,
// which comes back as another value as near 0 (pixel 0 all the same).
SlotGantt SlotDaBarra(const BarraCronograma& barra);

// Slot n as the bar of process k starting at time `inicio`, lasting `duracao`
// units. Sets, in order: Visible, Left = 120 + 240 inicio, BackColor, Width =
// 240 duracao. A slot number outside 0 .. 59 names no slot: nothing is drawn.
// Every slot number from 0 below LimiteCronograma also records the bar as
// Cronograma's entry n, growing it as needed: the times of the slot it sets
// (BarraDoSlot), a slot or not.
void MostraBarra(Simulacao& s, int n, double inicio, double duracao, int k);

// As MostraBarra, with the left edge and the width already in twips, for the
// procedures that round the width first.
void MostraBarraTwips(Simulacao& s, int n, double esquerda, double largura, int k);

// Hides the slots 0 .. 59; nothing else of a slot changes. The schedule they
// showed is over: Cronograma is emptied.
void EscondeBarras(Simulacao& s);

// The clear action of "Limpar": Quantum 0, every slot hidden, and for the six
// processes Prior, TCheg, TCPU, TRet, TEsp, TResp and TC 0. Nome, Cor, Situacao,
// TRestante and MarcaTC are kept.
void LimpaTabela(Simulacao& s);

// The window's load: names "A".."F", the six colours, then LimpaTabela.
void CarregaTabela(Simulacao& s);
