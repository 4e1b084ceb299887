"""What a screen reader gets from each window, checked on the record of the
keyboard-only walk (tests/leitor/passeio.py).

    verifica.py PASTA

Reads PASTA/passeio.json, writes PASTA/verificacoes.txt and prints it. The
checks, for each window:

  nomes     every object a focus event names has a non-empty name;
  foco      at every rest point of an open window, the object of the last
            focus event has the FOCUSED state, and so does no other object
            outside it (Qt marks the current cell of a table that lost the
            focus as focused too: such a cell does not count);
  anuncio   after a step change ("Passo a passo"), "Conferir" ("Praticar") and
            a comparison, the object the student is on (the focused one) says
            what changed: its name, description or text, or a name or
            description change on it, carries the step's line of `--passos`,
            the score of `--confere`, the number of runs of `--compara`;
  privados  no private-use or non-character code point (U+E000-U+F8FF,
            U+FDD0-U+FDEF, U+FFFC, U+FFFE, U+FFFF, the private planes) in
            anything exposed: names, descriptions, texts, event data;
  esc       Esc closes the window.

ESPERADAS lists, for each window, the checks known to fail (none today): the
run passes while exactly those fail. Once a change mends one, the run fails
until that check is taken off the list ("passa agora"), so that the list
never hides a failure that came back.
"""

import json
import os
import re
import sys

ESPERADAS = {
    "principal": set(),
    "passos": set(),
    "praticar": set(),
    "comparacao": set(),
    "ajuda": set(),
}

VERIFICACOES = ("nomes", "foco", "anuncio", "privados", "esc")

PRIVADO = re.compile("[\ue000-\uf8ff\ufdd0-\ufdef\ufffc\ufffe\uffff\U000f0000-\U0010ffff]")


def curto(texto, limite=90):
    texto = " ".join(str(texto).split())
    return texto if len(texto) <= limite else texto[:limite - 1] + "…"


def objeto(r):
    return "%s %r" % (r["papel"], curto(r["nome"], 60))


def eventos_da_janela(dados, titulo):
    return [e for e in dados["eventos"] if e["fonte"] and e["fonte"]["janela"] == titulo]


def de_foco(e):
    return e["tipo"] == "focus:" or (e["tipo"] == "object:state-changed:focused" and
                                     e["detalhe1"] == 1)


def dentro(arvore, caminho):
    """The paths of the object at `caminho` and of everything under it."""
    caminhos, nivel = set(), None
    for r in arvore:
        if nivel is not None:
            if r["nivel"] <= nivel:
                break
            caminhos.add(r["caminho"])
        elif r["caminho"] == caminho:
            nivel = r["nivel"]
            caminhos.add(caminho)
    return caminhos


def celula_sem_foco(arvore, i):
    """Whether record i is the current cell of a table that lost the focus."""
    r = arvore[i]
    if r["papel"] != "table cell":
        return False
    for anterior in reversed(arvore[:i]):
        if anterior["nivel"] < r["nivel"]:
            return "focused" not in anterior["estados"]
    return False


def focados(marco):
    """The objects with the FOCUSED state in the window, at a rest point."""
    arvore = marco["arvore"]
    return [r for i, r in enumerate(arvore)
            if "focused" in r["estados"] and not celula_sem_foco(arvore, i)]


def verifica_nomes(dados, titulo, marcos):
    falhas = []
    for e in eventos_da_janela(dados, titulo):
        if de_foco(e) and not e["fonte"]["nome"].strip():
            falhas.append("evento %d (%s) sobre %s sem nome" % (e["n"], e["tipo"], objeto(e["fonte"])))
    return falhas


def verifica_foco(dados, titulo, marcos):
    falhas = []
    for m in marcos:
        if not m["aberta"]:
            continue
        foco = m["foco"]
        marcados = focados(m)
        if foco is None:
            falhas.append("depois de %s: nenhum evento de foco" % m["acao"])
            continue
        dele = dentro(m["arvore"], foco["caminho"])
        outros = [r for r in marcados if r["caminho"] not in dele]
        if not any(r["caminho"] == foco["caminho"] for r in marcados) or outros:
            falhas.append("depois de %s: o último evento de foco é de %s; o estado FOCUSED está em %s" % (
                m["acao"], objeto(foco),
                ", ".join(objeto(r) for r in marcados) or "nenhum objeto"))
    return falhas


def diz(texto, esperado):
    texto = " ".join((texto or "").split())
    if "texto" in esperado:
        return " ".join(esperado["texto"].split()) in texto
    return re.search(esperado["padrao"], texto) is not None


