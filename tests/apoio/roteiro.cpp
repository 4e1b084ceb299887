/*
 * Turns a text script into a list of table actions, applies each to one simulation state and
 * reports where the result departs from what the rules say. Parsing never fails: lines it does not
 * recognise are dropped, so arbitrary bytes still give a runnable script. Each action is checked
 * against a copy of the state taken before it, with the expected result worked out here or by the
 * shared property checks for runs. The state carries over from one action to the next, so a script
 * stops at its first action with faults.
 */
#include "tests/apoio/identico.h"
#include "tests/apoio/roteiro.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/conversoes.h"
#include "escalonamento/escalonamento.h"
#include "tests/apoio/dezesseis_bits.h"
#include "tests/apoio/propriedades_passos.h"

namespace {

// A listed number read back: LeNumero after the separator is turned into ".".
double LidoDeVolta(std::string linha, char separador) {
  std::replace(linha.begin(), linha.end(), separador, '.');
  return LeNumero(linha);
}

// Fifteen significant digits hold the number to half a unit of the 15th digit.
bool QuinzeDigitos(double lido, double x) {
  // The bound is relative, so a stored 0 must read back as exactly 0, and a NaN on either side
  // fails. For 1/3 listed as 0.333333333333333 the gap is about 3.3e-16, well inside the allowed
  // 1.7e-15.
  return std::fabs(lido - x) <= 5e-15 * std::fabs(x);
}

// A listed number: digits, "-", the separator, "E" and "+" only, and a whole
// number below 10^15 as its plain digits.
bool FormaDeNumero(const std::string& linha, double x, char separador) {
  if (linha.empty()) return false;
  for (char ch : linha)
    if (!((ch >= '0' && ch <= '9') || ch == '-' || ch == separador || ch == 'E' || ch == '+'))
      return false;
  // Whole numbers get an exact text comparison: for 7, "7.0" passes the character test above but
  // fails here. The zero case turns -0.0 into 0.0, which would otherwise print as "-0".
  if (std::floor(x) == x && std::fabs(x) < 1e15) {
    char digitos[32];
    std::snprintf(digitos, sizeof digitos, "%.0f", x == 0 ? 0.0 : x);
    return linha == digitos;
  }
  return true;
}

// Gives a reference into `p`, so the process must outlive the result. TC leaves the switch and
// shares the final return, which keeps every path returning a field.
const Valor& Campo(const Processo& p, CampoResultado c) {
  switch (c) {
    case CampoResultado::TResp:
      return p.TResp;
    case CampoResultado::TEsp:
      return p.TEsp;
    case CampoResultado::TRet:
      return p.TRet;
    case CampoResultado::TC:
      break;
  }
  return p.TC;
}

// Builds the expected state from `antes` and the typed texts, then compares the whole state, so a
// fill that touches another field is caught as well as a wrong value. The listed rows are looked
// at last, against what was stored.
void ConferePreenche(const Simulacao& antes, const Simulacao& depois, const Acao& a,
                     const ResultadoPreenchimento& r, Falhas& falhas) {
  Relato falha(falhas);
  Simulacao esperado = antes;
  if (a.modo == ModoPreenchimento::Prioridades) {
    for (int k = 1; k <= NumeroProcessos; ++k) {
      const double v = LeNumero(a.textos[k - 1]);
      // Processes are tried in ascending order, so the refusal must name the first one out of
      // range: with 2 and 5 both too large, the message is about 2. The fill is all or nothing,
      // hence the comparison with `antes` rather than with the partly filled `esperado`.
      if (!ArredondadoCabeEm16Bits(v)) {
        falha(!r.Aceito && r.Mensagem == "A prioridade do processo " + LetraProcesso(k) +
                                             " deve estar entre -32768 e 32767.",
              [&] {
                return "priority of " + LetraProcesso(k) + " out of 16 bits not refused: \"" +
                       r.Mensagem + "\"";
              });
        falha(Identico(depois, antes),
              [&] { return "a refused priority column changed the state"; });
        return;
      }
      // The range test above makes this cast well defined. In the default rounding mode ties go to
      // the even number, so 2.5 is stored as 2 and 3.5 as 4.
      esperado.TabelaProcessos[k].Prior = static_cast<int16_t>(std::nearbyint(v));
    }
  } else {
    for (int k = 1; k <= NumeroProcessos; ++k) {
      Processo& p = esperado.TabelaProcessos[k];
      (a.modo == ModoPreenchimento::TempoCPU ? p.TCPU : p.TCheg) = LeNumero(a.textos[k - 1]);
    }
  }
  falha(r.Aceito && r.Mensagem.empty(), [&] { return "column refused: \"" + r.Mensagem + "\""; });
  falha(Identico(depois, esperado), [&] { return "the fill set other fields or other values"; });
  falha(r.Linhas.size() == NumeroProcessos,
        [&] { return std::to_string(r.Linhas.size()) + " rows"; });
  // The loop below indexes one row per process, so a wrong row count has to end the check here.
  if (!falhas.empty()) return;
  for (int k = 1; k <= NumeroProcessos; ++k) {
    const Processo& p = depois.TabelaProcessos[k];
    const std::string& linha = r.Linhas[k - 1];
    if (a.modo == ModoPreenchimento::Prioridades) {
      falha(linha == std::to_string(p.Prior),
            [&] { return "row " + LetraProcesso(k) + " \"" + linha + "\""; });
      continue;
    }
    const double v = (a.modo == ModoPreenchimento::TempoCPU ? p.TCPU : p.TCheg).Numero();
    // Times are compared with a tolerance because a row holds only 15 significant digits;
    // priorities, being integers, had to match exactly above.
    falha(FormaDeNumero(linha, v, a.separador) && QuinzeDigitos(LidoDeVolta(linha, a.separador), v),
          [&] { return "row " + LetraProcesso(k) + " \"" + linha + "\""; });
  }
}

// "Limpar": the quantum back to 0, every slot hidden and the six processes'
// inputs and results 0; names, colours, status, remaining time and marks, and
// the slots' other properties, as they were.
Falhas ConfereLimpa(const Simulacao& antes, const Simulacao& depois) {
  Falhas falhas;
  if (depois.Quantum != 0) falhas.push_back("Quantum " + std::to_string(depois.Quantum));
  for (int n = 0; n < NumeroSlots; ++n) {
    const SlotGantt& a = antes.BarraGantt[n];
    const SlotGantt& d = depois.BarraGantt[n];
    // A slot must end hidden whatever it was before, while its position, width and colour must
    // survive from `antes`.
    if (d.Visible || d.Left != a.Left || d.Width != a.Width || d.BackColor != a.BackColor)
      falhas.push_back("slot " + std::to_string(n) + " shown or changed");
  }
  // Entry 0 of the table is none of the six processes, which are numbered from 1, so clearing must
  // leave it alone.
  if (!Identico(depois.TabelaProcessos[0], antes.TabelaProcessos[0]))
    falhas.push_back("process 0 changed");
  for (int k = 1; k <= NumeroProcessos; ++k) {
    const Processo& a = antes.TabelaProcessos[k];
    const Processo& p = depois.TabelaProcessos[k];
    const auto nome = [&] { return "process " + LetraProcesso(k) + ": "; };
    if (p.Prior != 0) falhas.push_back(nome() + "Prior " + std::to_string(p.Prior));
    for (const Valor* v : {&p.TCheg, &p.TCPU, &p.TRet, &p.TEsp, &p.TResp, &p.TC})
      if (!Identico(*v, Valor(0)))
        falhas.push_back(nome() + "a field is " + v->Texto() + ", not 0");
    if (!Identico(p.Nome, a.Nome) || p.Cor != a.Cor || p.Situacao != a.Situacao ||
        !Identico(p.TRestante, a.TRestante) || p.MarcaTC != a.MarcaTC)
      falhas.push_back(nome() + "a kept field changed");
  }
  if (!depois.Cronograma.empty()) falhas.push_back("the whole schedule is not empty");
  return falhas;
}

Falhas ConfereColuna(const Simulacao& s, const Acao& a, const std::vector<std::string>& linhas) {
  if (linhas.size() != NumeroProcessos) return {std::to_string(linhas.size()) + " result lines"};
  Falhas falhas;
  for (int k = 1; k <= NumeroProcessos; ++k) {
    const Valor& v = Campo(s.TabelaProcessos[k], a.campo);
    const std::string& linha = linhas[k - 1];
    // A result may hold text instead of a number; it must then be listed verbatim, with no
    // separator replaced.
    const bool ok = v.EhNumero() ? FormaDeNumero(linha, v.Numero(), a.separador) &&
                                       QuinzeDigitos(LidoDeVolta(linha, a.separador), v.Numero())
                                 : linha == v.Texto();
    if (!ok) falhas.push_back("result line " + LetraProcesso(k) + " \"" + linha + "\"");
  }
  return falhas;
}

// Recomputes the three averages from the stored results and checks the listing's layout and
// figures against them.
Falhas ConfereMedias(const Simulacao& s, const ResultadoMedias& r) {
  bool semValor = false;
  double somas[3] = {0, 0, 0};
  for (int k = 1; k <= NumeroProcessos; ++k) {
    const Processo& p = s.TabelaProcessos[k];
    // One response or waiting time held as text is enough to rule out averages; the sums gathered
    // meanwhile are then not used.
    semValor = semValor || p.TResp.EhTexto() || p.TEsp.EhTexto();
    somas[0] += p.TResp.Numero();
    somas[1] += p.TEsp.Numero();
    somas[2] += p.TRet.Numero();
  }
  if (semValor) {
    if (r.Calculado || r.Mensagem.empty() || !r.Linhas.empty())
      return {"averages of results that a stopped run left empty"};
    return {};
  }
  if (!r.Calculado || r.Linhas.size() != 9) return {"not nine average lines"};
  Falhas falhas;
  const char* titulos[3] = {"Média T.Resposta", "Média T. Espera", "Média T. Retorno"};
  for (int i = 0; i < 3; ++i) {
    const std::string& linha = r.Linhas[3 * i + 1];
    const double media = somas[i] / 6;
    // Three spaces, then a sign column holding "-" or a space, then at least one more character.
    // An average of 2.5 is thus four spaces and "2.5". No separator is passed for averages, so a
    // comma is a fault.
    const bool forma = linha.size() > 4 && linha.compare(0, 3, "   ") == 0 &&
                       linha[3] == (media < 0 ? '-' : ' ') &&
                       linha.find_first_of(",") == std::string::npos;
    if (r.Linhas[3 * i] != titulos[i] || !r.Linhas[3 * i + 2].empty() || !forma ||
        !QuinzeDigitos(LeNumero(linha), media))
      falhas.push_back("average lines \"" + r.Linhas[3 * i] + "\", \"" + linha + "\" for " +
                       TextoComSinal(media));
  }
  return falhas;
}

}  // namespace

