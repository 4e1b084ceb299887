#!/bin/sh
# compara_modulo.sh GERADOR SIMULADOR MODULO PASTA: the random tables written by
# GERADOR into PASTA, answered by the command line SIMULADOR and compared by
# modulo_test.js with the answers of the web module MODULO.
set -eu
gerador="$1" simulador="$2" modulo="$3" pasta="$4"
aqui="$(cd "$(dirname "$0")" && pwd)"
mkdir -p "$pasta"
cd "$pasta"
"$gerador" .
# Some tables are refused: the status is then 2, and nothing else will do.
status=0
"$simulador" --tabela tabelas.csv --json > saida.txt 2> erros.txt || status=$?
[ "$status" -eq 2 ] || { echo "simulador terminou com $status, não 2" >&2; exit 1; }
exec node "$aqui/modulo_test.js" "$modulo" tabelas.csv saida.txt erros.txt
