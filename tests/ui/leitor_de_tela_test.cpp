// What a screen reader finds in the window, through its accessible
// interfaces: names that say what each control is, the chart's schedule in
// words after every run, no unnamed or invisible objects; and the tooltip that
// hovering over a bar shows.
#include <QAccessible>
#include <QLocale>
#include <QToolTip>
#include <QtTest>

#include <functional>

#include "core/simulacao.h"
#include "tests/apoio/apoio_acesso.h"
#include "tests/apoio/linha_do_tempo.h"
#include "ui/controles.h"
#include "core/descricao_grafico.h"
#include "ui/retangulo.h"

namespace {

QAccessibleInterface* Interface(const QWidget& janela, const char* nome) {
  return QAccessible::queryAccessibleInterface(Achar<QWidget>(janela, nome));
}

// Every interface under `raiz`, depth first, with a check of the tree's links.
void Percorre(QAccessibleInterface* raiz,
              const std::function<void(QAccessibleInterface*)>& visita) {
  visita(raiz);
  for (int i = 0; i < raiz->childCount(); ++i) {
    QAccessibleInterface* filho = raiz->child(i);
    QVERIFY(filho);
    QCOMPARE(raiz->indexOfChild(filho), i);
    QCOMPARE(filho->parent()->object(), raiz->object());
    Percorre(filho, visita);
  }
}

}  // namespace

