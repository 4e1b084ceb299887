"""The keyboard-only walk through the program's windows, as a blind student
makes it with a screen reader, heard through AT-SPI.

    passeio.py PASTA PROGRAMA

Runs in the session scripts/leitor_de_tela.sh prepares (its Xvfb, D-Bus
session and accessibility buses, the program started with Qt's accessibility
on). It types the round-robin worked example into the main window, runs it,
opens "Passo a passo", "Praticar", "Comparar critérios" and the help by their
shortcuts and presses in each the keys a student would. Before and after each
window's keys it writes the window's accessible tree to PASTA/NAME-antes.txt
and PASTA/NAME-depois.txt; the events heard go to PASTA/eventos.txt, and
everything, with the rest points the checks read (tests/leitor/verifica.py),
to PASTA/passeio.json.

What a window should say after an action comes from the command line, never
from the window: the step's line from `--passos`, the score from `--confere`
on the same answers, the number of runs from `--compara`.

With no window manager in the session, the walk gives the keyboard to the
main window as one would: when it starts, and when a window it opened closes
(or stays open after Esc).
"""

import datetime
import json
import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi

from arvore import Ouvinte, arvore, digita, linha_da_arvore, registro, tecla

# The round-robin worked example.
CPU = ["3", "2", "1", "4", "2", "1"]
CHEGADA = ["0", "1", "2", "3", "12", "12"]
QUANTUM = "2"
PROCESSOS = "ABCDEF"
# The student's answers to it in "Praticar": two figures wrong (B's wait and
# F's context switches), as in the README's example of --confere.
RESPOSTAS = {
    "T. Resposta": ["0", "1", "2", "3", "0", "2"],
    "T. Espera": ["3", "2", "2", "3", "0", "2"],
    "T. Retorno": ["6", "3", "3", "7", "2", "3"],
    "Trocas de contexto": ["3", "1", "1", "4", "0", "0"],
}


# Seconds the whole walk may take; it takes about 90.
LIMITE = 400


class FalhaDoPasseio(Exception):
    """The walk could not go on: the program did not do what a key asks of
    every version of it (a window that never opened, a focus never reached)."""


def linha_de_comando(programa, *argumentos):
    r = subprocess.run([programa, *argumentos], capture_output=True, text=True, timeout=60)
    return r.stdout


def linhas_dos_passos(programa):
    """Each step of the worked example as the command line's `--passos` says it."""
    saida = linha_de_comando(programa, "--criterio", "rr", "--quantum", QUANTUM, "--cpu",
                             ",".join(CPU), "--chegada", ",".join(CHEGADA), "--passos")
    passos = saida.split("\nPassos:\n", 1)[1]
    return [l for l in passos.splitlines() if l.startswith("t=")]


def barras_do_exemplo(programa):
    """The worked example's bars as the command line says them ("A de 0 a 2")."""
    saida = linha_de_comando(programa, "--criterio", "rr", "--quantum", QUANTUM, "--cpu",
                             ",".join(CPU), "--chegada", ",".join(CHEGADA))
    linha = next(l for l in saida.splitlines() if l.startswith("Barras: "))
    return linha[len("Barras: "):].split("; ")


def placar_das_respostas(programa):
    """The score `--confere` gives the answers RESPOSTAS ("22 de 24 certos")."""
    with tempfile.TemporaryDirectory() as pasta:
        arquivo = os.path.join(pasta, "respostas.csv")
        campos = [",".join(RESPOSTAS[c]) for c in RESPOSTAS]
        with open(arquivo, "w", encoding="utf-8") as f:
            f.write("criterio;cpu;chegada;prioridades;quantum;TResp;TEsp;TRet;TC\n")
            f.write(";".join(["rr", ",".join(CPU), ",".join(CHEGADA), "", QUANTUM] + campos) + "\n")
        saida = linha_de_comando(programa, "--confere", arquivo)
    return re.search(r"\d+ de \d+ certos", saida).group(0)


def execucoes_comparadas(programa):
    """How many of `--compara`'s runs simulate the worked example."""
    saida = linha_de_comando(programa, "--compara", "--cpu", ",".join(CPU), "--chegada",
                             ",".join(CHEGADA), "--quantum", QUANTUM, "--json")
    return sum(1 for e in json.loads(saida) if "mensagem" not in e)


