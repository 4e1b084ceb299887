// The "Passo a passo" window: stepping by buttons, keys and the list, what a
// screen reader hears when the step changes, the queue's boxes, copying the
// steps, and the window following the main one (a new run, "Limpar", a
// refused run, the zoom).
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include "escalonamento/escalonamento.h"
#include "escalonamento/relato_passos.h"
#include "tests/apoio/apoio_janela.h"
#include "tests/apoio/passos_da_tabela.h"
#include "ui/passo_a_passo.h"
#include "ui/zoom.h"

namespace {

// FCFS on the worked first-come table, A 5, B 3, C 8, D 2, E 4, F 1 arriving
// at 0 .. 5, run by the core: the state the steps below belong to.
Simulacao EstadoFCFS() {
  Simulacao s;
  CarregaTabela(s);
  const double cpu[] = {5, 3, 8, 2, 4, 1};
  for (int k = 1; k <= NumeroProcessos; ++k) {
    s.TabelaProcessos[k].TCPU = cpu[k - 1];
    s.TabelaProcessos[k].TCheg = k - 1;
  }
  if (MostraGrafico(s, Criterio::FCFS).Resultado != ResultadoExecucao::Tipo::Executou)
    qFatal("FCFS example refused");
  return s;
}

// Four steps written for the window's own checks: what it shows of any steps.
std::vector<Passo> QuatroPassos() {
  Passo p0{0, {1}, 0, 1, {{1, 0, 5, 0}}, "A chega e começa."};
  Passo p1{1, {2}, 0, 1, {{1, 0, 4, 0}, {2, 1, 3, 0}}, "B chega e espera."};
  Passo p2{5, {}, 1, 2, {{2, 1, 3, 0}, {3, 2, 8, 0}}, "A termina; B começa."};
  Passo p3{8, {}, 2, 0, {}, "Todos terminaram."};
  return {p0, p1, p2, p3};
}

QPushButton* BotaoDe(const QWidget& w, const char* nome) { return Achar<QPushButton>(w, nome); }

}  // namespace