class TesteLeitorDeTela : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PreparaJanelas(); }
  void cleanup() { QLocale::setDefault(QLocale::c()); }

  void nomes_data() {
    QTest::addColumn<QString>("controle");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("papel");
    QTest::addColumn<QString>("valor");  // for the boxes
    const int caixa = QAccessible::ComboBox, lista = QAccessible::List;
    for (int k = 1; k <= NumeroProcessos; ++k)
      QTest::addRow("caixa %c", LetraNaLinha(k))
          << QStringLiteral("Combo%1").arg(k)
          << QStringLiteral("Processo %1").arg(QChar(LetraNaLinha(k))) << caixa << "0";
    // Named after its visible label, "Time Slice"; its text is its value.
    QTest::newRow("caixa do quantum") << "Combo7" << "Time Slice (quantum)" << caixa << "Quantum";
    QTest::newRow("coluna Prior") << "List9" << "Prioridade" << lista << "";
    QTest::newRow("coluna TCPU") << "List1" << "Tempo de CPU" << lista << "";
    QTest::newRow("coluna TCheg") << "List2" << "Tempo de chegada" << lista << "";
    QTest::newRow("coluna TResp") << "List3" << "Tempo de resposta" << lista << "";
    QTest::newRow("coluna TEsp") << "List4" << "Tempo de espera" << lista << "";
    QTest::newRow("coluna TRet") << "List5" << "Tempo de retorno" << lista << "";
    QTest::newRow("coluna TC") << "List6" << "Trocas de contexto" << lista << "";
    QTest::newRow("medias") << "List7" << QStringLiteral("Médias") << lista << "";
    QTest::newRow("grafico") << "Frame1" << QStringLiteral("Gráfico de Gantt")
                             << int(QAccessible::Chart) << "";
    QTest::newRow("botao pela legenda") << "BotaoMostraGrafico" << "MOSTRAR GRAFICO"
                                        << int(QAccessible::Button) << "";
    QTest::newRow("opcao pela legenda") << "Option2" << QStringLiteral("Não Preemptivo")
                                        << int(QAccessible::RadioButton) << "";
    QTest::newRow("moldura sem legenda") << "Frame6" << "Comandos" << int(QAccessible::Grouping)
                                         << "";
  }

  void nomes() {
    QFETCH(QString, controle);
    QFETCH(QString, nome);
    QFETCH(int, papel);
    QFETCH(QString, valor);
    Form1 janela;
    // The boxes show a value that is not their name.
    DefineTextos(janela, CPUExemplo);
    QAccessibleInterface* i = Interface(janela, controle.toUtf8());
    QVERIFY(i);
    QCOMPARE(i->text(QAccessible::Name), nome);
    QCOMPARE(int(i->role()), papel);
    if (papel == QAccessible::ComboBox) {
      const int k = controle.mid(5).toInt();
      QCOMPARE(i->text(QAccessible::Value), k == 7 ? valor : QString("538241").mid(k - 1, 1));
      QVERIFY(i->actionInterface());
      QVERIFY(i->actionInterface()->actionNames().contains(
          QAccessibleActionInterface::showMenuAction()));
    }
  }

  // The lines a reader hears in each list: a column's line with its process
  // ("A: 3", "A: vazio" for an empty line), the averages without their
  // aligning blanks and without their empty lines; the lines themselves as
  // the lists write them.
  // The same lines with every control under another name (`renomeados`), as
  // an outside tool may leave them: a list is heard as what it is, not by its
  // name.
  void linhasOuvidas_data() {
    QTest::addColumn<bool>("paradaNoZero");
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QStringList>("ouvidas");
    QTest::addColumn<bool>("renomeados");
    // The round-robin worked example: TResp 0 1 2 3 0 2, TC 3 1 1 4 0 1,
    // averages 8/6, 11/6 and 24/6.
    const QStringList resposta{"A: 0", "B: 1", "C: 2", "D: 3", "E: 0", "F: 2"};
    const QStringList medias{QString::fromUtf8("Média T.Resposta"), "1.33333333333333",
                             QString::fromUtf8("Média T. Espera"), "1.83333333333333",
                             QString::fromUtf8("Média T. Retorno"), "4"};
    const QStringList parada{"A: vazio", "B: vazio", "C: 2", "D: 3", "E: 0", "F: 2"};
    const QStringList chegada{"A: 0", "B: 1", "C: 2", "D: 3", "E: 12", "F: 12"};
    QTest::newRow("T. Resposta") << false << "List3" << resposta << false;
    QTest::newRow("T. Contexto") << false << "List6"
                                 << QStringList{"A: 3", "B: 1", "C: 1", "D: 4", "E: 0", "F: 1"}
                                 << false;
    QTest::newRow("TCheg") << false << "List2" << chegada << false;
    QTest::newRow("medias") << false << "List7" << medias << false;
    // A run stopped at C's CPU time of 0 left A and B without a response.
    QTest::newRow("linhas vazias de uma execucao parada") << true << "List3" << parada << false;
    QTest::newRow("T. Resposta renomeada") << false << "List3" << resposta << true;
    QTest::newRow("TCheg renomeada") << false << "List2" << chegada << true;
    QTest::newRow("medias renomeadas") << false << "List7" << medias << true;
    QTest::newRow("linhas vazias renomeadas") << true << "List3" << parada << true;
  }
  void linhasOuvidas() {
    QFETCH(bool, paradaNoZero);
    QFETCH(QString, lista);
    QFETCH(QStringList, ouvidas);
    QFETCH(bool, renomeados);
    Form1 janela;
    Abre(janela);
    RodaPelaJanela(janela, "Option8", "2", CPURoundRobin, ChegadaRoundRobin);
    if (paradaNoZero) {
      QVERIFY(Preenche(janela, "Option5", {"5", "3", "0", "2", "4", "1"}));
      QCOMPARE(ClicaComCaixa(Botao(janela, "BotaoMostraGrafico")).Quantas, 1);
      QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoTResposta")));
    } else {
      ListaResultados(janela);
    }
    if (QTest::currentTestFailed()) return;
    QListWidget* vista = Achar<QListWidget>(janela, lista);
    if (renomeados) RenomeiaControles(janela);
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(vista);
    QStringList nomes;
    for (int c = 0; c < i->childCount(); ++c) {
      QAccessibleInterface* linha = i->child(c);
      QVERIFY(linha);
      QCOMPARE(int(linha->role()), int(QAccessible::ListItem));
      QCOMPARE(i->indexOfChild(linha), c);
      QVERIFY(!linha->rect().isEmpty());
      nomes << linha->text(QAccessible::Name);
    }
    QCOMPARE(nomes, ouvidas);
    // What the list shows is untouched.
    const QStringList vistas = Linhas(vista);
    if (lista == QLatin1String("List7")) {
      QCOMPARE(vistas.size(), 9);
      QCOMPARE(vistas.at(1), QStringLiteral("    1.33333333333333"));
      QCOMPARE(vistas.at(2), QString());
    } else {
      QCOMPARE(vistas.size(), 6);
      QCOMPARE(vistas.at(5), ouvidas.at(5).mid(3));
    }
  }

  void arvoreSemObjetosMudosNemInvisiveis() {
    Form1 janela;
    Abre(janela);
    RodaPelaJanela(janela, "Option8", "2", CPURoundRobin, ChegadaRoundRobin);
    QAccessibleInterface* raiz = QAccessible::queryAccessibleInterface(&janela);
    QVERIFY(raiz);
    QSet<QString> nomeados;
    bool achouCliente = false, achouGrafico = false;
    Percorre(raiz, [&](QAccessibleInterface* i) {
      QObject* o = i->object();
      const QString nome = i->text(QAccessible::Name);
      const QString onde = (o ? o->objectName() : QString()) + " \"" + nome + "\"";
      QVERIFY2(!qobject_cast<Retangulo*>(o), qPrintable(onde));  // no bar, no swatch
      QVERIFY2(!o || o->objectName() != "Label12", qPrintable(onde));
      QVERIFY2(!nome.contains(QString(10, ' ')), qPrintable(onde));
      if (o && o->objectName() == "AreaCliente") achouCliente = true;
      if (o && o->objectName() == "Frame1") achouGrafico = true;
      // Below the client area everything but plain containers says what it is.
      auto* w = qobject_cast<QWidget*>(o);
      const QWidget* cliente = janela.findChild<QWidget*>("AreaCliente");
      if (w && w != cliente && cliente->isAncestorOf(w)) {
        const bool conteiner = i->role() == QAccessible::Client || i->role() == QAccessible::Pane;
        QVERIFY2(conteiner || !nome.trimmed().isEmpty(),
                 qPrintable(onde + " role " + QString::number(i->role())));
        if (!nome.trimmed().isEmpty()) nomeados.insert(o->objectName());
      }
    });
    QVERIFY(achouCliente);
    QVERIFY(achouGrafico);
    // Every control of the table is found by its name, but the swatches.
    const QSet<QString> amostras{"Shape4", "Shape5", "Shape6", "Shape7", "Shape9", "Label12"};
    for (const Controle& c : Controles()) {
      const QString nome = QString::fromUtf8(c.Nome);
      QVERIFY2(nomeados.contains(nome) != amostras.contains(nome), qPrintable(nome));
    }
  }

  // The swatches stay out of the tree, and every other control of the table
  // is in it, when the controls and the client area have other names before
  // a reader first looks at the window.
  void amostrasOcultas_data() {
    QTest::addColumn<bool>("renomeados");
    QTest::newRow("nomes do projeto") << false;
    QTest::newRow("controles renomeados") << true;
  }
  void amostrasOcultas() {
    QFETCH(bool, renomeados);
    Form1 janela;
    if (renomeados) RenomeiaControles(janela);
    Abre(janela);
    QSet<const QObject*> achados;
    Percorre(QAccessible::queryAccessibleInterface(&janela),
             [&](QAccessibleInterface* i) { achados.insert(i->object()); });
    const ControlesJanela& c = janela.ControlesDaJanela();
    QVERIFY(achados.contains(c.Cliente));
    const QSet<IdControle> amostras{IdControle::Shape4, IdControle::Shape5, IdControle::Shape6,
                                    IdControle::Shape7, IdControle::Shape9, IdControle::Label12};
    for (const Controle& controle : Controles())
      QVERIFY2(achados.contains(c.Controle(controle.Id)) != amostras.contains(controle.Id),
               controle.Nome);
  }

  void descricaoDoGrafico_data() {
    QTest::addColumn<QString>("criterio");
    QTest::addColumn<QString>("quantum");
    QTest::addColumn<QStringList>("cpu");
    QTest::addColumn<QStringList>("chegada");
    QTest::addColumn<bool>("virgula");
    QTest::addColumn<QString>("descricao");
    QTest::newRow("round robin: duas barras seguidas de D, ocioso de 10 a 12")
        << "Option8" << "2" << CPURoundRobin << ChegadaRoundRobin << false
        << "A de 0 a 2; B de 2 a 4; C de 4 a 5; A de 5 a 6; D de 6 a 8; D de 8 a 10; "
           "ocioso de 10 a 12; E de 12 a 14; F de 14 a 15";
    QTest::newRow("FCFS com espera ate 20")
        << "Option3" << "" << QStringList(6, "2") << QStringList{"3", "0", "0", "20", "3", "1"}
        << false << "B de 0 a 2; C de 2 a 4; F de 4 a 6; A de 6 a 8; E de 8 a 10; "
                    "ocioso de 10 a 20; D de 20 a 22";
    QTest::newRow("nada ocioso antes da primeira barra")
        << "Option3" << "" << QStringList(6, "1") << QStringList(6, "5") << false
        << "A de 5 a 6; B de 6 a 7; C de 7 a 8; D de 8 a 9; E de 9 a 10; F de 10 a 11";
    QTest::newRow("virgula decimal como nas listas")
        << "Option3" << "" << QStringList{"2.5", "1", "1", "1", "1", "0.5"} << QStringList(6, "0")
        << true
        << "A de 0 a 2,5; B de 2,5 a 3,5; C de 3,5 a 4,5; D de 4,5 a 5,5; E de 5,5 a 6,5; "
           "F de 6,5 a 7";
  }

  void descricaoDoGrafico() {
    QFETCH(QString, criterio);
    QFETCH(QString, quantum);
    QFETCH(QStringList, cpu);
    QFETCH(QStringList, chegada);
    QFETCH(bool, virgula);
    QFETCH(QString, descricao);
    if (virgula) QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    Form1 janela;
    Abre(janela);
    QAccessibleInterface* grafico = Interface(janela, "Frame1");
    QCOMPARE(grafico->text(QAccessible::Description), QString());
    RodaPelaJanela(janela, criterio, quantum, cpu, chegada);
    QCOMPARE(grafico->text(QAccessible::Description), descricao);
    // A run stopped by its check leaves the chart, and its description, as they were.
    QVERIFY(Preenche(janela, "Option5", {"0", "1", "1", "1", "1", "1"}));
    QCOMPARE(ClicaComCaixa(Botao(janela, "BotaoMostraGrafico")).Quantas, 1);
    QCOMPARE(grafico->text(QAccessible::Description), descricao);
    QVERIFY(ClicaSemCaixa(Botao(janela, "botaoLimpar")));
    QCOMPARE(grafico->text(QAccessible::Description), QString());
  }

  void descricaoPelaOrdemDoInicio() {
    // Slots need not lie in the order of their start: the words follow the time.
    Simulacao s;
    CarregaTabela(s);
    MostraBarra(s, 0, 4, 2, 2);    // B 4 .. 6
    MostraBarra(s, 1, 0, 2, 1);    // A 0 .. 2
    MostraBarra(s, 2, 6, 1.5, 6);  // F 6 .. 7.5
    MostraBarra(s, 3, 9, 1, 3);
    s.BarraGantt[3].Visible = false;  // a hidden slot says nothing
    QCOMPARE(DescricaoDoGrafico(s, '.'),
             std::string("A de 0 a 2; ocioso de 2 a 4; B de 4 a 6; F de 6 a 7.5"));
    QCOMPARE(DicaDaBarra(s, 2, ','), std::string("F: de 6 a 7,5 (1,5 unidades)"));
    QCOMPARE(DicaDaBarra(s, 3, '.'), std::string("C: de 9 a 10 (1 unidade)"));
  }

  void dicaAoPassarOMouse_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("dica");
    QTest::newRow("A, primeira fatia") << 0 << "A: de 0 a 2 (2 unidades)";
    QTest::newRow("C, uma unidade") << 2 << "C: de 4 a 5 (1 unidade)";
    QTest::newRow("D, segunda fatia seguida") << 5 << "D: de 8 a 10 (2 unidades)";
    QTest::newRow("F, depois do ocioso") << 7 << "F: de 14 a 15 (1 unidade)";
  }

  void dicaAoPassarOMouse() {
    QFETCH(int, slot);
    QFETCH(QString, dica);
    Form1 janela;
    AbreAtiva(janela);  // tooltips show in the active window
    RodaPelaJanela(janela, "Option8", "2", CPURoundRobin, ChegadaRoundRobin);
    QToolTip::hideText();
    const BarraVista barra = Barras(janela)[slot];
    QVERIFY(barra.Visivel);
    // The pointer rests over the bar: the window's own tooltip event shows it.
    const GraficoGantt& grafico = Grafico(janela);
    const QPoint ponto = grafico.mapTo(&janela, barra.Geometria.center());
    QTest::mouseMove(janela.windowHandle(), ponto - QPoint(1, 0));
    QTest::mouseMove(janela.windowHandle(), ponto);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), dica);
    // Found by where the bar lies: no widget per bar.
    QCOMPARE(QApplication::widgetAt(janela.mapToGlobal(ponto)), &grafico);
  }
};

QTEST_MAIN(TesteLeitorDeTela)
#include "leitor_de_tela_test.moc"
