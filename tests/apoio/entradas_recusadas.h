// The input check of "MOSTRAR GRAFICO", as rows: a criterion, the texts filled
// in as CPU and arrival times of A to F, and the message the run must show
// ("" where the criterion takes the table). The only place where the tests
// spell the check's messages: the core's test and the window's test run every
// row, and the property checks only require that a refused table changes
// nothing and gets one message.
#pragma once

#include <array>
#include <ostream>
#include <string>

#include "core/simulacao.h"
#include "tests/apoio/propriedades.h"

// One row of the check. A refused row must hold a time that Escolhido itself rejects: a CPU time
// of 2.5 fails under SJF, which wants whole numbers, yet lies within FCFS's range.
struct CasoEntrada {
  const char* Nome;
  Criterio Escolhido;
  // TCPU and TCheg have the same type and rows are initialised by position, so swapping the two
  // members would still compile and exchange the columns. Texts let values such as
  // 32767.499999999996 reach the check digit for digit.
  std::array<std::string, NumeroProcessos> TCPU;
  std::array<std::string, NumeroProcessos> TCheg;
  // The full text, decimal comma included: a limit entered as 136.5 reads 136,5 here. It names the
  // offending process by its letter, so moving a bad time to another position changes it.
  const char* Mensagem;  // "" for a table the criterion takes
};

// GoogleTest finds PrintTo through the argument's namespace, so it stays beside CasoEntrada rather
// than inside entradas.
inline void PrintTo(const CasoEntrada& c, std::ostream* os) { *os << c.Nome; }

namespace entradas {

inline constexpr Criterio FCFS = Criterio::FCFS;
inline constexpr Criterio SJF = Criterio::SJF;
inline constexpr Criterio SJFPreemptivo = Criterio::SJFPreemptivo;
inline constexpr Criterio RoundRobin = Criterio::RoundRobin;
inline constexpr Criterio Prioridades = Criterio::Prioridades;

// Passes as CPU time and as arrival under each criterion: 1 to 6 lies within 1 to 136, within 0 to
// 999 and within FCFS's ranges. Paired with a column holding one bad time, it leaves that time as
// the only reason for a refusal.
inline const std::array<std::string, NumeroProcessos> Seis = {"1", "2", "3", "4", "5", "6"};
// The worked example of each criterion's own tests, with one time changed.
inline const std::array<std::string, NumeroProcessos> ChegadasSJF = {"0", "1", "2", "3", "4", "20"};
// For the rows with a bad arrival, such as D's 3 raised to 1000 or F's 12 turned into -1. Rows
// with a bad CPU time write the column out instead.
inline const std::array<std::string, NumeroProcessos> CPURoundRobin = {"3", "2", "1", "4", "2", "1"};
// All whole, so in prioridades_chegada_negativa only E's arrival of -1 can be refused.
inline const std::array<std::string, NumeroProcessos> CPUPrioridades = {"4", "3", "2", "1", "2", "2"};
// Whole numbers, so the other criteria take them too: a Prioridades row pairs them with E arriving
// at -1.
inline const std::array<std::string, NumeroProcessos> CPUFCFS = {"5", "3", "8", "2", "4", "1"};
// Valid under each criterion; an FCFS row with A's CPU time raised to 200 and an SJFPreemptivo row
// with B's lowered to 2.5 share them.
inline const std::array<std::string, NumeroProcessos> ChegadasFCFS = {"0", "1", "2", "3", "4", "5"};

}  // namespace entradas