// Reads one action per line, its first character choosing the kind. The texts are copied into the
// actions, so the result does not depend on the script's buffer.
std::vector<Acao> LeRoteiro(std::string_view roteiro) {
  std::vector<Acao> acoes;
  while (!roteiro.empty()) {
    const size_t fimLinha = roteiro.find('\n');
    std::string_view linha = roteiro.substr(0, fimLinha);
    // A last line without a newline must consume the rest explicitly: npos + 1 wraps to 0, which
    // would remove nothing and loop forever.
    roteiro.remove_prefix(fimLinha == std::string_view::npos ? roteiro.size() : fimLinha + 1);
    if (linha.empty()) continue;
    const char letra = linha[0];
    std::string_view resto = linha.substr(1);
    // Only one space separates the letter from its argument; further ones belong to the typed
    // text, so "Q" followed by two spaces and 5 keeps one space before the 5.
    if (!resto.empty() && resto[0] == ' ') resto.remove_prefix(1);

    Acao a;
    a.separador = (letra == 'c' || letra == 'h' || letra == 'r') ? ',' : '.';
    switch (letra) {
      case 'C':
      case 'c':
      case 'H':
      case 'h':
      case 'P': {
        a.tipo = Acao::Tipo::Preenche;
        a.modo = (letra == 'C' || letra == 'c')   ? ModoPreenchimento::TempoCPU
                 : (letra == 'H' || letra == 'h') ? ModoPreenchimento::TempoChegada
                                                  : ModoPreenchimento::Prioridades;
        // Missing fields become empty texts and surplus ones are ignored: "C 3|5" fills the first
        // two and leaves the others empty.
        for (std::string& texto : a.textos) {
          const size_t barra = resto.find('|');
          texto = std::string(resto.substr(0, barra));
          resto.remove_prefix(barra == std::string_view::npos ? resto.size() : barra + 1);
        }
        break;
      }
      case 'L':
        a.tipo = Acao::Tipo::Limpa;
        break;
      case 'Q':
        a.tipo = Acao::Tipo::Quantum;
        a.texto = std::string(resto);
        break;
      case 'X': {
        const char k = resto.empty() ? '*' : resto[0];
        // The letters stand in the order of CincoCriterios, since the position found indexes that
        // array: "X S" gives 2, SJFPreemptivo. Any other character, or none, runs all five.
        // LinhaDoRoteiro repeats this order, so the three must change together.
        const std::string criterios = "FNSRP";
        const size_t i = criterios.find(k);
        a.tipo = i == std::string::npos ? Acao::Tipo::ExecutaCinco : Acao::Tipo::Executa;
        if (i != std::string::npos) a.criterio = CincoCriterios[i];
        break;
      }
      case 'R':
      case 'r': {
        a.tipo = Acao::Tipo::Coluna;
        const char n = resto.empty() ? '1' : resto[0];
        a.campo = n == '2'   ? CampoResultado::TEsp
                  : n == '3' ? CampoResultado::TRet
                  : n == '4' ? CampoResultado::TC
                             : CampoResultado::TResp;
        break;
      }
      case 'M':
        a.tipo = Acao::Tipo::Medias;
        break;
      default:
        // Goes on to the next line of the while loop, skipping the push_back below, so an unknown
        // letter adds no action.
        continue;
    }
    acoes.push_back(std::move(a));
  }
  return acoes;
}

