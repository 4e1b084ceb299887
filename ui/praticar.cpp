/*
 * Builds the practice window and runs its cycle of reading an exercise, taking answers, marking
 * them and filling in the right ones. LeJanela runs a copy of the session's table and keeps the
 * state after the run, its steps and its criterion; Confere and MostraRespostas work from that
 * snapshot and return at once while no run has executed. Answer cells and their signs share one
 * indexing, [field][process], with slot 0 for the average. The hints listed and their instants are
 * parallel lists, filled and emptied together, so that AbreDica can turn a row into a step for the
 * main window to show.
 */
#include "ui/praticar.h"

#include <random>

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/conversoes.h"
#include "desenho/fonte.h"
#include "escalonamento/relato_passos.h"
#include "pratica/marcacao.h"
#include "pratica/sorteio.h"
#include "ui/acessibilidade.h"
#include "ui/anuncio.h"
#include "ui/janela_principal.h"
#include "ui/sessao.h"
#include "ui/separador.h"
#include "ui/teclado.h"

namespace {

// The index into these names is also the first index of celulas_ and sinais_ and the value cast to
// CampoResultado, so the order of all of them must change together. The first three fields have an
// average; the fourth has none.
constexpr const char* Colunas[] = {"T. Resposta", "T. Espera", "T. Retorno", "Trocas de contexto"};
constexpr const char* NomesObjeto[] = {"TResp", "TEsp", "TRet", "TC"};


const QColor FundoCerto(0xC8, 0xF0, 0xC8);
const QColor FundoErrado(0xF8, 0xC8, 0xC8);

// Writes with the same separator that Confere passes on for reading, so a figure filled in by
// MostraRespostas is read back as it was written.
QString Numero(double x) { return QString::fromStdString(TextoNumero(x, SeparadorDecimal())); }

// A label that shows nothing is not there for a reader either; its room
// stays, so that the window keeps its layout when it shows something.
void MostraRotulo(QLabel* rotulo, const QString& texto) {
  rotulo->setText(texto);
  rotulo->setVisible(!texto.isEmpty());
}

// Starts hidden but keeps its place in the layout, which is what lets MostraRotulo hide and show
// it without moving its neighbours.
QLabel* RotuloQueSeCala(QWidget* pai) {
  auto* rotulo = new QLabel(pai);
  QSizePolicy politica = rotulo->sizePolicy();
  politica.setRetainSizeWhenHidden(true);
  rotulo->setSizePolicy(politica);
  rotulo->hide();
  return rotulo;
}

// A mark's sign on screen; for a reader, the word.
void MostraSinal(QLabel* sinal, const std::optional<bool>& certo) {
  // No value means unmarked: the text becomes empty and the label is hidden. The text has to be
  // set first, because the description below is read back from it.
  MostraRotulo(sinal, certo ? (*certo ? QStringLiteral("✓") : QStringLiteral("✗")) : QString());
  sinal->setAccessibleName(certo ? (*certo ? QStringLiteral("certo") : QStringLiteral("errado"))
                                 : QString());
  // The sign it shows stays exposed beside the word.
  sinal->setAccessibleDescription(sinal->text());
}


QString DescricaoDoExercicio(const Simulacao& s, Criterio c) {
  QString t = QStringLiteral("Tabela da janela principal: ") +
              QString::fromUtf8(TituloDoCriterio(c));
  // Only these two criteria get the quantum in the description; with a quantum of 3 the text ends
  // in ", quantum 3.".
  if (c == Criterio::RoundRobin || c == Criterio::Prioridades)
    t += QStringLiteral(", quantum %1").arg(s.Quantum);
  return t + QStringLiteral(".");
}

}  // namespace

