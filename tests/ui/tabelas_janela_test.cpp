// Tables into the window and out of it: a file of tables opened and walked
// through, the window's table saved and read back by the command line's
// reader to the same answer, "Copiar tabela"'s text pasted back, and texts
// that hold no table refused with nothing changed.
#include <QAction>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "linha/arquivo_tabela.h"
#include "linha/resposta.h"
#include "tests/apoio/apoio_janela.h"
#include "ui/tabelas_janela.h"

namespace {

// Everything a student sees of the table and the options, and the table
// the state holds: what a refused table must leave as it was.
struct Vista {
  std::map<QString, QStringList> Listas;
  QStringList Caixas;  // Combo1 .. Combo7
  QStringList Opcoes;  // the selected options' names
  QString Mensagem;
  QStringList Tabela;  // TCPU, TCheg, Prior of A to F, then the quantum, as numbers

  bool operator==(const Vista&) const = default;
};

Vista Ve(const Form1& janela) {
  Vista v;
  v.Listas = TodasAsListas(janela);
  for (int k = 1; k <= 7; ++k)
    v.Caixas << Achar<QComboBox>(janela, QStringLiteral("Combo%1").arg(k))->currentText();
  for (QRadioButton* opcao : janela.findChildren<QRadioButton*>())
    if (opcao->isChecked()) v.Opcoes << opcao->objectName();
  v.Opcoes.sort();
  v.Mensagem = Achar<QLabel>(janela, "Label22")->text();
  for (int k = 1; k <= NumeroProcessos; ++k) {
    const Processo& p = janela.Estado().TabelaProcessos[k];
    v.Tabela << QString::number(p.TCPU.Numero(), 'g', 17) << QString::number(p.TCheg.Numero(), 'g', 17)
             << QString::number(p.Prior);
  }
  v.Tabela << QString::number(janela.Estado().Quantum);
  return v;
}

char* toString(const Vista& v) {
  return QTest::toString(QStringLiteral("caixas %1; opções %2; tabela %3")
                             .arg(v.Caixas.join(','), v.Opcoes.join(','), v.Tabela.join(',')));
}

QString Grava(const QTemporaryDir& pasta, const char* nome, const QByteArray& conteudo) {
  const QString caminho = pasta.filePath(QString::fromUtf8(nome));
  QFile f(caminho);
  if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size()) qFatal("cannot write");
  return caminho;
}

// The three tables of the walk, as the window must show each: the boxes
// (the CPU times, typed last), the criterion option and preemption option
// selected, the quantum box and the table held (CPU, arrival, priority of
// A to F, then the quantum), worked out from the lines by hand.
struct Passo {
  QStringList Caixas;
  QString Criterio;  // Option3 FCFS, Option4 SJF, Option8 round robin, Option9 priorities
  QString Preempcao;  // Option1 preemptive, Option2 not, "" when it does not matter
  QStringList Tabela;
};

const QByteArray TresTabelas =
    "criterio;cpu;chegada;prioridades;quantum\n"
    "fcfs;2.5,1,3,0.25,4,5;0,1.5,2,3,4,5;;\n"
    "\n"
    "prioridades;3,2,1,4,2,1;0,1,2,3,4,5;2,1,3,1,2,0;2\n"
    "srtf;6,5,1,3,2,4;0,1,2,3,4,5;;\n";

const Passo Passos[] = {
    {{"2.5", "1", "3", "0.25", "4", "5", "1"}, "Option3", "",
     {"2.5", "0", "0", "1", "1.5", "0", "3", "2", "0", "0.25", "3", "0", "4", "4", "0", "5", "5", "0", "0"}},
    {{"3", "2", "1", "4", "2", "1", "2"}, "Option9", "",
     {"3", "0", "2", "2", "1", "1", "1", "2", "3", "4", "3", "1", "2", "4", "2", "1", "5", "0", "2"}},
    {{"6", "5", "1", "3", "2", "4", "2"}, "Option4", "Option1",
     {"6", "0", "0", "5", "1", "0", "1", "2", "0", "3", "3", "0", "2", "4", "0", "4", "5", "0", "0"}},
};

