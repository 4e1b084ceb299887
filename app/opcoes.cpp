#include "app/opcoes.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <algorithm>

#include "core/texto_escapado.h"

namespace {

// A literal, not a QString: the usage text may be asked for during other
// files' static initialisation.
constexpr QLatin1StringView kPrograma("simulador");

QCommandLineOption OpcaoAjuda() {
  return {{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Mostra esta ajuda e termina.")};
}

QCommandLineOption OpcaoVersao() {
  return {{QStringLiteral("v"), QStringLiteral("version")},
          QStringLiteral("Mostra a versão do programa e termina.")};
}

// The flag only keeps the option out of TextoUso; the parser still accepts it.
QCommandLineOption Oculta(QCommandLineOption opcao) {
  opcao.setFlags(QCommandLineOption::HiddenFromHelp);
  return opcao;
}

// "-h, --help" or "--quantum <n>": how the usage text names an option.
QString Nomes(const QCommandLineOption& opcao) {
  QStringList nomes;
  for (const QString& nome : opcao.names())
    nomes << (nome.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + nome;
  QString texto = nomes.join(QStringLiteral(", "));
  if (!opcao.valueName().isEmpty()) texto += QStringLiteral(" <%1>").arg(opcao.valueName());
  return texto;
}

// A text of the command line as a message shows it: its control and
// direction characters escaped, cut when long.
QString Mostrado(const QString& texto) { return QString::fromStdString(EscapadoCurto(texto.toStdString())); }

// How the user wrote the option `nome` ("-hv", "--cpux"), read as a long
// option from the first argument that names it; "--nome" when none does.
QString ComoFoiEscrita(const QStringList& argumentos, const QString& nome) {
  for (const QString& argumento : argumentos.mid(1)) {
    if (argumento == QLatin1String("--")) break;
    // A value joined by = is cut off: --cpux=3 is compared and shown as --cpux.
    QString escrita = argumento.section(QLatin1Char('='), 0, 0);
    QString semTracos = escrita;
    while (semTracos.startsWith(QLatin1Char('-'))) semTracos.remove(0, 1);
    // The dash is required, or a value equal to the name would pass for the option: in "--cpu x
    // --x" the name x is found as --x.
    if (escrita.startsWith(QLatin1Char('-')) && semTracos == nome) return escrita;
  }
  return (nome.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + nome;
}

// QCommandLineParser's own messages are English; these are the three it makes.
QString MensagemErro(const QCommandLineParser& leitor, const QStringList& argumentos) {
  if (!leitor.unknownOptionNames().isEmpty())
    return QStringLiteral("opção desconhecida: %1")
        .arg(Mostrado(ComoFoiEscrita(argumentos, leitor.unknownOptionNames().constFirst())));
  // The patterns match Qt's English wording, which a translator could change; they hold because
  // main loads the translations after the options are read. From "Missing value after '--cpu'."
  // the group takes --cpu.
  static const QRegularExpression falta(QStringLiteral("^Missing value after '(.*)'\\.$"));
  static const QRegularExpression sobra(QStringLiteral("^Unexpected value after '(.*)'\\.$"));
  const QString texto = leitor.errorText();
  if (const auto achado = falta.match(texto); achado.hasMatch())
    return QStringLiteral("falta o valor da opção %1").arg(Mostrado(achado.captured(1)));
  if (const auto achado = sobra.match(texto); achado.hasMatch())
    return QStringLiteral("a opção %1 não leva valor").arg(Mostrado(achado.captured(1)));
  // An unmatched text goes out in Qt's words, since LeOpcoes would read an empty error as success.
  return Mostrado(texto);
}

// The first option of `opcoes` the command line gives twice (either name
// counts: -h and --help are one), as "--quantum"; empty when none is.
QString Repetida(const QCommandLineParser& leitor, const QList<QCommandLineOption>& opcoes) {
  // One count for each option, not for each name, so -h --help adds twice to the same place. The
  // parser lists names in the order written: in --cpu 1 --quantum 2 --quantum 3 --cpu 4, --quantum
  // reaches 2 first and is the one reported.
  QList<int> vezes(opcoes.size(), 0);
  for (const QString& nome : leitor.optionNames())
    for (qsizetype i = 0; i < opcoes.size(); ++i)
      if (opcoes[i].names().contains(nome) && ++vezes[i] == 2) {
        const QString longo = opcoes[i].names().constLast();
        return (longo.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + longo;
      }
  return {};
}

std::ostream& operator<<(std::ostream& saida, const QString& texto) {
  return saida << texto.toStdString();
}

}  // namespace

QList<QCommandLineOption> OpcoesPrograma() { return {OpcaoAjuda(), OpcaoVersao()}; }

QList<QCommandLineOption> OpcoesQt() {
  // The value name makes the parser take the next argument with the option. Without it, offscreen
  // in "-platform offscreen" would be a loose argument and LeOpcoes would refuse it.
  QList<QCommandLineOption> opcoes;
  // Those Qt 6 reads from argv: QGuiApplication's, QApplication's and the X11
  // platform's, first those that take a value.
  for (const char* nome : {"platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger",
                           "qwindowgeometry", "qwindowicon", "qwindowtitle", "geometry", "icon", "title",
                           "session", "display", "name", "visual", "style", "stylesheet"})
    opcoes << Oculta(QCommandLineOption(QString::fromLatin1(nome), QString(), QStringLiteral("valor")));
  for (const char* nome : {"reverse", "testability", "widgetcount", "nograb", "dograb"})
    opcoes << Oculta(QCommandLineOption(QString::fromLatin1(nome)));
  return opcoes;
}

QString TextoUso(const QList<QCommandLineOption>& opcoes) {
  QList<QCommandLineOption> visiveis;
  std::copy_if(opcoes.begin(), opcoes.end(), std::back_inserter(visiveis), [](const QCommandLineOption& o) {
    return !o.flags().testFlag(QCommandLineOption::HiddenFromHelp);
  });
  // Measured on the visible options alone, so a long hidden name does not widen the column. With
  // just "-h, --help" (10 characters) and "-v, --version" (13), the first is padded with 3 spaces.
  qsizetype largura = 0;
  for (const QCommandLineOption& opcao : visiveis) largura = std::max(largura, Nomes(opcao).size());

  QString texto = QStringLiteral(
                      "Uso: %1 [opções]\n"
                      "\n"
                      "Simulador de Varnelo: simulador de escalonamento de CPU para o ensino.\n"
                      "Sem opções, abre a janela do simulador.\n"
                      "\n"
                      "Opções:\n")
                      .arg(kPrograma);
  // Both texts go in by one call of arg, so a %1 inside a description would stay as it is.
  for (const QCommandLineOption& opcao : visiveis)
    texto += QStringLiteral("  %1  %2\n").arg(Nomes(opcao).leftJustified(largura), opcao.description());
  texto += QStringLiteral("\nAs opções do Qt (-platform, -style ...) são aceitas e passadas à janela.\n");
  texto += QStringLiteral(
      "\n"
      "Estado de saída:\n"
      "  0  respondido\n"
      "  1  respondido, mas um arquivo não pôde ser gravado ou a saída padrão falhou;\n"
      "     com --confere, também alguma resposta errada\n"
      "  2  recusado, nada respondido (com --tabela: alguma linha recusada, as outras respondidas)\n");
  return texto;
}

QStringList ArgumentosDe(int argc, const char* const argv[]) {
  QStringList argumentos;
  for (int i = 0; i < argc; ++i) argumentos << QString::fromLocal8Bit(argv[i]);
  return argumentos;
}

std::optional<int> LeOpcoes(const QStringList& argumentos, std::ostream& saida, std::ostream& erros,
                            const OpcoesSemJanela& semJanela) {
  // Qt's own options are written with one dash (-platform offscreen).
  QCommandLineParser leitor;
  // In this mode -hv is one option named hv, refused as unknown, and not -h with -v.
  leitor.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QList<QCommandLineOption> listadas = OpcoesPrograma() + semJanela.Opcoes;
  leitor.addOptions(listadas);
  leitor.addOptions(OpcoesQt());

  QString erro;
  // parse only reports a failure, where process would print Qt's message and end the program. The
  // checks form a chain, so a single reason is told.
  if (!leitor.parse(argumentos))
    erro = MensagemErro(leitor, argumentos);
  else if (!leitor.positionalArguments().isEmpty())
    erro = QStringLiteral("argumento inesperado: %1").arg(Mostrado(leitor.positionalArguments().constFirst()));
  else if (const QString repetida = Repetida(leitor, listadas); !repetida.isEmpty())
    erro = QStringLiteral("a opção %1 foi dada mais de uma vez").arg(repetida);
  // A refusal comes before any answer: --help --cpux ends with 2.
  if (!erro.isEmpty()) {
    erros << QString(kPrograma) << QStringLiteral(": ") << erro << '\n' << '\n' << TextoUso(listadas);
    return 2;
  }

  if (leitor.isSet(OpcaoAjuda().names().constFirst())) {
    saida << TextoUso(listadas);
    return 0;
  }
  if (leitor.isSet(OpcaoVersao().names().constFirst())) {
    saida << QString(kPrograma) << ' ' << QStringLiteral(SIMULADOR_VERSAO) << '\n';
    return 0;
  }
  // A default OpcoesSemJanela has an empty Responde, and calling that would throw. One option set
  // is enough to hand over the whole parser.
  if (semJanela.Responde) {
    for (const QCommandLineOption& opcao : semJanela.Opcoes)
      if (leitor.isSet(opcao.names().constFirst())) return semJanela.Responde(leitor);
  }
  return std::nullopt;
}
