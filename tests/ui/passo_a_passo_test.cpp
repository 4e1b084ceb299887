// The "Passo a passo" window: stepping by buttons, keys and the list, what a
// screen reader hears when the step changes (where the focus is), the chart in
// words, the queue's boxes, copying the
// steps, the window following the main one (a new run, "Limpar", a refused
// run, the zoom), and its layout for a projector: parts that keep their
// places through a run, a size that grows with the zoom, a chart that
// follows its marker.
#include <array>

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QRegularExpression>
#include <QScreen>
#include <QtTest>

#include "escalonamento/escalonamento.h"
#include "escalonamento/relato_passos.h"
#include "tests/apoio/apoio_janela.h"
#include "tests/apoio/espia_acessivel.h"
#include "tests/apoio/passos_da_tabela.h"
#include "ui/passo_a_passo.h"
#include "ui/zoom.h"

namespace {

// FCFS on CPU times `cpu` arriving at 0 .. 5, run by the core, its steps told
// to `observador` when given. By default the worked first-come table, A 5,
// B 3, C 8, D 2, E 4, F 1: the state the four steps below belong to.
Simulacao EstadoFCFS(const std::array<double, NumeroProcessos>& cpu = {5, 3, 8, 2, 4, 1},
                     ObservadorPassos* observador = nullptr) {
  Simulacao s;
  CarregaTabela(s);
  for (int k = 1; k <= NumeroProcessos; ++k) {
    s.TabelaProcessos[k].TCPU = cpu[k - 1];
    s.TabelaProcessos[k].TCheg = k - 1;
  }
  if (MostraGrafico(s, Criterio::FCFS, observador).Resultado != ResultadoExecucao::Tipo::Executou)
    qFatal("FCFS example refused");
  return s;
}

// FCFS on CPU 20, 20, 20, 1, 1, 1: a chart wider than the window (the last
// bar, F's, from 62 to 63), every process in the queue at t=5 (step 5), and
// that step's sentence made eight times as long, longer than the room for it
// at 300 %.
struct CorridaLonga {
  std::vector<Passo> Passos;
  Simulacao Estado;

