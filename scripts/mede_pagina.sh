#!/usr/bin/env bash
# Builds the web page and measures, in headless Chromium opened from disk,
# how long a link takes to show its first result (the page's "pronto" mark,
# set once the link's table or exercise is on show) against a blank page that
# loads a script of the same size (one string literal, parsed as the module's
# embedded code is) and marks "pronto" at its end. Two links: an exercise's
# and a table's (its run, chart and first step shown). SIMULADOR_CARGAS loads
# of each page (10 by default), alternately; prints the medians and each
# link's ratio, exit status 1 when either ratio is above 1.5. SIMULADOR_LINKS
# replaces the links (fragments separated by blanks), SIMULADOR_PAGINA is a
# page folder already built.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/dependencias.sh" web web-testes
pagina="${SIMULADOR_PAGINA:-$("$raiz/scripts/web.sh")}"
temporario="$(mktemp -d)"
trap 'rm -rf "$temporario"' EXIT
tamanho="$(stat -c %s "$pagina/simulador.js")"
printf '<!doctype html><html lang="pt-BR"><head><meta charset="utf-8"><title>Vazia</title><script src="vazia.js" defer></script></head><body></body></html>\n' \
  > "$temporario/index.html"
python3 - "$temporario/vazia.js" "$tamanho" <<'P'
import sys
caminho, tamanho = sys.argv[1], int(sys.argv[2])
fim = ';performance.mark("pronto");document.documentElement.dataset.pronto="sim";\n'
inicio = 'var conteudo="'
open(caminho, "w").write(inicio + "A" * (tamanho - len(inicio) - len('"') - len(fim)) + '"' + fim)
P
SIMULADOR_CARGAS="${SIMULADOR_CARGAS:-10}" /usr/bin/python3 - "$pagina" "$temporario" <<'P'
import os, shutil, statistics, sys, tempfile, time
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
pagina, vazia = sys.argv[1], sys.argv[2]
opcoes = webdriver.ChromeOptions()
opcoes.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
perfil = tempfile.mkdtemp(prefix="simulador-medida-")
for a in ["--headless", "--disable-gpu", "--no-first-run", "--user-data-dir=" + perfil, "--window-size=1400,1000"]:
    opcoes.add_argument(a)
if os.geteuid() == 0:
    opcoes.add_argument("--no-sandbox")
d = webdriver.Chrome(service=Service(shutil.which("chromedriver") or "/usr/bin/chromedriver"), options=opcoes)
def Carga(endereco):
    d.get("about:blank")
    d.get(endereco)
    limite = time.monotonic() + 30
    while d.execute_script("return document.documentElement.dataset.pronto") != "sim":
        if time.monotonic() > limite:
            raise SystemExit("the page never said it was ready: " + endereco)
        time.sleep(0.01)
    return d.execute_script("return performance.getEntriesByName('pronto')[0].startTime")
links = os.environ.get("SIMULADOR_LINKS", "#exercicio;17;2;rr #rr;3,2,1,4,2,1;0,1,2,3,12,12;;2").split()
vazia = "file://" + vazia + "/index.html"
enderecos = [vazia] + ["file://" + pagina + "/index.html" + link for link in links]
tempos = {e: [] for e in enderecos}
for _ in range(int(os.environ["SIMULADOR_CARGAS"])):
    for e in enderecos:
        tempos[e].append(Carga(e))
d.quit()
shutil.rmtree(perfil, ignore_errors=True)
branca = statistics.median(tempos[vazia])
print(f"blank page with a script of the same size: {branca:.1f} ms")
cumpridos = True
for link, e in zip(links, enderecos[1:]):
    primeiro = statistics.median(tempos[e])
    cumpridos = cumpridos and primeiro <= 1.5 * branca
    print(f"first result of {link}: {primeiro:.1f} ms; ratio {primeiro / branca:.2f} (goal: at most 1.5)")
sys.exit(0 if cumpridos else 1)
P