// Apart from the last two rows, a refused table holds one offending time, so the message can only
// come from it. fcfs_limites_aceitos sits on the edge of the rounding: -32768.5 goes half to even
// to -32768 and 32767.4 to 32767, while the 32767.5 of fcfs_chegada_grande goes to 32768 and is
// refused. Of the last two, primeiro_processo_vence reports B's arrival of -1 ahead of C's CPU
// time of 3.5, and cpu_antes_da_chegada reports A's CPU time of 1.5 ahead of its arrival of -1.
inline const CasoEntrada CasosEntrada[] = {
    // FCFS: a CPU time above 0 up to 136.5, an arrival whose 16-bit rounding fits.
    {"fcfs_cpu_grande", entradas::FCFS, {"1", "200", "3", "4", "5", "6"}, entradas::Seis,
     "O tempo de CPU do processo B deve ser maior que 0 e no máximo 136,5."},
    {"fcfs_cpu_200_no_exemplo", entradas::FCFS, {"200", "3", "8", "2", "4", "1"},
     entradas::ChegadasFCFS,
     "O tempo de CPU do processo A deve ser maior que 0 e no máximo 136,5."},
    {"fcfs_cpu_logo_acima", entradas::FCFS, {"1", "2", "3", "4", "5", "136.51"}, entradas::Seis,
     "O tempo de CPU do processo F deve ser maior que 0 e no máximo 136,5."},
    {"fcfs_cpu_negativo", entradas::FCFS, {"1", "2", "-3", "4", "5", "6"}, entradas::Seis,
     "O tempo de CPU do processo C deve ser maior que 0 e no máximo 136,5."},
    {"fcfs_chegada_grande", entradas::FCFS, entradas::Seis, {"0", "0", "0", "32767.5", "0", "0"},
     "O tempo de chegada do processo D deve estar entre -32768 e 32767."},
    {"fcfs_chegada_40000", entradas::FCFS, entradas::CPUFCFS, {"0", "1", "40000", "3", "4", "5"},
     "O tempo de chegada do processo C deve estar entre -32768 e 32767."},
    // 32767.499999999996 rounds to 32767, its status text " 32767.5" to 32768.
    {"fcfs_chegada_arredondada_no_texto", entradas::FCFS, entradas::Seis,
     {"0", "32767.2", "0", "0", "0", "32767.499999999996"},
     "O tempo de chegada do processo F deve estar entre -32768 e 32767."},
    {"fcfs_chegada_negativa_demais", entradas::FCFS, entradas::Seis,
     {"-40000", "0", "0", "0", "0", "0"},
     "O tempo de chegada do processo A deve estar entre -32768 e 32767."},
    {"fcfs_limites_aceitos", entradas::FCFS, {"136.5", "0.01", "2", "3", "4", "5"},
     {"32767.4", "-32768.5", "-2", "0", "0", "0"}, ""},

    // The other criteria: whole CPU times 1 .. 136, whole arrivals 0 .. 999.
    {"sjf_cpu_fracionario", entradas::SJF, {"1", "2.5", "3", "4", "5", "6"}, entradas::Seis,
     "O tempo de CPU do processo B deve ser um número inteiro de 1 a 136."},
    {"sjf_cpu_fracionario_no_exemplo", entradas::SJF, {"5", "3", "1", "2.5", "4", "2"},
     entradas::ChegadasSJF,
     "O tempo de CPU do processo D deve ser um número inteiro de 1 a 136."},
    {"sjf_chegada_negativa", entradas::SJF, entradas::Seis, {"0", "0", "-1", "0", "0", "0"},
     "O tempo de chegada do processo C deve ser um número inteiro de 0 a 999."},
    {"sjf_limites_aceitos", entradas::SJF, {"136", "1", "2", "3", "4", "5"},
     {"999", "0", "0", "0", "0", "0"}, ""},
    {"sjf_preemptivo_chegada_fracionaria_no_exemplo", entradas::SJFPreemptivo,
     {"5", "3", "1", "2", "4", "2"}, {"0", "1", "2", "3", "4.5", "20"},
     "O tempo de chegada do processo E deve ser um número inteiro de 0 a 999."},
    {"sjf_preemptivo_limites_aceitos", entradas::SJFPreemptivo, {"136", "1", "2", "3", "4", "5"},
     {"999", "0", "0", "0", "0", "0"}, ""},
    {"round_robin_cpu_137", entradas::RoundRobin, {"1", "2", "3", "4", "137", "6"},
     entradas::Seis, "O tempo de CPU do processo E deve ser um número inteiro de 1 a 136."},
    {"round_robin_cpu_fracionario", entradas::RoundRobin, {"2.5", "2", "1", "4", "2", "1"},
     {"0", "1", "2", "3", "12", "12"},
     "O tempo de CPU do processo A deve ser um número inteiro de 1 a 136."},
    {"round_robin_cpu_acima_de_136", entradas::RoundRobin, {"3", "2", "137", "4", "2", "1"},
     {"0", "1", "2", "3", "12", "12"},
     "O tempo de CPU do processo C deve ser um número inteiro de 1 a 136."},
    {"round_robin_chegada_1000", entradas::RoundRobin, entradas::Seis,
     {"0", "0", "0", "0", "0", "1000"},
     "O tempo de chegada do processo F deve ser um número inteiro de 0 a 999."},
    {"round_robin_chegada_1000_no_exemplo", entradas::RoundRobin, entradas::CPURoundRobin,
     {"0", "1", "2", "1000", "12", "12"},
     "O tempo de chegada do processo D deve ser um número inteiro de 0 a 999."},
    {"round_robin_chegada_negativa", entradas::RoundRobin, entradas::CPURoundRobin,
     {"0", "1", "2", "3", "12", "-1"},
     "O tempo de chegada do processo F deve ser um número inteiro de 0 a 999."},
    {"round_robin_limites_aceitos", entradas::RoundRobin, {"136", "1", "2", "3", "4", "5"},
     {"999", "0", "0", "0", "0", "0"}, ""},
    {"prioridades_cpu_negativo", entradas::Prioridades, {"-1", "2", "3", "4", "5", "6"},
     entradas::Seis, "O tempo de CPU do processo A deve ser um número inteiro de 1 a 136."},
    {"prioridades_cpu_fracionario", entradas::Prioridades, {"4", "3", "2.5", "1", "2", "2"},
     {"0", "1", "2", "3", "13", "13"},
     "O tempo de CPU do processo C deve ser um número inteiro de 1 a 136."},
    {"prioridades_chegada_fracionaria", entradas::Prioridades, entradas::Seis,
     {"0", "0.5", "0", "0", "0", "0"},
     "O tempo de chegada do processo B deve ser um número inteiro de 0 a 999."},
    {"prioridades_chegada_negativa", entradas::Prioridades, entradas::CPUPrioridades,
     {"0", "1", "2", "3", "-1", "13"},
     "O tempo de chegada do processo E deve ser um número inteiro de 0 a 999."},
    {"prioridades_chegada_negativa_no_exemplo_fcfs", entradas::Prioridades, entradas::CPUFCFS,
     {"0", "1", "2", "3", "-1", "5"},
     "O tempo de chegada do processo E deve ser um número inteiro de 0 a 999."},
    {"prioridades_limites_aceitos", entradas::Prioridades, {"136", "1", "2", "3", "4", "5"},
     {"999", "0", "0", "0", "0", "0"}, ""},
    {"jtf_cpu_fracionario_no_exemplo_fcfs", entradas::SJFPreemptivo, {"5", "2.5", "8", "2", "4", "1"},
     entradas::ChegadasFCFS,
     "O tempo de CPU do processo B deve ser um número inteiro de 1 a 136."},

    // The first offending process A to F wins; within one process the CPU time first.
    {"primeiro_processo_vence", entradas::SJF, {"1", "2", "3.5", "4", "5", "6"},
     {"0", "-1", "0", "0", "0", "0"},
     "O tempo de chegada do processo B deve ser um número inteiro de 0 a 999."},
    {"cpu_antes_da_chegada", entradas::SJF, {"1.5", "2", "3", "4", "5", "6"},
     {"-1", "0", "0", "0", "0", "0"},
     "O tempo de CPU do processo A deve ser um número inteiro de 1 a 136."},
};
