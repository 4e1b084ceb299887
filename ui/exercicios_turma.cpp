/*
 * Draws a set of exercise tables from a seed and saves it as four files: a sheet PDF, an answer
 * PDF, a Moodle XML and a CSV of the tables. The dialog's fields are its state: Origem turns them
 * into an OrigemQuiz, and both the file names and the drawn tables follow from that value. Edits
 * to the fields that shape the names run MostraNomes, which lists the files or disables Salvar
 * when the seed is not valid. Salva reads the fields afresh, hands them to GravaTurma and reports
 * what failed.
 */
#include "ui/exercicios_turma.h"

#include <random>
#include <vector>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "desenho/folha.h"
#include "desenho/fonte.h"
#include "desenho/grava_arquivo.h"
#include "linha/arquivo_tabela.h"
#include "linha/linha_sorteada.h"
#include "linha/resposta.h"
#include "pratica/definicoes.h"
#include "pratica/sorteio.h"
#include "ui/acessibilidade.h"
#include "ui/mensagem.h"
#include "ui/zoom.h"

namespace {

// The length comes from the view itself, since a string_view need not end in a zero byte.
QString Texto(std::string_view texto) { return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size())); }

// The dialog's size at 100 %; the zoom multiplies it.
constexpr QSize TamanhoDialogo(520, 340);

constexpr Criterio Criterios[] = {Criterio::FCFS, Criterio::SJF, Criterio::SJFPreemptivo,
                                  Criterio::RoundRobin, Criterio::Prioridades};

QString Caminho(const QString& pasta, const QString& prefixo, const char* fim) {
  return QDir(pasta).filePath(prefixo + QString::fromUtf8(fim));
}

// The files' label keeps its short name; a reader hears what it shows as its
// description.
void MostraArquivos(QLabel& rotulo, const QString& texto) {
  rotulo.setText(texto);
  rotulo.setAccessibleDescription(texto);
}

}  // namespace

// The four names share one prefix made of the origin: all criteria, level 2, seed 42 and
// Definicoes::Padrao give "exercicios-nivel2-semente42-padrao-folha.pdf". A single criterion adds
// its name before the level. The number of tables is not part of the name.
ArquivosTurma ArquivosDaTurma(const QString& pasta, const OrigemQuiz& origem) {
  QString prefixo = QStringLiteral("exercicios-");
  if (origem.SoCriterio) prefixo += Texto(NomeNaLinha(*origem.SoCriterio)) + QChar('-');
  prefixo += QStringLiteral("nivel%1-semente%2").arg(origem.Nivel).arg(origem.Semente);
  if (origem.Usadas == Definicoes::Padrao) prefixo += QStringLiteral("-padrao");
  return {Caminho(pasta, prefixo, "-folha.pdf"), Caminho(pasta, prefixo, "-gabarito.pdf"),
          Caminho(pasta, prefixo, "-moodle.xml"), Caminho(pasta, prefixo, "-tabelas.csv")};
}

