"""What Orca said during the walk, from its debug log, under the walk's
actions.

    fala_da_orca.py PASTA

Reads PASTA/orca-debug.txt and PASTA/passeio.json and writes PASTA/orca.txt:
each utterance with its time of day, and before the first one after each
action of the walk, a line naming the window and the action.
"""

import json
import os
import re
import sys

# 05:40:30.272085 - SPEECH OUTPUT: 'Passos.'{'established': False}
FALA = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*)' *\{[^{}]*\}\s*$")


def main():
    pasta = sys.argv[1]
    with open(os.path.join(pasta, "passeio.json"), encoding="utf-8") as f:
        acoes = [(m["hora"], "%s: %s" % (m["titulo"], m["acao"]))
                 for m in json.load(f)["marcos"] if m["hora"]]
    falas = []
    with open(os.path.join(pasta, "orca-debug.txt"), encoding="utf-8", errors="replace") as f:
        for linha in f:
            achado = FALA.match(linha)
            if achado:
                falas.append((achado.group(1), achado.group(2).strip()))
    linhas = []
    for hora, fala in falas:
        while acoes and acoes[0][0] <= hora:
            linhas.append("== " + acoes.pop(0)[1])
        linhas.append("%s  %s" % (hora[:12], fala))
    linhas += ["== " + a for _, a in acoes]
    with open(os.path.join(pasta, "orca.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(linhas) + "\n")
    return 0 if falas else 1


if __name__ == "__main__":
    sys.exit(main())