class TestePassoAPasso : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    PreparaJanelas();
  }

  void init() {
    janela_ = std::make_unique<PassoAPasso>();
    janela_->Mostra(EstadoFCFS(), QuatroPassos());
    janela_->show();
    janela_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(janela_.get()));
  }

  void cleanup() { janela_.reset(); }

  void teclasMovemOPasso_data() {
    QTest::addColumn<QList<int>>("teclas");
    QTest::addColumn<int>("passo");
    QTest::newRow("nenhuma: o primeiro") << QList<int>{} << 0;
    QTest::newRow("direita") << QList<int>{Qt::Key_Right} << 1;
    QTest::newRow("direita duas vezes") << QList<int>{Qt::Key_Right, Qt::Key_Right} << 2;
    QTest::newRow("esquerda no primeiro fica") << QList<int>{Qt::Key_Left} << 0;
    QTest::newRow("end: o ultimo") << QList<int>{Qt::Key_End} << 3;
    QTest::newRow("direita no ultimo fica") << QList<int>{Qt::Key_End, Qt::Key_Right} << 3;
    QTest::newRow("end e esquerda") << QList<int>{Qt::Key_End, Qt::Key_Left} << 2;
    QTest::newRow("home volta ao primeiro") << QList<int>{Qt::Key_End, Qt::Key_Home} << 0;
  }

  // The keys act wherever the focus is in the window, the list included.
  void teclasMovemOPasso() {
    QFETCH(QList<int>, teclas);
    QFETCH(int, passo);
    for (const char* foco : {"BotaoCopiarPassos", "ListaPassos"}) {
      janela_->Primeiro();
      Achar<QWidget>(*janela_, foco)->setFocus();
      for (int tecla : teclas) QTest::keyClick(QApplication::focusWidget(), Qt::Key(tecla));
      QCOMPARE(janela_->Atual(), passo);
      const auto* lista = Achar<QListWidget>(*janela_, "ListaPassos");
      QCOMPARE(lista->currentRow(), passo);
      QCOMPARE(Achar<QLabel>(*janela_, "MotivoPasso")->text(), lista->item(passo)->text());
    }
  }

  void botoesNasPontas() {
    const auto habilitados = [this] {
      QList<bool> b;
      for (const char* nome : {"BotaoPrimeiro", "BotaoAnterior", "BotaoProximo", "BotaoUltimo"})
        b << BotaoDe(*janela_, nome)->isEnabled();
      return b;
    };
    QCOMPARE(habilitados(), (QList<bool>{false, false, true, true}));
    QTest::mouseClick(BotaoDe(*janela_, "BotaoProximo"), Qt::LeftButton);
    QCOMPARE(janela_->Atual(), 1);
    QCOMPARE(habilitados(), (QList<bool>{true, true, true, true}));
    QTest::mouseClick(BotaoDe(*janela_, "BotaoUltimo"), Qt::LeftButton);
    QCOMPARE(janela_->Atual(), 3);
    QCOMPARE(habilitados(), (QList<bool>{true, true, false, false}));
    QTest::mouseClick(BotaoDe(*janela_, "BotaoAnterior"), Qt::LeftButton);
    QCOMPARE(janela_->Atual(), 2);
    QTest::mouseClick(BotaoDe(*janela_, "BotaoPrimeiro"), Qt::LeftButton);
    QCOMPARE(janela_->Atual(), 0);
  }

  void listaMostraCadaPassoEmUmaLinha() {
    auto* lista = Achar<QListWidget>(*janela_, "ListaPassos");
    const std::vector<Passo> passos = QuatroPassos();
    QCOMPARE(lista->count(), 4);
    QCOMPARE(lista->item(0)->text(), QString::fromUtf8("t=0: chega A; executa A. A chega e começa."));
    QCOMPARE(lista->item(2)->text(), QString::fromUtf8("t=5: termina A; executa B. A termina; B começa."));
    // The last step: nothing runs any more, and it does not say idle.
    QCOMPARE(lista->item(3)->text(), QString::fromUtf8("t=8: termina B. Todos terminaram."));
    lista->setCurrentRow(2);
    QCOMPARE(janela_->Atual(), 2);
  }

  // Every change of step is announced once, going nowhere announces nothing,
  // and the sentence's accessible name is the new sentence. (The offscreen
  // platform delivers no accessible events, so the announcement is watched
  // through the window's own signal, sent where the event is.)
  void cadaPassoNovoEAnunciado() {
    QSignalSpy anunciados(janela_.get(), &PassoAPasso::Anunciado);
    auto* motivo = Achar<QLabel>(*janela_, "MotivoPasso");
    janela_->Proximo();
    janela_->Proximo();
    QCOMPARE(anunciados.count(), 2);
    QCOMPARE(anunciados.last().at(0).toString(), motivo->text());
    janela_->VaiPara(2);
    janela_->Ultimo();
    janela_->Ultimo();
    QCOMPARE(anunciados.count(), 3);
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(motivo);
    QVERIFY(interface);
    QCOMPARE(interface->text(QAccessible::Name),
             QString::fromUtf8("t=8: termina B. Todos terminaram."));
    janela_->Esvazia();
    QCOMPARE(anunciados.count(), 4);
  }

  // The running process first, marked; each box says its process, state and
  // remaining time to screen readers.
  void filaDoPasso() {
    janela_->VaiPara(1);
    auto* a = Achar<QLabel>(*janela_, "FilaProcessoA");
    auto* b = Achar<QLabel>(*janela_, "FilaProcessoB");
    QVERIFY(a->text().startsWith(QString::fromUtf8("▶ A")));
    QVERIFY(!b->text().startsWith(QString::fromUtf8("▶")));
    QCOMPARE(a->accessibleName(),
             QString::fromUtf8("A: executando, restam 4, chegou em 0, prioridade 0"));
    QCOMPARE(b->accessibleName(),
             QString::fromUtf8("B: na fila, restam 3, chegou em 1, prioridade 0"));
    QVERIFY(Achar<QWidget>(*janela_, "FilaPasso")->layout()->indexOf(a) <
            Achar<QWidget>(*janela_, "FilaPasso")->layout()->indexOf(b));
    janela_->Ultimo();
    QVERIFY(!janela_->findChild<QLabel*>(QStringLiteral("FilaProcessoA")));
  }

  void espacoReproduzEPausa() {
    auto* botao = BotaoDe(*janela_, "BotaoReproduzir");
    BotaoDe(*janela_, "BotaoCopiarPassos")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(janela_->Reproduzindo());
    QCOMPARE(botao->text(), QStringLiteral("Pausar"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!janela_->Reproduzindo());
    QCOMPARE(botao->text(), QStringLiteral("Reproduzir"));
    // From the last step it plays again from the first.
    janela_->Ultimo();
    janela_->ReproduzOuPausa();
    QCOMPARE(janela_->Atual(), 0);
    QVERIFY(janela_->Reproduzindo());
  }

  void copiarPassos() {
    QTest::mouseClick(BotaoDe(*janela_, "BotaoCopiarPassos"), Qt::LeftButton);
    const QStringList linhas = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(linhas.size(), 4);
    QCOMPARE(linhas.at(1), QString::fromUtf8("t=1: chega B; executa A. B chega e espera."));
  }

  void semExecucao() {
    janela_->Esvazia();
    QCOMPARE(Achar<QLabel>(*janela_, "MotivoPasso")->text(), QString::fromUtf8(MensagemSemExecucao));
    QCOMPARE(Achar<QListWidget>(*janela_, "ListaPassos")->count(), 0);
    for (const char* nome : {"BotaoPrimeiro", "BotaoAnterior", "BotaoProximo", "BotaoUltimo",
                             "BotaoReproduzir", "BotaoCopiarPassos"})
      QVERIFY2(!BotaoDe(*janela_, nome)->isEnabled(), nome);
    QTest::keyClick(janela_.get(), Qt::Key_Right);
    QCOMPARE(janela_->Atual(), -1);
  }

  void nomesAcessiveis() {
    for (QWidget* w : janela_->findChildren<QWidget*>()) {
      if (!w->focusPolicy() || !w->isVisible() || qobject_cast<QScrollBar*>(w)) continue;
      QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    }
  }

  // From the main window: the steps of its last run, as the procedures tell
  // them; a new run, "Limpar" and a refused run reach the open window.
  void segueAJanelaPrincipal() {
    Form1 principal;
    AbreAtiva(principal);
    RodaPelaJanela(principal, "Option8", "2", CPURoundRobin, ChegadaRoundRobin);
    principal.findChild<QAction*>(QStringLiteral("AcaoPassoAPasso"))->trigger();
    PassoAPasso* passos = principal.JanelaPassos();
    QVERIFY(passos && passos->isVisible());

    const std::vector<Passo> rr = PassosDaTabela(CPURoundRobin, ChegadaRoundRobin, Criterio::RoundRobin, 2);
    QVERIFY(!rr.empty());
    QCOMPARE(passos->Passos().size(), rr.size());
    QVERIFY(passos->Passos() == rr);
    QCOMPARE(passos->Atual(), 0);
    QCOMPARE(Achar<QListWidget>(*passos, "ListaPassos")->item(0)->text(),
             QString::fromStdString(LinhaDoPasso(rr.front(), rr.size() == 1)));

    Clica(Botao(principal, "Option3"));
    QVERIFY(ClicaSemCaixa(Botao(principal, "BotaoMostraGrafico")));
    QVERIFY(passos->Passos() == PassosDaTabela(CPURoundRobin, ChegadaRoundRobin, Criterio::FCFS, 2));

    QVERIFY(ClicaSemCaixa(Botao(principal, "botaoLimpar")));
    QVERIFY(passos->Passos().empty());
    QCOMPARE(Achar<QLabel>(*passos, "MotivoPasso")->text(), QString::fromUtf8(MensagemSemExecucao));

    RodaPelaJanela(principal, "Option3", "", CPUExemplo, ChegadaExemplo);
    QVERIFY(!passos->Passos().empty());
    QVERIFY(Preenche(principal, "Option5", {"5", "0", "1", "1", "1", "1"}));
    QCOMPARE(ClicaComCaixa(Botao(principal, "BotaoMostraGrafico")).Quantas, 1);
    QVERIFY(passos->Passos().empty());
  }

  // Ctrl++ in the steps window enlarges both windows; the sentence grows.
  void segueOZoom() {
    Form1 principal;
    AbreAtiva(principal);
    principal.AbrePassoAPasso();
    PassoAPasso* passos = principal.JanelaPassos();
    QVERIFY(QTest::qWaitForWindowActive(passos));
    const int antes = Achar<QLabel>(*passos, "MotivoPasso")->font().pixelSize() > 0
                          ? Achar<QLabel>(*passos, "MotivoPasso")->font().pixelSize()
                          : qRound(Achar<QLabel>(*passos, "MotivoPasso")->font().pointSizeF() * 100);
    QTest::keyClick(passos, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(principal.Ampliacao().Escala(), 1.25);
    const QFont depois = Achar<QLabel>(*passos, "MotivoPasso")->font();
    const int medida = depois.pixelSize() > 0 ? depois.pixelSize() : qRound(depois.pointSizeF() * 100);
    QVERIFY(medida > antes);
  }

 private:
  std::unique_ptr<PassoAPasso> janela_;
};

QTEST_MAIN(TestePassoAPasso)
#include "passo_a_passo_test.moc"
