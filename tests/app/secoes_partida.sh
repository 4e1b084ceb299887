#!/usr/bin/env bash
# The code run before main (.init) and the stubs of the calls into shared
# libraries (.plt) lie before the program's functions, beside those that run
# at start, and not after the last function. Argument: the program.
set -euo pipefail
declare -A endereco
while read -r secao hexadecimal; do
  endereco[$secao]=$((16#$hexadecimal))
done < <(readelf -SW "$1" | awk '{ for (i = 1; i < NF; i++) if ($i ~ /^\.(init|plt|text)$/) { print $i, $(i + 2); break } }')
for secao in .init .plt .text; do
  [ -n "${endereco[$secao]:-}" ] || { echo "the program has no $secao"; exit 1; }
done
printf '.init at %#x, .plt at %#x, .text at %#x\n' "${endereco[.init]}" "${endereco[.plt]}" "${endereco[.text]}"
if [ "${endereco[.init]}" -ge "${endereco[.text]}" ] || [ "${endereco[.plt]}" -ge "${endereco[.text]}" ]; then
  echo ".init and .plt must come before .text"
  exit 1
fi