// The inverse of LeRoteiro, used to show a failing action in a form that can be run again.
// Defaults are written out, so a bare "R" comes back as "R 1".
std::string LinhaDoRoteiro(const Acao& a) {
  const bool virgula = a.separador == ',';
  switch (a.tipo) {
    case Acao::Tipo::Preenche: {
      std::string linha = a.modo == ModoPreenchimento::TempoCPU       ? (virgula ? "c " : "C ")
                          : a.modo == ModoPreenchimento::TempoChegada ? (virgula ? "h " : "H ")
                                                                      : "P ";
      for (int k = 0; k < NumeroProcessos; ++k) linha += (k ? "|" : "") + a.textos[k];
      return linha;
    }
    case Acao::Tipo::Limpa:
      return "L";
    case Acao::Tipo::Quantum:
      return "Q " + a.texto;
    case Acao::Tipo::Executa:
      for (size_t i = 0; i < CincoCriterios.size(); ++i)
        if (CincoCriterios[i] == a.criterio)
          return std::string("X ") + "FNSRP"[i];
      break;
    case Acao::Tipo::ExecutaCinco:
      return "X *";
    case Acao::Tipo::Coluna:
      // Indexes by the enumerator's value, so TResp, TEsp, TRet and TC must be 0 to 3 in that
      // order to match the digits LeRoteiro reads.
      return std::string(virgula ? "r " : "R ") + "1234"[static_cast<int>(a.campo)];
    case Acao::Tipo::Medias:
      return "M";
  }
  return "X *";
}

