// Fontconfig set up on a thread of its own while the application connects to
// its display, as the program starts: afterwards the window's fonts are found
// as they are without it, and the thread never outlives its object.
#include "app/aquecimento_fontes.h"

#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

#include <optional>

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

#include "desenho/fonte.h"

namespace {

TEST(AquecimentoFontes, AsFontesDaJanelaSaoAsMesmasDepoisDoPreparoAoLado) {
  int argc = 1;
  char nome[] = "testes_aquecimento_fontes";
  char* argv[] = {nome, nullptr};
  std::optional<QGuiApplication> aplicacao;
  {
    AquecimentoFontes fontes;
    aplicacao.emplace(argc, argv);
    fontes.Espera();
    fontes.Espera();  // a second wait returns at once
  }
  // Destroyed without a wait: its destructor waits, or the process ends here.
  { AquecimentoFontes outra; }

  FcFontSet* doSistema = FcConfigGetFonts(FcConfigGetCurrent(), FcSetSystem);
  ASSERT_NE(doSistema, nullptr);
  EXPECT_GT(doSistema->nfont, 0);
  EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Liberation Sans")));
  // The window's regular font and the bold sizes of its captions.
  for (double pontos : {0.0, 8.25, 9.75, 12.0, 13.5}) {
    const QFontInfo achada(FonteDoControle(pontos));
    EXPECT_EQ(achada.family(), QStringLiteral("Liberation Sans")) << pontos;
    EXPECT_EQ(achada.bold(), pontos != 0) << pontos;
  }
}

}  // namespace
