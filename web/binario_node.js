// Under node the module's bytes are read from the file beside its script
// (node's fetch, which the module would use, takes no file's path); the page
// hands its own bytes to the module (web/pagina.js).
if (typeof process === "object" && typeof require === "function" && !Module["wasmBinary"] &&
    !Module["instantiateWasm"])
  Module["wasmBinary"] = require("fs").readFileSync(require("path").join(__dirname, "simulador_modulo.wasm"));
