// The comparison on the page, as the window's "Comparar critérios": the
// table in the boxes run by every criterion (the command line's --compara
// --json), a row per run, and its two charts drawn as SVG.
"use strict";

(function () {
  const $ = (id) => document.getElementById(id);
  // The runs' names, as the command line's table writes them.
  const Nomes = { fcfs: "FCFS", sjf: "SJF não preemptivo", srtf: "SJF preemptivo", prioridades: "Prioridades",
                  rr: "Round Robin" };
  const Padrao = [["TResp", "Resposta padrão"], ["TEsp", "Espera padrão"], ["TRet", "Retorno padrão"]];
  const DoSimulador = [["TResp", "Média T.Resposta"], ["TEsp", "Média T. Espera"], ["TRet", "Média T. Retorno"]];
  const Outras = [["soma_tc", "Soma T. Contexto"], ["trocas", "Trocas"], ["fim", "Fim"], ["ocioso", "Ocioso"]];
  // One colour and one pattern of dashes per series, told apart without colour too.
  const Series = [{ cor: "#a00000", tracos: "" }, { cor: "#0040c0", tracos: "6 3" },
                  { cor: "#006000", tracos: "2 2" }, { cor: "#000000", tracos: "10 3 2 3" }];

  let pagina = null;
  let palavras = null;  // the module's comparison in words, for screen readers
  let curto = null;     // the module's figure as the window's comparison writes it

  // An SVG element, as the page's chart makes them.
  function Elemento(nome, atributos, pai) {
    return pagina.Elemento(nome, atributos, pai);
  }

  function Compara() {
    const p = pagina.Pedido();
    const argumentos = ["--compara", "--json", "--cpu", p.cpu.join(","), "--chegada", p.chegada.join(",")]
      .concat(p.prioridade ? ["--prioridade", p.prioridade.join(",")] : [], p.quantum ? ["--quantum", p.quantum] : []);
    const r = pagina.LinhaDeComando(argumentos, "");
    $("sem-comparacao").hidden = true;
    $("recusa-comparacao").hidden = r.estado !== 2;
    $("quadro-comparacao").hidden = r.estado === 2;
    if (r.estado === 2) {
      $("recusa-comparacao").textContent = r.erro.trim();
      return;
    }
    const execucoes = JSON.parse(r.saida);
    MostraTabela(execucoes);
    DesenhaMedias(execucoes);
    DesenhaQuantum(execucoes.filter((e) => e.criterio === "rr" && !e.mensagem));
    // The table's options, every typed text inside the JSON (the module's way to take any text whole).
    $("palavras-comparacao").textContent = palavras(JSON.stringify(argumentos.slice(2)));
    $("titulo-comparacao").scrollIntoView();
  }

  // The smallest value of a "padrão" column among the runs that ended: each one that reaches it is marked.
  function Menor(execucoes, campo) {
    return Math.min(...execucoes.filter((e) => !e.mensagem).map((e) => e.medias_padrao[campo]));
  }

  function MostraTabela(execucoes) {
    const titulos = ["Critério", "Quantum"].concat(Padrao.map((c) => c[1]), DoSimulador.map((c) => c[1]),
                                                   Outras.map((c) => c[1]));
    $("tabela-comparacao").tHead.rows[0].replaceChildren(...titulos.map((t) =>
      Object.assign(document.createElement("th"), { scope: "col", textContent: t })));
    const corpo = $("tabela-comparacao").tBodies[0];
    corpo.replaceChildren();
    const menores = Padrao.map(([campo]) => Menor(execucoes, campo));
    for (const e of execucoes) {
      const linha = corpo.insertRow();
      linha.appendChild(Object.assign(document.createElement("th"), { scope: "row", textContent: Nomes[e.criterio] }));
      linha.insertCell().textContent = e.quantum === null ? "-" : String(e.quantum);
      if (e.mensagem) {
        const c = linha.insertCell();
        c.colSpan = titulos.length - 2;
        c.className = "mensagem";
        c.textContent = e.mensagem;
        continue;
      }
      Padrao.forEach(([campo], i) => {
        const c = linha.insertCell();
        const melhor = e.medias_padrao[campo] === menores[i];
        c.textContent = curto(e.medias_padrao[campo]) + (melhor ? "*" : "");
        if (melhor) c.className = "melhor";
      });
      for (const [campo] of DoSimulador) linha.insertCell().textContent = curto(e.medias[campo]);
      for (const [campo] of Outras) linha.insertCell().textContent = curto(e[campo]);
    }
  }

  // A chart's frame: the value axis from 0 to a round top, its marks and labels.
  function Quadro(titulo, maximo, largura, altura, margens) {
    const svg = Elemento("svg", { width: largura, height: altura, viewBox: `0 0 ${largura} ${altura}`, role: "img",
                                 "aria-label": titulo });
    Elemento("title", {}, svg).textContent = titulo;
    const passo = Math.max(1, Math.ceil(maximo / 5));
    const topo = passo * Math.max(1, Math.ceil(maximo / passo));
    const y = (v) => margens.cima + (altura - margens.cima - margens.baixo) * (1 - v / topo);
    for (let v = 0; v <= topo; v += passo) {
      Elemento("line", { x1: margens.esquerda - 4, x2: largura - margens.direita, y1: y(v), y2: y(v),
                         class: v === 0 ? "eixo-fino" : "grade" }, svg);
      Elemento("text", { x: margens.esquerda - 6, y: y(v) + 4, class: "valor" }, svg).textContent = String(v);
    }
    return { svg, y };
  }

  function Legenda(svg, nomes, x, y) {
    nomes.forEach((nome, i) => {
      Elemento("rect", { x, y: y + i * 18 - 10, width: 12, height: 12, fill: Series[i].cor }, svg);
      Elemento("text", { x: x + 16, y: y + i * 18, class: "legenda" }, svg).textContent = nome;
    });
  }

  // The three "padrão" averages of every run, as grouped bars.
  function DesenhaMedias(execucoes) {
    const caixa = $("grafico-medias");
    // Room for a group's three bars and its name: on a phone the chart scrolls inside its box.
    const largura = Math.max(560, caixa.clientWidth);
    const margens = { esquerda: 36, direita: 70, cima: 64, baixo: 110 };
    const altura = 360;
    const maximo = Math.max(...execucoes.filter((e) => !e.mensagem).flatMap((e) =>
      Padrao.map(([c]) => e.medias_padrao[c])), 1);
    const { svg, y } = Quadro("Médias padrão de cada execução", maximo, largura, altura, margens);
    Legenda(svg, Padrao.map((c) => c[1]), margens.esquerda, 14);
    const grupo = (largura - margens.esquerda - margens.direita) / execucoes.length;
    execucoes.forEach((e, i) => {
      const x0 = margens.esquerda + i * grupo;
      const rotulo = Nomes[e.criterio] + (e.quantum === null ? "" : " " + e.quantum);
      const t = Elemento("text", { class: "rotulo-barra",
                                   transform: `translate(${x0 + grupo / 2},${altura - margens.baixo + 8}) rotate(40)` }, svg);
      t.textContent = rotulo;
      if (e.mensagem) return;
      Padrao.forEach(([campo], k) => {
        const v = e.medias_padrao[campo];
        Elemento("rect", { x: x0 + grupo * (0.1 + 0.27 * k), width: grupo * 0.25, y: y(v), height: y(0) - y(v),
                           fill: Series[k].cor, class: "barra-media" }, svg);
      });
    });
    caixa.replaceChildren(svg);
  }

  // Round robin's averages and switches against the quantum, as lines.
  function DesenhaQuantum(execucoes) {
    const caixa = $("grafico-quantum");
    if (!execucoes.length) {
      caixa.replaceChildren();
      return;
    }
    const largura = Math.max(320, caixa.clientWidth);
    const margens = { esquerda: 36, direita: 16, cima: 84, baixo: 36 };
    const altura = 300;
    const series = DoSimulador.map(([c, nome]) => [nome, (e) => e.medias[c]]).concat([["Trocas", (e) => e.trocas]]);
    const maximo = Math.max(...execucoes.flatMap((e) => series.map(([, v]) => v(e))), 1);
    const { svg, y } = Quadro("Round Robin: médias e trocas conforme o quantum", maximo, largura, altura, margens);
    Legenda(svg, series.map((s) => s[0]), margens.esquerda, 14);
    const quanta = execucoes.map((e) => e.quantum);
    const x = (q) => margens.esquerda + 10 + (largura - margens.esquerda - margens.direita - 20) *
      (quanta.length > 1 ? (q - quanta[0]) / (quanta[quanta.length - 1] - quanta[0]) : 0.5);
    for (const q of quanta)
      Elemento("text", { x: x(q), y: altura - margens.baixo + 18, class: "rotulo" }, svg).textContent = String(q);
    Elemento("text", { x: largura / 2, y: altura - 4, class: "rotulo" }, svg).textContent = "Quantum";
    series.forEach(([, valor], k) => {
      const pontos = execucoes.map((e) => `${x(e.quantum)},${y(valor(e))}`).join(" ");
      Elemento("polyline", { points: pontos, fill: "none", stroke: Series[k].cor, "stroke-width": 2.5,
                             "stroke-dasharray": Series[k].tracos, class: "linha-serie" }, svg);
    });
    caixa.replaceChildren(svg);
  }

  window.addEventListener("simulador-pronto", (e) => {
    pagina = e.detail;
    if (pagina.LinhaDeComando) $("comparar").disabled = false;
    palavras = pagina.modulo.cwrap("SimuladorPalavrasDaComparacao", "string", ["string"]);
    curto = pagina.modulo.cwrap("SimuladorNumeroCurto", "string", ["number"]);
  });
  $("comparar").addEventListener("click", () => {
    if (pagina && pagina.LinhaDeComando) Compara();
  });
})();