Praticar::Praticar(QWidget& dono, const Sessao& sessao, JanelaPrincipal& principal)
    : QWidget(&dono, Qt::Window), sessao_(sessao), principal_(principal) {
  setObjectName(QStringLiteral("Praticar"));
  setWindowTitle(QStringLiteral("Praticar"));
  setAccessibleName(QStringLiteral("Praticar"));

  // Creation order is also Qt's default tab order, which Enter follows through focusNextChild, so
  // moving one of these calls changes how the keyboard walks the window. MontaJanela and
  // CriaTeclas come last because they use widgets the others create.
  CriaTabelaDoExercicio();
  QBoxLayout* sorteio = CriaSorteio();
  QGridLayout* grade = CriaGrade();
  QBoxLayout* ordem = CriaOrdem();
  QBoxLayout* botoes = CriaBotoes();
  CriaPlacar();
  MontaJanela(sorteio, grade, ordem, botoes);
  CriaTeclas();
  resize(760, 620);
}

void Praticar::CriaTabelaDoExercicio() {
  tabela_ = new QLabel(this);
  tabela_->setObjectName(QStringLiteral("TabelaPratica"));
  tabela_->setWordWrap(true);

  // One row per process and no columns yet: MostraTabelaDoExercicio sets two or three of them
  // according to the criterion.
  tabelaExercicio_ = new QTableWidget(NumeroProcessos, 0, this);
  tabelaExercicio_->setObjectName(QStringLiteral("TabelaExercicio"));
  tabelaExercicio_->setAccessibleName(QString::fromUtf8("Tabela do exercício"));
  QStringList letras;
  for (int k = 1; k <= NumeroProcessos; ++k) letras << QString::fromStdString(LetraProcesso(k));
  tabelaExercicio_->setVerticalHeaderLabels(letras);
  tabelaExercicio_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab leaves the table for the next widget instead of stepping through its cells.
  tabelaExercicio_->setTabKeyNavigation(false);
  tabelaExercicio_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  tabelaExercicio_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // As large as its figures, whatever room the answers beside it want.
  tabelaExercicio_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  // Fixed in both directions, the table takes exactly its size hint, so that hint has to be
  // renewed whenever the contents or the font change; AjustaTabelaDoExercicio does that.
  tabelaExercicio_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // Qt tells a reader that a table's current cell is focused wherever the
  // focus is: the table keeps no current cell once the focus leaves it.
  // The table itself is captured: the window may be half destroyed when its
  // closing moves the focus.
  connect(qApp, &QApplication::focusChanged, tabelaExercicio_,
          [tabela = tabelaExercicio_](QWidget* antes, QWidget*) {
            if (antes == tabela) tabela->selectionModel()->clearCurrentIndex();
          });
}

QBoxLayout* Praticar::CriaSorteio() {
  nivel_ = new QComboBox(this);
  nivel_->setObjectName(QStringLiteral("NivelSorteio"));
  NomeiaCaixaDeEscolha(*nivel_, QString::fromUtf8("Nível do sorteio"));
  // The level travels as the item's data, since the index counts from 0 and need not equal it;
  // Sorteia reads it back with currentData.
  for (int n = NivelMinimo; n <= NivelMaximo; ++n) nivel_->addItem(QString::fromUtf8("Nível %1").arg(n), n);
  criterioSorteio_ = new QComboBox(this);
  criterioSorteio_->setObjectName(QStringLiteral("CriterioSorteio"));
  NomeiaCaixaDeEscolha(*criterioSorteio_, QString::fromUtf8("Critério do sorteio"));
  // In the order of Criterio, which the item's index is.
  for (int c = 0; c < NumeroCriterios; ++c)
    criterioSorteio_->addItem(QString::fromUtf8(TituloDoCriterio(static_cast<Criterio>(c))));
  sorteia_ = new QPushButton(QStringLiteral("&Sortear"), this);
  sorteia_->setObjectName(QStringLiteral("BotaoSortear"));
  sorteia_->setAccessibleName(QStringLiteral("Sortear uma tabela nova"));
  connect(sorteia_, &QPushButton::clicked, this, &Praticar::Sorteia);

  auto* sorteio = new QHBoxLayout;
  auto* rotuloSorteio = new QLabel(QStringLiteral("Ou sorteie outra:"), this);
  rotuloSorteio->setBuddy(nivel_);
  sorteio->addWidget(rotuloSorteio);
  sorteio->addWidget(nivel_);
  sorteio->addWidget(criterioSorteio_);
  sorteio->addWidget(sorteia_);
  sorteio->addStretch();
  return sorteio;
}