void ConferePasso(const Form1& janela, const Passo& p) {
  const Vista v = Ve(janela);
  QCOMPARE(v.Caixas.mid(0, 6), p.Caixas.mid(0, 6));
  QVERIFY(v.Opcoes.contains(QStringLiteral("Option5")));  // the fill mode "Tempo CPU"
  QVERIFY(v.Opcoes.contains(p.Criterio));
  if (!p.Preempcao.isEmpty()) QVERIFY(v.Opcoes.contains(p.Preempcao));
  QCOMPARE(v.Tabela, p.Tabela);
  // The quantum box shows the line's item when it has one.
  if (p.Tabela.constLast() != QStringLiteral("0")) QCOMPARE(v.Caixas[6], p.Caixas[6]);
  QCOMPARE(Achar<QListWidget>(janela, "List1")->count(), NumeroProcessos);
  QCOMPARE(Achar<QListWidget>(janela, "List7")->count(), 0);
}

// What the command line answers for a file's only line.
Resposta RespostaDoArquivo(const QString& caminho) {
  const ArquivoTabela lido = LeArquivoTabela(caminho.toStdString());
  if (!lido.Erro.empty() || lido.Linhas.size() != 1 || !lido.Linhas[0].Erro.empty()) return {};
  return Responde(lido.Linhas[0].Tabela, NomesDosCampos());
}

void Cola(QWidget* foco) {
  foco->setFocus();
  QTest::keyClick(foco, Qt::Key_V, Qt::ControlModifier);
}

}  // namespace

