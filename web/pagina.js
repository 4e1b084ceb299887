// The page: reads its boxes, asks the simulator's module (compiled from the
// same C++ as the command line, placed before this code in simulador.js) for
// the answer, and shows it: the Gantt chart of the whole schedule, the results
// and averages, the steps. It computes nothing about schedules itself, and
// every sentence, message and number it shows comes written from the module.
"use strict";

(function () {
  const Letras = ["A", "B", "C", "D", "E", "F"];
  // The window's colours of A to F; E and F are the window's text and background.
  const Cores = ["#ff0000", "#00ff00", "#8080ff", "#ffff00", "#000000", "#ffffff"];
  const LetraClara = [false, false, false, false, true, false];
  // The criteria as the command line names them.
  const Criterios = new Set(["fcfs", "sjf", "srtf", "rr", "prioridades"]);
  const Colunas = ["cpu", "chegada", "prioridade"];
  const NomesColunas = { cpu: "Tempo CPU", chegada: "Tempo de chegada", prioridade: "Prioridade" };
  const Resultados = ["TResp", "TEsp", "TRet", "TC"];
  const SVG = "http://www.w3.org/2000/svg";

  const $ = (id) => document.getElementById(id);

  let pagina = null;      // the module's entry for one table, once it is loaded
  let mensagens = null;   // the message panel's text of each criterion, from the module
  let resposta = null;    // the last answer shown, as `simulador --json --passos` gives it
  let textos = null;      // its sentences and numbers as the page shows them
  let passo = 0;          // the step shown

  // ---- The boxes ----------------------------------------------------------

  // The boxes' lists of values (0 to 20, and 0 to 22 for F), filled when a
  // box first takes the focus: no box shows them before, and a link's first
  // result does not wait for them.
  function PreencheListas() {
    for (const [id, ate] of [["itens20", 20], ["itens22", 22]])
      for (let i = 0; i <= ate; ++i) {
        const o = document.createElement("option");
        o.value = String(i);
        $(id).appendChild(o);
      }
  }

  function MontaEntrada() {
    $("entrada").addEventListener("focusin", PreencheListas, { once: true });
    const corpo = $("entrada").tBodies[0];
    Letras.forEach((letra, k) => {
      const linha = corpo.insertRow();
      const th = document.createElement("th");
      th.scope = "row";
      const amostra = document.createElement("span");
      amostra.className = "amostra";
      amostra.style.backgroundColor = Cores[k];
      th.append(amostra, letra);
      linha.appendChild(th);
      for (const coluna of Colunas) {
        const caixa = document.createElement("input");
        caixa.type = "text";
        caixa.id = coluna + letra;
        caixa.value = "0";
        caixa.autocomplete = "off";
        caixa.setAttribute("inputmode", "decimal");
        caixa.setAttribute("list", letra === "F" ? "itens22" : "itens20");
        caixa.setAttribute("aria-label", NomesColunas[coluna] + " do processo " + letra);
        linha.insertCell().appendChild(caixa);
      }
    });
  }

  function Caixa(coluna, k) {
    return $(coluna + Letras[k]);
  }

  // The criterion as the command line names it, from the two option frames.
  function CriterioEscolhido() {
    const c = document.querySelector('input[name="criterio"]:checked').value;
    if (c !== "sjf") return c;
    return document.querySelector('input[name="preempcao"]:checked').value === "sim" ? "srtf" : "sjf";
  }

  function EscolheCriterio(nome) {
    const opcao = nome === "srtf" ? "sjf" : nome;
    document.querySelector('input[name="criterio"][value="' + opcao + '"]').checked = true;
    if (opcao === "sjf")
      document.querySelector('input[name="preempcao"][value="' + (nome === "srtf" ? "sim" : "nao") + '"]')
        .checked = true;
    if (mensagens) $("mensagem").textContent = mensagens[opcao];
  }

  // What a box holds, as the command line's list takes it. A comma ends the
  // number the box holds (the window reads "2,5" as 2), so what follows it is
  // left out: it would split the list.
  function TextoDaCaixa(caixa) {
    const virgula = caixa.value.indexOf(",");
    return virgula < 0 ? caixa.value : caixa.value.slice(0, virgula);
  }

  function Coluna(coluna) {
    return Letras.map((_, k) => TextoDaCaixa(Caixa(coluna, k)));
  }

  // No priority typed (every box blank or "0") is the table without
  // priorities: every priority 0 either way.
  function SemPrioridades(textos) {
    return textos.every((t) => t.trim() === "" || t.trim() === "0");
  }

  function Pedido() {
    const prioridades = Coluna("prioridade");
    return {
      criterio: CriterioEscolhido(),
      cpu: Coluna("cpu"),
      chegada: Coluna("chegada"),
      prioridade: SemPrioridades(prioridades) ? null : prioridades,
      quantum: $("quantum").value,
    };
  }

  // ---- The address: criterion;cpu;chegada;prioridades;quantum -------------

  function Fragmento(p) {
    const lista = (textos) => textos.map(encodeURIComponent).join(",");
    return [p.criterio, lista(p.cpu), lista(p.chegada), p.prioridade ? lista(p.prioridade) : "", p.quantum]
      .join(";");
  }

  // The boxes from a table's texts, as the module read them (a criterion it
  // does not know leaves the option as it is).
  function Preenche(p) {
    if (Criterios.has(p.criterio)) EscolheCriterio(p.criterio);
    Letras.forEach((_, k) => {
      Caixa("cpu", k).value = p.cpu[k] ?? "";
      Caixa("chegada", k).value = p.chegada[k] ?? "";
      Caixa("prioridade", k).value = p.prioridade ? p.prioridade[k] ?? "" : "0";
    });
    $("quantum").value = p.quantum;
  }

  // ---- The answer ---------------------------------------------------------

  // The module's answer to the options of one table (a JSON array of the
  // command line's arguments, so that any text reaches it whole).
  function Pergunta(argumentos) {
    return JSON.parse(pagina(JSON.stringify(argumentos)));
  }

  // Runs the table in the boxes; the address then holds it, unless `endereco`
  // is false (the run a practice's hint asks for keeps the exercise's link).
  function Executa(endereco = true) {
    const p = Pedido();
    const argumentos = ["--criterio", p.criterio, "--cpu", p.cpu.join(","), "--chegada", p.chegada.join(",")];
    if (p.prioridade) argumentos.push("--prioridade", p.prioridade.join(","));
    if (p.quantum) argumentos.push("--quantum", p.quantum);
    try {
      if (endereco) history.replaceState(null, "", "#" + Fragmento(p));
    } catch (e) {
      // A browser that keeps a page opened from disk from rewriting its address: the link is lost, not the run.
    }
    MostraResposta(Pergunta(argumentos));
  }

  // An answer of the module: its chart, results and steps, or its refusal.
  function MostraResposta(r) {
    if (r.erro !== undefined) {
      Esconde();
      $("anuncio").textContent = "";
      $("recusa").textContent = r.erro;
      $("recusa").hidden = false;
      return;
    }
    $("recusa").hidden = true;
    resposta = r.resposta;
    textos = r.textos;
    passo = 0;
    Mostra();
  }

  function Esconde() {
    resposta = null;
    textos = null;
    $("resultado").hidden = true;
    $("passos").hidden = true;
  }

  function Mostra() {
    const r = resposta;
    $("resultado").hidden = false;
    const nome = document.querySelector('input[name="criterio"]:checked').parentElement.textContent.trim();
    const preempcao = r.criterio === "sjf" ? ", não preemptivo" : r.criterio === "srtf" ? ", preemptivo" : "";
    $("execucao").textContent = "Critério: " + nome + preempcao + ". Quantum: " + r.quantum + ".";
    // With steps the chart is drawn once, with the step's marker, when the step is shown below.
    const comPassos = Array.isArray(r.passos) && r.passos.length > 0;
    if (!comPassos) DesenhaGrafico();
    $("palavras").textContent = "Escalonamento: " + textos.palavras + ".";

    const corpo = $("resultados").tBodies[0];
    corpo.replaceChildren();
    r.processos.forEach((processo, k) => {
      const linha = corpo.insertRow();
      const th = document.createElement("th");
      th.scope = "row";
      th.textContent = processo.nome;
      linha.appendChild(th);
      for (const campo of Resultados) linha.insertCell().textContent = textos.processos[k][campo];
    });
    const linhasMedias = $("medias").querySelectorAll("dd");
    ["TResp", "TEsp", "TRet"].forEach((campo, i) =>
      (linhasMedias[i].textContent = textos.medias ? textos.medias[campo] : ""));

    // What a screen reader says once the run is shown: the run, its schedule and the averages.
    const medias = [...$("medias").querySelectorAll("dt")].map((dt) =>
      dt.textContent + " " + dt.nextElementSibling.textContent);
    $("anuncio").textContent = "Gráfico mostrado. " + $("execucao").textContent + " " +
                               $("palavras").textContent + " " + medias.join("; ") + ".";

    $("passos").hidden = !comPassos;
    if (comPassos) MostraPasso();
  }

  function Elemento(nome, atributos, pai) {
    const e = document.createElementNS(SVG, nome);
    for (const [a, v] of Object.entries(atributos)) e.setAttribute(a, v);
    if (pai) pai.appendChild(e);
    return e;
  }

  // The chart's box as last laid out (its inner width and its font size, in
  // CSS pixels), and as the chart on show was drawn for.
  let medida = null;
  let desenhada = null;

  // The window's width in CSS pixels as its media queries see it, to the
  // pixel, up to `ate` (reading window.innerWidth would make the browser lay
  // the page out first).
  function LarguraDaJanela(ate) {
    let de = 0;  // the window is at least `de` wide, and less than `ate` unless it is `ate`
    if (matchMedia("(min-width: " + ate + "px)").matches) return ate;
    while (ate - de > 1) {
      const meio = Math.floor((de + ate) / 2);
      if (matchMedia("(min-width: " + meio + "px)").matches) de = meio;
      else ate = meio;
    }
    return de;
  }

  // The chart's box: as laid out, or, before the page's first layout, as
  // estilo.css lays it out at the window's width and the browser's usual
  // font size (16 px): the body's padding of 0.5 em on each side, the page
  // at most 80 em wide, the chart's border of 1 px and its text at 0.85 em
  // (a window's scroll bar is left to the observer below). Reading the
  // laid-out box would make the browser compute the page's style and layout
  // at once, before the result could be shown; the observer draws the chart
  // again before it is painted if the guess was wrong.
  function MedidaDoGrafico() {
    if (medida) return medida;
    const raiz = 16, pagina = 80 * raiz, margens = raiz;
    const janela = LarguraDaJanela(pagina + margens + 2 * raiz);  // room for a scroll bar
    return { largura: Math.min(janela - margens, pagina) - 2, em: 0.85 * raiz };
  }

  // The whole schedule in rows of whole time units, as many to a row as the
  // page's width holds at a readable size (a multiple of 5, so that every row
  // starts at a marked time): a phone shows more rows, a projector fewer. The
  // drawing's units are the box's pixels, and the SVG is as wide as its box
  // (estilo.css), so that a box wider or narrower than drawn for scales it.
  function DesenhaGrafico() {
    const caixa = $("grafico");
    desenhada = MedidaDoGrafico();
    const { largura, em } = desenhada;
    const margem = em;
    if (largura <= 2 * margem) return;  // no room: drawn again when laid out wider
    // At least 1.6 em to a time unit, and the row no longer than the schedule
    // needs (20 units at least), so that a short schedule has wide bars.
    const fimTotal = resposta.barras.reduce((m, b) => Math.max(m, b.fim), 0);
    const maximo = Math.max(5, Math.floor((largura - 2 * margem) / (1.6 * em) / 5) * 5);
    const porLinha = Math.min(maximo, Math.max(20, Math.ceil(fimTotal / 5) * 5));
    const porUnidade = (largura - 2 * margem) / porLinha;
    const unidades = Math.max(porLinha, Math.ceil(fimTotal / 5) * 5);
    const linhas = Math.ceil(unidades / porLinha);
    const alturaLinha = 4.2 * em;

    const svg = Elemento("svg", {
      viewBox: "0 0 " + largura + " " + linhas * alturaLinha, "aria-hidden": "true", focusable: "false",
    });
    for (let l = 0; l < linhas; ++l) {
      const topo = l * alturaLinha;
      const eixo = topo + 1.6 * em;
      const inicio = l * porLinha;
      Elemento("line", { x1: margem, y1: eixo, x2: margem + porLinha * porUnidade, y2: eixo, class: "eixo" }, svg);
      for (let t = inicio; t <= inicio + porLinha; ++t) {
        const xt = margem + (t - inicio) * porUnidade;
        const longo = t % 5 === 0;
        Elemento("line", { x1: xt, y1: eixo - (longo ? 0.6 : 0.3) * em, x2: xt, y2: eixo, class: "marca" }, svg);
        if (longo) {
          const rotulo = Elemento("text", { x: xt, y: eixo - 0.8 * em, class: "rotulo" }, svg);
          rotulo.textContent = String(t);
        }
      }
      resposta.barras.forEach((b, n) => {
        const de = Math.max(b.inicio, inicio), ate = Math.min(b.fim, inicio + porLinha);
        if (ate <= de) return;
        const k = Letras.indexOf(b.processo);
        const g = Elemento("g", { class: "barra" }, svg);
        Elemento("title", {}, g).textContent = textos.dicas[n];
        const xb = margem + (de - inicio) * porUnidade, wb = (ate - de) * porUnidade;
        Elemento("rect", { x: xb, y: eixo + 0.3 * em, width: wb, height: 1.6 * em, fill: Cores[k] }, g);
        if (wb >= 0.9 * em) {
          const letra = Elemento("text", { x: xb + wb / 2, y: eixo + 1.55 * em,
                                           class: LetraClara[k] ? "letra clara" : "letra" }, g);
          letra.textContent = b.processo;
        }
      });
    }
    // The instant of the step shown, as a line across its row under the labels.
    if (Array.isArray(resposta.passos) && resposta.passos.length) {
      const t = resposta.passos[passo].instante;
      const l = Math.min(Math.floor(t / porLinha), linhas - 1);
      const xm = margem + (t - l * porLinha) * porUnidade;
      Elemento("line", { x1: xm, y1: l * alturaLinha + 1.0 * em, x2: xm, y2: l * alturaLinha + 3.7 * em,
                         class: "marcador" }, svg);
    }
    caixa.replaceChildren(svg);
  }

  // ---- The steps ----------------------------------------------------------

  function MostraPasso() {
    const passos = resposta.passos;
    const p = passos[passo];
    const t = textos.passos[passo];
    $("qual-passo").textContent = t.titulo;
    $("eventos").textContent = t.eventos;
    const fila = $("fila");
    fila.replaceChildren();
    // Each process of the queue with its colour; the empty queue's one line without one.
    t.fila.forEach((texto, i) => {
      const li = document.createElement("li");
      const item = p.fila[i];
      if (item) {
        const amostra = document.createElement("span");
        amostra.className = "amostra";
        amostra.style.backgroundColor = Cores[Letras.indexOf(item.processo)];
        li.append(amostra);
        if (item.processo === p.executa) li.className = "executando";
      }
      li.append(texto);
      fila.appendChild(li);
    });
    $("motivo").textContent = p.motivo;
    DesenhaGrafico();
    const foco = document.activeElement;
    $("anterior").disabled = passo === 0;
    $("proximo").disabled = passo === passos.length - 1;
    // A button disabled under the focus hands it to the other, so that the keys go on working.
    if (foco && foco.disabled) (foco === $("anterior") ? $("proximo") : $("anterior")).focus();
  }

  function Avanca(delta) {
    if (!resposta || !resposta.passos) return;
    const novo = Math.max(0, Math.min(passo + delta, resposta.passos.length - 1));
    if (novo === passo) return;
    passo = novo;
    MostraPasso();
  }

  // The table in the boxes run, and its steps shown from the step at
  // `instante` (or the last one before it), with the focus on them.
  function AbrePassoEm(instante) {
    Executa(false);
    if (!resposta || $("passos").hidden) return;
    let i = 0;
    resposta.passos.forEach((p, k) => { if (p.instante <= instante) i = k; });
    passo = i;
    MostraPasso();
    $("passos").scrollIntoView();
    $("titulo-passos").tabIndex = -1;
    $("titulo-passos").focus();
  }

  // The module's command line: (arguments, standard input) to
  // { saida, erro, estado }, as `simulador ARGS < entrada` answers; null
  // for a module built without it.
  function LinhaDeComando(modulo) {
    if (typeof modulo._SimuladorLinhaDeComando !== "function") return null;
    const chama = modulo.cwrap("SimuladorLinhaDeComando", "string", ["string", "string"]);
    return (argumentos, entrada) => JSON.parse(chama(JSON.stringify(argumentos), entrada));
  }

  // ---- Events -------------------------------------------------------------

  function Limpa() {
    Letras.forEach((_, k) => Colunas.forEach((c) => (Caixa(c, k).value = "0")));
    $("quantum").value = "";
    $("recusa").hidden = true;
    $("anuncio").textContent = "";
    Esconde();
    try {
      history.replaceState(null, "", location.pathname + location.search);
    } catch (e) {
      // As in Executa: the address keeps its table.
    }
  }

  // The table of the address: a fragment of fields separated by ";" is read
  // by the module, which fills the boxes with what it could read and says
  // what is wrong in it and where; another fragment leaves the page as it is.
  function AbreFragmento() {
    // An exercise's address ("#exercicio;...") is the practice's to open.
    if (!location.hash.includes(";") || location.hash.startsWith("#exercicio;")) return;
    const r = Pergunta(["--endereco", location.hash]);
    if (r.tabela) Preenche(r.tabela);
    MostraResposta(r);
  }

  MontaEntrada();
  for (const opcao of document.querySelectorAll('input[name="criterio"]'))
    opcao.addEventListener("change", () => {
      if (mensagens) $("mensagem").textContent = mensagens[opcao.value];
    });
  $("formulario").addEventListener("submit", (e) => {
    e.preventDefault();
    if (pagina) Executa();
  });
  $("limpar").addEventListener("click", Limpa);
  $("anterior").addEventListener("click", () => Avanca(-1));
  $("proximo").addEventListener("click", () => Avanca(1));
  // As in the window's steps: the arrow keys, Home and End, with the focus among the steps.
  const Teclas = { ArrowLeft: -1, ArrowRight: 1, Home: -Infinity, End: Infinity };
  $("passos").addEventListener("keydown", (e) => {
    if (!Object.hasOwn(Teclas, e.key) || e.altKey || e.ctrlKey || e.metaKey) return;
    e.preventDefault();
    Avanca(Teclas[e.key]);
  });
  // The chart's box laid out anew (the window resized or zoomed, the text
  // enlarged, the result shown): the chart drawn again for it, before it is
  // painted, when it was drawn for another width or font size. The line
  // above the chart is observed, as wide as the chart and as tall as its own
  // text: drawing the chart changes its height, which the observer would
  // have to report again in the same frame.
  new ResizeObserver(() => {
    const caixa = $("grafico");
    if (caixa.clientWidth === 0) return;  // hidden: measured again when shown
    medida = { largura: caixa.clientWidth, em: parseFloat(getComputedStyle(caixa).fontSize) };
    if (resposta && (medida.largura !== desenhada.largura || medida.em !== desenhada.em)) DesenhaGrafico();
  }).observe($("execucao"));
  window.addEventListener("hashchange", () => {
    if (pagina) AbreFragmento();
  });

  // The module's bytes, from the base64 text scripts/web.sh puts before this
  // script (native decoding where the browser has it).
  function BinarioDoModulo(base64) {
    if (typeof Uint8Array.fromBase64 === "function") return Uint8Array.fromBase64(base64);
    const texto = atob(base64);
    const bytes = new Uint8Array(texto.length);
    for (let i = 0; i < texto.length; ++i) bytes[i] = texto.charCodeAt(i);
    return bytes;
  }

  // The module compiled and started at once, in the task that runs this
  // script, instead of the browser's asynchronous compile (which waits at
  // least for the page's first paint): the link's result below is drawn in
  // the same task, before the first paint. A browser that compiles no module
  // this large in the page's own task (a RangeError: Chromium before its limit
  // was raised) compiles it apart, and the page waits for it.
  function IniciaModulo(importacoes, recebe) {
    const bytes = BinarioDoModulo(BinarioDoSimulador);
    let compilado;
    try {
      compilado = new WebAssembly.Module(bytes);
    } catch (e) {
      if (!(e instanceof RangeError)) throw e;
      WebAssembly.instantiate(bytes, importacoes).then((r) => recebe(r.instance, r.module));
      return {};
    }
    const instancia = new WebAssembly.Instance(compilado, importacoes);
    recebe(instancia, compilado);
    return instancia.exports;
  }

  CriaSimulador({ instantiateWasm: IniciaModulo }).then((modulo) => {
    pagina = modulo.cwrap("SimuladorPagina", "string", ["string"]);
    const tabela = modulo.cwrap("SimuladorTabelaDaPagina", "string", ["string"]);
    mensagens = JSON.parse(modulo.cwrap("SimuladorMensagensDosCriterios", "string", [])());
    $("mensagem").textContent = mensagens[document.querySelector('input[name="criterio"]:checked').value];
    $("mostrar").disabled = false;
    // The page's other parts (practice, comparison) ask the same module.
    window.dispatchEvent(new CustomEvent("simulador-pronto", { detail: {
      modulo, LinhaDeComando: LinhaDeComando(modulo), Elemento, Pedido, Fragmento, Preenche, AbrePassoEm, Esconde,
      // A table's address read (its texts, or what is wrong in it) without the run the page shows.
      LeEndereco: (fragmento) => JSON.parse(tabela(JSON.stringify(["--endereco", fragmento]))) } }));
    AbreFragmento();
    // The first result is on show (scripts/mede_pagina.sh measures up to here).
    performance.mark("pronto");
    document.documentElement.dataset.pronto = "sim";
  });
})();
