#!/usr/bin/python3
"""The web page in Debian's Firefox ESR, headless, opened from disk and driven
through its Marionette port (Debian ships no geckodriver): the page says it is
ready (its data-pronto attribute), a link's table is run as the command line
runs it, and a link's exercise is drawn and checked. Skipped only when Firefox
cannot start at all. Environment: PAGINA, SIMULADOR (as for pagina_test.py)."""

import json
import os
import shutil
import socket
import subprocess
import tempfile
import time
import unittest

PAGINA = os.environ["PAGINA"]
SIMULADOR = os.environ["SIMULADOR"]
ENDERECO = "file://" + os.path.join(PAGINA, "index.html")
ESPERA = 60  # seconds for Firefox to start and for the page to say it is ready


class Marionette:
    """Marionette's protocol: JSON messages over TCP, each one "LENGTH:" then its bytes."""

    def __init__(self, porta):
        self.s = socket.create_connection(("127.0.0.1", porta), timeout=ESPERA)
        self.buffer = b""
        self.numero = 0
        self.Le()  # the server's greeting

    def Le(self):
        while b":" not in self.buffer:
            self.buffer += self.Recebe()
        tamanho, resto = self.buffer.split(b":", 1)
        while len(resto) < int(tamanho):
            resto += self.Recebe()
        self.buffer = resto[int(tamanho):]
        return json.loads(resto[:int(tamanho)])

    def Recebe(self):
        dados = self.s.recv(65536)
        if not dados:
            raise ConnectionError("Marionette closed the connection")
        return dados

    def Comando(self, nome, parametros=None):
        self.numero += 1
        texto = json.dumps([0, self.numero, nome, parametros or {}]).encode()
        self.s.sendall(str(len(texto)).encode() + b":" + texto)
        while True:
            tipo, numero, erro, resultado = self.Le()
            if tipo == 1 and numero == self.numero:
                if erro:
                    raise RuntimeError(f"{nome}: {erro}")
                return resultado

    def Script(self, corpo, *argumentos):
        return self.Comando("WebDriver:ExecuteScript", {"script": corpo, "args": list(argumentos)})["value"]


class Firefox(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        programa = shutil.which("firefox-esr") or shutil.which("firefox")
        if not programa:
            raise unittest.SkipTest("Firefox is not installed")
        cls.perfil = tempfile.mkdtemp(prefix="simulador-firefox-")
        # Port 0: Firefox picks a free one and writes it into the profile.
        with open(os.path.join(cls.perfil, "user.js"), "w", encoding="utf-8") as f:
            f.write('user_pref("marionette.port", 0);\n'
                    'user_pref("browser.shell.checkDefaultBrowser", false);\n'
                    'user_pref("datareporting.policy.dataSubmissionEnabled", false);\n'
                    'user_pref("app.update.disabledForTesting", true);\n')
        cls.processo = subprocess.Popen([programa, "--headless", "--marionette", "--no-remote", "--profile", cls.perfil,
                                         "about:blank"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                        env={**os.environ, "MOZ_HEADLESS": "1"})
        arquivo = os.path.join(cls.perfil, "MarionetteActivePort")
        limite = time.monotonic() + ESPERA
        while not os.path.exists(arquivo) and cls.processo.poll() is None and time.monotonic() < limite:
            time.sleep(0.2)
        try:
            with open(arquivo, encoding="utf-8") as f:
                cls.m = Marionette(int(f.read().strip()))
            cls.m.Comando("WebDriver:NewSession", {"capabilities": {"alwaysMatch": {"acceptInsecureCerts": True}}})
        except (OSError, ValueError, ConnectionError) as e:
            cls.Encerra()
            raise unittest.SkipTest(f"Firefox did not start: {e}")

    @classmethod
    def Encerra(cls):
        if cls.processo.poll() is None:
            cls.processo.terminate()
            try:
                cls.processo.wait(20)
            except subprocess.TimeoutExpired:
                cls.processo.kill()
        shutil.rmtree(cls.perfil, ignore_errors=True)

    @classmethod
    def tearDownClass(cls):
        cls.Encerra()

    def Abre(self, fragmento):
        self.m.Comando("WebDriver:Navigate", {"url": "about:blank"})
        self.m.Comando("WebDriver:Navigate", {"url": ENDERECO + fragmento})
        limite = time.monotonic() + ESPERA
        while self.m.Script("return document.documentElement.dataset.pronto || ''") != "sim":
            self.assertLess(time.monotonic(), limite, "the page never said it was ready")
            time.sleep(0.2)

    def Simulador(self, *argumentos, entrada=""):
        r = subprocess.run([SIMULADOR, *argumentos], input=entrada, capture_output=True, text=True, check=False,
                           env={**os.environ, "QT_QPA_PLATFORM": "offscreen"})
        return r.stdout

    def test_tabela_do_link_da_os_numeros_da_linha_de_comando(self):
        self.Abre("#rr;3,2,1,4,2,1;0,1,2,3,12,12;;2")
        celulas = self.m.Script("""return [...document.querySelectorAll('#resultados tbody tr')].map(
          l => [...l.querySelectorAll('td')].map(c => c.textContent))""")
        nativo = json.loads(self.Simulador("--json", "--criterio", "rr", "--cpu", "3,2,1,4,2,1",
                                           "--chegada", "0,1,2,3,12,12", "--quantum", "2"))
        self.assertEqual([[float(t.replace(",", ".")) for t in l] for l in celulas],
                         [[p[c] for c in ("TResp", "TEsp", "TRet", "TC")] for p in nativo["processos"]])
        self.assertEqual(self.m.Script("return document.querySelectorAll('#grafico g.barra').length"),
                         len(nativo["barras"]))

    def test_exercicio_do_link_conferido(self):
        self.Abre("#exercicio;17;2;rr")
        linha = self.Simulador("--sorteia", "1", "--semente", "17", "--nivel", "2", "--criterio", "rr").split("\n")[1]
        self.assertEqual(self.m.Script("return [...document.querySelectorAll('#entrada input[id^=cpu]')]"
                                       ".map(c => c.value).join(',')"), linha.split(";")[1])
        self.m.Script("document.getElementById('mostrar-respostas').click()")
        self.assertEqual(self.m.Script("return document.getElementById('placar').textContent"), "27 de 27 certos; a ordem está certa.")


if __name__ == "__main__":
    unittest.main(verbosity=2)