// Column 0 holds the row names, and each field then takes two columns, the box at 1 + 2c and its
// sign at 2 + 2c. For the third field, c = 2, these are columns 5 and 6, under one title that
// spans both.
QGridLayout* Praticar::CriaGrade() {
  auto* grade = new QGridLayout;
  for (int c = 0; c < 4; ++c) {
    auto* titulo = new QLabel(QString::fromUtf8(Colunas[c]), this);
    titulo->setAlignment(Qt::AlignCenter);
    grade->addWidget(titulo, 0, 1 + 2 * c, 1, 2);
  }
  // The last pass is the row of averages. It stops after three fields, so celulas_[3][0] and
  // sinais_[3][0] stay null and every loop over slot 0 has to skip them.
  for (int k = 1; k <= NumeroProcessos + 1; ++k) {
    const bool media = k > NumeroProcessos;
    const QString nome = media ? QString::fromUtf8("Média") : QString::fromStdString(LetraProcesso(k));
    grade->addWidget(new QLabel(nome, this), k, 0);
    for (int c = 0; c < (media ? 3 : 4); ++c) {
      auto* celula = new QLineEdit(this);
      const QString sufixo = media ? QStringLiteral("Media") : nome;
      celula->setObjectName(QStringLiteral("Resposta") + NomesObjeto[c] + sufixo);
      celula->setAccessibleName(media ? QString::fromUtf8("Média de ") + QString::fromUtf8(Colunas[c])
                                      : QString::fromUtf8(Colunas[c]) + QStringLiteral(" de ") + nome);
      auto* sinal = RotuloQueSeCala(this);
      // An empty label would keep almost no width even with its size retained; this reserves room
      // for the sign, so the grid does not shift when a mark appears.
      sinal->setMinimumWidth(sinal->fontMetrics().horizontalAdvance(QStringLiteral("✗ ")));
      grade->addWidget(celula, k, 1 + 2 * c);
      grade->addWidget(sinal, k, 2 + 2 * c);
      // The average sits in the last grid row but in slot 0. With six processes, grid row 7 is
      // stored at index 0, while rows 1 to 6 keep their own numbers.
      celulas_[c][media ? 0 : k] = celula;
      sinais_[c][media ? 0 : k] = sinal;
    }
  }
  // The marking rule, under the grid and as the averages' tooltip.
  regra_ = new QLabel(QString::fromUtf8(RegraDaMarcacao), this);
  regra_->setObjectName(QStringLiteral("RegraDaMarcacao"));
  regra_->setWordWrap(true);
  for (int c = 0; c < 3; ++c) celulas_[c][0]->setToolTip(regra_->text());
  return grade;
}

QBoxLayout* Praticar::CriaOrdem() {
  ordem_ = new QLineEdit(this);
  ordem_->setObjectName(QStringLiteral("OrdemExecucao"));
  ordem_->setAccessibleName(QString::fromUtf8("Ordem de execução"));
  sinalOrdem_ = RotuloQueSeCala(this);
  sinalOrdem_->setObjectName(QStringLiteral("SinalOrdem"));
  explica_ = new QLabel(
      QString::fromUtf8("Cada trecho, a letra do processo e a sua duração; - e a duração para o "
                        "processador ocioso. Por exemplo: A2 B2 C1 A1 D4 -2 E2 F1"),
      this);
  explica_->setWordWrap(true);
  ordem_->setAccessibleDescription(explica_->text());

  auto* ordem = new QHBoxLayout;
  auto* rotuloOrdem = new QLabel(QString::fromUtf8("Ordem de execução:"), this);
  rotuloOrdem->setBuddy(ordem_);
  ordem->addWidget(rotuloOrdem);
  ordem->addWidget(ordem_, 1);
  ordem->addWidget(sinalOrdem_);
  return ordem;
}