// Changes `s` as the action does and gives the faults found; an empty list means none. The copy in
// `antes` must be taken before anything runs, as every comparison of states starts from it.
Falhas AplicaEConfere(Simulacao& s, const Acao& a) {
  const Simulacao antes = s;
  switch (a.tipo) {
    case Acao::Tipo::Preenche: {
      const ResultadoPreenchimento r = Preenche(s, a.modo, a.textos, a.separador);
      Falhas falhas;
      ConferePreenche(antes, s, a, r, falhas);
      return falhas;
    }
    case Acao::Tipo::Limpa:
      LimpaTabela(s);
      return ConfereLimpa(antes, s);
    case Acao::Tipo::Quantum: {
      DefineQuantum(s, a.texto);
      Simulacao esperado = antes;
      const double v = LeNumero(a.texto);
      // A value that does not fit leaves the quantum as it was: "40000" changes nothing, while
      // "2.5" sets 2.
      if (ArredondadoCabeEm16Bits(v)) esperado.Quantum = static_cast<int16_t>(std::nearbyint(v));
      if (Identico(s, esperado)) return {};
      return {"Quantum " + std::to_string(s.Quantum) + " after choosing \"" + a.texto + "\""};
    }
    case Acao::Tipo::Executa: {
      const ResultadoExecucao r = MostraGrafico(s, a.criterio);
      Falhas falhas = ConfereExecucao(antes, s, a.criterio, r);
      // Repeats the run from `antes` with an observer attached, only once the plain run is clean,
      // since that run's state is the reference.
      if (falhas.empty()) falhas = ConfereObservador(antes, s, a.criterio, r);
      for (std::string& f : falhas) f = NomeDoCriterio(a.criterio) + ": " + f;
      return falhas;
    }
    case Acao::Tipo::ExecutaCinco: {
      std::array<Simulacao, 5> depois;
      bool todosAceitam = true;
      Falhas falhas;
      for (size_t i = 0; i < CincoCriterios.size(); ++i) {
        const Criterio e = CincoCriterios[i];
        // Each criterion starts from the same table, not from what the previous one left, which is
        // what makes the five results comparable.
        depois[i] = antes;
        const ResultadoExecucao r = MostraGrafico(depois[i], e);
        Falhas daExecucao = ConfereExecucao(antes, depois[i], e, r);
        if (daExecucao.empty()) daExecucao = ConfereObservador(antes, depois[i], e, r);
        for (const std::string& f : daExecucao) falhas.push_back(NomeDoCriterio(e) + ": " + f);
        todosAceitam = todosAceitam && r.Resultado == ResultadoExecucao::Tipo::Executou;
      }
      // The comparison across criteria presumes five simulated tables, so one refusal or stopped
      // run skips it.
      if (falhas.empty() && todosAceitam) falhas = ConfereCincoCriterios(antes, depois);
      // The state goes on from the last criterion, Prioridades, so a following "R" or "M" reads
      // its results.
      s = depois.back();
      return falhas;
    }
    case Acao::Tipo::Coluna: {
      const std::vector<std::string> linhas = ColunaResultado(s, a.campo, a.separador);
      return ConfereColuna(s, a, linhas);
    }
    case Acao::Tipo::Medias:
      return ConfereMedias(s, Medias(s));
  }
  return {};
}

// Starts from a freshly loaded table and runs at most `maximo` actions; 0 runs none.
Falhas ExecutaRoteiro(std::string_view roteiro, size_t maximo) {
  Simulacao s;
  CarregaTabela(s);
  size_t numero = 0;
  for (const Acao& a : LeRoteiro(roteiro)) {
    if (numero == maximo) break;
    ++numero;
    Falhas falhas = AplicaEConfere(s, a);
    if (falhas.empty()) continue;
    // The number counts recognised actions from 1, not script lines: blank and unknown lines are
    // not in it.
    falhas.insert(falhas.begin(), "action " + std::to_string(numero) + ": " + LinhaDoRoteiro(a));
    return falhas;
  }
  return {};
}
