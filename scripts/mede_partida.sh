#!/usr/bin/env bash
# Installs what is missing (Xvfb among it), builds the simulator and, beside
# it with the same flags, a bare main window with one label of the same size
# and style (bench/janela_nua.cpp); starts Xvfb on a free display and starts
# the two programs alternately, SIMULADOR_PARTIDAS times each (20 by default),
# each with the probe bench/sonda_partida.cpp loaded, which notes the time
# from main to the end of the first paint, the processor time spent in it, and
# the peak resident memory up to then, and ends the program. Prints the medians of both and their ratios,
# then stops the Xvfb it started.
#
# With --ordem it measures nothing: it runs the program once under callgrind
# to the end of its first paint and writes the names of the program's own
# functions that ran into app/ordem_partida.txt, the order in which the
# linker lays them out first (see app/CMakeLists.txt). Run it again when the
# window's start-up code has changed much; a stale list costs memory, not
# correctness.
set -euo pipefail
ordem=""
[ "${1:-}" = "--ordem" ] && ordem=1
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/dependencias.sh" partida
construcao="$raiz/build/partida"
cmake -S "$raiz" -B "$construcao" -DSIMULADOR_BENCH=ON -DSIMULADOR_TESTS=OFF -DSIMULADOR_UI=ON
cmake --build "$construcao" -j"${SIMULADOR_NUCLEOS:-$(nproc)}" --target simulador janela_nua sonda_partida
vezes="${SIMULADOR_PARTIDAS:-20}"

temporario="$(mktemp -d)"
xvfb=""
encerra() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  rm -rf "$temporario"
}
trap encerra EXIT
# Xvfb writes the number of the free display it took to descriptor 3.
Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp 3>"$temporario/tela" 2>"$temporario/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$temporario/tela" ] && break; sleep 0.05; done
[ -s "$temporario/tela" ] || { cat "$temporario/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
tela=":$(tr -d '\n' < "$temporario/tela")"

if [ -n "$ordem" ]; then
  # Names as the linker sees them (not demangled), written out in full.
  env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY="$tela" XDG_RUNTIME_DIR="$temporario" \
    LD_PRELOAD="$construcao/bench/libsonda_partida.so" SONDA_PARTIDA="$temporario/medida" \
    timeout 300 valgrind --tool=callgrind --demangle=no --compress-strings=no --compress-pos=no \
    --callgrind-out-file="$temporario/callgrind" "$construcao/app/simulador" >/dev/null 2>&1 || true
  [ -s "$temporario/medida" ] || { echo "simulador: no first paint under callgrind" >&2; exit 1; }
  { echo "# The program's own functions that run from main to the end of the first paint,"
    echo "# laid out first by the linker. Written by ./scripts/mede_partida.sh --ordem."
    awk -v programa="$construcao/app/simulador" '
      /^ob=/ { objeto = substr($0, 4) }
      /^fn=/ && objeto == programa { print substr($0, 4) }' "$temporario/callgrind" |
      grep -E '^[A-Za-z_][A-Za-z0-9_.]*$' | LC_ALL=C sort -u
  } > "$raiz/app/ordem_partida.txt"
  echo "$(grep -vc '^#' "$raiz/app/ordem_partida.txt") functions written to app/ordem_partida.txt"
  exit 0
fi

declare -A programa=([simulador]="$construcao/app/simulador" [janela_nua]="$construcao/bench/janela_nua")
for i in $(seq "$vezes"); do
  for nome in simulador janela_nua; do
    rm -f "$temporario/medida"
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY="$tela" XDG_RUNTIME_DIR="$temporario" \
      LD_PRELOAD="$construcao/bench/libsonda_partida.so" SONDA_PARTIDA="$temporario/medida" \
      timeout 30 "${programa[$nome]}" >/dev/null 2>&1 || true
    [ -s "$temporario/medida" ] || { echo "$nome: no first paint measured (start $i)" >&2; exit 1; }
    cat "$temporario/medida" >> "$temporario/$nome"
  done
done

mediana() {  # column $2 of file $1
  sort -n -k"$2","$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
t_sim="$(mediana "$temporario/simulador" 1)"; t_nua="$(mediana "$temporario/janela_nua" 1)"
c_sim="$(mediana "$temporario/simulador" 2)"; c_nua="$(mediana "$temporario/janela_nua" 2)"
m_sim="$(mediana "$temporario/simulador" 3)"; m_nua="$(mediana "$temporario/janela_nua" 3)"
echo "Start-up under Xvfb, $vezes starts each, alternately, on $(nproc) cores (load $(cut -d' ' -f1-3 /proc/loadavg)), $(date -u '+%Y-%m-%d %H:%M UTC'):"
awk -v ts="$t_sim" -v tn="$t_nua" -v cs="$c_sim" -v cn="$c_nua" -v ms="$m_sim" -v mn="$m_nua" 'BEGIN {
  printf "  main to the end of the first paint: simulator %.1f ms, bare window %.1f ms, ratio %.2f\n", ts, tn, ts / tn
  printf "  processor time in that span:        simulator %.1f ms, bare window %.1f ms, ratio %.2f\n", cs, cn, cs / cn
  printf "  peak resident memory:               simulator %.1f MB, bare window %.1f MB, ratio %.2f\n", ms / 1024, mn / 1024, ms / mn
}'