  CorridaLonga() {
    ColetorPassos coletor;
    Estado = EstadoFCFS({20, 20, 20, 1, 1, 1}, &coletor);
    Passos = coletor.Passos;
    std::string longa;
    for (int i = 0; i < 8; ++i) longa += Passos.at(5).Motivo + " ";
    Passos.at(5).Motivo = longa;
  }
};

// Lets the window system's resizes and the layouts' posted requests arrive.
void Assenta() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Where each button of the steps' row stands in the window.
QList<QRect> LugaresDosBotoes(const QWidget& janela) {
  QList<QRect> lugares;
  for (const char* nome : {"BotaoPrimeiro", "BotaoAnterior", "BotaoProximo", "BotaoUltimo",
                           "BotaoReproduzir", "BotaoCopiarPassos"}) {
    const QWidget* b = Achar<QWidget>(janela, nome);
    lugares << QRect(b->mapTo(&janela, QPoint(0, 0)), b->size());
  }
  return lugares;
}

// The window's parts inside it and on no other, each box of the queue whole
// inside the queue's row, and the whole sentence in view or reachable by
// scrolling its area.
void ConfereLeiaute(const QWidget& janela) {
  QList<QRect> partes;
  QStringList nomes{"RolagemGraficoPasso", "FilaPasso", "RolagemMotivoPasso", "ListaPassos"};
  for (const QString& nome : nomes) {
    const QWidget* w = Achar<QWidget>(janela, nome);
    partes << QRect(w->mapTo(&janela, QPoint(0, 0)), w->size());
  }
  partes << LugaresDosBotoes(janela);
  for (int i = 0; i < partes.size(); ++i) {
    QVERIFY2(janela.rect().contains(partes[i]), qPrintable(QString::number(i)));
    for (int j = i + 1; j < partes.size(); ++j)
      QVERIFY2(!partes[i].intersects(partes[j]), qPrintable(QStringLiteral("%1 e %2").arg(i).arg(j)));
  }
  const auto* fila = Achar<QWidget>(janela, "FilaPasso");
  for (const QLabel* caixa : fila->findChildren<QLabel*>())
    QVERIFY2(fila->rect().contains(caixa->geometry()), qPrintable(caixa->objectName()));
  const auto* area = Achar<QScrollArea>(janela, "RolagemMotivoPasso");
  const auto* motivo = Achar<QLabel>(janela, "MotivoPasso");
  QVERIFY(motivo->heightForWidth(motivo->width()) <=
          area->viewport()->height() + area->verticalScrollBar()->maximum());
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

// The rows of the list marked as the step shown: selected.
QList<int> LinhasMarcadas(const QListWidget& lista) {
  QList<int> linhas;
  for (const QModelIndex& i : lista.selectionModel()->selectedIndexes()) linhas << i.row();
  return linhas;
}

// The round-robin worked example, quantum 2 (CPU 3 2 1 4 2 1, arrival 0 1 2 3
// 12 12), run by the core, with its steps.
struct ExemploRoundRobin {
  Simulacao Estado;
  std::vector<Passo> Passos;

  ExemploRoundRobin() {
    CarregaTabela(Estado);
    const double cpu[] = {3, 2, 1, 4, 2, 1}, chegada[] = {0, 1, 2, 3, 12, 12};
    for (int k = 1; k <= NumeroProcessos; ++k) {
      Estado.TabelaProcessos[k].TCPU = cpu[k - 1];
      Estado.TabelaProcessos[k].TCheg = chegada[k - 1];
    }
    Estado.Quantum = 2;
    ColetorPassos coletor;
    if (MostraGrafico(Estado, Criterio::RoundRobin, &coletor).Resultado != ResultadoExecucao::Tipo::Executou)
      qFatal("round robin example refused");
    Passos = coletor.Passos;
  }
};

// A key as QTest sends it: Enter on the keypad comes with its modifier.
void Tecla(QWidget* w, int tecla, int modificadores) {
  QTest::keyClick(w, Qt::Key(tecla), Qt::KeyboardModifiers(modificadores));
}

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
      QCOMPARE(LinhasMarcadas(*lista), QList<int>{passo});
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

  // A step changed from the keyboard (or Tab to the list) is heard where the
  // focus is: one object
  // says it is focused, the last focus event named it, it carries the new
  // sentence in its name or description, and a focus or a name or
  // description event reached it after the key; the list marks the step's
  // row selected, and no other row.
  void passoOuvidoNoFoco_data() {
    QTest::addColumn<QString>("foco");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("passo");
    QTest::addColumn<QString>("focado");
    QTest::newRow("enter em Proximo: o foco fica") << "BotaoProximo" << int(Qt::Key_Return) << 2 << "BotaoProximo";
    QTest::newRow("seta em Proximo") << "BotaoProximo" << int(Qt::Key_Right) << 2 << "BotaoProximo";
    QTest::newRow("seta em Copiar passos") << "BotaoCopiarPassos" << int(Qt::Key_Left) << 0 << "BotaoCopiarPassos";
    QTest::newRow("enter em Ultimo: o foco vai a frase") << "BotaoUltimo" << int(Qt::Key_Return) << 3 << "MotivoPasso";
    QTest::newRow("espaco em Primeiro: o foco vai a frase") << "BotaoPrimeiro" << int(Qt::Key_Space) << 0 << "MotivoPasso";
    QTest::newRow("seta na frase") << "MotivoPasso" << int(Qt::Key_Right) << 2 << "MotivoPasso";
    QTest::newRow("seta abaixo na lista: a linha") << "ListaPassos" << int(Qt::Key_Down) << 2 << "";
    QTest::newRow("end na lista: a linha") << "ListaPassos" << int(Qt::Key_End) << 3 << "";
    QTest::newRow("tab de Copiar passos a lista: a linha do passo") << "BotaoCopiarPassos" << int(Qt::Key_Tab) << 1 << "";
  }
  void passoOuvidoNoFoco() {
    QFETCH(QString, foco);
    QFETCH(int, tecla);
    QFETCH(int, passo);
    QFETCH(QString, focado);
    QVERIFY(LigaAcessibilidade());
    EspiaAcessivel espia;
    janela_->VaiPara(1);
    // The focus comes to the control, as Tab brings it: the window opens on the sentence.
    QApplication::focusWidget()->clearFocus();
    Achar<QWidget>(*janela_, foco)->setFocus();
    const int antes = espia.Eventos.size();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(tecla));
    QCoreApplication::processEvents();
    QCOMPARE(janela_->Atual(), passo);
    const auto* lista = Achar<QListWidget>(*janela_, "ListaPassos");
    const QString frase = lista->item(passo)->text();

    const QList<QAccessibleInterface*> focados = FocadosDe(*janela_);
    QCOMPARE(focados.size(), 1);
    QAccessibleInterface* objeto = focados.first();
    // A named control, or (empty) the list's row of the step.
    if (focado.isEmpty()) {
      QCOMPARE(objeto->parent()->object(), lista);
      QCOMPARE(objeto->text(QAccessible::Name), frase);
    } else {
      QCOMPARE(objeto->object(), Achar<QWidget>(*janela_, focado));
    }
    const QAccessible::Id id = QAccessible::uniqueId(objeto);
    QVERIFY(!espia.De(QAccessible::Focus).isEmpty());
    QCOMPARE(espia.De(QAccessible::Focus).last(), id);
    QVERIFY2((objeto->text(QAccessible::Name) + objeto->text(QAccessible::Description)).contains(frase),
             qPrintable(objeto->text(QAccessible::Name)));
    bool ouvido = false;
    for (int i = antes; i < espia.Eventos.size(); ++i) {
      const EventoAcessivel& e = espia.Eventos[i];
      ouvido = ouvido || (e.Objeto == id && (e.Tipo == QAccessible::Focus || e.Tipo == QAccessible::NameChanged ||
                                              e.Tipo == QAccessible::DescriptionChanged));
    }
    QVERIFY(ouvido);
    QCOMPARE(LinhasMarcadas(*lista), QList<int>{passo});
    QAccessibleInterface* linha = QAccessible::queryAccessibleInterface(const_cast<QListWidget*>(lista))->child(passo);
    QVERIFY(linha && linha->state().selected);
  }

