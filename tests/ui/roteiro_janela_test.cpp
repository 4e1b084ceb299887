// Random tables typed into the real window, key by key, with every button
// pressed as a user presses it, side by side with the same actions on a core
// state of its own. After every action the window must hold exactly that state
// (table, quantum, bar slots), show what the core gives (list rows, result
// lines, averages, message boxes, bars), and still show every text as it was
// typed. The seed is printed on failure; SIMULADOR_SEMENTE sets another.
#include <QLineEdit>
#include <QLocale>
#include <QtTest>

#include <cstdlib>
#include <string>

#include "core/entrada.h"
#include "core/resultados.h"
#include "escalonamento/escalonamento.h"
#include "tests/apoio/apoio_janela.h"
#include "tests/apoio/geradores.h"
#include "tests/apoio/identico.h"
#include "tests/apoio/roteiro.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The option and the list of each fill mode, in the order of ModoPreenchimento.
const char* const OpcaoDoModo[] = {"Option5", "Option7", "Option6"};
const char* const ListaDoModo[] = {"List1", "List2", "List9"};

// Types the text into the combo box's edit field over what it held, one key
// per character; a tab, which would move the focus, goes in as typed text.
void Digita(QComboBox* combo, const QString& texto) {
  QLineEdit* edicao = combo->lineEdit();
  edicao->setFocus();
  edicao->selectAll();
  QTest::keyClick(edicao, Qt::Key_Delete);
  for (QChar c : texto) {
    if (c == QChar('\t'))
      edicao->insert(QString(c));
    else
      QTest::keyClicks(edicao, QString(c));
  }
}

class Lado {
 public:
  explicit Lado(Form1& janela) : janela_(janela) {
    CarregaTabela(modelo_);
    for (int k = 1; k <= NumeroProcessos; ++k) digitados_[k - 1] = QStringLiteral("0");
    digitadoQuantum_ = QStringLiteral("Quantum");
  }

  // One action in the window and on the model; QVERIFY/QCOMPARE report the
  // first difference.
  void Aplica(const Acao& a) {
    const auto antes = TodasAsListas(janela_);
    auto listas = antes;
    switch (a.tipo) {
      case Acao::Tipo::Preenche: {
        Clica(Botao(janela_, OpcaoDoModo[static_cast<int>(a.modo)]));
        for (int k = 1; k <= NumeroProcessos; ++k) {
          digitados_[k - 1] = Q(a.textos[k - 1]);
          Digita(Achar<QComboBox>(janela_, QStringLiteral("Combo%1").arg(k)), digitados_[k - 1]);
        }
        const CaixaVista caixa = ClicaComCaixa(Botao(janela_, "BotaoPreencher"));
        const ResultadoPreenchimento r = ::Preenche(modelo_, a.modo, a.textos, '.');
        if (r.Aceito) {
          QCOMPARE(caixa.Quantas, 0);
          listas[ListaDoModo[static_cast<int>(a.modo)]] = Linhas(r.Linhas);
        } else {
          QCOMPARE(caixa, CaixaDoSimulador(Q(r.Mensagem)));
        }
        break;
      }
      case Acao::Tipo::Limpa:
        QVERIFY(ClicaSemCaixa(Botao(janela_, "botaoLimpar")));
        LimpaTabela(modelo_);
        for (const char* nome : {"List1", "List2", "List3", "List4", "List5", "List6", "List9"})
          listas[nome].clear();
        break;
      case Acao::Tipo::Quantum: {
        // Only the box's items set the quantum; any other text is typed into
        // it and changes nothing.
        auto* combo = Achar<QComboBox>(janela_, "Combo7");
        digitadoQuantum_ = Q(a.texto);
        if (combo->findText(digitadoQuantum_) >= 0) {
          EscolheQuantum(janela_, digitadoQuantum_);
          DefineQuantum(modelo_, a.texto);
        } else {
          Digita(combo, digitadoQuantum_);
        }
        break;
      }
      case Acao::Tipo::Executa:
        Executa(a.criterio, listas);
        break;
      case Acao::Tipo::ExecutaCinco:
        for (const Criterio e : CincoCriterios) {
          Executa(e, listas);
          if (QTest::currentTestFailed()) return;
          Confere(listas);
          if (QTest::currentTestFailed()) return;
        }
        break;
      case Acao::Tipo::Coluna: {
        const char* botoes[] = {"BotaoTResposta", "BotaoTEspera", "BotaoTRetorno", "BotaoTContexto"};
        const char* nomes[] = {"List3", "List4", "List5", "List6"};
        const int i = static_cast<int>(a.campo);
        QVERIFY(ClicaSemCaixa(Botao(janela_, botoes[i])));
        listas[nomes[i]] = Linhas(ColunaResultado(modelo_, a.campo, '.'));
        break;
      }
      case Acao::Tipo::Medias: {
        const CaixaVista caixa = ClicaComCaixa(Botao(janela_, "BotaoMedias"));
        const ResultadoMedias r = Medias(modelo_);
        if (r.Calculado) {
          QCOMPARE(caixa.Quantas, 0);
          listas["List7"] = Linhas(r.Linhas);
        } else {
          QCOMPARE(caixa, CaixaDoSimulador(Q(r.Mensagem)));
        }
        break;
      }
    }
    if (QTest::currentTestFailed()) return;
    Confere(listas);
  }