def verifica_anuncio(dados, titulo, marcos):
    falhas = []
    for m in marcos:
        esperado = m["esperado"]
        if esperado is None:
            continue
        foco = m["foco"]
        marcados = focados(m)
        # Where the student is: the object of the last focus event, when it
        # has the focused state (else the reader cannot tell, and it fails).
        onde = [r for r in marcados if foco and r["caminho"] == foco["caminho"]]
        caminhos = {r["caminho"] for r in onde}
        textos = [t for r in onde for t in (r["nome"], r["descricao"], r.get("texto"))]
        inicio, fim = m["eventos"]
        for e in dados["eventos"][inicio:fim]:
            if (e["fonte"] and e["fonte"]["caminho"] in caminhos and
                    e["tipo"] in ("object:property-change:accessible-name",
                                  "object:property-change:accessible-description")):
                textos += [e["fonte"]["nome"], e["fonte"]["descricao"], e["dado"]]
        if any(diz(t, esperado) for t in textos if isinstance(t, str)):
            continue
        ouvir = "depois de %s, espera-se ouvir %r" % (
            m["acao"], curto(esperado.get("texto") or esperado["padrao"]))
        if onde:
            falhas.append("%s; o foco (%s) diz %s" % (
                ouvir, objeto(onde[0]),
                " / ".join(repr(curto(t, 60)) for t in dict.fromkeys(textos) if t) or "nada"))
        else:
            falhas.append("%s; o foco não está num objeto só: o evento de foco é de %s, o estado "
                          "FOCUSED está em %s" % (ouvir, objeto(foco) if foco else "nenhum",
                                                  ", ".join(objeto(r) for r in marcados) or "nenhum"))
    return falhas


def verifica_privados(dados, titulo, marcos):
    falhas = {}

    def olha(onde, r, campos):
        for campo in campos:
            valor = r.get(campo)
            if not isinstance(valor, str):
                continue
            achados = PRIVADO.findall(valor)
            if achados:
                chave = (onde, objeto(r), campo)
                if chave not in falhas:
                    i = PRIVADO.search(valor).start()
                    falhas[chave] = "%s: %s, em %s: %d caracteres como U+%04X (%r)" % (
                        onde, objeto(r), campo, len(achados), ord(achados[0]),
                        valor[max(0, i - 30):i + 10])

    chave = next(k for k, t in dados["titulos"].items() if t == titulo)
    for quando in ("antes", "depois"):
        for r in dados["arvores"].get("%s-%s" % (chave, quando), []):
            olha("árvore " + quando, r, ("nome", "descricao", "texto"))
    for e in eventos_da_janela(dados, titulo):
        olha("evento %s" % e["tipo"], dict(e["fonte"], dado=e["dado"]), ("nome", "descricao", "dado"))
    return list(falhas.values())


def verifica_esc(dados, titulo, marcos):
    return ["a janela segue aberta depois de Esc" for m in marcos if m["fecha"] and m["aberta"]]


def verifica(dados):
    """For each window and check, the list of what failed."""
    resultado = {}
    for chave, titulo in dados["titulos"].items():
        marcos = [m for m in dados["marcos"] if m["janela"] == chave]
        resultado[chave] = {}
        for nome in VERIFICACOES:
            if nome == "esc" and not any(m["fecha"] for m in marcos):
                continue
            if nome == "anuncio" and not any(m["esperado"] for m in marcos):
                continue
            resultado[chave][nome] = globals()["verifica_" + nome](dados, titulo, marcos)
    return resultado


def relata(resultado):
    """The report's lines and whether the run passes."""
    linhas, passa = [], True
    for chave, verificacoes in resultado.items():
        for nome, falhas in verificacoes.items():
            esperada = nome in ESPERADAS.get(chave, set())
            if falhas and esperada:
                situacao = "falha (esperada)"
            elif falhas:
                situacao, passa = "FALHA", False
            elif esperada:
                situacao, passa = "PASSA AGORA: tire-a de ESPERADAS", False
            else:
                situacao = "passa"
            linhas.append("%s %s: %s" % (chave, nome, situacao))
            linhas += ["    " + f for f in falhas]
    for chave, nomes in ESPERADAS.items():
        for nome in sorted(nomes - set(resultado.get(chave, {}))):
            linhas.append("%s %s: esperada, mas não verificada" % (chave, nome))
            passa = False
    return linhas, passa


def main():
    pasta = sys.argv[1]
    with open(os.path.join(pasta, "passeio.json"), encoding="utf-8") as f:
        dados = json.load(f)
    linhas, passa = relata(verifica(dados))
    linhas.append("verificações: %d passam, %d falham como esperado, %d fora da lista" % (
        sum(1 for l in linhas if l.endswith(": passa")),
        sum(1 for l in linhas if l.endswith("(esperada)")),
        sum(1 for l in linhas if ": FALHA" in l or "PASSA AGORA" in l or "não verificada" in l)))
    with open(os.path.join(pasta, "verificacoes.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(linhas) + "\n")
    print("\n".join(linhas))
    return 0 if passa else 1


if __name__ == "__main__":
    sys.exit(main())
