"""What a screen reader gets through AT-SPI: objects as plain records, the
tree of a window, the events heard, and keys pressed with xdotool.

An object is recorded as a dict with its role, name, description, states,
text (its Text interface's whole text, if it has one), value, its D-Bus path
(which names the same object in the tree and in the events) and the title of
the window it belongs to.
"""

import subprocess
import time

import pyatspi
from gi.repository import GLib

# The events a screen reader listens to that tell what is focused and what
# changed under it.
TIPOS_DE_EVENTO = (
    "focus:",
    "window:activate",
    "window:deactivate",
    "object:state-changed:focused",
    "object:state-changed:selected",
    "object:state-changed:showing",
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:text-changed",
    "object:children-changed",
    "object:selection-changed",
    "object:active-descendant-changed",
    "object:text-caret-moved",
)

def _seguro(funcao, padrao=None):
    """An AT-SPI call that may fail on an object already gone."""
    try:
        return funcao()
    except Exception:  # GLib.GError, and pyatspi's own for a missing interface
        return padrao


def texto_de(objeto):
    texto = _seguro(objeto.queryText)
    if texto is None:
        return None
    return _seguro(lambda: texto.getText(0, -1))


def valor_de(objeto):
    valor = _seguro(objeto.queryValue)
    return None if valor is None else _seguro(lambda: valor.currentValue)


def estados_de(objeto):
    estados = _seguro(lambda: objeto.getState().getStates(), [])
    return sorted(pyatspi.stateToString(e) for e in estados)


def janela_de(objeto):
    """The title of the window an object is in: the application's child it
    is under (Qt's own windows are frames, the others fillers)."""
    atual = objeto
    for _ in range(100):
        pai = _seguro(lambda: atual.parent)
        if pai is None:
            return ""
        if _seguro(pai.getRole) == pyatspi.ROLE_APPLICATION:
            return _seguro(lambda: atual.name, "") or ""
        atual = pai
    return ""


def registro(objeto, com_janela=True):
    if objeto is None:
        return None
    r = {
        "papel": _seguro(objeto.getRoleName, "?"),
        "nome": _seguro(lambda: objeto.name, "") or "",
        "descricao": _seguro(lambda: objeto.description, "") or "",
        "estados": estados_de(objeto),
        "caminho": _seguro(lambda: objeto.path, ""),
    }
    texto = texto_de(objeto)
    if texto is not None:
        r["texto"] = texto
    valor = valor_de(objeto)
    if valor is not None:
        r["valor"] = valor
    if com_janela:
        r["janela"] = janela_de(objeto)
    return r


def arvore(objeto, profundidade=0, limite=40):
    """The object and everything under it, as a list of records in reading
    order, each with its depth."""
    if objeto is None or profundidade > limite:
        return []
    r = registro(objeto, com_janela=False)
    r["nivel"] = profundidade
    linhas = [r]
    for i in range(_seguro(lambda: objeto.childCount, 0)):
        linhas += arvore(_seguro(lambda: objeto[i]), profundidade + 1, limite)
    return linhas


def linha_da_arvore(r):
    """One object as a line of the dumped tree."""
    partes = [r["papel"], repr(r["nome"])]
    if r["descricao"]:
        partes.append("descrição " + repr(r["descricao"]))
    partes.append("[" + " ".join(r["estados"]) + "]")
    if r.get("texto"):
        partes.append("texto " + repr(r["texto"]))
    if "valor" in r:
        partes.append("valor %g" % r["valor"])
    return "  " * r.get("nivel", 0) + " ".join(partes)


class Ouvinte:
    """Listens to the events of one application and keeps them in order."""

    def __init__(self):
        self.eventos = []
        self._contexto = GLib.MainContext.default()
        pyatspi.Registry.registerEventListener(self._ouve, *TIPOS_DE_EVENTO)

    def _ouve(self, evento):
        dado = evento.any_data
        if not isinstance(dado, (str, int, float, bool)) or dado is None:
            dado = None
        self.eventos.append({
            "n": len(self.eventos),
            "tempo": round(time.monotonic(), 3),
            "tipo": str(evento.type),
            "detalhe1": evento.detail1,
            "detalhe2": evento.detail2,
            "dado": dado,
            "fonte": registro(evento.source),
        })

    def bombeia(self, segundos):
        """Takes the events that come in the next `segundos`."""
        fim = time.monotonic() + segundos
        while True:
            while self._contexto.pending():
                self._contexto.iteration(False)
            if time.monotonic() >= fim:
                return
            time.sleep(0.01)

    def espera(self, condicao, limite=20.0):
        """Takes events until `condicao()` holds, or `limite` seconds pass;
        says whether it held."""
        fim = time.monotonic() + limite
        while time.monotonic() < fim:
            self.bombeia(0.05)
            if condicao():
                return True
        return False

    def acalma(self, quieto=0.5, limite=10.0):
        """Takes events until none has come for `quieto` seconds."""
        fim = time.monotonic() + limite
        while time.monotonic() < fim:
            antes = len(self.eventos)
            self.bombeia(quieto)
            if len(self.eventos) == antes:
                return


def tecla(*teclas):
    """Presses keys as xdotool names them ("Tab", "shift+Tab", "ctrl+shift+p")."""
    subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "60", *teclas], check=True)


def digita(*textos, tab=True):
    """Types each text, and Tab after each unless `tab` is false (xdotool
    types a tab character as the key)."""
    texto = "".join(t + ("\t" if tab else "") for t in textos)
    subprocess.run(["xdotool", "type", "--clearmodifiers", "--delay", "60", texto], check=True)
