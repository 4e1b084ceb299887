// Replays a fuzz target's corpus without libFuzzer: every file of the folders
// named on the command line, in name order, through LLVMFuzzerTestOneInput.
// A target stops the process at the first input that breaks a property; an
// empty or missing corpus fails too, so that a lost folder is not a pass.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho);

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::vector<fs::path> arquivos;
  for (int i = 1; i < argc; ++i) {
    std::error_code erro;
    for (const auto& entrada : fs::directory_iterator(argv[i], erro))
      if (entrada.is_regular_file()) arquivos.push_back(entrada.path());
    if (erro) std::cerr << argv[i] << ": " << erro.message() << "\n";
  }
  std::sort(arquivos.begin(), arquivos.end());
  for (const fs::path& arquivo : arquivos) {
    std::ifstream entrada(arquivo, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(entrada),
                                  std::istreambuf_iterator<char>()};
    std::cout << arquivo.filename().string() << std::endl;
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
  std::cout << arquivos.size() << " inputs replayed" << std::endl;
  return arquivos.empty() ? 1 : 0;
}
