// The page's way into the simulator: the command line's tables and answers,
// compiled to WebAssembly. The page hands over the texts that the command
// line takes and gets the JSON line that `simulador --json` prints, so the two
// can never answer one table differently.
#include <emscripten/emscripten.h>

#include <optional>
#include <string>

#include "linha/formato.h"
#include "linha/resposta.h"

namespace {

// The message as a JSON string, between its quotes.
std::string TextoJson(const std::string& texto) {
  std::string j = "\"";
  for (unsigned char c : texto) {
    if (c == '"' || c == '\\') {
      j += '\\';
      j += static_cast<char>(c);
    } else if (c < 0x20) {
      static const char hexa[] = "0123456789abcdef";
      j += "\\u00";
      j += hexa[c >> 4];
      j += hexa[c & 15];
    } else {
      j += static_cast<char>(c);
    }
  }
  return j + "\"";
}

std::optional<std::string> Opcional(const char* texto) {
  if (!texto) return std::nullopt;
  return std::string(texto);
}

}  // namespace

extern "C" {

// The answer to one table: the line `simulador --json` prints for it (the
// options --criterio, --cpu, --chegada, --prioridade and --quantum, the last
// two left out when null), without its line end; with `linha` above 0 the
// line `simulador --tabela ARQ --json` prints for line `linha` of a file.
// A refused table gives {"erro": "..."} with the message the command line
// writes on standard error, naming the fields as a file's line names them
// when `linha` is above 0. The text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* SimuladorResponde(const char* criterio, const char* cpu,
                                                   const char* chegada, const char* prioridade,
                                                   const char* quantum, int linha) {
  static std::string resposta;
  Pedido pedido;
  pedido.Criterio = criterio ? criterio : "";
  pedido.CPU = cpu ? cpu : "";
  pedido.Chegada = chegada ? chegada : "";
  pedido.Prioridade = Opcional(prioridade);
  pedido.Quantum = Opcional(quantum);
  const Resposta r = Responde(pedido, linha > 0 ? NomesDosCampos() : NomesDasOpcoes());
  resposta = r.Aceita ? RespostaJson(r, linha) : "{\"erro\": " + TextoJson(r.Mensagem) + "}";
  return resposta.c_str();
}

}  // extern "C"
