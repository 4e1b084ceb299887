// Practice on the page, as the window's "Praticar": an exercise drawn by the
// command line's --sorteia (or the table in the boxes), the student's figures
// checked by its --confere, every mark, score and hint its own. The address
// holds the exercise, so that a link gives every student the same table.
"use strict";

(function () {
  const Letras = ["A", "B", "C", "D", "E", "F"];
  const Campos = ["TResp", "TEsp", "TRet", "TC"];
  const NomesCampos = { TResp: "T. Resposta", TEsp: "T. Espera", TRet: "T. Retorno", TC: "Trocas de contexto" };
  // The fragment of a drawn exercise: #exercicio;SEMENTE;NIVEL;CRITERIO, or of
  // practice on a given table: #exercicio;criterio;cpu;chegada;prioridades;quantum.
  const Prefixo = "exercicio";
  const $ = (id) => document.getElementById(id);

  let pagina = null;     // what the main part of the page shares
  let Numero = null;     // a figure as the window's lists write it, from the module
  let ordem = null;      // the module's order of execution of a table's run
  let exercicio = null;  // { tabela, fragmento } of the exercise shown

  // The command line run on `argumentos` with `entrada` as its standard input.
  function Linha(argumentos, entrada) {
    return pagina.LinhaDeComando(argumentos, entrada || "");
  }

  // What is wrong in an exercise's link or draw; the exercise shown before goes.
  function Recusa(texto) {
    $("recusa-pratica").textContent = texto;
    $("recusa-pratica").hidden = !texto;
    if (!texto) return;
    exercicio = null;
    $("exercicio").hidden = true;
  }

  // ---- The exercise -----------------------------------------------------

  // The table of the one line --sorteia writes after its heading.
  function Sorteia(semente, nivel, criterio) {
    const r = Linha(["--sorteia", "1", "--semente", semente, "--nivel", nivel, "--criterio", criterio]);
    if (r.estado !== 0) return { erro: r.erro.trim() };
    return LeTabela(r.saida.split("\n")[1]);
  }

  // The table of a line of --tabela's fields, as the module reads a table's
  // address: { tabela } or { erro }, naming the page's boxes.
  function LeTabela(linha) {
    const r = pagina.LeEndereco(linha);
    return r.erro === undefined ? { tabela: r.tabela } : { erro: r.erro };
  }

  // The table as a line of the answers' file; a character that would split
  // the file (or end the module's standard input) reads as no number.
  function LinhaDaTabela(t) {
    const campo = (textos) => textos.map(SemSeparadores).join(",");
    return [t.criterio, campo(t.cpu), campo(t.chegada), t.prioridade ? campo(t.prioridade) : "",
            SemSeparadores(t.quantum)].join(";");
  }

  function SemSeparadores(texto) {
    return texto.replace(/[;,\r\n\0]/g, "?");
  }

  function AbreExercicio(tabela, fragmento) {
    exercicio = { tabela, fragmento };
    pagina.Preenche(tabela);
    pagina.Esconde();
    Recusa("");
    try {
      if (location.hash !== "#" + fragmento) history.replaceState(null, "", "#" + fragmento);
    } catch (e) {
      // A page opened from disk in a browser that keeps its address: the exercise is shown all the same.
    }
    MostraExercicio();
  }

  function MostraExercicio() {
    const t = exercicio.tabela;
    // The grid of answers is built when the first exercise is shown, not for a page that shows none.
    if ($("respostas").tBodies[0].rows.length === 0) MontaRespostas();
    $("exercicio").hidden = false;
    const link = document.createElement("a");
    link.href = "#" + exercicio.fragmento;
    link.textContent = location.href.replace(/#.*$/, "") + "#" + exercicio.fragmento;
    $("link-exercicio").replaceChildren("Link deste exercício: ", link);
    const nome = $("criterio-sorteio").querySelector('option[value="' + t.criterio + '"]').textContent;
    $("titulo-tabela-exercicio").textContent = "Tabela do exercício: " + nome +
      (t.criterio === "rr" || t.criterio === "prioridades" ? ", quantum " + (t.quantum || "1") : "") + ".";
    const titulos = ["Processo", "CPU", "Chegada"].concat(t.criterio === "prioridades" ? ["Prioridade"] : []);
    const cabeca = $("tabela-exercicio").tHead.rows[0];
    cabeca.replaceChildren(...titulos.map((x) => Object.assign(document.createElement("th"),
                                                                 { scope: "col", textContent: x })));
    const corpo = $("tabela-exercicio").tBodies[0];
    corpo.replaceChildren();
    Letras.forEach((letra, k) => {
      const linha = corpo.insertRow();
      linha.appendChild(Object.assign(document.createElement("th"), { scope: "row", textContent: letra }));
      const valores = [t.cpu[k], t.chegada[k]].concat(t.criterio === "prioridades"
        ? [t.prioridade ? t.prioridade[k] : "0"] : []);
      for (const v of valores) linha.insertCell().textContent = v;
    });
    LimpaRespostas();
  }

  // ---- The answers ------------------------------------------------------

  function MontaRespostas() {
    const corpo = $("respostas").tBodies[0];
    Letras.concat(["Média"]).forEach((nome, k) => {
      const linha = corpo.insertRow();
      linha.appendChild(Object.assign(document.createElement("th"), { scope: "row", textContent: nome }));
      Campos.forEach((campo) => {
        const celula = linha.insertCell();
        if (k === 6 && campo === "TC") return;
        const id = "resposta-" + campo + "-" + (k === 6 ? "media" : nome);
        const caixa = Object.assign(document.createElement("input"), { type: "text", id, autocomplete: "off" });
        caixa.setAttribute("inputmode", "decimal");
        caixa.setAttribute("aria-label", k === 6 ? "Média de " + NomesCampos[campo]
                                                 : NomesCampos[campo] + " de " + nome);
        const sinal = Object.assign(document.createElement("span"), { className: "sinal", id: id + "-sinal" });
        sinal.setAttribute("aria-hidden", "true");
        const leitura = Object.assign(document.createElement("span"), { className: "oculto", id: id + "-marca" });
        caixa.setAttribute("aria-describedby", leitura.id);
        celula.append(caixa, sinal, leitura);
      });
    });
  }

  function Caixa(campo, k) {
    return $("resposta-" + campo + "-" + (k === 6 ? "media" : Letras[k]));
  }

  function Caixas() {
    const todas = [];
    for (let k = 0; k <= 6; ++k)
      for (const campo of Campos) if (k < 6 || campo !== "TC") todas.push([campo, k, Caixa(campo, k)]);
    return todas;
  }

  // A typed figure as one field of the answers' file: a comma or point for
  // its decimals (the list writes a point), and nothing that would split the file.
  function Figura(texto) {
    return SemSeparadores(texto.trim().replace(/,/g, "."));
  }

  function Marca(caixa, certo, dica) {
    const marcada = certo !== null;
    caixa.classList.toggle("certo", certo === true);
    caixa.classList.toggle("errado", certo === false);
    if (certo === false) caixa.setAttribute("aria-invalid", "true");
    else caixa.removeAttribute("aria-invalid");
    $(caixa.id + "-sinal").textContent = marcada ? (certo ? "✓" : "✗") : "";
    $(caixa.id + "-marca").textContent = marcada ? (certo ? "certo" : "errado. " + dica) : "";
  }

  function LimpaMarcas() {
    for (const [, , caixa] of Caixas()) Marca(caixa, null, "");
    $("sinal-ordem").textContent = "";
    $("placar").textContent = "";
    $("dicas").replaceChildren();
    $("titulo-dicas").hidden = true;
  }

  function LimpaRespostas() {
    for (const [, , caixa] of Caixas()) caixa.value = "";
    $("ordem").value = "";
    LimpaMarcas();
  }

  // The answers' file of --confere: a heading naming its fields, then the table and the figures typed.
  function ArquivoDeRespostas(figura) {
    const coluna = (campo) => Letras.map((_, k) => figura(campo, k)).join(",");
    const medias = ["TResp", "TEsp", "TRet"].map((campo) => figura(campo, 6)).join(",");
    const ordem = figura("ordem").replace(/[;\r\n\0]/g, " ");
    return "criterio;cpu;chegada;prioridades;quantum;TResp;TEsp;TRet;TC;medias;ordem\n" +
           [LinhaDaTabela(exercicio.tabela)].concat(Campos.map(coluna), [medias, ordem]).join(";") + "\n";
  }

  function Digitado(campo, k) {
    return campo === "ordem" ? $("ordem").value.trim() : Figura(Caixa(campo, k).value);
  }

  function Confere(figura, json) {
    const argumentos = ["--confere", "-"].concat(json ? ["--json"] : []);
    if ($("definicoes").value === "padrao") argumentos.push("--definicoes", "padrao");
    return Linha(argumentos, ArquivoDeRespostas(figura));
  }

  function Conferir() {
    if (!exercicio) return;
    LimpaMarcas();
    const r = Confere(Digitado, true);
    if (r.estado === 2) {
      $("placar").textContent = r.erro.trim();
      return;
    }
    const c = JSON.parse(r.saida);
    const errada = (campo, k) => c.errados.find((e) => e.campo === campo &&
                                                (k === 6 ? !Letras.includes(e.processo) : e.processo === Letras[k]));
    for (const [campo, k, caixa] of Caixas()) {
      if (Digitado(campo, k) === "") continue;
      const e = errada(campo, k);
      Marca(caixa, !e, e ? e.dica : "");
    }
    // The score as the command line says it, after the place it names.
    const texto = Confere(Digitado, false).saida.split("\n")[0];
    $("placar").textContent = texto.slice(texto.indexOf(": ") + 2) + ".";
    const dicas = c.errados.map((e) => [e.dica, e.instante]);
    if (c.ordem) {
      $("sinal-ordem").textContent = c.ordem.certa ? "✓" : "✗";
      if (c.ordem.dica) dicas.push([c.ordem.dica, c.ordem.diferenca]);
    }
    MostraDicas(dicas);
  }

  // Each hint a button that opens the steps at its step.
  function MostraDicas(dicas) {
    $("titulo-dicas").hidden = dicas.length === 0;
    for (const [dica, instante] of dicas) {
      const item = document.createElement("li");
      if (instante === null || instante === undefined) {
        item.textContent = dica;
      } else {
        const botao = Object.assign(document.createElement("button"), { type: "button", textContent: dica });
        botao.className = "dica";
        botao.addEventListener("click", () => {
          pagina.Preenche(exercicio.tabela);
          pagina.AbrePassoEm(instante);
        });
        item.appendChild(botao);
      }
      $("dicas").appendChild(item);
    }
  }

  // Every figure's right value, as --confere gives it for a figure typed wrong,
  // and the run's order of execution.
  function MostrarRespostas() {
    if (!exercicio) return;
    const r = Confere((campo) => (campo === "ordem" ? "" : "?"), true);
    if (r.estado === 2) {
      $("placar").textContent = r.erro.trim();
      return;
    }
    const c = JSON.parse(r.saida);
    for (const e of c.errados) {
      const k = Letras.indexOf(e.processo);
      const caixa = Caixa(e.campo, k < 0 ? 6 : k);
      if (caixa) caixa.value = Numero(e.certo);
    }
    const t = exercicio.tabela;
    $("ordem").value = ordem(JSON.stringify(["--criterio", t.criterio, "--cpu", t.cpu.join(","), "--chegada",
      t.chegada.join(",")].concat(t.prioridade ? ["--prioridade", t.prioridade.join(",")] : [],
                                  t.quantum ? ["--quantum", t.quantum] : [])));
    Conferir();
  }

  // ---- The address ------------------------------------------------------

  // An exercise's fragment: { sorteio: [semente, nivel, criterio] }, { tabela } or { erro }; null
  // for another fragment. Three fields after the prefix are a draw (the module
  // says what is wrong in one), other fields a table.
  function LeExercicio(fragmento) {
    const campos = fragmento.replace(/^#/, "").split(";");
    if (campos[0] !== Prefixo) return null;
    if (campos.length === 4) return { sorteio: campos.slice(1).map(Decodificado) };
    return LeTabela(campos.slice(1).join(";"));
  }

  function Decodificado(texto) {
    try {
      return decodeURIComponent(texto);
    } catch (e) {
      return texto;  // a malformed escape: the module names the field it is in
    }
  }

  function AbreFragmento() {
    const e = LeExercicio(location.hash);
    if (!e) return;
    if (e.erro) {
      Recusa(e.erro);
      return;
    }
    if (e.tabela) {
      AbreExercicio(e.tabela, Prefixo + ";" + pagina.Fragmento(e.tabela));
      return;
    }
    const [semente, nivel, criterio] = e.sorteio;
    $("semente").value = semente;
    $("nivel").value = nivel;
    if ($("criterio-sorteio").querySelector('option[value="' + criterio + '"]')) $("criterio-sorteio").value = criterio;
    SorteiaEAbre(semente, nivel, criterio);
  }

  function SorteiaEAbre(semente, nivel, criterio) {
    const s = Sorteia(semente, nivel, criterio);
    if (s.erro) {
      Recusa(s.erro);
      return;
    }
    AbreExercicio(s.tabela, [Prefixo, semente, nivel, criterio].join(";"));
  }

  // ---- Events -----------------------------------------------------------

  $("semente").value = String(1 + Math.floor(Math.random() * 9999));
  window.addEventListener("simulador-pronto", (e) => {
    pagina = e.detail;
    if (!pagina.LinhaDeComando) return;  // a module without the command line: no practice
    // The module's own texts: a figure as the window's lists write it, a run's order of execution, the marking rule.
    Numero = pagina.modulo.cwrap("SimuladorNumero", "string", ["number"]);
    ordem = pagina.modulo.cwrap("SimuladorOrdemDeExecucao", "string", ["string"]);
    $("regra").textContent = pagina.modulo.cwrap("SimuladorRegraDaMarcacao", "string", [])();
    for (const id of ["sortear", "praticar-tabela"]) $(id).disabled = false;
    AbreFragmento();
  });
  $("sorteio").addEventListener("submit", (e) => {
    e.preventDefault();
    if (pagina) SorteiaEAbre($("semente").value.trim(), $("nivel").value, $("criterio-sorteio").value);
  });
  $("praticar-tabela").addEventListener("click", () => {
    const tabela = pagina.Pedido();
    AbreExercicio(tabela, Prefixo + ";" + pagina.Fragmento(tabela));
    $("titulo-pratica").tabIndex = -1;
    $("titulo-pratica").focus();
  });
  $("conferir").addEventListener("click", Conferir);
  $("mostrar-respostas").addEventListener("click", MostrarRespostas);
  $("definicoes").addEventListener("change", LimpaMarcas);
  window.addEventListener("hashchange", () => {
    if (pagina && pagina.LinhaDeComando && location.hash !== "#" + (exercicio && exercicio.fragmento))
      AbreFragmento();
  });
})();
