#!/usr/bin/env bash
# The functions that run at start (the list given) lie together in the
# program's code: most of the list's names are still the program's, and
# those span little more than their own size. Arguments: the program, the list.
set -euo pipefail
programa="$1"; lista="$2"
nm -S -t d --defined-only "$programa" | awk -v lista="$lista" '
  BEGIN { while ((getline nome < lista) > 0) if (nome !~ /^#/ && nome != "") { pedido[nome] = 1; pedidos++ } }
  NF == 4 && ($4 in pedido) && !($4 in visto) {
    visto[$4] = 1; achados++
    inicio = $1 + 0; tamanho += $2 + 0
    if (menor == "" || inicio < menor) menor = inicio
    if (inicio + $2 + 0 > maior) maior = inicio + $2 + 0
  }
  END {
    if (achados < 0.9 * pedidos) {
      printf "only %d of the %d functions listed are in the program: run ./scripts/mede_partida.sh --ordem\n", achados, pedidos
      exit 1
    }
    if (maior - menor > 2 * tamanho + 4096) {
      printf "the %d functions listed (%d bytes) span %d bytes of the program\n", achados, tamanho, maior - menor
      exit 1
    }
    printf "%d of %d functions listed, %d bytes within %d\n", achados, pedidos, tamanho, maior - menor
  }'
