#!/usr/bin/python3
"""The web page in Debian's Chromium, headless, driven by chromedriver and
opened from disk (file://), as a student opens it from a USB stick.

Each table typed into the page is also given to the command line
(SIMULADOR --json): the page's results table and the bars read off its SVG
chart must be the command line's. Environment: PAGINA (the page's folder),
SIMULADOR (the program), AXE (axe-core's axe.min.js), IMAGENS (where the
screenshots at phone and desktop widths go; optional)."""

import base64
import json
import os
import shutil
import subprocess
import tempfile
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

PAGINA = os.environ["PAGINA"]
SIMULADOR = os.environ["SIMULADOR"]
AXE = os.environ["AXE"]
IMAGENS = os.environ.get("IMAGENS")
ENDERECO = "file://" + os.path.join(PAGINA, "index.html")
LETRAS = "ABCDEF"


def LinhaDeComando(criterio, cpu, chegada, prioridade=None, quantum=None, passos=False, json_=True):
    """The command line's answer: (JSON object, or its text without --json,
    or None when refused; standard error)."""
    args = [SIMULADOR, "--criterio", criterio, "--cpu", ",".join(cpu),
            "--chegada", ",".join(chegada)] + (["--passos"] if passos else []) + (["--json"] if json_ else [])
    if prioridade is not None:
        args += ["--prioridade", ",".join(prioridade)]
    if quantum:
        args += ["--quantum", quantum]
    r = subprocess.run(args, capture_output=True, text=True, check=False,
                       env={**os.environ, "QT_QPA_PLATFORM": "offscreen"})
    if r.returncode == 0:
        return (json.loads(r.stdout) if json_ else r.stdout), r.stderr
    assert r.returncode == 2, r.stderr
    return None, r.stderr.strip()


def Texto(x):
    """A number as the page writes it, from the command line's JSON."""
    return format(x, ".15g").replace(".", ",")


def Numero(texto):
    """A number as the page writes it (pt-BR: decimal comma, no grouping)."""
    return float(texto.replace(",", "."))


# Tables as typed into the page: name, criterion (as the command line names
# it), CPU times, arrival times, priorities (None: boxes left at "0"), quantum.
EXEMPLOS = [
    ("round_robin", "rr", "3 2 1 4 2 1", "0 1 2 3 12 12", None, "2"),
    ("prioridades", "prioridades", "4 3 2 1 2 2", "0 1 2 3 13 13", "3 2 2 1 3 3", "2"),
    ("fcfs", "fcfs", "5 3 8 2 4 1", "0 1 2 3 4 5", None, ""),
    ("fcfs_fracoes", "fcfs", "0.1 2.5 1 1 3.25 1", "0.3 1 2 3 12 12", None, ""),
    ("sjf_nao_preemptivo", "sjf", "5 3 1 2 4 2", "0 1 2 3 4 20", None, ""),
    ("sjf_preemptivo", "srtf", "5 3 1 2 4 2", "0 1 2 3 4 20", None, ""),
    ("round_robin_sem_quantum", "rr", "30 3 1 4 2 1", "0 1 2 3 12 40", None, ""),
]


