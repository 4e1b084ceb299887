// The web module against the native command line, table by table: for every
// line of the random file, the module's answer must be, byte for byte, the
// line `simulador --tabela tabelas.csv --json` printed for it, and a table the
// command line refused must be refused by the module with the message the
// command line wrote on standard error.
//
// node modulo_test.js MODULO tabelas.csv saida.txt erros.txt [--passos]
//   MODULO     the module's script (simulador_modulo.js)
//   tabelas.csv  the file, as the command line was given it (gera_tabelas.cpp
//                writes no ";" or line end inside a text)
//   saida.txt    the command line's standard output, erros.txt its standard error
//   --passos     the command line was given --passos: the module is asked for the steps
"use strict";

const fs = require("fs");
const assert = require("assert");

const [modulo, tabelas, saida, erros, opcao] = process.argv.slice(2);
const passos = opcao === "--passos" ? 1 : 0;
const linhas = (arquivo) => fs.readFileSync(arquivo, "utf8").split("\n").filter((l) => l !== "");

require(modulo)().then((m) => {
  const responde = m.cwrap("SimuladorResponde", "string",
                           ["string", "string", "string", "string", "string", "number", "number"]);
  const respostas = linhas(saida);
  const recusas = linhas(erros);
  const porCriterio = {};
  let r = 0, e = 0;
  linhas(tabelas).forEach((texto, i) => {
    // The fields of the line; an empty priorities field is a table without priorities.
    const [criterio, cpu, chegada, prioridades, quantum] = texto.split(";");
    const prioridade = prioridades === "" ? null : prioridades;
    const linha = i + 1;
    const resposta = responde(criterio, cpu, chegada, prioridade, quantum, linha, passos);
    const contagem = (porCriterio[criterio] ??= { aceitas: 0, recusadas: 0 });
    const erro = JSON.parse(resposta).erro;
    if (erro === undefined) {
      assert.strictEqual(resposta, respostas[r++], "linha " + linha);
      assert.strictEqual(resposta.includes('"passos": ['), passos === 1, "linha " + linha);
      ++contagem.aceitas;
    } else {
      assert.strictEqual(tabelas + ", linha " + linha + ": " + erro, recusas[e++], "linha " + linha);
      ++contagem.recusadas;
    }
  });
  assert.strictEqual(r, respostas.length, "the command line answered more tables");
  assert.strictEqual(e, recusas.length, "the command line refused more tables");
  // Each criterion both answered and refused often enough for the comparison to mean something.
  for (const c of ["fcfs", "sjf", "srtf", "rr", "prioridades"]) {
    assert.ok(porCriterio[c].aceitas >= 500, c + ": " + JSON.stringify(porCriterio[c]));
    assert.ok(porCriterio[c].recusadas >= 50, c + ": " + JSON.stringify(porCriterio[c]));
  }
  console.log(JSON.stringify(porCriterio));
}).catch((e) => {
  // The message alone: node would print the line of the minified module.
  console.error(e.message);
  process.exit(1);
});