// Returns one error text per file that could not be written, so an empty list means success. All
// contents come from a single draw, which keeps question i, page i and CSV row i on the same
// table.
QStringList GravaTurma(const OrigemQuiz& origem, int quantas, const ArquivosTurma& arquivos) {
  const bool padrao = origem.Usadas == Definicoes::Padrao;
  std::string tabelas = std::string(CabecalhoTabela) + "\n";
  std::vector<std::string> questoes;
  std::vector<Exercicio> exercicios;
  const std::vector<TabelaSorteada> sorteadas =
      SorteiaTabelas(origem.Semente, quantas, origem.Nivel, origem.SoCriterio);
  for (size_t i = 0; i < sorteadas.size(); ++i) {
    tabelas += LinhaDaTabela(sorteadas[i]) + "\n";
    // A drawn table is always one the run accepts; its steps name the hints.
    Resposta r = Responde(PedidoDaSorteada(sorteadas[i]), NomesDosCampos(), true);
    const Criterio criterio = r.Criterio.criterio;
    // Questions are numbered from 1: the table at index 0 becomes number 1.
    questoes.push_back(QuestaoMoodle(NomeQuestaoMoodle(origem, criterio, static_cast<int>(i) + 1), r,
                                     origem.Usadas));
    // r.Estado is moved out here, so the Moodle question, which takes r whole, has to be built
    // before this step.
    exercicios.push_back({std::move(r.Estado), criterio, std::string(r.Criterio.Descricao), padrao,
                          DefinicoesEmDuasLinhas(criterio, origem.Usadas)});
  }
  QStringList falhas;
  QString erro;
  // Hands out a copy, so the exercises are still intact for the second PDF.
  const auto pagina = [&exercicios](size_t i) { return exercicios[i]; };
  // The flag separates the two PDFs: false for the sheet, true for the answers. A failure does not
  // stop the files after it, and `erro` is stored at once because the next call reuses it.
  if (!SalvaFolhas(exercicios.size(), pagina, arquivos.Folha, false, &erro)) falhas << erro;
  if (!SalvaFolhas(exercicios.size(), pagina, arquivos.Gabarito, true, &erro)) falhas << erro;
  const std::string xml = ArquivoMoodle(CategoriaMoodle(origem), questoes);
  if (!GravaArquivo(arquivos.Moodle, QStringLiteral("xml"), QByteArray::fromStdString(xml), &erro))
    falhas << erro;
  if (!GravaArquivo(arquivos.Tabelas, QStringLiteral("csv"), QByteArray::fromStdString(tabelas), &erro))
    falhas << erro;
  return falhas;
}