  // The sentence leaves a button's description when the focus leaves the
  // button: Tab to the next one does not hear a step it did not show.
  void fraseSaiComOFoco() {
    auto* proximo = BotaoDe(*janela_, "BotaoProximo");
    proximo->setFocus();
    QTest::keyClick(proximo, Qt::Key_Return);
    QCOMPARE(proximo->accessibleDescription(), Achar<QLabel>(*janela_, "MotivoPasso")->text());
    QTest::keyClick(proximo, Qt::Key_Tab);
    QVERIFY(!proximo->hasFocus());
    QCOMPARE(proximo->accessibleDescription(), QString());
  }

  // Tab reaches the sentence, just before the first button.
  void tabAlcancaAFrase() {
    janela_->VaiPara(1);
    auto* primeiro = BotaoDe(*janela_, "BotaoPrimeiro");
    primeiro->setFocus();
    QTest::keyClick(primeiro, Qt::Key_Backtab, Qt::ShiftModifier);
    auto* motivo = Achar<QLabel>(*janela_, "MotivoPasso");
    QCOMPARE(QApplication::focusWidget(), motivo);
    QCOMPARE(QAccessible::queryAccessibleInterface(motivo)->text(QAccessible::Name), motivo->text());
  }

  // The chart of the round-robin worked example at some of its steps, in
  // words as far as the step's instant, worked by hand from its schedule: A 0
  // to 2, B 2 to 4, C 4 to 5, A 5 to 6, D 6 to 8 and 8 to 10, idle to 12, E 12
  // to 14, F 14 to 15. A bar still running at the instant ends there.
  void graficoEmPalavras_data() {
    QTest::addColumn<double>("instante");
    QTest::addColumn<QString>("palavras");
    QTest::newRow("t=0: nada ainda") << 0.0 << QString::fromUtf8("Até o instante 0: nenhum processo executou");
    QTest::newRow("t=1: A ate o marcador") << 1.0 << QString::fromUtf8("Até o instante 1: A de 0 a 1");
    QTest::newRow("t=5") << 5.0 << QString::fromUtf8("Até o instante 5: A de 0 a 2; B de 2 a 4; C de 4 a 5");
    QTest::newRow("t=12: o ocioso ainda sem barra depois")
        << 12.0
        << QString::fromUtf8("Até o instante 12: A de 0 a 2; B de 2 a 4; C de 4 a 5; A de 5 a 6; D de 6 a 8; D de 8 a 10");
    QTest::newRow("t=14: o ocioso entre barras")
        << 14.0
        << QString::fromUtf8("Até o instante 14: A de 0 a 2; B de 2 a 4; C de 4 a 5; A de 5 a 6; D de 6 a 8; "
                             "D de 8 a 10; ocioso de 10 a 12; E de 12 a 14");
  }
  void graficoEmPalavras() {
    QFETCH(double, instante);
    QFETCH(QString, palavras);
    const ExemploRoundRobin exemplo;
    janela_->Mostra(exemplo.Estado, exemplo.Passos);
    janela_->VaiParaInstante(instante);
    QCOMPARE(janela_->Passos().at(janela_->Atual()).Instante, instante);
    QAccessibleInterface* grafico = QAccessible::queryAccessibleInterface(Achar<QWidget>(*janela_, "GraficoPasso"));
    QCOMPARE(grafico->role(), QAccessible::Chart);
    QCOMPARE(grafico->text(QAccessible::Description), palavras);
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
    // What the boxes show, for a helper beside the student to name.
    QCOMPARE(a->accessibleDescription(), QString::fromUtf8("▶ A 4"));
    QCOMPARE(b->accessibleDescription(), QString::fromUtf8("B 3"));
    QVERIFY(Achar<QWidget>(*janela_, "FilaPasso")->layout()->indexOf(a) <
            Achar<QWidget>(*janela_, "FilaPasso")->layout()->indexOf(b));
    janela_->Ultimo();
    QVERIFY(!janela_->findChild<QLabel*>(QStringLiteral("FilaProcessoA")));
  }

