#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks (optimised, in build/bancada)
# and runs them: every criterion's run on its worked example and the heaviest
# accepted tables, then the click on "MOSTRAR GRAFICO" in the window on the
# offscreen platform and the window made and painted. Prints the median of each over SIMULADOR_REPETICOES
# repetitions (5 by default), then the ratios the performance goals compare.
# Further arguments go to both benchmark programs, e.g.
# --benchmark_filter=prioridades.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/dependencias.sh"
construcao="$raiz/build/bancada"
cmake -S "$raiz" -B "$construcao" -DCMAKE_BUILD_TYPE=Release -DSIMULADOR_BENCH=ON \
  -DSIMULADOR_TESTS=OFF -DSIMULADOR_UI=ON
cmake --build "$construcao" -j"$(nproc)" --target bench_escalonamento bench_janela
repeticoes="${SIMULADOR_REPETICOES:-5}"

saida="$construcao/resultados.txt"
: > "$saida"
for programa in escalonamento janela; do
  "$construcao/bench/bench_$programa" --benchmark_repetitions="$repeticoes" \
    --benchmark_report_aggregates_only=true "$@" >> "$saida"
done

echo "Medians (us) on $(nproc) cores, $(date -u '+%Y-%m-%d %H:%M UTC'):"
# A line reads: <name>_median <time> us <cpu> us <repetitions>.
awk '
  $1 !~ /_median$/ { next }
  { nome = $1; sub(/_median$/, "", nome); t = $2; print "  " nome ": " t }
  nome ~ /^prioridades\// && t > pior_prior { pior_prior = t }
  nome ~ /^sjf_preemptivo\// && t > pior_srtf { pior_srtf = t }
  nome ~ /^(fcfs|sjf|sjf_preemptivo|round_robin)\// && t > pior_outros { pior_outros = t }
  nome ~ /^clique_grafico\/.*\/cpu_136/ {
    if (t > clique_max) clique_max = t
    if (clique_min == "" || t < clique_min) clique_min = t
  }
  END {
    if (pior_srtf > 0)
      printf "Worst table, priorities: %s us, %.2f x the worst of shortest remaining time first (%s us)\n", pior_prior, pior_prior / pior_srtf, pior_srtf
    if (pior_outros > 0) printf "Worst table of the other four criteria: %s us\n", pior_outros
    if (clique_min > 0)
      printf "Click to chart on the worst typable table: slowest %s us, %.2f x the fastest (%s us)\n", clique_max, clique_max / clique_min, clique_min
  }' "$saida"
