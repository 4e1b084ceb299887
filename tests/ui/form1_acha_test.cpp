// The window reaches its own controls through typed members built once from
// the control table, never by their names: a control renamed after the window
// is made (as an outside tool could) changes nothing of what a click does.
// Each case does the same in two windows, one with the control renamed, and
// compares everything the two show and hold.
#include <QButtonGroup>
#include <QPushButton>
#include <QtTest>

#include "tests/apoio/apoio_janela.h"
#include "tests/apoio/identico.h"

namespace {

// Every list's rows and every label's text, control by control of the table.
QStringList TudoQueMostra(const Form1& janela) {
  QStringList tudo;
  for (QWidget* w : janela.ControlesDaJanela().Todos) {
    if (auto* lista = qobject_cast<QListWidget*>(w)) tudo << Linhas(lista).join('|');
    if (auto* rotulo = qobject_cast<QLabel*>(w)) tudo << rotulo->text();
    if (auto* caixa = qobject_cast<QComboBox*>(w)) tudo << caixa->currentText();
  }
  return tudo;
}

// The bars the chart paints, each as its slot, place, colour, letter and tooltip.
QStringList BarrasPintadas(const Form1& janela) {
  QStringList barras;
  for (const BarraGrafico& b : janela.ControlesDaJanela().grafico->Barras())
    barras << QStringLiteral("%1 %2 %3 %4 %5 %6")
                  .arg(b.Slot)
                  .arg(b.Left)
                  .arg(b.Width)
                  .arg(b.Cor.name(), b.Letra, b.Dica);
  return barras;
}

}  // namespace

class TesteAcha : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PreparaJanelas(); }

  // The members reach the controls the design names.
  void membrosSaoOsControlesDoDesenho() {
    Form1 janela;
    const ControlesJanela& c = janela.ControlesDaJanela();
    const std::pair<const QObject*, const char*> pares[] = {
        {c.opcaoTempoCpu, "Option5"},        {c.opcaoTempoChegada, "Option7"},
        {c.opcaoPrioridades, "Option6"},     {c.opcaoNaoPreemptivo, "Option2"},
        {c.opcaoPreemptivo, "Option1"},      {c.caixaQuantum, "Combo7"},
        {c.caixaCpu[0], "Combo1"},           {c.caixaCpu[5], "Combo6"},
        {c.botaoPreencher, "BotaoPreencher"}, {c.botaoLimpar, "botaoLimpar"},
        {c.botaoMostraGrafico, "BotaoMostraGrafico"}, {c.botaoSair, "Command4"},
        {c.botaoTResposta, "BotaoTResposta"}, {c.botaoTEspera, "BotaoTEspera"},
        {c.botaoTRetorno, "BotaoTRetorno"},   {c.botaoTContexto, "BotaoTContexto"},
        {c.botaoMedias, "BotaoMedias"},       {c.listaPrioridade, "List9"},
        {c.listaCpu, "List1"},                {c.listaChegada, "List2"},
        {c.listaResposta, "List3"},           {c.listaEspera, "List4"},
        {c.listaRetorno, "List5"},            {c.listaContexto, "List6"},
        {c.listaMedias, "List7"},             {c.rotuloMensagem, "Label22"},
        {c.grafico, "Frame1"},                {c.Cliente, "AreaCliente"},
    };
    for (const auto& [membro, nome] : pares)
      QCOMPARE(membro, janela.findChild<QObject*>(QString::fromUtf8(nome)));
    for (const Controle& linha : Controles())
      QCOMPARE(c.Controle(linha.Id), Achar<QWidget>(janela, QString::fromUtf8(linha.Nome)));
    for (int k = 0; k < NumeroProcessos; ++k)
      QCOMPARE(c.caixaCpu[k]->objectName(), QStringLiteral("Combo%1").arg(k + 1));
  }

  // The criterion options form one group whose ids are the Criterio each chooses.
  void grupoDeCriterios() {
    Form1 janela;
    const QButtonGroup* grupo = janela.ControlesDaJanela().grupoCriterio;
    const std::pair<const char*, Criterio> opcoes[] = {{"Option3", Criterio::FCFS},
                                                       {"Option4", Criterio::SJF},
                                                       {"Option8", Criterio::RoundRobin},
                                                       {"Option9", Criterio::Prioridades}};
    QCOMPARE(grupo->buttons().size(), 4);
    QVERIFY(grupo->exclusive());
    for (const auto& [nome, criterio] : opcoes) {
      QAbstractButton* opcao = Botao(janela, nome);
      QCOMPARE(grupo->id(opcao), static_cast<int>(criterio));
      Clica(opcao);
      QCOMPARE(grupo->checkedId(), static_cast<int>(criterio));
    }
  }

  void controleRenomeadoNaoMudaNada_data() {
    QTest::addColumn<QString>("controle");  // "-": none renamed
    QTest::addColumn<QStringList>("antes");  // options clicked before the rename
    QTest::addColumn<QString>("botao");
    QTest::newRow("nada renomeado") << "-" << QStringList{"Option5"} << "BotaoPreencher";
    QTest::newRow("combo de um processo") << "Combo1" << QStringList{"Option5"} << "BotaoPreencher";
    QTest::newRow("opcao do modo") << "Option7" << QStringList{"Option7"} << "BotaoPreencher";
    QTest::newRow("lista de um resultado") << "List3" << QStringList{"Option3"} << "BotaoTResposta";
    QTest::newRow("painel de mensagem") << "Label22" << QStringList{} << "Option8";
    QTest::newRow("opcao de preempcao")
        << "Option2" << QStringList{"Option4", "Option2"} << "BotaoMostraGrafico";
    QTest::newRow("opcao de criterio") << "Option8" << QStringList{"Option8"} << "BotaoMostraGrafico";
    QTest::newRow("lista das medias") << "List7" << QStringList{} << "BotaoMedias";
    QTest::newRow("grafico") << "Frame1" << QStringList{"Option3"} << "BotaoMostraGrafico";
  }

  void controleRenomeadoNaoMudaNada() {
    QFETCH(QString, controle);
    QFETCH(QStringList, antes);
    QFETCH(QString, botao);
    Form1 igual, renomeada;
    for (Form1* janela : {&igual, &renomeada}) {
      Abre(*janela);
      RodaPelaJanela(*janela, "Option3", "", CPUExemplo, ChegadaExemplo);
      DefineTextos(*janela, {"7", "6", "5", "4", "3", "2"});
      for (const QString& opcao : antes) Clica(Botao(*janela, opcao.toUtf8()));
    }
    if (controle != "-") Achar<QWidget>(renomeada, controle)->setObjectName(QStringLiteral("Renomeado"));
    for (Form1* janela : {&igual, &renomeada}) QVERIFY(ClicaSemCaixa(Botao(*janela, botao.toUtf8())));

    QVERIFY(Identico(renomeada.Estado(), igual.Estado()));
    QVERIFY(renomeada.Estado().Cronograma == igual.Estado().Cronograma);
    QCOMPARE(TudoQueMostra(renomeada), TudoQueMostra(igual));
    QCOMPARE(BarrasPintadas(renomeada), BarrasPintadas(igual));
  }
};

QTEST_MAIN(TesteAcha)
#include "form1_acha_test.moc"
