// The command line and the window give the same answers for the same table:
// each row is typed into the real window (combo boxes, options, the quantum
// box, "Preencher", "MOSTRAR GRAFICO", the result buttons) and answered by the
// command line's own reading, run and writing.
#include <QtTest>

#include "linha/formato.h"
#include "linha/resposta.h"
#include "tests/apoio/apoio_janela.h"

namespace {

QStringList Seis(const QString& lista) { return lista.split(','); }

QString Juntas(const QStringList& linhas) { return linhas.join(' '); }

}  // namespace

class LinhaComandoJanelaTeste : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PreparaJanelas(); }

  void mesmasRespostas_data() {
    QTest::addColumn<QString>("criterio");
    QTest::addColumn<QString>("cpu");
    QTest::addColumn<QString>("chegada");
    QTest::addColumn<QString>("prioridade");  // "" leaves the priorities unfilled
    QTest::addColumn<QString>("quantum");     // "" chooses none
    QTest::newRow("fcfs") << "fcfs" << "5,3,8,2,4,1" << "0,1,2,3,4,5" << "" << "";
    QTest::newRow("fcfs fracoes e negativos") << "fcfs" << "2.5,1,0.25,3,1.5,2" << "-2,0,1.5,3,3,40" << "" << "";
    QTest::newRow("sjf") << "sjf" << "6,2,8,3,4,1" << "0,1,1,2,20,21" << "" << "";
    QTest::newRow("srtf") << "srtf" << "7,4,1,4,2,3" << "0,2,4,5,5,30" << "" << "";
    QTest::newRow("rr quantum 2") << "rr" << "3,2,1,4,2,1" << "0,1,2,3,12,12" << "" << "2";
    QTest::newRow("rr sem quantum usa 22") << "rr" << "30,3,8,2,25,1" << "0,1,2,3,4,5" << "" << "";
    QTest::newRow("rr 122 fatias") << "rr" << "20,20,20,20,20,22" << "0,0,0,0,0,0" << "" << "1";
    QTest::newRow("prioridades") << "prioridades" << "5,3,8,2,4,1" << "0,1,2,3,4,5" << "3,1,2,1,5,0" << "";
    QTest::newRow("prioridades iguais quantum 1")
        << "prioridades" << "12,12,12,12,12,14" << "0,0,0,0,0,0" << "1,1,1,1,1,1" << "1";
    QTest::newRow("textos digitados") << "sjf" << " 5,7x,2e0, 3 ,4,1" << "0,,1,2,3,4" << "" << "";
    // Refused: the same message in the window's box and on standard error.
    QTest::newRow("cpu zero") << "fcfs" << "5,3,0,2,4,1" << "0,1,2,3,4,5" << "" << "";
    QTest::newRow("cpu fracionaria no sjf") << "sjf" << "5,3,1.5,2,4,1" << "0,1,2,3,4,5" << "" << "";
    QTest::newRow("chegada acima de 999") << "rr" << "5,3,1,2,4,1" << "0,1,2,3,4,1000" << "" << "3";
    QTest::newRow("prioridade fora de 16 bits")
        << "prioridades" << "5,3,1,2,4,1" << "0,1,2,3,4,5" << "1,2,3,40000,5,6" << "";
  }

  void mesmasRespostas() {
    QFETCH(QString, criterio);
    QFETCH(QString, cpu);
    QFETCH(QString, chegada);
    QFETCH(QString, prioridade);
    QFETCH(QString, quantum);

    Pedido pedido{criterio.toStdString(), cpu.toStdString(), chegada.toStdString(), {}, {}};
    if (!prioridade.isEmpty()) pedido.Prioridade = prioridade.toStdString();
    if (!quantum.isEmpty()) pedido.Quantum = quantum.toStdString();
    const Resposta r = Responde(pedido, NomesDasOpcoes());

    Form1 janela;
    Abre(janela);
    QVERIFY(Preenche(janela, "Option5", Seis(cpu)));
    QVERIFY(Preenche(janela, "Option7", Seis(chegada)));
    if (!prioridade.isEmpty()) {
      Clica(Botao(janela, "Option6"));
      DefineTextos(janela, Seis(prioridade));
      const CaixaVista caixa = ClicaComCaixa(Botao(janela, "BotaoPreencher"));
      if (caixa.Quantas != 0) {
        QVERIFY(!r.Aceita);
        QCOMPARE(caixa.Texto, QString::fromStdString(r.Mensagem));
        return;
      }
    }
    const auto escolha = CriterioDoNome(criterio.toStdString());
    QVERIFY(escolha);
    for (const QString& opcao : OpcoesDoCriterio(escolha->criterio))
      Clica(Botao(janela, opcao.toUtf8()));
    if (!quantum.isEmpty()) EscolheQuantum(janela, quantum);

    const CaixaVista caixa = ClicaComCaixa(Botao(janela, "BotaoMostraGrafico"));
    if (caixa.Quantas != 0) {
      QVERIFY(!r.Aceita);
      QCOMPARE(caixa.Texto, QString::fromStdString(r.Mensagem));
      return;
    }
    QVERIFY2(r.Aceita, r.Mensagem.c_str());

    // The results as the window lists them and as the command line writes them.
    ListaResultados(janela);
    const std::vector<std::string> linha = LinhaDeResposta(1, r);
    QCOMPARE(QString::fromStdString(linha[2]), QString::number(janela.Estado().Quantum));
    const char* listas[] = {"List3", "List4", "List5", "List6"};
    for (int c = 0; c < 4; ++c)
      QCOMPARE(QString::fromStdString(linha[3 + c]),
               Juntas(Linhas(Achar<QListWidget>(janela, listas[c]))));
    const QStringList medias = Linhas(Achar<QListWidget>(janela, "List7"));
    QCOMPARE(medias.size(), 9);
    QCOMPARE(QString::fromStdString(linha[7]),
             Juntas({medias[1].trimmed(), medias[4].trimmed(), medias[7].trimmed()}));

    // The window's bars are the first 60 of the command line's schedule, and
    // its schedule is the command line's in full.
    const QList<Retangulo*> barras = Barras(janela);
    const auto& cronograma = r.Estado.Cronograma;
    for (int n = 0; n < NumeroSlots; ++n) {
      const bool registrada = static_cast<size_t>(n) < cronograma.size() && cronograma[n].Processo;
      QCOMPARE(!barras[n]->isHidden(), registrada);
      if (!registrada) continue;
      const SlotGantt slot = SlotDaBarra(cronograma[n]);
      QCOMPARE(barras[n]->geometry(), RetanguloSlot(slot.Left, slot.Width));
      QCOMPARE(barras[n]->Cor(), CorQt(CorDoProcesso(cronograma[n].Processo)));
    }
    QVERIFY(janela.Estado().Cronograma == cronograma);
  }
};

QTEST_MAIN(LinhaComandoJanelaTeste)
#include "linha_comando_janela_test.moc"