  // Where no button has the focus, Space plays and pauses, as P does anywhere;
  // the play button's tooltip says so.
  void espacoReproduzEPausa() {
    auto* botao = BotaoDe(*janela_, "BotaoReproduzir");
    QVERIFY(botao->toolTip().contains(QStringLiteral("tecla P")));
    Achar<QWidget>(*janela_, "ListaPassos")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(janela_->Reproduzindo());
    QCOMPARE(botao->text(), QStringLiteral("Pausar"));
    QVERIFY(botao->toolTip().contains(QStringLiteral("tecla P")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!janela_->Reproduzindo());
    QCOMPARE(botao->text(), QStringLiteral("Reproduzir"));
    // From the last step it plays again from the first.
    janela_->Ultimo();
    janela_->ReproduzOuPausa();
    QCOMPARE(janela_->Atual(), 0);
    QVERIFY(janela_->Reproduzindo());
  }

  // Each key on each focused control, from the second step: Space, Enter and
  // Return press the focused button; P plays wherever the focus is, Space
  // where it is on no button; Ctrl+C copies the steps; Esc closes.
  void teclasNoControleComFoco_data() {
    QTest::addColumn<QString>("foco");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("modificadores");
    QTest::addColumn<int>("passo");
    QTest::addColumn<bool>("reproduz");
    QTest::addColumn<bool>("copia");
    QTest::addColumn<bool>("aberta");
    const int nada = Qt::NoModifier;
    const auto linha = [&](const char* nome, const char* foco, int tecla, int mod, int passo, bool reproduz,
                           bool copia = false, bool aberta = true) {
      QTest::newRow(nome) << foco << tecla << mod << passo << reproduz << copia << aberta;
    };
    linha("espaco em Proximo", "BotaoProximo", Qt::Key_Space, nada, 2, false);
    linha("enter em Proximo", "BotaoProximo", Qt::Key_Return, nada, 2, false);
    linha("enter do teclado numerico em Proximo", "BotaoProximo", Qt::Key_Enter, Qt::KeypadModifier, 2, false);
    linha("enter em Ultimo", "BotaoUltimo", Qt::Key_Return, nada, 3, false);
    linha("espaco em Ultimo", "BotaoUltimo", Qt::Key_Space, nada, 3, false);
    linha("enter em Anterior", "BotaoAnterior", Qt::Key_Enter, nada, 0, false);
    linha("espaco em Primeiro", "BotaoPrimeiro", Qt::Key_Space, nada, 0, false);
    linha("espaco em Reproduzir", "BotaoReproduzir", Qt::Key_Space, nada, 1, true);
    linha("enter em Reproduzir", "BotaoReproduzir", Qt::Key_Return, nada, 1, true);
    linha("enter em Copiar passos", "BotaoCopiarPassos", Qt::Key_Return, nada, 1, false, true);
    linha("espaco em Copiar passos", "BotaoCopiarPassos", Qt::Key_Space, nada, 1, false, true);
    linha("ctrl+c em Proximo", "BotaoProximo", Qt::Key_C, Qt::ControlModifier, 1, false, true);
    linha("ctrl+c na lista", "ListaPassos", Qt::Key_C, Qt::ControlModifier, 1, false, true);
    linha("ctrl+c na frase", "MotivoPasso", Qt::Key_C, Qt::ControlModifier, 1, false, true);
    linha("p em Proximo", "BotaoProximo", Qt::Key_P, nada, 1, true);
    linha("p na lista", "ListaPassos", Qt::Key_P, nada, 1, true);
    linha("espaco na lista", "ListaPassos", Qt::Key_Space, nada, 1, true);
    linha("espaco na frase", "MotivoPasso", Qt::Key_Space, nada, 1, true);
    linha("enter na frase: nada", "MotivoPasso", Qt::Key_Return, nada, 1, false);
    linha("direita em Copiar passos", "BotaoCopiarPassos", Qt::Key_Right, nada, 2, false);
    linha("esc em Proximo", "BotaoProximo", Qt::Key_Escape, nada, 1, false, false, false);
    linha("esc na lista", "ListaPassos", Qt::Key_Escape, nada, 1, false, false, false);
  }
  void teclasNoControleComFoco() {
    QFETCH(QString, foco);
    QFETCH(int, tecla);
    QFETCH(int, modificadores);
    QFETCH(int, passo);
    QFETCH(bool, reproduz);
    QFETCH(bool, copia);
    QFETCH(bool, aberta);
    janela_->VaiPara(1);
    QApplication::clipboard()->setText(QStringLiteral("antes"));
    QWidget* alvo = Achar<QWidget>(*janela_, foco);
    alvo->setFocus();
    QCOMPARE(QApplication::focusWidget(), alvo);
    Tecla(alvo, tecla, modificadores);
    QCOMPARE(janela_->Atual(), passo);
    QCOMPARE(janela_->Reproduzindo(), reproduz);
    QCOMPARE(QApplication::clipboard()->text(), copia ? janela_->TextoPassos() : QStringLiteral("antes"));
    QCOMPARE(janela_->isVisible(), aberta);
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

  // Every step of a long run, its longest sentence and its full queue
  // included, leaves the buttons where the first step put them, and no part
  // of the window over another.
  void botoesNoMesmoLugar_data() { Escalas(); }
  void botoesNoMesmoLugar() {
    QFETCH(double, escala);
    const CorridaLonga corrida;
    MostraNaEscala(corrida, escala);
    const QList<QRect> lugares = LugaresDosBotoes(*janela_);
    // All of it fits on the screen.
    const QSize tela = janela_->screen()->availableGeometry().size();
    QCOMPARE(janela_->size().boundedTo(tela), janela_->size());
    for (int i = 0; i < static_cast<int>(corrida.Passos.size()); ++i) {
      janela_->VaiPara(i);
      Assenta();
      const QString passo = QStringLiteral("passo %1").arg(i);
      QVERIFY2(LugaresDosBotoes(*janela_) == lugares, qPrintable(passo));
      ConfereLeiaute(*janela_);
      if (QTest::currentTestFailed()) QFAIL(qPrintable(passo));
    }
    QCOMPARE(janela_->findChildren<QLabel*>(QRegularExpression("^FilaProcesso")).size(), 0);
    janela_->VaiPara(5);
    QCOMPARE(janela_->findChildren<QLabel*>(QRegularExpression("^FilaProcesso")).size(), 6);
  }

  // The window's size grows with the zoom from 900 x 600 up to the screen's
  // free area (the test's screen is a projector's, 1920 x 1080).
  void cresceComOZoom_data() {
    QTest::addColumn<double>("escala");
    QTest::addColumn<QSize>("tamanho");
    QTest::newRow("100 %") << 1.0 << QSize(900, 600);
    QTest::newRow("125 %") << 1.25 << QSize(1125, 750);
    QTest::newRow("200 %: a altura da tela") << 2.0 << QSize(1800, 1080);
    QTest::newRow("300 %: a tela inteira") << 3.0 << QSize(1920, 1080);
  }
  void cresceComOZoom() {
    QFETCH(double, escala);
    QFETCH(QSize, tamanho);
    QCOMPARE(janela_->screen()->availableGeometry().size(), QSize(1920, 1080));
    janela_->DefineEscala(escala);
    QTRY_COMPARE(janela_->size(), tamanho);
    janela_->DefineEscala(1);
    QTRY_COMPARE(janela_->size(), QSize(900, 600));
  }

  // The chart of the long run is wider than its view; at the last step the
  // view shows the marker at 63 and F's bar from 62, and back at the first
  // the marker at 0. A time t stands 120 + 240 t twips from the page's left,
  // 15 twips a pixel at 100 %: 0 at 8 px, 62 at 1000 px, 63 at 1016 px.
  void graficoSegueOMarcador_data() { Escalas(); }
  void graficoSegueOMarcador() {
    QFETCH(double, escala);
    const CorridaLonga corrida;
    MostraNaEscala(corrida, escala);
    const auto* rolagem = Achar<QScrollArea>(*janela_, "RolagemGraficoPasso");
    const int visivel = rolagem->viewport()->width();
    QVERIFY(Achar<QWidget>(*janela_, "GraficoPasso")->width() > visivel);
    janela_->Ultimo();
    Assenta();
    QCOMPARE(janela_->Passos().at(janela_->Atual()).Instante, 63.0);
    int inicio = rolagem->horizontalScrollBar()->value();
    QVERIFY2(inicio <= qRound(1000 * escala) && qRound(1016 * escala) < inicio + visivel,
             qPrintable(QString::number(inicio)));
    janela_->Primeiro();
    Assenta();
    inicio = rolagem->horizontalScrollBar()->value();
    QVERIFY2(inicio <= qRound(8 * escala), qPrintable(QString::number(inicio)));
  }

  // Where the chart scrolls to show a marker and the bar before it, with the
  // margin beside both.
  void rolagemDoMarcador_data() {
    QTest::addColumn<int>("atual");
    QTest::addColumn<int>("inicio");
    QTest::addColumn<int>("marcador");
    QTest::addColumn<int>("maximo");
    QTest::addColumn<int>("esperado");
    // A view 500 wide, a margin of 20.
    QTest::newRow("tudo a vista: fica") << 0 << 100 << 200 << 1000 << 0;
    QTest::newRow("marcador alem da direita") << 0 << 400 << 600 << 1000 << 120;
    QTest::newRow("barra antes da esquerda") << 300 << 100 << 200 << 1000 << 80;
    QTest::newRow("barra maior que a vista: o marcador a direita") << 0 << 0 << 900 << 1000 << 420;
    QTest::newRow("limitada ao maximo") << 0 << 880 << 900 << 300 << 300;
    QTest::newRow("nunca antes do comeco") << 100 << 10 << 50 << 1000 << 0;
  }
  void rolagemDoMarcador() {
    QFETCH(int, atual);
    QFETCH(int, inicio);
    QFETCH(int, marcador);
    QFETCH(int, maximo);
    QFETCH(int, esperado);
    QCOMPARE(RolagemDoMarcador(atual, 500, maximo, inicio, marcador, 20), esperado);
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
  // The zooms the projector's layout is checked at.
  static void Escalas() {
    QTest::addColumn<double>("escala");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("300 %") << 3.0;
  }

  // The long run in the window at zoom `escala`, laid out.
  void MostraNaEscala(const CorridaLonga& corrida, double escala) {
    janela_->DefineEscala(escala);
    janela_->Mostra(corrida.Estado, corrida.Passos);
    Assenta();
  }

  std::unique_ptr<PassoAPasso> janela_;
};

QTEST_MAIN(TestePassoAPasso)
#include "passo_a_passo_test.moc"