class Pagina(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.perfil = tempfile.mkdtemp(prefix="simulador-chromium-")
        opcoes = webdriver.ChromeOptions()
        opcoes.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
        for a in ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                  "--disable-background-networking", "--disable-component-update",
                  "--disable-sync", "--user-data-dir=" + cls.perfil, "--window-size=1400,1000"]:
            opcoes.add_argument(a)
        if os.geteuid() == 0:
            opcoes.add_argument("--no-sandbox")
        opcoes.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
        servico = Service(shutil.which("chromedriver") or "/usr/bin/chromedriver")
        cls.d = webdriver.Chrome(service=servico, options=opcoes)
        with open(AXE, encoding="utf-8") as f:
            cls.axe = f.read()

    @classmethod
    def tearDownClass(cls):
        cls.d.quit()
        shutil.rmtree(cls.perfil, ignore_errors=True)

    def setUp(self):
        self.Largura(1400)

    # ---- Driving the page ------------------------------------------------

    def Largura(self, largura, altura=1000):
        self.d.set_window_size(largura, altura)
        self.assertEqual(self.d.execute_script("return window.innerWidth"), largura)

    def Abre(self, fragmento=""):
        self.d.get("about:blank")
        self.d.get(ENDERECO + fragmento)
        WebDriverWait(self.d, 30).until(
            lambda d: d.execute_script("return document.documentElement.dataset.pronto === 'sim'"))

    def Id(self, id_):
        return self.d.find_element(By.ID, id_)

    def Visivel(self, id_):
        return self.Id(id_).is_displayed()

    def Digita(self, coluna, textos):
        for letra, texto in zip(LETRAS, textos):
            caixa = self.Id(coluna + letra)
            caixa.clear()
            caixa.send_keys(texto)

    def EscolheCriterio(self, criterio):
        opcao = "sjf" if criterio in ("sjf", "srtf") else criterio
        self.d.find_element(By.CSS_SELECTOR, f'input[name="criterio"][value="{opcao}"]').click()
        if opcao == "sjf":
            valor = "sim" if criterio == "srtf" else "nao"
            self.d.find_element(By.CSS_SELECTOR, f'input[name="preempcao"][value="{valor}"]').click()

    def EscolheQuantum(self, quantum):
        self.d.execute_script("arguments[0].value = arguments[1]", self.Id("quantum"), quantum)

    def Executa(self, criterio, cpu, chegada, prioridade, quantum):
        self.Digita("cpu", cpu)
        self.Digita("chegada", chegada)
        self.Digita("prioridade", prioridade or ["0"] * 6)
        self.EscolheCriterio(criterio)
        self.EscolheQuantum(quantum)
        self.Id("mostrar").click()

    def Resultados(self):
        """The results table: per process its four cells, then the three averages."""
        linhas = self.Id("resultados").find_elements(By.CSS_SELECTOR, "tbody tr")
        processos = [[c.text for c in l.find_elements(By.TAG_NAME, "td")] for l in linhas]
        medias = [c.text for c in self.Id("medias").find_elements(By.TAG_NAME, "dd")]
        return [l.find_element(By.TAG_NAME, "th").text for l in linhas], processos, medias

    def Barras(self):
        """The bars of the SVG chart read back from its drawing: each bar's
        process (its tooltip and its letter) and its start and end, from its
        rectangles' places against the time labels of their row."""
        return self.d.execute_script("""
          const svg = document.querySelector('#grafico svg');
          const rotulos = [...svg.querySelectorAll('text.rotulo')].map(t => ({
            y: +t.getAttribute('y'), x: +t.getAttribute('x'), t: +t.textContent}));
          const barras = new Map();
          for (const g of svg.querySelectorAll('g.barra')) {
            const r = g.querySelector('rect');
            const y = +r.getAttribute('y'), x = +r.getAttribute('x'), w = +r.getAttribute('width');
            const topo = Math.max(...rotulos.filter(l => l.y < y).map(l => l.y));
            const linha = rotulos.filter(l => l.y === topo).sort((a, b) => a.t - b.t);
            const porUnidade = (linha[1].x - linha[0].x) / (linha[1].t - linha[0].t);
            const de = linha[0].t + (x - linha[0].x) / porUnidade, ate = de + w / porUnidade;
            const dica = g.querySelector('title').textContent;
            const letra = g.querySelector('text.letra');
            const b = barras.get(dica) || {dica, de, ate, letras: []};
            b.de = Math.min(b.de, de); b.ate = Math.max(b.ate, ate);
            if (letra) b.letras.push(letra.textContent);
            barras.set(dica, b);
          }
          return [...barras.values()];""")

    def ComparaComALinhaDeComando(self, nativo):
        nomes, processos, medias = self.Resultados()
        self.assertEqual(nomes, list(LETRAS))
        for p, linha in zip(nativo["processos"], processos):
            self.assertEqual([Numero(t) for t in linha], [p[c] for c in ("TResp", "TEsp", "TRet", "TC")],
                             p["nome"])
        self.assertEqual([Numero(t) for t in medias],
                         [nativo["medias"][c] for c in ("TResp", "TEsp", "TRet")])
        barras = self.Barras()
        self.assertEqual(len(barras), len(nativo["barras"]))
        for b, n in zip(sorted(barras, key=lambda b: b["de"]),
                        sorted(nativo["barras"], key=lambda b: b["inicio"])):
            self.assertTrue(b["dica"].startswith(n["processo"] + ": de "), b["dica"])
            self.assertAlmostEqual(b["de"], n["inicio"], places=6)
            self.assertAlmostEqual(b["ate"], n["fim"], places=6)
            if n["fim"] - n["inicio"] >= 1:  # a letter on every bar of a time unit or more
                self.assertIn(n["processo"], b["letras"])

    def Auditoria(self):
        self.d.execute_script(self.axe)
        r = self.d.execute_async_script("""
          const pronto = arguments[arguments.length - 1];
          axe.run(document, {runOnly: {type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa',
                                                               'best-practice']}})
             .then(r => pronto(r.violations.map(v => v.id + ': ' + v.nodes.map(n => n.target).join(' '))),
                   e => pronto(['axe: ' + e]));""")
        return r

    def Imagem(self, nome):
        if not IMAGENS:
            return
        os.makedirs(IMAGENS, exist_ok=True)
        largura, altura = self.d.execute_script(
            "return [window.innerWidth, document.documentElement.scrollHeight]")
        imagem = self.d.execute_cdp_cmd("Page.captureScreenshot", {
            "captureBeyondViewport": True,
            "clip": {"x": 0, "y": 0, "width": largura, "height": altura, "scale": 1}})
        with open(os.path.join(IMAGENS, nome), "wb") as f:
            f.write(base64.b64decode(imagem["data"]))

    # ---- The tests -------------------------------------------------------

    def test_exemplos_digitados_dao_os_numeros_da_linha_de_comando(self):
        for nome, criterio, cpu, chegada, prioridade, quantum in EXEMPLOS:
            with self.subTest(nome):
                cpu, chegada = cpu.split(), chegada.split()
                prioridade = prioridade.split() if prioridade else None
                self.Abre()
                self.Executa(criterio, cpu, chegada, prioridade, quantum)
                self.assertTrue(self.Visivel("resultado"))
                self.assertFalse(self.Visivel("recusa"))
                nativo, _ = LinhaDeComando(criterio, cpu, chegada, prioridade, quantum)
                self.ComparaComALinhaDeComando(nativo)

    def test_round_robin_com_os_numeros_da_janela(self):
        # The window's round-robin example, its lists and averages worked by hand.
        self.Abre()
        self.Executa("rr", "3 2 1 4 2 1".split(), "0 1 2 3 12 12".split(), None, "2")
        _, processos, medias = self.Resultados()
        self.assertEqual([p[0] for p in processos], ["0", "1", "2", "3", "0", "2"])
        self.assertEqual([p[3] for p in processos], ["3", "1", "1", "4", "0", "1"])
        self.assertEqual(medias, ["1,33333333333333", "1,83333333333333", "4"])
        self.assertEqual(self.Id("palavras").text,
                         "Escalonamento: A de 0 a 2; B de 2 a 4; C de 4 a 5; A de 5 a 6; D de 6 a 8; "
                         "D de 8 a 10; ocioso de 10 a 12; E de 12 a 14; F de 14 a 15.")
        self.assertEqual(self.Id("execucao").text, "Critério: Round Robin. Quantum: 2.")
        # What a screen reader is told when the run is shown.
        self.assertEqual(self.Id("anuncio").get_attribute("textContent"),
                         "Gráfico mostrado. Critério: Round Robin. Quantum: 2. " + self.Id("palavras").text +
                         " Média T.Resposta 1,33333333333333; Média T. Espera 1,83333333333333; "
                         "Média T. Retorno 4.")
        self.assertEqual(self.Id("anuncio").get_attribute("role"), "status")
        dicas = [b["dica"] for b in sorted(self.Barras(), key=lambda b: b["de"])]
        self.assertEqual(dicas[:2], ["A: de 0 a 2 (2 unidades)", "B: de 2 a 4 (2 unidades)"])
        self.assertEqual(dicas[2], "C: de 4 a 5 (1 unidade)")

    def test_tabela_recusada_mostra_a_mensagem_da_janela(self):
        # The window's own messages, with its decimal comma; a text that is no
        # number named by its box, as the page heads it.
        casos = [
            ("cpu_zero", "rr", "3 2 0 4 2 1", "0 1 2 3 12 12", None,
             "Os tempos de CPUS estão com valores zeros. Favor preenche-lo"),
            ("fcfs_cpu_grande", "fcfs", "137 2 1 4 2 1", "0 1 2 3 12 12", None,
             "O tempo de CPU do processo A deve ser maior que 0 e no máximo 136,5."),
            ("chegada_fracionaria", "srtf", "3 2 1 4 2 1", "0 1 2 3.5 12 12", None,
             "O tempo de chegada do processo D deve ser um número inteiro de 0 a 999."),
            ("prioridade_grande", "prioridades", "3 2 1 4 2 1", "0 1 2 3 12 12", "1 1 40000 1 1 1",
             "A prioridade do processo C deve estar entre -32768 e 32767."),
            ("chegada_sem_numero", "fcfs", "3 2 1 4 2 1", "abc 1 2 3 12 12", None,
             'Tempo de chegada: "abc" (processo A) não é um número.'),
            ("prioridade_sem_numero", "prioridades", "3 2 1 4 2 1", "0 1 2 3 12 12", "1 nan 1 1 1 1",
             'Prioridade: "nan" (processo B) não é um número.'),
        ]
        for nome, criterio, cpu, chegada, prioridade, mensagem in casos:
            with self.subTest(nome):
                cpu, chegada = cpu.split(), chegada.split()
                prioridade = prioridade.split() if prioridade else None
                self.Abre()
                # A good run first: the refused one must not leave its chart on show.
                self.Executa("fcfs", ["1"] * 6, ["0"] * 6, None, "")
                self.assertTrue(self.Visivel("resultado"))
                self.Executa(criterio, cpu, chegada, prioridade, "")
                nativo, _ = LinhaDeComando(criterio, cpu, chegada, prioridade)
                self.assertIsNone(nativo)
                self.assertTrue(self.Visivel("recusa"))
                self.assertEqual(self.Id("recusa").text, mensagem)
                self.assertEqual(self.Id("recusa").get_attribute("role"), "alert")
                self.assertFalse(self.Visivel("resultado"))

    def test_virgula_encerra_o_numero_como_na_janela(self):
        # The window's boxes read "2,5" as 2: the page hands over "2", not a seventh number.
        self.Abre()
        self.Executa("fcfs", ["2,5", "3", "1", "1", "1", "1"], ["0"] * 6, None, "")
        nativo, _ = LinhaDeComando("fcfs", ["2", "3", "1", "1", "1", "1"], ["0"] * 6)
        self.ComparaComALinhaDeComando(nativo)

    def test_endereco_com_a_tabela_preenche_e_executa(self):
        self.Abre("#rr;3,2,1,4,2,1;0,1,2,3,12,12;;2")
        self.assertTrue(self.Visivel("resultado"))
        self.assertEqual([self.Id("cpu" + l).get_attribute("value") for l in LETRAS],
                         "3 2 1 4 2 1".split())
        self.assertEqual([self.Id("chegada" + l).get_attribute("value") for l in LETRAS],
                         "0 1 2 3 12 12".split())
        self.assertTrue(self.d.find_element(By.CSS_SELECTOR, 'input[value="rr"]').is_selected())
        self.assertEqual(self.Id("quantum").get_attribute("value"), "2")
        self.assertEqual(self.Id("mensagem").text, "Circular com tempo de quantum")
        nativo, _ = LinhaDeComando("rr", "3 2 1 4 2 1".split(), "0 1 2 3 12 12".split(), quantum="2")
        self.ComparaComALinhaDeComando(nativo)

    def test_endereco_depois_de_executar_reabre_a_mesma_tabela(self):
        # Texts that need escaping in an address, a priority column and SJF
        # without preemption: the address written by the run brings them all back.
        cpu, chegada, prioridade = ["5", " 3", "1e0", "2", "4x", "2"], ["0", "1", "2", "3", "4", "20"], \
            ["2", "-1", "3;4", "0", "1#", "5"]
        self.Abre()
        self.Executa("sjf", cpu, chegada, prioridade, "3")
        fragmento = self.d.execute_script("return location.hash")
        self.assertTrue(fragmento.startswith("#sjf;5,%203,1e0,2,4x,2;0,1,2,3,4,20;2,-1,3%3B4,0,1%23,5;3"),
                        fragmento)
        self.Abre(fragmento)
        self.assertEqual([self.Id("prioridade" + l).get_attribute("value") for l in LETRAS], prioridade)
        self.assertTrue(self.d.find_element(By.CSS_SELECTOR, 'input[value="nao"]').is_selected())
        nativo, _ = LinhaDeComando("sjf", cpu, chegada, prioridade, "3")
        self.ComparaComALinhaDeComando(nativo)

    def test_endereco_sem_tabela_deixa_a_pagina_como_abre(self):
        for fragmento in ["#nada", "#", "#2"]:
            with self.subTest(fragmento):
                self.Abre(fragmento)
                self.assertFalse(self.Visivel("resultado"))
                self.assertFalse(self.Visivel("recusa"))
                self.assertEqual(self.Id("cpuA").get_attribute("value"), "0")

    def test_endereco_que_nao_se_le_diz_o_que_ha_de_errado_e_onde(self):
        # The boxes the fragment could fill are filled ("cpuA" then holds what it said).
        longo = "9" * 1000000
        casos = [
            ("sem_os_dois_ultimos_campos", "#rr;1,1,1,1,1,1;0,0,0,0,0,0", "0",
             'O endereço tem 3 campos separados por ";"; são esperados 5: '
             "Critério;Tempo CPU;Tempo de chegada;Prioridade;Time Slice."),
            ("quantum_9", "#rr;2,1,1,1,1,1;0,0,0,0,0,0;;9", "2", "O quantum deve ser um número inteiro de 1 a 8."),
            ("lista_curta", "#rr;1,2;0,0;;2", "1",
             "Tempo CPU: são esperados 6 números separados por vírgulas, não 2."),
            ("criterio_desconhecido", "#lote;1,1,1,1,1,1;0,0,0,0,0,0;;", "1",
             'Critério: "lote" não é um critério; use fcfs, sjf, srtf, rr ou prioridades.'),
            ("nome_de_objeto", "#constructor;1,1,1,1,1,1;0,0,0,0,0,0;;", "1",
             'Critério: "constructor" não é um critério; use fcfs, sjf, srtf, rr ou prioridades.'),
            ("byte_que_nao_e_utf8", "#rr;%E0,1,1,1,1,1;0,0,0,0,0,0;;", "\ufffd",
             'Tempo CPU: "\\xE0" (processo A) não é um número. '
             "Os tempos de CPUS estão com valores zeros. Favor preenche-lo"),
            ("nul_nao_desfaz_as_listas", "#fcfs;1,1,1,1,1,1;x%00,0,0,0,0,0;;", "1",
             'Tempo de chegada: "x\\u0000" (processo A) não é um número.'),
            ("sinal_sozinho", "#fcfs;1,1,1,1,1,1;%ED%A0%80,0,0,0,0,0;;", "1",
             'Tempo de chegada: "\\xED\\xA0\\x80" (processo A) não é um número.'),
            ("texto_de_um_milhao", "#fcfs;1,1,1,1,1,1;x" + longo + ",0,0,0,0,0;;", "1",
             'Tempo de chegada: "x' + "9" * 79 + '…" (processo A) não é um número.'),
        ]
        for nome, fragmento, cpuA, mensagem in casos:
            with self.subTest(nome):
                self.Abre(fragmento)
                self.assertFalse(self.Visivel("resultado"))
                self.assertTrue(self.Visivel("recusa"))
                self.assertEqual(self.Id("recusa").text, mensagem)
                self.assertEqual(self.Id("cpuA").get_attribute("value"), cpuA)

    def test_politica_de_conteudo_nao_deixa_enviar_nem_mudar_a_base(self):
        politica = self.d.execute_script(
            "return document.querySelector('meta[http-equiv=\"Content-Security-Policy\"]').content")
        diretivas = {d.split()[0]: d.split()[1:] for d in politica.split(";") if d.strip()}
        for diretiva, valor in [("default-src", ["'none'"]), ("form-action", ["'none'"]), ("base-uri", ["'none'"])]:
            with self.subTest(diretiva):
                self.assertEqual(diretivas.get(diretiva), valor)

    def test_limpar_volta_as_caixas_a_zero_e_esconde_o_grafico(self):
        self.Abre("#rr;3,2,1,4,2,1;0,1,2,3,12,12;1,2,3,4,5,6;2")
        self.Id("limpar").click()
        for coluna in ("cpu", "chegada", "prioridade"):
            self.assertEqual([self.Id(coluna + l).get_attribute("value") for l in LETRAS], ["0"] * 6)
        self.assertEqual(self.Id("quantum").get_attribute("value"), "")
        self.assertFalse(self.Visivel("resultado"))
        self.assertEqual(self.d.execute_script("return location.hash"), "")
        # The criterion stays chosen, as the window's options do.
        self.assertTrue(self.d.find_element(By.CSS_SELECTOR, 'input[value="rr"]').is_selected())

    def test_so_pelo_teclado(self):
        self.Abre()
        # Nothing focused: the first Tab goes to the page's first control.
        acoes = webdriver.ActionChains(self.d)
        # The boxes row by row: CPU, arrival and priority of A, then of B...
        # Tab selects a box's text, so typing replaces it.
        for cpu, chegada in zip("3 2 1 4 2 1".split(), "0 1 2 3 12 12".split()):
            acoes.send_keys(Keys.TAB, cpu, Keys.TAB, chegada, Keys.TAB)
        # The criterion: its frame's first option, then the arrow keys to "Round Robin".
        acoes.send_keys(Keys.TAB, Keys.DOWN, Keys.DOWN)
        # The preemption frame, then the quantum box: down twice from "Quantum" is 2.
        acoes.send_keys(Keys.TAB, Keys.TAB, Keys.DOWN, Keys.DOWN)
        # "Mostrar gráfico", pressed with Enter.
        acoes.send_keys(Keys.TAB)
        acoes.perform()
        self.assertEqual(self.d.switch_to.active_element.get_attribute("id"), "mostrar")
        webdriver.ActionChains(self.d).send_keys(Keys.ENTER).perform()
        self.assertTrue(self.Visivel("resultado"))
        nativo, _ = LinhaDeComando("rr", "3 2 1 4 2 1".split(), "0 1 2 3 12 12".split(), quantum="2")
        self.ComparaComALinhaDeComando(nativo)
        # "Limpar" is the next stop, and Space presses it.
        webdriver.ActionChains(self.d).send_keys(Keys.TAB, " ").perform()
        self.assertFalse(self.Visivel("resultado"))

    def test_passo_a_passo_mostra_os_passos_da_linha_de_comando(self):
        tabela = ("rr", "3 2 1 4 2 1".split(), "0 1 2 3 12 12".split(), None, "2")
        nativo, erro = LinhaDeComando(*tabela, passos=True)
        self.assertIsNotNone(nativo, erro)
        texto, _ = LinhaDeComando(*tabela, passos=True, json_=False)
        linhas = texto.split("Passos:\n", 1)[1].splitlines()
        self.Abre("#rr;3,2,1,4,2,1;0,1,2,3,12,12;;2")
        self.assertTrue(self.Visivel("passos"))
        passos = nativo["passos"]
        self.assertEqual(len(linhas), len(passos))
        for i, p in enumerate(passos):
            with self.subTest(passo=i + 1):
                self.assertEqual(self.Id("qual-passo").text,
                                 f"Passo {i + 1} de {len(passos)}: instante {Texto(p['instante'])}")
                # The step's events and its reason: the command line's line of the step.
                self.assertEqual(self.Id("eventos").text + " " + self.Id("motivo").text, linhas[i])
                fila = [li.text for li in self.Id("fila").find_elements(By.TAG_NAME, "li")]
                self.assertEqual(fila, [f"{f['processo']}: restante {Texto(f['restante'])}, "
                                        f"chegada {Texto(f['chegada'])}, prioridade {Texto(f['prioridade'])}"
                                        + (" (executando)" if f["processo"] == p["executa"] else "")
                                        for f in p["fila"]] or ["vazia"])
                self.assertEqual(self.Id("motivo").text, p["motivo"])
                self.assertEqual(self.Id("anterior").is_enabled(), i > 0)
                self.assertEqual(self.Id("proximo").is_enabled(), i < len(passos) - 1)
                if i < len(passos) - 1:
                    self.Id("proximo").click()
        self.Id("anterior").click()
        self.assertTrue(self.Id("qual-passo").text.startswith(f"Passo {len(passos) - 1} de "))
        # The chart marks the step's instant: the last step's at its time's label (15).
        webdriver.ActionChains(self.d).send_keys(Keys.END).perform()
        self.assertEqual(passos[-1]["instante"], 15)
        marcador, rotulo = self.d.execute_script("""
          const svg = document.querySelector('#grafico svg');
          const r = [...svg.querySelectorAll('text.rotulo')].find(t => t.textContent === '15');
          return [+svg.querySelector('line.marcador').getAttribute('x1'), +r.getAttribute('x')];""")
        self.assertAlmostEqual(marcador, rotulo, places=3)
        # The keys, with the focus on a button of the steps: Home, Right, End, Left.
        for tecla, numero in [(Keys.HOME, 1), (Keys.ARROW_RIGHT, 2), (Keys.END, len(passos)),
                              (Keys.ARROW_LEFT, len(passos) - 1)]:
            webdriver.ActionChains(self.d).send_keys(tecla).perform()
            self.assertTrue(self.Id("qual-passo").text.startswith(f"Passo {numero} de "), tecla)

    def test_auditoria_de_acessibilidade_sem_violacoes(self):
        for largura in (360, 1400):
            for nome, fragmento in [("inicio", ""), ("executado", "#rr;3,2,1,4,2,1;0,1,2,3,12,12;;2"),
                                    ("recusado", "#rr;3,2,0,4,2,1;0,1,2,3,12,12;;2")]:
                with self.subTest(largura=largura, estado=nome):
                    self.Largura(largura)
                    self.Abre(fragmento)
                    self.assertEqual(self.Auditoria(), [])

    def test_letras_das_barras_contrastam_com_a_cor_da_barra(self):
        self.Abre("#fcfs;1,1,1,1,1,1;0,1,2,3,4,5;;")
        pares = self.d.execute_script("""
          return [...document.querySelectorAll('#grafico g.barra')].map(g => [
            getComputedStyle(g.querySelector('rect')).fill, getComputedStyle(g.querySelector('text')).fill]);""")
        self.assertEqual(len(pares), 6)

        def Luminancia(rgb):
            canais = [int(c) / 255 for c in rgb[rgb.index("(") + 1:-1].split(",")]
            lin = [c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4 for c in canais]
            return 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2]

        for fundo, letra in pares:
            claro, escuro = sorted([Luminancia(fundo), Luminancia(letra)], reverse=True)
            self.assertGreaterEqual((claro + 0.05) / (escuro + 0.05), 4.5, (fundo, letra))

    def test_sem_rolagem_horizontal_do_telefone_ao_projetor(self):
        # Long numbers in the averages and a schedule far past time 50.
        longa = "#fcfs;0.1,136,136,136,136,136;0.3,1,2,3,900,999;;"
        for largura, fonte in [(360, "100%"), (720, "200%"), (1400, "100%"), (1400, "300%")]:
            with self.subTest(largura=largura, fonte=fonte):
                self.Largura(largura)
                self.Abre()
                self.d.execute_script("document.documentElement.style.fontSize = arguments[0]", fonte)
                self.d.execute_script("location.hash = arguments[0]", longa)
                WebDriverWait(self.d, 10).until(lambda d: self.Visivel("resultado"))
                self.assertLessEqual(self.d.execute_script("return document.documentElement.scrollWidth"),
                                     largura)
        for largura in (360, 1400):
            self.Largura(largura)
            self.Abre("#rr;3,2,1,4,2,1;0,1,2,3,12,12;;2")
            self.Imagem(f"pagina_{largura}.png")

    def test_caixas_oferecem_os_seus_valores_quando_focadas(self):
        self.Abre()
        self.Id("chegadaC").click()
        listas = self.d.execute_script("return ['cpuA', 'prioridadeF'].map(id => "
                                       "[...document.getElementById(id).list.options].map(o => o.value))")
        self.assertEqual(listas, [[str(i) for i in range(21)], [str(i) for i in range(23)]])

    def test_grafico_desenhado_nos_pixels_da_sua_caixa(self):
        # A link's chart is drawn before the page is laid out, for the width the
        # window should give it; once laid out (a scroll bar, a larger text, a
        # resized window) it must be drawn for its box's own width and text size.
        # The schedule ends at 15: a phone's row holds 10 units (at least 1.6 em
        # each, in multiples of 5), the others' 20.
        casos = [("telefone", 360, "100%", None, 2), ("projetor", 1400, "100%", None, 1),
                 ("texto_grande", 1400, "250%", None, 1), ("janela_estreitada", 1920, "100%", 700, 1)]
        for nome, largura, fonte, depois, linhas in casos:
            with self.subTest(nome):
                self.Largura(largura)
                self.Abre()
                self.d.execute_script("document.documentElement.style.fontSize = arguments[0]", fonte)
                self.d.execute_script("location.hash = arguments[0]", "#rr;3,2,1,4,2,1;0,1,2,3,12,12;;2")
                WebDriverWait(self.d, 10).until(lambda d: self.Visivel("resultado"))
                if depois:
                    self.Largura(depois)
                caixa, em, caixa_svg, vista = self.d.execute_async_script("""
                  const pronto = arguments[arguments.length - 1];
                  requestAnimationFrame(() => requestAnimationFrame(() => {
                    const g = document.getElementById('grafico'), svg = g.querySelector('svg');
                    pronto([g.clientWidth, parseFloat(getComputedStyle(g).fontSize),
                            svg.getBoundingClientRect().width, svg.getAttribute('viewBox').split(' ').map(Number)]);
                  }));""")
                self.assertEqual(vista[2], caixa)
                self.assertAlmostEqual(caixa_svg, caixa, places=3)
                self.assertAlmostEqual(vista[3], linhas * 4.2 * em, places=6)

    def test_nada_vem_de_fora_da_pasta_e_nenhum_erro(self):
        self.d.get_log("performance")
        self.d.get_log("browser")
        self.Abre("#rr;3,2,1,4,2,1;0,1,2,3,12,12;;2")
        self.assertTrue(self.Visivel("resultado"))
        pedidos = []
        for entrada in self.d.get_log("performance"):
            m = json.loads(entrada["message"])["message"]
            if m["method"] == "Network.requestWillBeSent":
                pedidos.append(m["params"]["request"]["url"])
        self.assertIn(ENDERECO, pedidos)
        # The module comes from the data: address inside simulador.js, no host.
        fora = [u[:100] for u in pedidos
                if not (u.startswith("file://" + PAGINA + "/") or u.startswith("data:") or u == "about:blank")]
        self.assertEqual(fora, [])
        self.assertEqual([e["message"][:300] for e in self.d.get_log("browser") if e["level"] == "SEVERE"], [])

    # ---- Practice and comparison ------------------------------------------

    def LinhaCrua(self, argumentos, entrada=""):
        r = subprocess.run([SIMULADOR] + argumentos, input=entrada, capture_output=True, text=True, check=False,
                           env={**os.environ, "QT_QPA_PLATFORM": "offscreen"})
        return r.stdout, r.stderr, r.returncode

    def Respostas(self):
        """The figures typed in practice: per field the six processes' texts, then the averages."""
        valor = lambda campo, quem: self.Id(f"resposta-{campo}-{quem}").get_attribute("value")
        campos = {c: [valor(c, l) for l in LETRAS] for c in ("TResp", "TEsp", "TRet", "TC")}
        return campos, [valor(c, "media") for c in ("TResp", "TEsp", "TRet")]

    def ArquivoDeRespostas(self, linha_tabela, campos, medias):
        lista = lambda textos: ",".join(t.replace(",", ".") for t in textos)
        return ("criterio;cpu;chegada;prioridades;quantum;TResp;TEsp;TRet;TC;medias;ordem\n" +
                ";".join([linha_tabela] + [lista(campos[c]) for c in ("TResp", "TEsp", "TRet", "TC")] +
                         [lista(medias), self.Id("ordem").get_attribute("value")]) + "\n")

    def Marcas(self):
        """Each answer box's mark: its colour class, its sign and its words for a screen reader."""
        return self.d.execute_script("""
          return [...document.querySelectorAll('#respostas input')].map(c => [c.id,
            c.classList.contains('certo') ? 'certo' : c.classList.contains('errado') ? 'errado' : '',
            document.getElementById(c.id + '-sinal').textContent,
            document.getElementById(c.getAttribute('aria-describedby')).textContent]);""")

    def Exercicio(self):
        """An exercise link drawn, its right figures shown, two of them made wrong, and checked."""
        self.Abre("#exercicio;17;2;rr")
        self.Id("mostrar-respostas").click()
        errada = self.Id("resposta-TEsp-B")
        certa = Numero(errada.get_attribute("value"))
        errada.clear()
        errada.send_keys(Texto(certa + 5))
        media = self.Id("resposta-TRet-media")
        media.clear()
        media.send_keys("1,5")
        self.Id("conferir").click()

    def test_exercicio_de_um_link_conferido_como_pela_linha_de_comando(self):
        saida, _, estado = self.LinhaCrua(["--sorteia", "1", "--semente", "17", "--nivel", "2", "--criterio", "rr"])
        self.assertEqual(estado, 0)
        linha_tabela = saida.split("\n")[1]
        criterio, cpu, chegada, _, quantum = linha_tabela.split(";")
        self.Abre("#exercicio;17;2;rr")
        # The drawn table, in the exercise's table and in the boxes; its seed, level and criterion shown.
        tabela = [[c.text for c in l.find_elements(By.TAG_NAME, "td")]
                  for l in self.Id("tabela-exercicio").find_elements(By.CSS_SELECTOR, "tbody tr")]
        self.assertEqual(tabela, [list(par) for par in zip(cpu.split(","), chegada.split(","))])
        self.assertEqual([self.Id("cpu" + l).get_attribute("value") for l in LETRAS], cpu.split(","))
        self.assertEqual([self.Id(i).get_attribute("value") for i in ("semente", "nivel", "criterio-sorteio")],
                         ["17", "2", "rr"])
        self.assertFalse(self.Visivel("resultado"))
        # "Mostrar respostas": the run's own figures.
        self.Id("mostrar-respostas").click()
        nativo, _ = LinhaDeComando(criterio, cpu.split(","), chegada.split(","), quantum=quantum)
        campos, medias = self.Respostas()
        for c in ("TResp", "TEsp", "TRet", "TC"):
            self.assertEqual([Numero(t) for t in campos[c]], [p[c] for p in nativo["processos"]], c)
        self.assertEqual([Numero(t) for t in medias], [nativo["medias"][c] for c in ("TResp", "TEsp", "TRet")])
        # The order of execution worked from the bars: a run per process until another one (or
        # idleness, as "-") takes the processor, with its length.
        trechos = []
        fim = 0
        for b in sorted(nativo["barras"], key=lambda b: b["inicio"]):
            if b["inicio"] > fim:
                trechos.append(["-", b["inicio"] - fim])
            if trechos and trechos[-1][0] == b["processo"]:
                trechos[-1][1] += b["fim"] - b["inicio"]
            else:
                trechos.append([b["processo"], b["fim"] - b["inicio"]])
            fim = b["fim"]
        self.assertEqual(self.Id("ordem").get_attribute("value"), " ".join(p + Texto(d) for p, d in trechos))
        self.assertEqual(self.Id("placar").text, "27 de 27 certos; a ordem está certa.")
        self.assertIn("duas casas ou mais", self.Id("regra").text)
        # Two figures wrong: the score, the hints and the marks are the command line's.
        self.Exercicio()
        campos, medias = self.Respostas()
        arquivo = self.ArquivoDeRespostas(linha_tabela, campos, medias)
        texto, _, estado = self.LinhaCrua(["--confere", "-"], arquivo)
        self.assertEqual(estado, 1)
        self.assertEqual(self.Id("placar").text, texto.split("\n")[0].split(": ", 1)[1] + ".")
        self.assertEqual(self.Id("placar").text, "25 de 27 certos; a ordem está certa.")
        conferencia = json.loads(self.LinhaCrua(["--confere", "-", "--json"], arquivo)[0])
        dicas = [li.text for li in self.Id("dicas").find_elements(By.TAG_NAME, "li")]
        self.assertEqual(dicas, [e["dica"] for e in conferencia["errados"]])
        self.assertEqual(len(dicas), 2)
        marcas = {m[0]: m[1:] for m in self.Marcas()}
        self.assertEqual(marcas["resposta-TEsp-B"], ["errado", "✗", "errado. " + conferencia["errados"][0]["dica"]])
        self.assertEqual(marcas["resposta-TRet-media"][:2], ["errado", "✗"])
        self.assertEqual([m for m, v in marcas.items() if v != ["certo", "✓", "certo"]],
                         ["resposta-TEsp-B", "resposta-TRet-media"])
        # A reload keeps the exercise.
        self.d.refresh()
        WebDriverWait(self.d, 30).until(
            lambda d: d.execute_script("return document.documentElement.dataset.pronto === 'sim'"))
        self.assertEqual([self.Id("cpu" + l).get_attribute("value") for l in LETRAS], cpu.split(","))
        self.assertTrue(self.Visivel("exercicio"))

    def test_definicoes_padrao_conferem_como_a_linha_de_comando(self):
        self.Exercicio()
        campos, medias = self.Respostas()
        self.d.execute_script("const s = arguments[0]; s.value = 'padrao'; s.dispatchEvent(new Event('change'))",
                              self.Id("definicoes"))
        self.Id("conferir").click()
        linha_tabela = self.LinhaCrua(["--sorteia", "1", "--semente", "17", "--nivel", "2", "--criterio", "rr"])[0] \
            .split("\n")[1]
        arquivo = self.ArquivoDeRespostas(linha_tabela, campos, medias)
        texto = self.LinhaCrua(["--confere", "-", "--definicoes", "padrao"], arquivo)[0]
        self.assertEqual(self.Id("placar").text, texto.split("\n")[0].split(": ", 1)[1] + ".")
        conferencia = json.loads(self.LinhaCrua(["--confere", "-", "--json", "--definicoes", "padrao"], arquivo)[0])
        self.assertEqual([li.text for li in self.Id("dicas").find_elements(By.TAG_NAME, "li")],
                         [e["dica"] for e in conferencia["errados"]])

    def test_link_de_exercicio_que_nao_se_le_diz_o_que_ha_de_errado(self):
        _, erro_nivel, estado = self.LinhaCrua(["--sorteia", "1", "--semente", "17", "--nivel", "9", "--criterio", "rr"])
        self.assertEqual(estado, 2)
        casos = [("nivel_9", "#exercicio;17;9;rr", erro_nivel.strip()),
                 ("tabela_de_dois_tempos", "#exercicio;rr;1,2;0,0,0,0,0,0;;2", "Tempo CPU")]
        for nome, fragmento, mensagem in casos:
            with self.subTest(nome):
                self.Abre(fragmento)
                self.assertTrue(self.Visivel("recusa-pratica"))
                self.assertIn(mensagem, self.Id("recusa-pratica").text)
                self.assertFalse(self.Visivel("exercicio"))
                # The table's part of the page says nothing of an exercise's address.
                self.assertFalse(self.Visivel("recusa"))

    def test_dica_abre_o_seu_passo(self):
        self.Exercicio()
        saida, _, _ = self.LinhaCrua(["--sorteia", "1", "--semente", "17", "--nivel", "2", "--criterio", "rr"])
        criterio, cpu, chegada, _, quantum = saida.split("\n")[1].split(";")
        nativo, _ = LinhaDeComando(criterio, cpu.split(","), chegada.split(","), quantum=quantum, passos=True)
        dica = self.Id("dicas").find_element(By.TAG_NAME, "button")
        instante = int(dica.text.split("t=")[1].split(",")[0])
        dica.click()
        self.assertTrue(self.Visivel("passos"))
        passos = nativo["passos"]
        i = max(k for k, p in enumerate(passos) if p["instante"] <= instante)
        self.assertEqual(passos[i]["instante"], instante)
        self.assertTrue(self.Id("qual-passo").text.startswith(f"Passo {i + 1} de {len(passos)}: "))
        self.assertEqual(self.Id("motivo").text, passos[i]["motivo"])
        self.assertEqual(self.d.switch_to.active_element.get_attribute("id"), "titulo-passos")
        # The address still holds the exercise, not the table the steps run.
        self.assertEqual(self.d.execute_script("return location.hash"), "#exercicio;17;2;rr")

    def test_comparacao_tem_as_linhas_da_linha_de_comando(self):
        casos = [("rr", "3 2 1 4 2 1", "0 1 2 3 12 12", None, "2"),
                 ("prioridades", "5 3 1 2 4 2", "0 1 2 3 4 20", "3 1 2 5 4 6", "3")]
        for criterio, cpu, chegada, prioridade, quantum in casos:
            with self.subTest(criterio):
                cpu, chegada = cpu.split(), chegada.split()
                prioridade = prioridade.split() if prioridade else None
                self.Abre()
                self.Executa(criterio, cpu, chegada, prioridade, quantum)
                self.Id("comparar").click()
                argumentos = ["--compara", "--json", "--cpu", ",".join(cpu), "--chegada", ",".join(chegada),
                              "--quantum", quantum] + (["--prioridade", ",".join(prioridade)] if prioridade else [])
                execucoes = json.loads(self.LinhaCrua(argumentos)[0])
                linhas = self.Id("tabela-comparacao").find_elements(By.CSS_SELECTOR, "tbody tr")
                self.assertEqual(len(linhas), len(execucoes))
                menores = {c: min(e["medias_padrao"][c] for e in execucoes) for c in ("TResp", "TEsp", "TRet")}
                for linha, e in zip(linhas, execucoes):
                    celulas = [c.text for c in linha.find_elements(By.TAG_NAME, "td")]
                    self.assertEqual(celulas[0], "-" if e["quantum"] is None else str(e["quantum"]))
                    padrao = celulas[1:4]
                    for texto, c in zip(padrao, ("TResp", "TEsp", "TRet")):
                        melhor = e["medias_padrao"][c] == menores[c]
                        self.assertEqual(texto.endswith("*"), melhor, (e["criterio"], e["quantum"], c))
                        self.assertAlmostEqual(Numero(texto.rstrip("*")), e["medias_padrao"][c], delta=0.005)
                    # Two decimals at most, as the window's comparison writes them.
                    for texto, valor in zip(celulas[4:], [e["medias"][c] for c in ("TResp", "TEsp", "TRet")] +
                                            [e[c] for c in ("soma_tc", "trocas", "fim", "ocioso")]):
                        self.assertRegex(texto, r"^-?\d+(,\d\d?)?$")
                        self.assertAlmostEqual(Numero(texto), valor, delta=0.005)
                if criterio == "rr":
                    # Worked from the rows above: round robin with quantum 1 answers first (2/3); both
                    # SJF wait 4/3 and turn around in 3.5.
                    self.assertTrue(self.Id("palavras-comparacao").text.startswith(
                        "Menor resposta média: Round Robin (quantum 1), 0,67. Menor espera média: SJF não "
                        "preemptivo e SJF preemptivo, 1,33. Menor retorno médio: SJF não preemptivo e SJF "
                        "preemptivo, 3,5. "), self.Id("palavras-comparacao").text)
                negrito = [c.text for c in self.Id("tabela-comparacao").find_elements(By.CSS_SELECTOR, "td.melhor")]
                self.assertTrue(negrito and all(t.endswith("*") for t in negrito), negrito)
                # The charts: a group of three bars per run that ended, a line per series of round robin.
                barras = len(self.d.find_elements(By.CSS_SELECTOR, "#grafico-medias rect.barra-media"))
                self.assertEqual(barras, 3 * sum(1 for e in execucoes if "mensagem" not in e))
                self.assertEqual(len(self.d.find_elements(By.CSS_SELECTOR, "#grafico-quantum polyline")), 4)

    def test_pratica_so_pelo_teclado(self):
        self.Abre("#exercicio;17;2;rr")
        # From the practice's help link on: the seed, level, criterion, "Sortear", the
        # exercise's link, the two tables' regions, then the 27 answer boxes row by row.
        self.d.execute_script("document.querySelector('#pratica .ajuda-da-parte a').focus()")
        acoes = webdriver.ActionChains(self.d)
        acoes.send_keys(Keys.TAB * 8)
        for _ in range(27):
            acoes.send_keys("0", Keys.TAB)
        # The order of execution, the definitions, "Conferir" pressed with Enter.
        acoes.send_keys(Keys.TAB, Keys.TAB)
        acoes.perform()
        self.assertEqual(self.d.switch_to.active_element.get_attribute("id"), "conferir")
        webdriver.ActionChains(self.d).send_keys(Keys.ENTER).perform()
        self.assertRegex(self.Id("placar").text, r"^\d+ de 27 certos\.$")
        # "Mostrar respostas", then the first hint, opened with Enter: the steps take the focus.
        webdriver.ActionChains(self.d).send_keys(Keys.TAB, Keys.TAB, Keys.ENTER).perform()
        self.assertTrue(self.Visivel("passos"))
        self.assertEqual(self.d.switch_to.active_element.get_attribute("id"), "titulo-passos")

    def test_ajuda_alcancada_de_cada_parte(self):
        self.Abre("#exercicio;17;2;rr")
        links = self.d.find_elements(By.CSS_SELECTOR, '#partes a[href="#ajuda"], .ajuda-da-parte a')
        self.assertGreaterEqual(len(links), 3)
        for alvo in [l.get_attribute("href").split("#")[1] for l in links]:
            with self.subTest(alvo):
                link = self.d.find_element(By.CSS_SELECTOR, f'a[href="#{alvo}"]')
                self.d.execute_script("arguments[0].focus()", link)
                webdriver.ActionChains(self.d).send_keys(Keys.ENTER).perform()
                foco = self.d.switch_to.active_element
                self.assertTrue(foco.is_displayed())
                self.assertIn(self.d.execute_script("return arguments[0].closest('#ajuda') !== null", foco), [True])
                # The address keeps the exercise.
                self.assertEqual(self.d.execute_script("return location.hash"), "#exercicio;17;2;rr")
        # The window's help text, the same source: its sections are on the page.
        titulos = [h.get_attribute("textContent") for h in self.d.find_elements(By.CSS_SELECTOR, "#texto-ajuda h3")]
        self.assertIn("Praticar", titulos)
        self.assertIn("Comparar critérios", titulos)

    def test_auditoria_e_imagens_da_pratica_da_comparacao_e_de_um_passo(self):
        for largura in (360, 1400):
            with self.subTest(largura=largura):
                self.Largura(largura)
                self.Exercicio()
                self.assertEqual(self.Auditoria(), [])
                self.ImagemDe("pratica", f"pratica_{largura}.png")
                self.Id("comparar").click()
                self.assertEqual(self.Auditoria(), [])
                self.ImagemDe("comparacao", f"comparacao_{largura}.png")
                self.assertLessEqual(self.d.execute_script("return document.documentElement.scrollWidth"), largura)
                self.Id("dicas").find_element(By.TAG_NAME, "button").click()
                self.ImagemDe("resultado", f"passo_{largura}.png", "passos")
                self.Id("texto-ajuda").find_element(By.TAG_NAME, "summary").click()
                self.assertEqual(self.Auditoria(), [])

    def test_pratica_e_comparacao_sem_rolagem_horizontal(self):
        for largura, fonte in [(360, "100%"), (720, "200%"), (1400, "300%"), (1920, "100%")]:
            with self.subTest(largura=largura, fonte=fonte):
                self.Largura(largura)
                self.Exercicio()
                self.d.execute_script("document.documentElement.style.fontSize = arguments[0]", fonte)
                self.Id("comparar").click()
                self.Id("texto-ajuda").find_element(By.TAG_NAME, "summary").click()
                self.assertLessEqual(self.d.execute_script("return document.documentElement.scrollWidth"),
                                     largura)

    def ImagemDe(self, de, nome, ate=None):
        """A screenshot of the page from the top of element `de` to the bottom of `ate` (or of `de`)."""
        if not IMAGENS:
            return
        os.makedirs(IMAGENS, exist_ok=True)
        y, largura, altura = self.d.execute_script("""
          const r = document.getElementById(arguments[0]).getBoundingClientRect();
          const f = document.getElementById(arguments[1]).getBoundingClientRect();
          return [r.top + scrollY, innerWidth, f.bottom - r.top];""", de, ate or de)
        imagem = self.d.execute_cdp_cmd("Page.captureScreenshot", {
            "captureBeyondViewport": True,
            "clip": {"x": 0, "y": y, "width": largura, "height": altura, "scale": 1}})
        with open(os.path.join(IMAGENS, nome), "wb") as f:
            f.write(base64.b64decode(imagem["data"]))


if __name__ == "__main__":
    unittest.main(verbosity=2)