QBoxLayout* Praticar::CriaBotoes() {
  // The order of the items matters: Confere and MostraRespostas take index 0 as
  // Definicoes::Simulador and anything else as Definicoes::Padrao.
  definicoes_ = new QComboBox(this);
  definicoes_->setObjectName(QStringLiteral("Definicoes"));
  NomeiaCaixaDeEscolha(*definicoes_, QString::fromUtf8("Definições"));
  definicoes_->addItem(QStringLiteral("do simulador"));
  definicoes_->addItem(QString::fromUtf8("padrão"));
  definicoes_->setToolTip(QString::fromUtf8(
      "do simulador: as das listas da janela, as de cada critério; padrão: resposta = primeiro "
      "início − chegada, espera = retorno − CPU, retorno = fim − chegada."));

  confere_ = new QPushButton(QStringLiteral("&Conferir"), this);
  confere_->setObjectName(QStringLiteral("BotaoConferir"));
  confere_->setAccessibleName(QStringLiteral("Conferir as respostas"));
  respostas_ = new QPushButton(QStringLiteral("&Mostrar respostas"), this);
  respostas_->setObjectName(QStringLiteral("BotaoMostrarRespostas"));
  respostas_->setAccessibleName(QStringLiteral("Mostrar respostas"));
  connect(confere_, &QPushButton::clicked, this, &Praticar::Confere);
  connect(respostas_, &QPushButton::clicked, this, &Praticar::MostraRespostas);

  auto* botoes = new QHBoxLayout;
  auto* rotuloDefinicoes = new QLabel(QString::fromUtf8("Definições:"), this);
  rotuloDefinicoes->setBuddy(definicoes_);
  botoes->addWidget(rotuloDefinicoes);
  botoes->addWidget(definicoes_);
  botoes->addStretch();
  botoes->addWidget(confere_);
  botoes->addWidget(respostas_);
  return botoes;
}

void Praticar::CriaPlacar() {
  placar_ = RotuloQueSeCala(this);
  anuncio_ = new Anuncio(*this);
  placar_->setObjectName(QStringLiteral("Placar"));
  dicas_ = new QListWidget(this);
  dicas_->setObjectName(QStringLiteral("ListaDicas"));
  dicas_->setAccessibleName(QString::fromUtf8("Dicas: Enter abre o passo"));
  // The row is looked up when the item is activated, so it matches the position of the hint's
  // instant in instantesDicas_ at that moment.
  connect(dicas_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { AbreDica(dicas_->row(item)); });
}

void Praticar::MontaJanela(QBoxLayout* sorteio, QGridLayout* grade, QBoxLayout* ordem,
                           QBoxLayout* botoes) {
  // The table given on the left, the answers beside it, row by row.
  auto* exercicio = new QHBoxLayout;
  exercicio->addWidget(tabelaExercicio_, 0, Qt::AlignTop);
  exercicio->addLayout(grade, 1);
  // Given the window as parent, this becomes its layout. The layouts built by the other methods
  // have no parent until addLayout hands them over here.
  auto* coluna = new QVBoxLayout(this);
  coluna->addWidget(tabela_);
  coluna->addLayout(sorteio);
  coluna->addLayout(exercicio);
  coluna->addWidget(regra_);
  coluna->addLayout(ordem);
  coluna->addWidget(explica_);
  coluna->addLayout(botoes);
  coluna->addWidget(placar_);
  // The only row with a stretch factor: spare height goes to the hints.
  coluna->addWidget(dicas_, 1);
}