class Passeio:
    def __init__(self, pasta, programa):
        self.pasta = pasta
        self.programa = programa
        self.ouvinte = Ouvinte()
        self.desktop = pyatspi.Registry.getDesktop(0)
        self.titulos = {}      # window key -> its title
        self.marcos = []       # rest points after an action
        self.arvores = {}      # "NAME-antes"/"NAME-depois" -> records
        self.inicios = {}      # first event of an action -> its time of day
        self.prazo = time.monotonic() + LIMITE

    # -- the application and its windows ------------------------------------

    def aplicacao(self):
        for i in range(self.desktop.childCount):
            a = self.desktop[i]
            if a is not None and (a.description == self.programa or
                                  a.name == os.path.basename(self.programa)):
                return a
        return None

    def janelas(self):
        a = self.aplicacao()
        return [] if a is None else [a[i] for i in range(a.childCount) if a[i] is not None]

    def janela(self, chave):
        for j in self.janelas():
            if j.name == self.titulos[chave]:
                return j
        return None

    def aberta(self, chave):
        j = self.janela(chave)
        return j is not None and j.getState().contains(pyatspi.STATE_SHOWING)

    def da_janela_principal(self):
        """The X window of the main window, for the window manager's part."""
        r = subprocess.run(["xdotool", "search", "--sync", "--limit", "1", "--name",
                            "^" + re.escape(self.titulos["principal"]) + "$"],
                           capture_output=True, text=True, timeout=30, check=True)
        return r.stdout.split()[0]

    def volta_a_principal(self):
        """What a window manager does when the window in front closes: the
        main window takes the keyboard."""
        subprocess.run(["xdotool", "windowfocus", "--sync", self.da_janela_principal()],
                       check=True, timeout=30)
        self.ouvinte.acalma()

    def segue(self):
        """Stops the walk when the program has gone or the walk takes too long."""
        if self.aplicacao() is None:
            raise FalhaDoPasseio("the program is gone from the accessibility bus")
        if time.monotonic() > self.prazo:
            raise FalhaDoPasseio("the walk took more than %d s" % LIMITE)

    # -- the focus -----------------------------------------------------------

    def eventos_de_foco(self, desde=0, titulo=None):
        return [e for e in self.ouvinte.eventos[desde:]
                if (e["tipo"] == "focus:" or
                    (e["tipo"] == "object:state-changed:focused" and e["detalhe1"] == 1)) and
                (titulo is None or e["fonte"]["janela"] == titulo)]

    def foco(self, titulo=None):
        """The object of the last focus event (in the window of that title)."""
        f = self.eventos_de_foco(titulo=titulo)
        return f[-1]["fonte"] if f else None

    def espera_foco(self, condicao, limite=10.0):
        return self.ouvinte.espera(lambda: self.foco() is not None and condicao(self.foco()), limite)

    def vai_ate(self, nome, teclas=("Tab",), maximo=80):
        """Presses `teclas` until the focus is on an object named `nome`."""
        self.ouvinte.acalma(0.3, 5.0)  # the events of the keys before
        for _ in range(maximo):
            self.segue()
            f = self.foco()
            if f is not None and f["nome"] == nome:
                return
            antes = len(self.ouvinte.eventos)
            tecla(*teclas)
            self.ouvinte.espera(lambda: len(self.eventos_de_foco(antes)) > 0, 3.0)
            self.ouvinte.bombeia(0.1)
        raise FalhaDoPasseio("the focus never reached \"%s\" with %s" % (nome, " ".join(teclas)))

    # -- what is recorded ----------------------------------------------------

    def comeca(self):
        """Marks the start of an action: the number of the next event, and
        the time of day, for Orca's log."""
        desde = len(self.ouvinte.eventos)
        self.inicios[desde] = datetime.datetime.now().strftime("%H:%M:%S.%f")
        return desde

    def despeja(self, chave, quando):
        registros = arvore(self.janela(chave))
        self.arvores["%s-%s" % (chave, quando)] = registros
        with open(os.path.join(self.pasta, "%s-%s.txt" % (chave, quando)), "w", encoding="utf-8") as f:
            f.write("# %s: %s\n" % (self.titulos[chave], "antes das teclas" if quando == "antes"
                                    else "depois das teclas"))
            for r in registros:
                f.write(linha_da_arvore(r) + "\n")

    def marco(self, chave, acao, desde, esperado=None, fecha=False):
        """A rest point after an action: the events it brought, the focus
        they left, the window's tree with its focused objects, and what the
        student should hear there."""
        self.ouvinte.acalma(0.7)
        self.marcos.append({
            "janela": chave,
            "titulo": self.titulos[chave],
            "acao": acao,
            "hora": self.inicios.get(desde),
            "eventos": [desde, len(self.ouvinte.eventos)],
            "foco": self.foco(self.titulos[chave]),
            "arvore": arvore(self.janela(chave)),
            "esperado": esperado,
            "fecha": fecha,
            "aberta": self.aberta(chave),
        })

    def acao(self, chave, nome, teclas, esperado=None, fecha=False, espera=None):
        """Presses keys in a window and marks the rest point after them."""
        self.segue()
        desde = self.comeca()
        tecla(*teclas)
        # Its events, if it brings any, have begun to come.
        self.ouvinte.espera(espera or (lambda: len(self.ouvinte.eventos) > desde),
                            5.0 if espera else 1.5)
        self.marco(chave, nome, desde, esperado, fecha)

    def abre(self, chave, atalho):
        """Opens a window by its shortcut from the main window; its title is
        that of the window activated then."""
        self.segue()
        desde = self.comeca()
        tecla(atalho)

        def ativada():
            for e in self.ouvinte.eventos[desde:]:
                if e["tipo"] == "window:activate" and e["fonte"]["nome"] != self.titulos["principal"]:
                    return e["fonte"]["nome"]
            return None
        if not self.ouvinte.espera(lambda: ativada() is not None, 20.0):
            raise FalhaDoPasseio("%s opened no window" % atalho)
        self.titulos[chave] = ativada()
        self.marco(chave, "abre (" + atalho + ")", desde)
        self.despeja(chave, "antes")

    def fecha(self, chave):
        """Esc, which closes every window the main window opens."""
        self.acao(chave, "Esc", ["Escape"], fecha=True, espera=lambda: not self.aberta(chave))
        self.volta_a_principal()

    # -- the walk ------------------------------------------------------------

    def principal(self, barras):
        if not self.ouvinte.espera(lambda: self.aplicacao() is not None and
                                   self.aplicacao().childCount > 0, 60.0):
            raise FalhaDoPasseio("the program never showed up on the accessibility bus")
        self.titulos["principal"] = self.janelas()[0].name
        desde = self.comeca()
        subprocess.run(["xdotool", "windowfocus", "--sync", self.da_janela_principal()],
                       check=True, timeout=30)
        if not self.espera_foco(lambda f: f["nome"] == "Processo A", 20.0):
            raise FalhaDoPasseio("box A does not have the focus at start")
        self.marco("principal", "abre", desde)
        self.despeja("principal", "antes")

        self.preenche_coluna(CPU)
        # The fill mode "Tempo de chegada": back to its option frame, one arrow down.
        self.vai_ate("Tempo CPU", ("shift+Tab",))
        tecla("Down")
        self.vai_ate("Processo A")
        self.preenche_coluna(CHEGADA)
        self.vai_ate("FCFS (first Come, first Server)")
        tecla("Down", "Down")
        if not self.espera_foco(lambda f: f["nome"] == "Round Robin"):
            raise FalhaDoPasseio("Round Robin is not two arrows below FCFS")
        self.vai_ate("Time Slice (quantum)")
        for _ in range(int(QUANTUM)):
            tecla("Down")
        self.vai_ate("MOSTRAR GRAFICO")
        desde = self.comeca()
        tecla("space")

        def descrito():
            for e in self.ouvinte.eventos[desde:]:
                if e["tipo"] == "object:property-change:accessible-description" and \
                        e["fonte"]["papel"] == "chart":
                    return e["fonte"]["descricao"]
            return None
        if not self.ouvinte.espera(lambda: descrito() is not None):
            raise FalhaDoPasseio("the chart was never described: the run did not happen")
        # The worked example's run: the chart read as its bars, in their order.
        lidas = [b for b in descrito().split("; ") if b in barras]
        if lidas != barras:
            raise FalhaDoPasseio("the chart reads \"%s\", not the bars %s" % (descrito(), barras))
        self.marco("principal", "MOSTRAR GRAFICO", desde)
        for botao in ("T. Resposta", "T. Espera", "T. Retorno", "T. Contexto", "Medias"):
            self.vai_ate(botao)
            self.acao("principal", botao, ["space"])
        self.despeja("principal", "depois")

    def preenche_coluna(self, valores):
        """The six boxes from A, each value then Tab, and "Preencher"."""
        self.vai_ate("Processo A")
        digita(*valores)
        self.vai_ate("Preencher")
        self.acao("principal", "Preencher", ["space"])

    def passos(self, linhas):
        self.abre("passos", "ctrl+shift+p")
        # It opens at the first step; each key below moves one step on.
        self.acao("passos", "seta para a direita", ["Right"], esperado={"texto": linhas[1]})
        self.vai_ate("Próximo passo")
        self.acao("passos", "Enter em Próximo passo", ["Return"], esperado={"texto": linhas[2]})
        self.acao("passos", "Espaço em Próximo passo", ["space"], esperado={"texto": linhas[3]})
        self.despeja("passos", "depois")
        self.fecha("passos")

    def praticar(self, placar):
        self.abre("praticar", "ctrl+shift+e")
        for k, processo in enumerate(PROCESSOS):
            for campo, valores in RESPOSTAS.items():
                self.vai_ate("%s de %s" % (campo, processo))
                digita(valores[k], tab=False)
        self.vai_ate("Conferir as respostas")
        self.acao("praticar", "Espaço em Conferir", ["space"], esperado={"texto": placar})
        self.despeja("praticar", "depois")
        self.fecha("praticar")

    def comparacao(self, execucoes):
        self.abre("comparacao", "ctrl+m")
        # The status names how many runs simulated the table.
        self.acao("comparacao", "F5 (Atualizar)", ["F5"],
                  esperado={"padrao": r"\b%d\b[^.]*execuç" % execucoes})
        self.despeja("comparacao", "depois")
        self.fecha("comparacao")

    def ajuda(self):
        self.abre("ajuda", "F1")
        self.acao("ajuda", "Tab (um link)", ["Tab"])
        self.acao("ajuda", "Enter no link", ["Return"])
        self.despeja("ajuda", "depois")
        self.fecha("ajuda")

    def anda(self):
        barras = barras_do_exemplo(self.programa)
        linhas = linhas_dos_passos(self.programa)
        placar = placar_das_respostas(self.programa)
        execucoes = execucoes_comparadas(self.programa)
        self.principal(barras)
        self.passos(linhas)
        self.praticar(placar)
        self.comparacao(execucoes)
        self.ajuda()

    def escreve(self, erro=None):
        with open(os.path.join(self.pasta, "eventos.txt"), "w", encoding="utf-8") as f:
            for e in self.ouvinte.eventos:
                fonte = e["fonte"] or {}
                dado = "" if e["dado"] in (None, "") else " dado " + repr(e["dado"])
                f.write("%d %s(%d) [%s] %s %r%s\n" % (
                    e["n"], e["tipo"], e["detalhe1"], fonte.get("janela", ""),
                    fonte.get("papel", "?"), fonte.get("nome", ""), dado))
        with open(os.path.join(self.pasta, "passeio.json"), "w", encoding="utf-8") as f:
            json.dump({"titulos": self.titulos, "arvores": self.arvores, "marcos": self.marcos,
                       "eventos": self.ouvinte.eventos, "erro": erro}, f, ensure_ascii=False,
                      indent=1)


def main():
    pasta, programa = sys.argv[1], sys.argv[2]
    passeio = Passeio(pasta, programa)
    try:
        passeio.anda()
    except FalhaDoPasseio as falha:
        passeio.escreve(str(falha))
        print("leitor de tela: %s" % falha, file=sys.stderr)
        return 1
    passeio.escreve()
    return 0


if __name__ == "__main__":
    sys.exit(main())
