// The web module's command line against the program's, case by case: for
// every command line of linhas.json (tests/web/gera_linhas.cpp), the
// module's standard output, standard error and exit status must be, byte for
// byte, those of the program run with the same arguments and the same
// standard input; where the page answers in its own way (a file it neither
// writes nor reads), its own refusal, with nothing on standard output.
//
// node linhas_test.js MODULO SIMULADOR linhas.json
"use strict";

const fs = require("fs");
const assert = require("assert");
const { spawnSync } = require("child_process");

const [modulo, simulador, arquivo] = process.argv.slice(2);
const casos = JSON.parse(fs.readFileSync(arquivo, "utf8"));

require(modulo)().then((m) => {
  const linha = m.cwrap("SimuladorLinhaDeComando", "string", ["string", "string"]);
  const estados = {};
  casos.forEach((caso, i) => {
    const onde = "caso " + (i + 1) + ": " + JSON.stringify(caso.argumentos);
    const r = JSON.parse(linha(JSON.stringify(caso.argumentos), caso.entrada));
    if (caso.pagina !== null) {
      assert.deepStrictEqual(r, { saida: "", erro: caso.pagina, estado: 2 }, onde);
      return;
    }
    const p = spawnSync(simulador, caso.argumentos, { input: caso.entrada, encoding: "utf8" });
    assert.strictEqual(r.erro, p.stderr, onde);
    assert.strictEqual(r.saida, p.stdout, onde);
    assert.strictEqual(r.estado, p.status, onde);
    estados[p.status] = (estados[p.status] || 0) + 1;
  });
  // Answers, wrong answers and refusals, each often enough to mean something.
  for (const estado of [0, 1, 2]) assert.ok(estados[estado] >= 40, JSON.stringify(estados));
  console.log(JSON.stringify(estados));
}).catch((e) => {
  console.error(e.message);
  process.exit(1);
});