void Praticar::CriaTeclas() {
  // Enter in a figure's box goes on to the next box, as Tab does; in the
  // order, the last answer, it checks, from "Conferir".
  for (const auto& linha : celulas_)
    for (QLineEdit* celula : linha)
      if (celula) connect(celula, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
  // While there is no exercise "Conferir" is disabled, and Enter then leaves the focus in the box.
  // Otherwise the focus moves to the button first, because MostraPlacar puts the score in that
  // button's description.
  connect(ordem_, &QLineEdit::returnPressed, this, [this] {
    if (!confere_->isEnabled()) return;
    confere_->setFocus(Qt::OtherFocusReason);
    confere_->click();
  });
  for (QPushButton* botao : {sorteia_, confere_, respostas_}) PressionaComEnter(*botao);
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
}

// Null for the average of the fourth field, which has no box.
QLineEdit* Praticar::Celula(CampoResultado campo, int k) const {
  return celulas_[static_cast<int>(campo)][k];
}

void Praticar::DefineEscala(double escala) {
  // The children without a font of their own follow the window's, while the score gets a separate
  // one. The table is measured again last, once the new font is in force.
  setFont(FonteDoControle(0, escala));
  placar_->setFont(FonteDoControle(12, escala));
  AjustaTabelaDoExercicio();
}

void Praticar::AjustaTabelaDoExercicio() {
  // Every figure in sight, at every size of the font.
  tabelaExercicio_->resizeColumnsToContents();
  tabelaExercicio_->resizeRowsToContents();
  tabelaExercicio_->updateGeometry();
}

void Praticar::LeJanela() {
  criterio_ = principal_.CriterioEscolhido();
  // The state is passed by value, so the run changes a copy and the session's table stays as it
  // was.
  ExecucaoExplicada e = ExecutaComPassos(sessao_.Estado(), criterio_);
  executou_ = e.Executou();
  estado_ = std::move(e.Depois);
  passos_ = std::move(e.Passos);
  LimpaRespostas();
  MostraTabelaDoExercicio();
  // Only Depois and Passos were moved out of e, so the message of a run that did not execute can
  // still be read here.
  tabela_->setText(executou_ ? DescricaoDoExercicio(estado_, criterio_)
                             : QString::fromStdString(e.Resultado.Mensagem));
  MostraRotulo(placar_, executou_ ? QString() : QString::fromUtf8("Preencha a tabela na janela principal."));
  // The buttons carry the last score as their description, which no longer applies to the exercise
  // just read.
  for (QPushButton* botao : {confere_, respostas_}) botao->setAccessibleDescription(QString());
  confere_->setEnabled(executou_);
  respostas_->setEnabled(executou_);
}

void Praticar::LimpaRespostas() {
  // With this reset, UltimaConferencia reports no check until Confere is called again.
  conferencia_.reset();
  for (auto& linha : celulas_)
    for (QLineEdit* c : linha)
      if (c) c->clear();
  ordem_->clear();
  LimpaMarcas();
  dicas_->clear();
  instantesDicas_.clear();
}

void Praticar::MostraTabelaDoExercicio() {
  const bool prioridades = criterio_ == Criterio::Prioridades;
  QStringList titulos{QStringLiteral("CPU"), QStringLiteral("Chegada")};
  if (prioridades) titulos << QStringLiteral("Prioridade");
  // Two columns, or three under Prioridades; reducing the count also drops a priority column left
  // by an earlier exercise.
  tabelaExercicio_->setColumnCount(static_cast<int>(titulos.size()));
  tabelaExercicio_->setHorizontalHeaderLabels(titulos);
  const char separador = SeparadorDecimal();
  for (int k = 1; k <= NumeroProcessos; ++k) {
    const Processo& p = estado_.TabelaProcessos[k];
    QStringList valores{QString::fromStdString(p.TCPU.Texto(separador)),
                        QString::fromStdString(p.TCheg.Texto(separador))};
    if (prioridades) valores << QString::number(p.Prior);
    for (int c = 0; c < static_cast<int>(valores.size()); ++c) {
      auto* item = new QTableWidgetItem(valores[c]);
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // Processes count from 1 and rows from 0, so process 1 goes to row 0. The table owns the
      // item and deletes the one it replaces.
      tabelaExercicio_->setItem(k - 1, c, item);
    }
  }
  if (!tabelaExercicio_->hasFocus()) tabelaExercicio_->selectionModel()->clearCurrentIndex();
  AjustaTabelaDoExercicio();
}

void Praticar::Sorteia() {
  // Seeded anew for each draw, so a draw does not continue an earlier sequence.
  std::mt19937 gerador(std::random_device{}());
  const auto criterio = static_cast<Criterio>(criterioSorteio_->currentIndex());
  // The main window must hold the new table before LeJanela runs, since the exercise is read back
  // from the session and the main window, not taken from the draw directly.
  principal_.PreencheExercicio(SorteiaTabela(gerador, nivel_->currentData().toInt(), criterio));
  LeJanela();
  // The table drawn, heard where the student is.
  DescreveDeNovo(*sorteia_, tabela_->text());
}

void Praticar::LimpaMarcas() {
  for (int c = 0; c < 4; ++c)
    for (int k = 0; k <= NumeroProcessos; ++k)
      if (celulas_[c][k]) Marca(celulas_[c][k], sinais_[c][k], std::nullopt, {});
  MostraSinal(sinalOrdem_, std::nullopt);
  ordem_->setAccessibleDescription(QString());
}

void Praticar::Marca(QLineEdit* celula, QLabel* sinal, const std::optional<bool>& certo,
                     const QString& dica) {
  // Starts from the cell's own palette and changes only the base colour. Without a mark it takes
  // the window's base colour, which removes the green or red of an earlier check.
  QPalette paleta = celula->palette();
  paleta.setColor(QPalette::Base, certo ? (*certo ? FundoCerto : FundoErrado)
                                        : palette().color(QPalette::Base));
  celula->setPalette(paleta);
  MostraSinal(sinal, certo);
  celula->setAccessibleDescription(!certo ? QString()
                                   : *certo ? QStringLiteral("certo")
                                            : QStringLiteral("errado. ") + dica);
}

void Praticar::Confere() {
  if (!executou_) return;
  RespostasAluno respostas;
  for (int c = 0; c < 4; ++c) {
    RespostasCampo campo;
    // Cells count processes from 1 and the answers from 0: process 3 is read from celulas_[c][3]
    // into campo[2].
    for (int k = 1; k <= NumeroProcessos; ++k) campo[k - 1] = celulas_[c][k]->text().toStdString();
    respostas.Campos[c] = campo;
  }
  for (int c = 0; c < 3; ++c) respostas.Medias[c] = celulas_[c][0]->text().toStdString();
  const Definicoes definicoes =
      definicoes_->currentIndex() == 0 ? Definicoes::Simulador : Definicoes::Padrao;
  // The leading :: picks the free function; inside the class the plain name would mean this
  // method.
  conferencia_ = ::Confere({estado_, criterio_, passos_}, definicoes, respostas, SeparadorDecimal());

  // The new marks would overwrite the old ones on the figures, but not the sign of the order,
  // which is set again below only if an order was typed.
  LimpaMarcas();
  dicas_->clear();
  instantesDicas_.clear();
  // Finds the hint for one figure, with k = 0 for an average, and gives an empty text when it has
  // none. It reads conferencia_, so it can be used only after the assignment above.
  const auto dicaDe = [this](CampoResultado campo, int k) {
    for (const FiguraErrada& e : conferencia_->Erradas)
      if (e.Campo == campo && e.Processo == k) return QString::fromStdString(e.Dica);
    return QString();
  };
  for (int c = 0; c < 4; ++c)
    for (int k = 1; k <= NumeroProcessos; ++k)
      Marca(celulas_[c][k], sinais_[c][k], conferencia_->Marcas[c][k - 1],
            dicaDe(static_cast<CampoResultado>(c), k));
  for (int c = 0; c < 3; ++c)
    Marca(celulas_[c][0], sinais_[c][0], conferencia_->MarcasMedias[c],
          dicaDe(static_cast<CampoResultado>(c), 0));
  for (const FiguraErrada& e : conferencia_->Erradas) {
    dicas_->addItem(QString::fromStdString(e.Dica));
    // One instant per row, with -1 for a hint that has no step, keeps the rows and the instants
    // aligned.
    instantesDicas_.push_back(e.Instante.value_or(-1));
  }

  QString placar = QStringLiteral("%1 de %2 certos").arg(conferencia_->Certos).arg(conferencia_->Conferidos);
  // A refusal takes back the marks and hints just shown and replaces the score by its text, whose
  // last character is cut because a full stop is added at the end of the method.
  if (!conferencia_->Recusa.empty()) {
    LimpaMarcas();
    dicas_->clear();
    instantesDicas_.clear();
    placar = QString::fromStdString(conferencia_->Recusa);
    placar.chop(1);
  } else if (!ordem_->text().trimmed().isEmpty()) {
    // The order is judged only when the figures were not refused and the box holds more than
    // blanks. Its sign, its hint and its part of the score are added to those of the figures; a
    // blank order changes nothing.
    const VereditoOrdem o = VereditoDaOrdem(estado_, ordem_->text().toStdString(), SeparadorDecimal());
    MostraSinal(sinalOrdem_, o.Certa);
    ordem_->setAccessibleDescription(QString::fromStdString(o.Descricao));
    if (!o.Dica.empty()) {
      dicas_->addItem(QString::fromStdString(o.Dica));
      instantesDicas_.push_back(o.Instante.value_or(-1));
    }
    placar += QString::fromStdString(o.NoPlacar);
  }
  // The first hint chosen, but not made current: Qt would tell a reader that
  // the list's row has the focus while the focus stays on the button. Tab
  // into the list makes it current.
  if (dicas_->count() > 0) dicas_->item(0)->setSelected(true);
  MostraPlacar(placar + QStringLiteral("."));
}

void Praticar::MostraPlacar(const QString& placar) {
  MostraRotulo(placar_, placar);
  for (QPushButton* botao : {confere_, respostas_}) DescreveDeNovo(*botao, placar);
  anuncio_->Diz(placar);
}

void Praticar::AbreDica(int linha) {
  // Rows outside the list and hints with instant -1 open nothing.
  if (linha < 0 || linha >= static_cast<int>(instantesDicas_.size()) || instantesDicas_[linha] < 0)
    return;
  principal_.MostraPassos(estado_, passos_, instantesDicas_[linha]);
}

void Praticar::MostraRespostas() {
  if (!executou_) return;
  const Definicoes definicoes =
      definicoes_->currentIndex() == 0 ? Definicoes::Simulador : Definicoes::Padrao;
  const ExecucaoConferida e{estado_, criterio_, passos_};
  // Every box is filled before Confere is called, because Confere reads the answers back from the
  // boxes and marks them like typed ones.
  for (int c = 0; c < 4; ++c)
    for (int k = 1; k <= NumeroProcessos; ++k)
      celulas_[c][k]->setText(Numero(FiguraCerta(e, definicoes, static_cast<CampoResultado>(c), k)));
  for (int c = 0; c < 3; ++c)
    celulas_[c][0]->setText(Numero(MediaCerta(e, definicoes, static_cast<CampoResultado>(c))));
  ordem_->setText(QString::fromStdString(OrdemDoCronograma(estado_, SeparadorDecimal())));
  Confere();
  // Runs the main window's own table; the figures above come from the snapshot taken by LeJanela.
  principal_.ExecutaTabela();
}
