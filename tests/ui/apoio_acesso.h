// Helpers shared by the window tests of readability, keyboard, screen readers
// and zoom: the tests' style and locale, an active window, one run typed into
// the window, and the part of a list row that the list shows.
#pragma once

#include <QLocale>
#include <QStyleFactory>
#include <QWindow>

#include "apoio_janela.h"

// Fusion, whose metrics the design's pixels are measured against; numbers
// with ".", unless a test sets another locale.
inline void PreparaEstiloEIdioma() {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QLocale::setDefault(QLocale::c());
}

// Shown and active, as the user's window is: keys and tooltips go to it.
inline void AbreAtiva(Form1& janela) {
  janela.show();
  janela.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&janela));
}

// The round-robin worked example: quantum 2, A (3, 0), B (2, 1), C (1, 2),
// D (4, 3), E (2, 12), F (1, 12).
inline const QStringList CPURoundRobin{"3", "2", "1", "4", "2", "1"};
inline const QStringList ChegadaRoundRobin{"0", "1", "2", "3", "12", "12"};

// Fills the table through "Preencher" (priorities when given), chooses the
// quantum item when given, selects the criterion and presses "MOSTRAR
// GRAFICO". A window that was active is active again after the quantum's popup.
inline void RodaPelaJanela(Form1& janela, const QString& criterio, const QString& quantum,
                           const QStringList& cpu, const QStringList& chegada,
                           const QStringList& prioridades = {}) {
  const bool ativa = janela.isActiveWindow();
  QVERIFY(Preenche(janela, "Option5", cpu));
  QVERIFY(Preenche(janela, "Option7", chegada));
  if (!prioridades.isEmpty()) QVERIFY(Preenche(janela, "Option6", prioridades));
  if (!quantum.isEmpty()) EscolheQuantum(janela, quantum);
  Clica(Botao(janela, criterio.toUtf8()));
  QVERIFY(ClicaSemCaixa(Botao(janela, "BotaoMostraGrafico")));
  if (ativa) AbreAtiva(janela);
}

// Presses the four result buttons and "Medias".
inline void ListaResultados(const Form1& janela) {
  for (const char* botao : {"BotaoTResposta", "BotaoTEspera", "BotaoTRetorno", "BotaoTContexto",
                            "BotaoMedias"})
    QVERIFY(ClicaSemCaixa(Botao(janela, botao)));
}

// Row i of the list as far as the list shows it.
inline QRect LinhaVisivel(const QListWidget* lista, int i) {
  return lista->visualItemRect(lista->item(i)).intersected(lista->viewport()->rect());
}
