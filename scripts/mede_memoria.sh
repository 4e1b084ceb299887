#!/usr/bin/env bash
# Installs what is missing, builds the simulator (optimised, in build/memoria)
# and runs it on the heaviest inputs its options accept, printing for each the
# peak resident memory, the time and the goal it is held to:
#  - the answer key and the exercise sheet of 9,999 drawn tables of level 3,
#    within 100 MB, their pages streamed into the file;
#  - the key of far-apart FCFS tables (SIMULADOR_LONGE of them, 3 by default;
#    time grows with them, memory must not), within 100 MB;
#  - the steps of 9,999 round robin lines of quantum 1 and CPU times 136
#    (816 slices each), as text and as JSON, within 64 MB, each line's steps
#    written as it is answered.
# Exit status 1 when one is past its goal.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/dependencias.sh"
construcao="$raiz/build/memoria"
cmake -S "$raiz" -B "$construcao" -DCMAKE_BUILD_TYPE=Release -DSIMULADOR_TESTS=OFF -DSIMULADOR_UI=ON
cmake --build "$construcao" -j"${SIMULADOR_NUCLEOS:-$(nproc)}" --target simulador modulo_svg_impressao
simulador="$construcao/app/simulador"

temporario="$(mktemp -d)"
trap 'rm -rf "$temporario"' EXIT
{
  echo "criterio;cpu;chegada;prioridades;quantum"
  for _ in $(seq 9999); do echo "rr;136,136,136,136,136,136;0,1,2,3,4,5;;1"; done
} > "$temporario/pesadas.csv"
for _ in $(seq "${SIMULADOR_LONGE:-3}"); do
  echo "fcfs;136.5,0.01,136.5,0.01,136.5,0.01;32767.4,-32768.5,-2,0,16000,-16000;;"
done > "$temporario/longe.csv"

# Runs the rest of its arguments with standard output thrown away and prints
# its peak resident memory in MB and its time in seconds; fails past the goal
# of $1 MB.
falhou=0
mede() {
  local objetivo="$1" nome="$2"
  shift 2
  local linha
  linha="$(python3 - "$@" <<'PY'
import resource, subprocess, sys, time
inicio = time.monotonic()
r = subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss // 1024, round(time.monotonic() - inicio, 1), r.returncode)
PY
)"
  read -r megas segundos status <<< "$linha"
  local veredito="ok"
  if [ "$status" != 0 ] || [ "$megas" -gt "$objetivo" ]; then veredito="PAST THE GOAL (exit $status)"; falhou=1; fi
  printf '%-40s %5s MB (goal %3s MB) %8s s  %s\n' "$nome" "$megas" "$objetivo" "$segundos" "$veredito"
}

mede 100 "key of 9,999 drawn tables" "$simulador" --sorteia 9999 --semente 1 --nivel 3 \
  --gabarito "$temporario/g.pdf"
mede 100 "sheet of 9,999 drawn tables" "$simulador" --sorteia 9999 --semente 1 --nivel 3 \
  --folha "$temporario/f.pdf"
mede 100 "key of far-apart tables" "$simulador" --tabela "$temporario/longe.csv" --gabarito "$temporario/l.pdf"
mede 64 "steps of 9,999 heavy lines, text" "$simulador" --tabela "$temporario/pesadas.csv" --passos
mede 64 "steps of 9,999 heavy lines, JSON" "$simulador" --tabela "$temporario/pesadas.csv" --passos --json
exit "$falhou"
