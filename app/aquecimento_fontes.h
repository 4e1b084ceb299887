// Fontconfig's set-up (reading its configuration and the font cache, about a
// quarter of the window's start-up) on a thread of its own, while the main
// thread connects to the display and makes the application: the window's
// first caption then finds the fonts read instead of reading them itself.
#pragma once

#include <thread>

class AquecimentoFontes {
 public:
  // Starts the set-up at once.
  AquecimentoFontes();
  // Waits for it: call before the first widget measures a text, so that the
  // main thread never reads the configuration a second time beside it.
  void Espera();
  ~AquecimentoFontes();

  AquecimentoFontes(const AquecimentoFontes&) = delete;
  AquecimentoFontes& operator=(const AquecimentoFontes&) = delete;

 private:
  std::thread tarefa_;
};
