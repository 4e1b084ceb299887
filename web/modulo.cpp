// The page's way into the simulator: the command line's tables and answers,
// compiled to WebAssembly. The page hands over the texts that the command
// line takes and gets the JSON line that `simulador --json` prints, so the two
// can never answer one table differently.
#include <emscripten/emscripten.h>

#include <optional>
#include <string>

#include "linha/formato.h"
#include "linha/passos.h"
#include "linha/resposta.h"

namespace {

std::optional<std::string> Opcional(const char* texto) {
  if (!texto) return std::nullopt;
  return std::string(texto);
}

}  // namespace

extern "C" {

// The answer to one table: the line `simulador --json` prints for it (the
// options --criterio, --cpu, --chegada, --prioridade and --quantum, the last
// two left out when null; --passos when `passos` is not 0), without its line
// end; with `linha` above 0 the line `simulador --tabela ARQ --json` prints
// for line `linha` of a file.
// A refused table gives {"erro": "..."} with the message the command line
// writes on standard error, naming the fields as a file's line names them
// when `linha` is above 0. The text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* SimuladorResponde(const char* criterio, const char* cpu,
                                                   const char* chegada, const char* prioridade,
                                                   const char* quantum, int linha, int passos) {
  static std::string resposta;
  Pedido pedido;
  pedido.Criterio = criterio ? criterio : "";
  pedido.CPU = cpu ? cpu : "";
  pedido.Chegada = chegada ? chegada : "";
  pedido.Prioridade = Opcional(prioridade);
  pedido.Quantum = Opcional(quantum);
  const Resposta r = Responde(pedido, linha > 0 ? NomesDosCampos() : NomesDasOpcoes(), passos != 0);
  resposta = r.Aceita ? RespostaJson(r, linha) : "{\"erro\": " + TextoJson(r.Mensagem) + "}";
  return resposta.c_str();
}

}  // extern "C"