// The order matters: the connections need the fields, and the layout needs the button row. Seed
// and folder are set once the connections exist, so their textChanged signals fill the file list
// without a direct call.
ExerciciosTurma::ExerciciosTurma(QWidget& dono, Zoom& zoom) : QDialog(&dono) {
  setObjectName(QStringLiteral("ExerciciosTurma"));
  setWindowTitle(QString::fromUtf8("Exercícios para a turma"));
  setAccessibleName(QString::fromUtf8("Exercícios para a turma"));
  CriaCampos();
  CriaBotoes();
  MontaJanela();
  NovaSemente();
  DefinePasta(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
  zoom.AcompanhaJanela(this);
  connect(&zoom, &Zoom::EscalaMudou, this, &ExerciciosTurma::DefineEscala);
  // The connection reports only later changes, so the current scale is applied by hand.
  DefineEscala(zoom.Escala());
}

void ExerciciosTurma::CriaCampos() {
  const auto nomeia = [](QWidget* w, const char* objeto, const char* nome) {
    w->setObjectName(QString::fromUtf8(objeto));
    w->setAccessibleName(QString::fromUtf8(nome));
  };
  quantas_ = new QSpinBox(this);
  // One less than LimiteLinhas, because GravaTurma puts a heading line above the tables in the
  // CSV.
  quantas_->setRange(1, static_cast<int>(LimiteLinhas) - 1);
  quantas_->setValue(10);
  nomeia(quantas_, "TurmaQuantas", "Número de tabelas");
  // Its text field, which takes the focus, heard by the same name.
  if (auto* texto = quantas_->findChild<QLineEdit*>()) texto->setAccessibleName(quantas_->accessibleName());
  // Each box heard by what it chooses, its item as its value.
  const auto caixa = [this](const char* objeto, const char* nome) {
    auto* c = new QComboBox(this);
    c->setObjectName(QString::fromUtf8(objeto));
    NomeiaCaixaDeEscolha(*c, QString::fromUtf8(nome));
    return c;
  };
  nivel_ = caixa("TurmaNivel", "Nível");
  for (int n = NivelMinimo; n <= NivelMaximo; ++n) nivel_->addItem(QString::number(n), n);
  criterio_ = caixa("TurmaCriterio", "Critério");
  // -1 stands for no single criterion; Origem takes values from 0 up as a Criterio.
  criterio_->addItem(QStringLiteral("Todos, revezando"), -1);
  for (Criterio c : Criterios)
    criterio_->addItem(Texto(CriterioDaLinha(c).Descricao), static_cast<int>(c));
  semente_ = new QLineEdit(this);
  // Limits typing to ten digits, which still lets 9999999999 through; the upper bound of the seed
  // is checked in Origem.
  semente_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,10}")), semente_));
  nomeia(semente_, "TurmaSemente", "Semente");
  novaSemente_ = new QPushButton(QStringLiteral("No&va semente"), this);
  nomeia(novaSemente_, "TurmaNovaSemente", "Nova semente");
  definicoes_ = caixa("TurmaDefinicoes", "Definições");
  definicoes_->addItem(QStringLiteral("do simulador"), static_cast<int>(Definicoes::Simulador));
  definicoes_->addItem(QString::fromUtf8("padrão"), static_cast<int>(Definicoes::Padrao));
  pasta_ = new QLineEdit(this);
  nomeia(pasta_, "TurmaPasta", "Pasta");
  escolhePasta_ = new QPushButton(QString::fromUtf8("&Escolher…"), this);
  nomeia(escolhePasta_, "TurmaEscolhePasta", "Escolher a pasta");
  nomes_ = new QLabel(this);
  nomeia(nomes_, "TurmaArquivos", "Arquivos que serão gravados");
  nomes_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

// Salvar is tied to Salva and not to accept, so the dialog stays open after saving and another set
// can follow.
void ExerciciosTurma::CriaBotoes() {
  auto* botoes = new QDialogButtonBox(this);
  salvar_ = botoes->addButton(QStringLiteral("&Salvar"), QDialogButtonBox::AcceptRole);
  salvar_->setObjectName(QStringLiteral("TurmaSalvar"));
  salvar_->setAccessibleName(QStringLiteral("Salvar"));
  salvar_->setDefault(true);
  QPushButton* fechar = botoes->addButton(QStringLiteral("&Fechar"), QDialogButtonBox::RejectRole);
  fechar->setObjectName(QStringLiteral("TurmaFechar"));
  fechar->setAccessibleName(QStringLiteral("Fechar"));
  connect(salvar_, &QPushButton::clicked, this, &ExerciciosTurma::Salva);
  connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
  connect(novaSemente_, &QPushButton::clicked, this, &ExerciciosTurma::NovaSemente);
  connect(escolhePasta_, &QPushButton::clicked, this, [this] {
    const QString pasta = QFileDialog::getExistingDirectory(this, QStringLiteral("Pasta dos exercícios"), Pasta());
    // A cancelled choice returns an empty text and keeps the folder as it was.
    if (!pasta.isEmpty()) DefinePasta(pasta);
  });
  // Connected only after CriaCampos has filled the boxes: adding the first item changes the index,
  // and MostraNomes needs every field and salvar_ to exist. The number of tables is left out
  // because the names do not depend on it.
  for (QComboBox* caixa : {nivel_, criterio_, definicoes_})
    connect(caixa, &QComboBox::currentIndexChanged, this, &ExerciciosTurma::MostraNomes);
  for (QLineEdit* campo : {semente_, pasta_}) connect(campo, &QLineEdit::textChanged, this, &ExerciciosTurma::MostraNomes);
  botoes_ = botoes;
}

// The letters after & differ across captions and buttons; a repeated one would make its shortcut
// ambiguous. addRow ties a caption to a single widget by itself, but not to a layout, hence the
// helper for the seed and folder rows.
void ExerciciosTurma::MontaJanela() {
  auto* formulario = new QFormLayout;
  formulario->addRow(QString::fromUtf8("&Número de tabelas:"), quantas_);
  formulario->addRow(QString::fromUtf8("N&ível:"), nivel_);
  formulario->addRow(QString::fromUtf8("&Critério:"), criterio_);
  auto* semente = new QHBoxLayout;
  semente->addWidget(semente_, 1);
  semente->addWidget(novaSemente_);
  // A row of two controls: its caption's key goes to the first.
  const auto rotulo = [this](const QString& texto, QWidget* campo) {
    auto* r = new QLabel(texto, this);
    r->setBuddy(campo);
    return r;
  };
  formulario->addRow(rotulo(QStringLiteral("Se&mente:"), semente_), semente);
  formulario->addRow(QString::fromUtf8("&Definições:"), definicoes_);
  auto* pasta = new QHBoxLayout;
  pasta->addWidget(pasta_, 1);
  pasta->addWidget(escolhePasta_);
  formulario->addRow(rotulo(QStringLiteral("&Pasta:"), pasta_), pasta);
  auto* coluna = new QVBoxLayout(this);
  coluna->addLayout(formulario);
  coluna->addWidget(nomes_);
  coluna->addStretch(1);
  coluna->addWidget(botoes_);
}

// Empty when the seed is blank, not a number or above 4294967295. It is parsed in 64 bits first,
// so 4294967296 is refused and does not wrap to 0.
std::optional<OrigemQuiz> ExerciciosTurma::Origem() const {
  bool numero = false;
  const qulonglong semente = semente_->text().toULongLong(&numero);
  if (!numero || semente > UINT32_MAX) return std::nullopt;
  OrigemQuiz origem;
  origem.Semente = static_cast<uint32_t>(semente);
  origem.Nivel = nivel_->currentData().toInt();
  if (const int c = criterio_->currentData().toInt(); c >= 0) origem.SoCriterio = static_cast<Criterio>(c);
  origem.Usadas = static_cast<Definicoes>(definicoes_->currentData().toInt());
  return origem;
}

int ExerciciosTurma::Quantas() const { return quantas_->value(); }
QString ExerciciosTurma::Pasta() const { return pasta_->text(); }
void ExerciciosTurma::DefinePasta(const QString& pasta) { pasta_->setText(pasta); }

// random_device yields an unsigned int, which fits the range Origem accepts.
void ExerciciosTurma::NovaSemente() { semente_->setText(QString::number(std::random_device{}())); }

// With a seed that gives no origin, the label states the accepted range in place of the names and
// Salvar is disabled.
void ExerciciosTurma::MostraNomes() {
  const std::optional<OrigemQuiz> origem = Origem();
  salvar_->setEnabled(origem.has_value());
  if (!origem) {
    MostraArquivos(*nomes_, QStringLiteral("A semente deve ser um inteiro de 0 a 4294967295."));
    return;
  }
  const ArquivosTurma a = ArquivosDaTurma(Pasta(), *origem);
  QStringList nomes;
  for (const QString& arquivo : {a.Folha, a.Gabarito, a.Moodle, a.Tabelas}) nomes << QFileInfo(arquivo).fileName();
  MostraArquivos(*nomes_, QStringLiteral("Serão gravados em %1:\n").arg(QDir::toNativeSeparators(Pasta())) +
                              nomes.join('\n'));
}

// True only when all four files were written. After a failure the errors are shown one per line,
// the label keeps its "Serão gravados", and files already written stay in the folder.
bool ExerciciosTurma::Salva() {
  const std::optional<OrigemQuiz> origem = Origem();
  if (!origem) return false;
  const QStringList falhas = GravaTurma(*origem, Quantas(), ArquivosDaTurma(Pasta(), *origem));
  if (!falhas.isEmpty()) {
    MostraMensagem(*this, falhas.join('\n'));
    return false;
  }
  // Turns "Serão gravados em" into "Gravados em"; the next run of MostraNomes brings the future
  // form back.
  MostraArquivos(*nomes_, nomes_->text().replace(QStringLiteral("Serão gravados"), QStringLiteral("Gravados")));
  return true;
}

// Font and size are worked out from fixed base values, not from the current ones, so repeated zoom
// changes do not add up.
void ExerciciosTurma::DefineEscala(double escala) {
  setFont(FonteDoControle(0, escala));
  DimensionaNaEscala(*this, TamanhoDialogo, escala);
}
