// The record of the window's work and the windows that follow it: one
// announcement per run and per "Limpar", none for "Preencher"; each open
// window takes it once, however often it was opened; a window opened after a
// run shows that run; "Limpar" and a refused run empty the steps.
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include "tests/apoio/apoio_janela.h"
#include "tests/apoio/passos_da_tabela.h"
#include "ui/exportacao.h"
#include "ui/janela_comparacao.h"
#include "ui/passo_a_passo.h"
#include "ui/sessao.h"

namespace {

// How often the comparison reads the table: each reading writes its
// table's cells anew, the first row's criterion among them.
class LeiturasDaComparacao {
 public:
  explicit LeiturasDaComparacao(const QWidget& comparacao)
      : tabela_(Achar<QTableWidget>(comparacao, "TabelaComparacao")),
        espiao_(tabela_->model(), &QAbstractItemModel::dataChanged) {}
  int Quantas() const {
    int n = 0;
    for (const QList<QVariant>& sinal : espiao_)
      if (sinal.at(0).toModelIndex() == tabela_->model()->index(0, 0)) ++n;
    return n;
  }

 private:
  QTableWidget* tabela_;
  QSignalSpy espiao_;
};

QString Situacao(const QWidget& comparacao) { return Achar<QLabel>(comparacao, "Situacao")->text(); }

}  // namespace

class TesteSessao : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    PreparaJanelas();
  }

  void init() {
    janela_ = std::make_unique<Form1>();
    AbreAtiva(*janela_);
  }

  void cleanup() { janela_.reset(); }

  // Opened twice each, the steps and the comparison take every run once:
  // one announcement, the steps back at the first of the new run, one new
  // reading of the comparison.
  void cadaJanelaUmaVezPorExecucao() {
    for (int i = 0; i < 2; ++i) {
      janela_->AbrePassoAPasso();
      janela_->AbreComparacao();
    }
    PassoAPasso* passos = janela_->JanelaPassos();
    QWidget* comparacao = janela_->findChild<JanelaComparacao*>();
    QSignalSpy mudou(&janela_->SessaoDaJanela(), &Sessao::Mudou);
    QSignalSpy listaRefeita(Achar<QListWidget>(*passos, "ListaPassos")->model(),
                            &QAbstractItemModel::modelReset);
    const LeiturasDaComparacao leituras(*comparacao);

    RodaPelaJanela(*janela_, "Option8", "2", CPURoundRobin, ChegadaRoundRobin);
    QCOMPARE(mudou.count(), 1);
    QCOMPARE(mudou.at(0).at(0).value<Sessao::Mudanca>(), Sessao::Mudanca::Executou);
    QCOMPARE(listaRefeita.count(), 1);
    QCOMPARE(leituras.Quantas(), 1);
    QVERIFY(passos->Passos() == PassosDaTabela(CPURoundRobin, ChegadaRoundRobin, Criterio::RoundRobin, 2));
    QVERIFY(Situacao(*comparacao).startsWith(QStringLiteral("Todas as")));

    // The same run again: the steps start over from the first.
    passos->Ultimo();
    QVERIFY(passos->Atual() > 0);
    QVERIFY(ClicaSemCaixa(Botao(*janela_, "BotaoMostraGrafico")));
    QCOMPARE(mudou.count(), 2);
    QCOMPARE(listaRefeita.count(), 2);
    QCOMPARE(leituras.Quantas(), 2);
    QCOMPARE(passos->Atual(), 0);

    // "Preencher" announces nothing.
    QVERIFY(Preenche(*janela_, "Option5", {"1", "1", "1", "1", "1", "1"}));
    QCOMPARE(mudou.count(), 2);
    QCOMPARE(listaRefeita.count(), 2);
  }

  // "Limpar" and a refused run leave no run to explain: the steps empty; the
  // comparison reads the table again after a run, refused too, but not after
  // "Limpar", which runs nothing. The copies still name the run whose bars
  // the chart shows: none after "Limpar", the last one after a refusal.
  void limparERecusaEsvaziam_data() {
    QTest::addColumn<QString>("acao");
    QTest::addColumn<int>("mudanca");
    QTest::addColumn<int>("leituras");
    QTest::addColumn<QString>("titulo");
    QTest::newRow("Limpar") << "limpar" << int(Sessao::Mudanca::Limpou) << 0 << QString::fromUtf8(TituloSemExecucao);
    QTest::newRow("CPU 0") << "zero" << int(Sessao::Mudanca::Recusou) << 1 << QStringLiteral("Round Robin, quantum 2");
    QTest::newRow("CPU fracionário") << "fracao" << int(Sessao::Mudanca::Recusou) << 1
                                     << QStringLiteral("Round Robin, quantum 2");
  }

  void limparERecusaEsvaziam() {
    QFETCH(QString, acao);
    QFETCH(int, mudanca);
    QFETCH(int, leituras);
    QFETCH(QString, titulo);
    RodaPelaJanela(*janela_, "Option8", "2", CPURoundRobin, ChegadaRoundRobin);
    janela_->AbrePassoAPasso();
    janela_->AbreComparacao();
    PassoAPasso* passos = janela_->JanelaPassos();
    QVERIFY(!passos->Passos().empty());
    QSignalSpy mudou(&janela_->SessaoDaJanela(), &Sessao::Mudou);
    const LeiturasDaComparacao lidas(*janela_->findChild<JanelaComparacao*>());

    if (acao == "limpar") {
      QVERIFY(ClicaSemCaixa(Botao(*janela_, "botaoLimpar")));
    } else {
      QVERIFY(Preenche(*janela_, "Option5", {"3", acao == "zero" ? "0" : "2.5", "1", "4", "2", "1"}));
      QCOMPARE(ClicaComCaixa(Botao(*janela_, "BotaoMostraGrafico")).Quantas, 1);
    }
    QCOMPARE(mudou.count(), 1);
    QCOMPARE(int(mudou.at(0).at(0).value<Sessao::Mudanca>()), mudanca);
    QVERIFY(!janela_->SessaoDaJanela().TemExecucao());
    QVERIFY(passos->Passos().empty());
    QCOMPARE(Achar<QLabel>(*passos, "MotivoPasso")->text(), QString::fromUtf8(MensagemSemExecucao));
    QCOMPARE(lidas.Quantas(), leituras);
    QCOMPARE(janela_->findChild<Exportacao*>()->TituloDoGrafico(), titulo);
  }

  // Opened after a run, the steps show that run, though "Preencher" changed
  // the table since; so do the copies.
  void janelaAbertaDepoisMostraAExecucao() {
    RodaPelaJanela(*janela_, "Option8", "2", CPURoundRobin, ChegadaRoundRobin);
    QVERIFY(Preenche(*janela_, "Option5", CPUExemplo));
    janela_->AbrePassoAPasso();
    PassoAPasso* passos = janela_->JanelaPassos();
    QVERIFY(passos->Passos() == PassosDaTabela(CPURoundRobin, ChegadaRoundRobin, Criterio::RoundRobin, 2));
    QCOMPARE(passos->Atual(), 0);
    QCOMPARE(janela_->findChild<Exportacao*>()->TituloDoGrafico(), QStringLiteral("Round Robin, quantum 2"));
  }

 private:
  std::unique_ptr<Form1> janela_;
};

QTEST_MAIN(TesteSessao)
#include "sessao_test.moc"
