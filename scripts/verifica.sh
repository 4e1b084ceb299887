#!/usr/bin/env bash
# Installs what is missing, then:
#  1. builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
#     (g++) and runs every test there, window tests included, halting at the
#     first report;
#  2. builds the fuzz targets with clang and libFuzzer (and both sanitizers):
#     numbers, action scripts, files of tables, drawn tables, the comparison
#     and the page module's entry,
#     and fuzzes each for 60 seconds, starting from the committed corpus.
# New inputs go to build/fuzz/corpus/, never into the repository; an input that
# breaks a property is saved under build/fuzz/artefatos/ and fails the command.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/dependencias.sh" verificacao
nucleos="$(nproc)"
segundos=60

inicio=$SECONDS
cmake -S "$raiz" -B "$raiz/build/sanitizadores" -DSIMULADOR_SANITIZADORES=ON \
  -DSIMULADOR_TESTS=ON -DSIMULADOR_UI=ON
cmake --build "$raiz/build/sanitizadores" -j"$nucleos"
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_string_checks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$raiz/tests/sanitizadores/lsan.supp:print_suppressions=0"
(cd "$raiz/build/sanitizadores" && ctest --output-on-failure -j"$nucleos")
echo "Sanitizer build and tests: $((SECONDS - inicio)) s on $nucleos cores"

inicio=$SECONDS
cmake -S "$raiz" -B "$raiz/build/fuzz" -DCMAKE_CXX_COMPILER=clang++ -DSIMULADOR_FUZZ=ON \
  -DSIMULADOR_SANITIZADORES=ON -DSIMULADOR_TESTS=OFF -DSIMULADOR_UI=OFF
cmake --build "$raiz/build/fuzz" -j"$nucleos"
mkdir -p "$raiz/build/fuzz/artefatos"
for alvo in le_numero roteiro tabela resposta ordem sorteia compara modulo_web; do
  corpus="$raiz/build/fuzz/corpus/$alvo"
  mkdir -p "$corpus"
  opcoes=(-max_total_time="$segundos" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1
          -artifact_prefix="$raiz/build/fuzz/artefatos/${alvo}-")
  if [ -f "$raiz/tests/fuzz/$alvo.dict" ]; then opcoes+=(-dict="$raiz/tests/fuzz/$alvo.dict"); fi
  # A target's own limits (the order's texts are long, its memory bounded).
  if [ -f "$raiz/tests/fuzz/$alvo.opcoes" ]; then read -ra proprias < "$raiz/tests/fuzz/$alvo.opcoes"; opcoes+=("${proprias[@]}"); fi
  "$raiz/build/fuzz/tests/fuzz/fuzz_$alvo" "${opcoes[@]}" "$corpus" "$raiz/tests/fuzz/corpus/$alvo" \
    2> "$raiz/build/fuzz/$alvo.log" || { tail -n 60 "$raiz/build/fuzz/$alvo.log"; exit 1; }
  execucoes="$(sed -n 's/^stat::number_of_executed_units: *//p' "$raiz/build/fuzz/$alvo.log")"
  echo "Fuzzing $alvo: $execucoes inputs in $segundos s, no property broken"
done
echo "Fuzz build and fuzzing: $((SECONDS - inicio)) s on $nucleos cores"
