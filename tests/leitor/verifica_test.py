"""The screen reader's checks (verifica.py) on made-up walks: each check
catches the fault it is for and lets the sound case pass, and the run fails on
a failure off the list of expected ones and on an expected one that passes."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import verifica  # noqa: E402

TITULO = "Passo a passo"


def objeto(caminho, papel, nome, nivel=1, estados=(), descricao="", texto=None):
    r = {"papel": papel, "nome": nome, "descricao": descricao, "estados": list(estados),
         "caminho": caminho, "nivel": nivel, "janela": TITULO}
    if texto is not None:
        r["texto"] = texto
    return r


# A window with a list of two rows, a button and a label.
JANELA = objeto("/0", "filler", TITULO, nivel=0)
LISTA = objeto("/1", "list", "Passos")
LINHA = objeto("/2", "list item", "t=1: chega B.", nivel=2)
BOTAO = objeto("/3", "push button", "Próximo passo")
ROTULO = objeto("/4", "label", "t=1: chega B.")
TABELA = objeto("/5", "table", "Tabela")
CELULA = objeto("/6", "table cell", "3", nivel=2)


def focado(r):
    return dict(r, estados=r["estados"] + ["focused"])


def evento(n, tipo, fonte, detalhe1=0, dado=None):
    return {"n": n, "tipo": tipo, "detalhe1": detalhe1, "detalhe2": 0, "dado": dado, "fonte": fonte}


def foco_em(n, fonte):
    return evento(n, "object:state-changed:focused", fonte, detalhe1=1)


def caminhada(eventos, arvore, esperado=None, fecha=False, aberta=True, arvores=None):
    """A walk of one window with one rest point after all its events."""
    focos = [e["fonte"] for e in eventos if verifica.de_foco(e)]
    marco = {"janela": "passos", "titulo": TITULO, "acao": "seta", "eventos": [0, len(eventos)],
             "foco": focos[-1] if focos else None, "arvore": arvore, "esperado": esperado,
             "fecha": fecha, "aberta": aberta}
    return {"titulos": {"passos": TITULO}, "eventos": eventos, "marcos": [marco],
            "arvores": arvores or {"passos-antes": arvore}}


def falhas(nome, dados):
    return verifica.verifica(dados)["passos"][nome]


class TesteVerificacoes(unittest.TestCase):
    def test_foco(self):
        casos = [
            ("o evento e o estado no mesmo objeto", [foco_em(0, BOTAO)],
             [JANELA, LISTA, LINHA, focado(BOTAO)], True),
            ("evento da linha, estado na lista", [foco_em(0, LINHA)],
             [JANELA, focado(LISTA), LINHA, BOTAO], False),
            ("evento do botão, estado também na lista", [foco_em(0, BOTAO)],
             [JANELA, focado(LISTA), LINHA, focado(BOTAO)], False),
            ("a linha atual de uma lista com o foco conta como dentro dela", [foco_em(0, LISTA)],
             [JANELA, focado(LISTA), focado(LINHA), BOTAO], True),
            ("a célula atual de uma tabela sem o foco não conta", [foco_em(0, BOTAO)],
             [JANELA, TABELA, focado(CELULA), focado(BOTAO)], True),
            ("nenhum evento de foco", [], [JANELA, focado(BOTAO)], False),
        ]
        for nome, eventos, arvore, passa in casos:
            with self.subTest(nome):
                self.assertEqual(falhas("foco", caminhada(eventos, arvore)) == [], passa)

    def test_foco_de_janela_fechada_nao_conta(self):
        dados = caminhada([foco_em(0, LINHA)], [JANELA, focado(LISTA), LINHA], aberta=False)
        self.assertEqual(falhas("foco", dados), [])

    def test_anuncio(self):
        esperado = {"texto": "t=1: chega   B."}
        casos = [
            ("no nome do objeto focado", [foco_em(0, LINHA)],
             [JANELA, LISTA, focado(LINHA), BOTAO], True),
            ("na descrição do objeto focado", [foco_em(0, BOTAO)],
             [JANELA, focado(dict(BOTAO, descricao="Agora: t=1: chega B.")), ROTULO], True),
            ("num nome mudado no objeto focado",
             [foco_em(0, BOTAO), evento(1, "object:property-change:accessible-name",
                                        dict(BOTAO, nome="t=1: chega B."))],
             [JANELA, focado(BOTAO)], True),
            ("só num rótulo sem o foco",
             [foco_em(0, BOTAO), evento(1, "object:property-change:accessible-name", ROTULO)],
             [JANELA, focado(BOTAO), ROTULO], False),
            ("na linha de um evento de foco, com o estado em outro objeto", [foco_em(0, LINHA)],
             [JANELA, focado(LISTA), LINHA], False),
            ("num objeto com o estado, mas o evento de foco de outro", [foco_em(0, LINHA)],
             [JANELA, LISTA, LINHA, focado(ROTULO)], False),
        ]
        for nome, eventos, arvore, passa in casos:
            with self.subTest(nome):
                self.assertEqual(falhas("anuncio", caminhada(eventos, arvore, esperado)) == [], passa)

    def test_anuncio_por_padrao(self):
        esperado = {"padrao": r"\b12\b[^.]*execuç"}
        for nome, descricao, passa in [("o número das execuções", "Todas as 12 execuções.", True),
                                       ("outro número", "Todas as 11 execuções.", False),
                                       ("o número noutra frase", "12 linhas. Execuções.", False)]:
            with self.subTest(nome):
                dados = caminhada([foco_em(0, TABELA)],
                                  [JANELA, focado(dict(TABELA, descricao=descricao))], esperado)
                self.assertEqual(falhas("anuncio", dados) == [], passa)

    def test_privados(self):
        casos = [
            ("texto limpo", ROTULO, None, True),
            ("U+FDD0 entre as células", dict(ROTULO, texto="Critério\ufdd0Quantum"), None, False),
            ("uso privado no nome", dict(ROTULO, nome="\ue000"), None, False),
            ("U+FFFC de um objeto embutido", dict(ROTULO, descricao="a\ufffcb"), None, False),
            ("no dado de um evento", ROTULO, "x\U000f0001", False),
        ]
        for nome, rotulo, dado, passa in casos:
            with self.subTest(nome):
                eventos = [foco_em(0, BOTAO), evento(1, "object:text-changed:insert", ROTULO, dado=dado)]
                dados = caminhada(eventos, [JANELA, focado(BOTAO), rotulo])
                self.assertEqual(falhas("privados", dados) == [], passa)

    def test_nomes(self):
        for nome, botao, passa in [("com nome", BOTAO, True),
                                   ("sem nome", dict(BOTAO, nome="  "), False)]:
            with self.subTest(nome):
                dados = caminhada([foco_em(0, botao)], [JANELA, focado(botao)])
                self.assertEqual(falhas("nomes", dados) == [], passa)

    def test_esc(self):
        for nome, aberta, passa in [("fechou", False, True), ("segue aberta", True, False)]:
            with self.subTest(nome):
                dados = caminhada([foco_em(0, BOTAO)], [JANELA, focado(BOTAO)], fecha=True, aberta=aberta)
                self.assertEqual(falhas("esc", dados) == [], passa)

    def test_lista_de_falhas_esperadas(self):
        falha, sem_falha = ["depois de seta: ..."], []
        casos = [
            ("nada falha, nada esperado", {"foco": sem_falha}, set(), True),
            ("falha esperada", {"foco": falha}, {"foco"}, True),
            ("falha fora da lista", {"foco": falha}, set(), False),
            ("esperada, mas passa agora", {"foco": sem_falha}, {"foco"}, False),
            ("esperada, mas não verificada", {"foco": sem_falha}, {"anuncio"}, False),
        ]
        original = verifica.ESPERADAS
        try:
            for nome, resultado, esperadas, passa in casos:
                with self.subTest(nome):
                    verifica.ESPERADAS = {"passos": esperadas}
                    _, passou = verifica.relata({"passos": resultado})
                    self.assertEqual(passou, passa)
        finally:
            verifica.ESPERADAS = original


if __name__ == "__main__":
    unittest.main()