class TesteTabelasJanela : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PreparaJanelas(); }
  void cleanup() { QLocale::setDefault(QLocale::c()); }

  // A file of three tables opened, then "Próxima", Ctrl+PgDown in the main
  // window and "Anterior": the list types each one into the window.
  void arquivoDeTresTabelasPercorrido() {
    QTemporaryDir pasta;
    Form1 janela;
    AbreAtiva(janela);
    TabelaAnterior(janela);
    janela.Tabelas().AbreArquivo(Grava(pasta, "aula.csv", TresTabelas));
    ListaTabelas* lista = janela.Tabelas().Lista();
    QVERIFY(lista && lista->isVisible());
    QCOMPARE(Achar<QListWidget>(*lista, "ListaDeTabelas")->count(), 3);
    ConferePasso(janela, Passos[0]);
    QVERIFY(!Achar<QPushButton>(*lista, "BotaoTabelaAnterior")->isEnabled());

    Clica(Achar<QPushButton>(*lista, "BotaoTabelaProxima"));
    ConferePasso(janela, Passos[1]);
    QCOMPARE(Achar<QLabel>(*lista, "SituacaoTabelas")->text(),
             QString::fromUtf8("Na janela principal: tabela 2 de 3 (linha 4 de aula.csv)."));
    janela.activateWindow();
    QTest::keyClick(janela.ControlesDaJanela().botaoLimpar, Qt::Key_PageDown, Qt::ControlModifier);
    ConferePasso(janela, Passos[2]);
    QVERIFY(!Achar<QPushButton>(*lista, "BotaoTabelaProxima")->isEnabled());

    Clica(Achar<QPushButton>(*lista, "BotaoTabelaAnterior"));
    ConferePasso(janela, Passos[1]);
  }

  // A refused line in the list, or a file's only line refused: its message,
  // and the window as it was.
  void linhaRecusadaNaoMudaNada() {
    QTemporaryDir pasta;
    Form1 janela;
    AbreAtiva(janela);
    janela.Tabelas().AbreArquivo(
        Grava(pasta, "duas.csv", "fcfs;2.5,1,3,0.25,4,5;0,1.5,2,3,4,5;;\nrr;3,2,1,4,2,1;0,1,2,3,12,12;;9\n"));
    const Vista antes = Ve(janela);
    ListaTabelas* lista = janela.Tabelas().Lista();
    QVERIFY(lista);
    Clica(Achar<QPushButton>(*lista, "BotaoTabelaProxima"));
    QCOMPARE(Ve(janela), antes);
    const QString arquivo = NomeArquivoTabela(pasta.filePath("duas.csv").toStdString()).c_str();
    QCOMPARE(Achar<QLabel>(*lista, "SituacaoTabelas")->text(),
             arquivo + QString::fromUtf8(", linha 2: O quantum deve ser um número inteiro de 1 a 8. "
                                         "A janela principal não mudou."));

    const QString uma = Grava(pasta, "uma.csv", "sjf;0,1,1,1,1,1;0,0,0,0,0,0;;\n");
    const CaixaVista caixa = ComCaixa([&] { janela.Tabelas().AbreArquivo(uma); });
    QCOMPARE(caixa.Quantas, 1);
    QVERIFY(caixa.Texto.startsWith(NomeArquivoTabela(uma.toStdString()).c_str() + QStringLiteral(", linha 1: ")));
    QCOMPARE(Ve(janela), antes);
  }

  // The window's table saved, criterion and quantum with it, then read by the
  // command line's reader: the same answer as the window's own run. The last
  // column typed into the boxes but not stored by "Preencher" is not saved.
  void tabelaSalvaLidaDeVolta_data() {
    QTest::addColumn<QStringList>("cpu");
    QTest::addColumn<QStringList>("chegada");
    QTest::addColumn<QStringList>("prioridades");
    QTest::addColumn<QString>("quantum");
    QTest::addColumn<QString>("criterio");
    QTest::addColumn<QByteArray>("linha");
    QTest::newRow("fcfs com frações") << QStringList{"2.5", "1", "3", "0.1", "4", "5"}
                                      << QStringList{"0", "1.5", "2", "3", "-4", "5"} << QStringList{}
                                      << QString() << "Option3"
                                      << QByteArray("fcfs;2.5,1,3,0.1,4,5;0,1.5,2,3,-4,5;;");
    QTest::newRow("round robin com quantum") << CPURoundRobin << ChegadaRoundRobin << QStringList{}
                                             << "3" << "Option8"
                                             << QByteArray("rr;3,2,1,4,2,1;0,1,2,3,12,12;;3");
    QTest::newRow("prioridades arredondadas") << CPURoundRobin << ChegadaRoundRobin
                                              << QStringList{"2", "1.5", "3", "1", "-2", "0"} << "2"
                                              << "Option9"
                                              << QByteArray("prioridades;3,2,1,4,2,1;0,1,2,3,12,12;2,2,3,1,-2,0;2");
    QTest::newRow("terço com dezessete algarismos")
        << QStringList{"0.3333333333333333", "1", "1", "1", "1", "1"} << QStringList{"0", "0", "0", "0", "0", "0"}
        << QStringList{} << QString() << "Option3"
        << QByteArray("fcfs;0.3333333333333333,1,1,1,1,1;0,0,0,0,0,0;;");
  }

  void tabelaSalvaLidaDeVolta() {
    QFETCH(QStringList, cpu);
    QFETCH(QStringList, chegada);
    QFETCH(QStringList, prioridades);
    QFETCH(QString, quantum);
    QFETCH(QString, criterio);
    QFETCH(QByteArray, linha);
    QTemporaryDir pasta;
    Form1 janela;
    AbreAtiva(janela);
    PreencheTabela(janela, cpu, chegada, prioridades);
    if (!quantum.isEmpty()) EscolheQuantum(janela, quantum);
    Clica(Botao(janela, criterio.toUtf8().constData()));
    // Typed, not stored: the run would not use them.
    DefineTextos(janela, {"7", "7", "7", "7", "7", "7"});
    const QString arquivo = pasta.filePath("tabela.csv");
    QVERIFY(janela.Tabelas().SalvaTabela(arquivo));
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), "criterio;cpu;chegada;prioridades;quantum\n" + linha + "\n");

    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMostraGrafico")));
    const Resposta r = RespostaDoArquivo(arquivo);
    QVERIFY(r.Aceita);
    QVERIFY(r.Estado.Cronograma == janela.Estado().Cronograma);
    QVERIFY(!r.Estado.Cronograma.empty());
    for (int k = 1; k <= NumeroProcessos; ++k) {
      const Processo& a = r.Estado.TabelaProcessos[k];
      const Processo& b = janela.Estado().TabelaProcessos[k];
      for (auto campo : {&Processo::TResp, &Processo::TEsp, &Processo::TRet, &Processo::TC})
        QCOMPARE((a.*campo).Numero(), (b.*campo).Numero());
    }
  }

  // A table the run would refuse (after "Limpar": CPU times 0) is not saved.
  void tabelaRecusadaNaoSalva() {
    QTemporaryDir pasta;
    Form1 janela;
    AbreAtiva(janela);
    const QString arquivo = pasta.filePath("vazia.csv");
    bool salvou = true;
    const CaixaVista caixa = ComCaixa([&] { salvou = janela.Tabelas().SalvaTabela(arquivo); });
    QVERIFY(!salvou);
    QCOMPARE(caixa.Quantas, 1);
    QVERIFY(caixa.Texto.startsWith(QString::fromUtf8("A tabela não foi salva: ")));
    QVERIFY(!QFile::exists(arquivo));
  }

  // "Copiar tabela" after a run, another table typed, then Ctrl+V on a
  // button: the copied table, criterion and quantum back, with the comma of
  // a Brazilian locale too. In a combo box's text Ctrl+V pastes text.
  void colaOQueCopiarTabelaEscreveu_data() {
    QTest::addColumn<QString>("localidade");
    QTest::addColumn<QString>("criterio");
    QTest::addColumn<QString>("quantum");
    QTest::newRow("ponto, fcfs") << "C" << "Option3" << QString();
    QTest::newRow("vírgula, fcfs") << "pt_BR" << "Option3" << QString();
    QTest::newRow("vírgula, round robin") << "pt_BR" << "Option8" << "4";
    QTest::newRow("ponto, prioridades sem quantum") << "C" << "Option9" << QString();
  }

  void colaOQueCopiarTabelaEscreveu() {
    QFETCH(QString, localidade);
    QFETCH(QString, criterio);
    QFETCH(QString, quantum);
    QLocale::setDefault(QLocale(localidade));
    Form1 janela;
    AbreAtiva(janela);
    PreencheTabela(janela, {"2.5", "1", "3", "0.25", "4", "5"}, {"0", "1.5", "2", "3", "4", "5"},
                   {"3", "1", "4", "1", "5", "9"});
    if (!quantum.isEmpty()) EscolheQuantum(janela, quantum);
    Clica(Botao(janela, criterio.toUtf8().constData()));
    if (criterio != QStringLiteral("Option3")) PreencheTabela(janela, CPURoundRobin, ChegadaRoundRobin);
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMostraGrafico")));
    const Vista copiada = Ve(janela);
    janela.findChild<QAction*>(QStringLiteral("AcaoCopiarTabela"))->trigger();

    TabelaAnterior(janela);
    QVERIFY(!(Ve(janela).Tabela == copiada.Tabela));
    auto* caixaA = Achar<QComboBox>(janela, "Combo1");
    Cola(caixaA);
    QVERIFY(caixaA->currentText().contains(QChar('\t')));
    QVERIFY(!(Ve(janela).Tabela == copiada.Tabela));

    QCOMPARE(ComCaixa([&] { Cola(janela.ControlesDaJanela().botaoMostraGrafico); }).Quantas, 0);
    const Vista colada = Ve(janela);
    QCOMPARE(colada.Tabela, copiada.Tabela);
    QVERIFY(colada.Opcoes.contains(criterio));
    QCOMPARE(colada.Listas.at("List1"), copiada.Listas.at("List1"));
    QCOMPARE(colada.Listas.at("List2"), copiada.Listas.at("List2"));
  }

  // Lines of a file of tables pasted: one is typed at once, several open the
  // list, as a file of them does.
  void colaLinhasDeArquivo() {
    Form1 janela;
    AbreAtiva(janela);
    QApplication::clipboard()->setText(QStringLiteral("srtf;6,5,1,3,2,4;0,1,2,3,4,5;;\n"));
    QCOMPARE(ComCaixa([&] { Cola(janela.ControlesDaJanela().botaoLimpar); }).Quantas, 0);
    ConferePasso(janela, Passos[2]);
    QVERIFY(!janela.Tabelas().Lista());

    QApplication::clipboard()->setText(QString::fromUtf8(TresTabelas));
    QCOMPARE(ComCaixa([&] { Cola(janela.ControlesDaJanela().botaoLimpar); }).Quantas, 0);
    ListaTabelas* lista = janela.Tabelas().Lista();
    QVERIFY(lista && lista->isVisible());
    QCOMPARE(Achar<QListWidget>(*lista, "ListaDeTabelas")->count(), 3);
    ConferePasso(janela, Passos[0]);
    QCOMPARE(Achar<QLabel>(*lista, "SituacaoTabelas")->text(),
             QString::fromUtf8("Na janela principal: tabela 1 de 3 (linha 2 de texto colado)."));
  }

  // Texts that hold no table: one message, nothing changed.
  void colaTextoQueNaoEhTabela_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("mensagem");
    const QString naoTabela = QString::fromUtf8(
        "O texto colado não é uma tabela: cole o texto de \"Copiar tabela\" ou linhas de um arquivo "
        "de tabelas (critério;cpu;chegada;prioridades;quantum).");
    QTest::newRow("palavras") << "bom dia, turma" << naoTabela;
    QTest::newRow("vazio") << "" << naoTabela;
    QTest::newRow("cabeçalho sem linhas") << "Processo\tPrior\tTCPU\tTCheg\n" << naoTabela;
    QTest::newRow("cinco processos")
        << "Processo\tPrior\tTCPU\tTCheg\nA\t0\t1\t0\nB\t0\t1\t0\nC\t0\t1\t0\nD\t0\t1\t0\nE\t0\t1\t0\n" << naoTabela;
    QTest::newRow("célula que não é número")
        << "Processo\tPrior\tTCPU\tTCheg\nA\t0\t1\t0\nB\t0\tdois\t0\nC\t0\t1\t0\nD\t0\t1\t0\nE\t0\t1\t0\nF\t0\t1\t0\n"
        << naoTabela;
    QTest::newRow("letras fora de ordem")
        << "Processo\tPrior\tTCPU\tTCheg\nB\t0\t1\t0\nA\t0\t1\t0\nC\t0\t1\t0\nD\t0\t1\t0\nE\t0\t1\t0\nF\t0\t1\t0\n"
        << naoTabela;
    QTest::newRow("byte de controle") << QString("fcfs;1,1,1,1,1,1;0,0,0,0,0,0;;\x01") << naoTabela;
    QTest::newRow("linha com tempo de CPU fora da faixa")
        << "sjf;137,1,1,1,1,1;0,0,0,0,0,0;;"
        << QString::fromUtf8("texto colado, linha 1: O tempo de CPU do processo A deve ser um número "
                             "inteiro de 1 a 136.");
  }

  void colaTextoQueNaoEhTabela() {
    QFETCH(QString, texto);
    QFETCH(QString, mensagem);
    Form1 janela;
    AbreAtiva(janela);
    TabelaAnterior(janela);
    const Vista antes = Ve(janela);
    QApplication::clipboard()->setText(texto);
    const CaixaVista caixa = ComCaixa([&] { Cola(janela.ControlesDaJanela().botaoLimpar); });
    QCOMPARE(caixa, CaixaDoSimulador(mensagem));
    QCOMPARE(Ve(janela), antes);
  }

 private:
  // An earlier table run, its averages listed.
  static void TabelaAnterior(Form1& janela) {
    PreencheTabela(janela, CPURoundRobin, ChegadaRoundRobin, {"3", "1", "4", "1", "5", "9"});
    EscolheQuantum(janela, "2");
    Clica(Botao(janela, "Option9"));
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMostraGrafico")));
    QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMedias")));
  }
};

QTEST_MAIN(TesteTabelasJanela)
#include "tabelas_janela_test.moc"
