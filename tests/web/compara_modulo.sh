#!/bin/sh
# compara_modulo.sh GERADOR SIMULADOR MODULO PASTA: the random tables written by
# GERADOR into PASTA, answered by the command line SIMULADOR, without and with
# their steps, and compared by modulo_test.js with the answers of the web
# module MODULO.
set -eu
gerador="$1" simulador="$2" modulo="$3" pasta="$4"
aqui="$(cd "$(dirname "$0")" && pwd)"
mkdir -p "$pasta"
cd "$pasta"
"$gerador" .
# Without the steps and with them. Some tables are refused: the status is then
# 2, and nothing else will do.
for passos in "" --passos; do
  status=0
  "$simulador" --tabela tabelas.csv --json $passos > saida.txt 2> erros.txt || status=$?
  [ "$status" -eq 2 ] || { echo "simulador $passos terminou com $status, não 2" >&2; exit 1; }
  node "$aqui/modulo_test.js" "$modulo" tabelas.csv saida.txt erros.txt $passos
done