 private:
  void Executa(Criterio e, std::map<QString, QStringList>& listas) {
    for (const QString& opcao : OpcoesDoCriterio(e)) Clica(Botao(janela_, opcao.toUtf8()));
    const CaixaVista caixa = ClicaComCaixa(Botao(janela_, "BotaoMostraGrafico"));
    const ResultadoExecucao r = MostraGrafico(modelo_, e);
    if (r.Resultado == ResultadoExecucao::Tipo::Executou) {
      QCOMPARE(caixa.Quantas, 0);
      for (const char* nome : {"List3", "List4", "List5", "List6"}) listas[nome].clear();
    } else {
      QCOMPARE(caixa, CaixaDoSimulador(Q(r.Mensagem)));
    }
  }

  void Confere(const std::map<QString, QStringList>& listas) {
    QVERIFY2(Identico(janela_.Estado(), modelo_), "the window's state differs from the core's");
    QVERIFY(TodasAsListas(janela_) == listas);
    ConfereGraficoComNucleo(janela_);
    for (int k = 1; k <= NumeroProcessos; ++k)
      QCOMPARE(Achar<QComboBox>(janela_, QStringLiteral("Combo%1").arg(k))->currentText(),
               digitados_[k - 1]);
    QCOMPARE(Achar<QComboBox>(janela_, "Combo7")->currentText(), digitadoQuantum_);
  }

  Form1& janela_;
  Simulacao modelo_;
  std::array<QString, NumeroProcessos> digitados_;
  QString digitadoQuantum_;
};

}  // namespace

class TesteRoteiroJanela : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PreparaJanelas(); }

  void tabelasDigitadasNaJanela_data() {
    QTest::addColumn<int>("dominio");
    QTest::addColumn<int>("tabelas");
    QTest::newRow("listas dos combos") << 0 << 200;
    QTest::newRow("textos digitados") << 1 << 400;
    QTest::newRow("inteiros largos") << 2 << 40;
  }

  void tabelasDigitadasNaJanela() {
    QFETCH(int, dominio);
    QFETCH(int, tabelas);
    const Dominio d = dominio == 0 ? Listas() : dominio == 1 ? Digitados() : Largos();
    const char* outra = std::getenv("SIMULADOR_SEMENTE");
    const uint64_t semente = outra ? std::strtoull(outra, nullptr, 10) : d.semente;
    Gerador g(semente);

    Form1 janela;
    Abre(janela);
    Lado lado(janela);
    std::string roteiro;
    for (int i = 0; i < tabelas; ++i) {
      for (const std::string& linha : Tabela(d, g, i == 0)) {
        roteiro += linha + "\n";
        lado.Aplica(LeRoteiro(linha).front());
        if (QTest::currentTestFailed()) {
          qWarning("seed %llu, table %d; the script so far:\n%s",
                   static_cast<unsigned long long>(semente), i, roteiro.c_str());
          return;
        }
      }
    }
  }
};

QTEST_MAIN(TesteRoteiroJanela)
#include "roteiro_janela_test.moc"
