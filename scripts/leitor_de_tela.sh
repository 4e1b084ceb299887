#!/usr/bin/env bash
# Walks the program's windows as a blind student would, by keyboard alone,
# and records what a screen reader gets from them through AT-SPI.
#
#   scripts/leitor_de_tela.sh [--orca] PASTA [PROGRAMA]
#
# Installs what is missing (the group "leitor" of scripts/dependencias.sh,
# and "orca" with --orca), builds the program unless PROGRAMA names one, then
# starts on a machine with no display its own Xvfb (on a free display), a
# D-Bus session bus and the accessibility bus (at-spi-bus-launcher, which
# starts at-spi2-registryd), and the program with Qt's accessibility always
# on. tests/leitor/passeio.py then runs the round-robin worked example typed
# into the main window and opens "Passo a passo", "Praticar", "Comparar
# critérios" and the help by their shortcuts, pressing keys with xdotool while
# it listens to the focus and object events. Into PASTA it writes each
# window's accessible tree before and after its keys (NAME-antes.txt,
# NAME-depois.txt: role, name, description, states, text), the events heard
# (eventos.txt), all of it as passeio.json, and the checks of
# tests/leitor/verifica.py on it (verificacoes.txt). The exit status is 1 when
# a check fails that is not listed there as expected, 2 when the walk itself
# could not be made.
#
# With --orca, Orca runs beside the walk, in Portuguese, its speech going
# through speech-dispatcher and espeak-ng: what it said is written to
# PASTA/orca.txt (from its debug log, PASTA/orca-debug.txt) and its sound to
# PASTA/orca.wav. It is not part of the test command.
#
# Everything it starts is stopped, by its process id, on every way out.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
orca=""
if [ "${1:-}" = "--orca" ]; then orca=1; shift; fi
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 [--orca] PASTA [PROGRAMA]" >&2
  exit 2
fi
mkdir -p "$1"
pasta="$(cd "$1" && pwd)"
programa="${2:-}"

grupos=(leitor)
[ -n "$orca" ] && grupos+=(orca)
"$raiz/scripts/dependencias.sh" "${grupos[@]}"
if [ -z "$programa" ]; then
  cmake -S "$raiz" -B "$raiz/build/programa" -DSIMULADOR_TESTS=OFF -DSIMULADOR_UI=ON > /dev/null
  cmake --build "$raiz/build/programa" -j"${SIMULADOR_NUCLEOS:-$(nproc)}" --target simulador
  programa="$raiz/build/programa/app/simulador"
fi
programa="$(cd "$(dirname "$programa")" && pwd)/$(basename "$programa")"

temporario="$(mktemp -d)"
iniciados=()
# A process started here and every process it started in turn (the
# accessibility bus's own dbus-daemon and the registry, speech-dispatcher's
# modules), by process id, the children first.
descendentes() {
  local filho
  for filho in $(ps -o pid= --ppid "$1" 2>/dev/null); do
    descendentes "$filho"
    echo "$filho"
  done
}
# Whether a process still runs (a zombie waits only to be reaped).
vivo() {
  [ -r "/proc/$1/stat" ] && ! grep -q '^[0-9]* (.*) Z' "/proc/$1/stat" 2>/dev/null
}
encerra() {
  local i pid alvos=()
  for ((i = ${#iniciados[@]} - 1; i >= 0; i--)); do
    pid="${iniciados[i]}"
    alvos+=($(descendentes "$pid") "$pid")
  done
  for pid in "${alvos[@]}"; do kill "$pid" 2>/dev/null || true; done
  # A second each to end; then killed (speech-dispatcher may take long).
  for pid in "${alvos[@]}"; do
    for _ in $(seq 50); do vivo "$pid" || break; sleep 0.02; done
    if vivo "$pid"; then kill -9 "$pid" 2>/dev/null || true; fi
  done
  for pid in "${iniciados[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$temporario"
}
trap encerra EXIT
trap 'exit 2' INT TERM HUP

# Waits up to 10 s for a file to have something in it.
espera_arquivo() {
  for _ in $(seq 200); do [ -s "$1" ] && return 0; sleep 0.05; done
  return 1
}

# Xvfb writes the number of the free display it took to descriptor 3.
Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp 3>"$temporario/tela" 2>"$temporario/xvfb.log" &
iniciados+=($!)
espera_arquivo "$temporario/tela" || { cat "$temporario/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 2; }
export DISPLAY=":$(tr -d '\n' < "$temporario/tela")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM DBUS_SYSTEM_BUS_ADDRESS AT_SPI_BUS_ADDRESS
export XDG_RUNTIME_DIR="$temporario/execucao" XDG_CONFIG_HOME="$temporario/config"
export XDG_DATA_HOME="$temporario/dados" XDG_CACHE_HOME="$temporario/cache" HOME="$temporario/casa"
mkdir -m 700 "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$HOME"

dbus-daemon --session --nofork --address="unix:path=$temporario/sessao" --print-address=3 \
  3>"$temporario/endereco" 2>"$temporario/dbus.log" &
iniciados+=($!)
espera_arquivo "$temporario/endereco" || { cat "$temporario/dbus.log" >&2; echo "dbus-daemon did not start" >&2; exit 2; }
export DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$temporario/endereco")"

/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 2>"$temporario/atspi.log" &
iniciados+=($!)
barramento=""
for _ in $(seq 200); do
  barramento="$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
                  org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ')" || true
  [ -n "$barramento" ] && break
  sleep 0.05
done
[ -n "$barramento" ] || { cat "$temporario/atspi.log" >&2; echo "the accessibility bus did not start" >&2; exit 2; }
# The registry, which that bus starts on demand, detached from us: started
# now, so that its process id is known and it is stopped with the rest.
dbus-send --bus="$barramento" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
  org.freedesktop.DBus.StartServiceByName string:org.a11y.atspi.Registry uint32:0 > /dev/null
registro="$(dbus-send --bus="$barramento" --print-reply=literal --dest=org.freedesktop.DBus \
  /org/freedesktop/DBus org.freedesktop.DBus.GetConnectionUnixProcessID string:org.a11y.atspi.Registry |
  awk '{print $NF}')"
iniciados+=("$registro")

if [ -n "$orca" ]; then
  # speech-dispatcher with espeak-ng, its sound through ALSA into a file (the
  # "file" plugin over the "null" device, each utterance appended), in the
  # foreground on the socket Orca looks for: Orca never spawns its own, which
  # would go on as a daemon of nobody's.
  cp -r /etc/speech-dispatcher "$temporario/speechd"
  printf 'AudioOutputMethod "alsa"\nAudioALSADevice "default"\n' >> "$temporario/speechd/speechd.conf"
  printf 'pcm.!default {\n  type file\n  slave.pcm "null"\n  file "%s"\n  format "raw"\n  truncate false\n}\n' \
    "$temporario/fala.raw" > "$HOME/.asoundrc"
  mkdir -m 700 "$XDG_RUNTIME_DIR/speech-dispatcher"
  soquete="$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"
  export SPEECHD_ADDRESS="unix_socket:$soquete"
  speech-dispatcher --run-single --timeout 0 --config-dir "$temporario/speechd" \
    --communication-method unix_socket --socket-path "$soquete" --log-dir "$temporario" \
    > "$temporario/speechd.log" 2>&1 &
  iniciados+=($!)
  for _ in $(seq 200); do [ -S "$soquete" ] && break; sleep 0.05; done
  [ -S "$soquete" ] || { cat "$temporario/speechd.log" >&2; echo "speech-dispatcher did not start" >&2; exit 2; }
  # Orca in Portuguese, as a Brazilian student has it.
  mkdir "$temporario/orca"
  LANGUAGE=pt_BR orca --replace --user-prefs="$temporario/orca" --debug-file="$pasta/orca-debug.txt" \
    > "$temporario/orca.log" 2>&1 &
  iniciados+=($!)
fi

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 LANG=C.UTF-8 \
  "$programa" > "$temporario/programa.log" 2>&1 &
iniciados+=($!)

# Debian's Python, which has Debian's pyatspi (PATH may have another first).
estado=0
/usr/bin/python3 "$raiz/tests/leitor/passeio.py" "$pasta" "$programa" || estado=$?
if [ -s "$temporario/programa.log" ]; then cp "$temporario/programa.log" "$pasta/programa.log"; fi
[ "$estado" -eq 0 ] || { echo "the walk could not be made (see $pasta)" >&2; exit 2; }
if [ -n "$orca" ]; then
  # What Orca said, from its debug log, under the walk's actions, and how it
  # sounded (espeak-ng speaks 16-bit mono at 22,050 Hz).
  /usr/bin/python3 "$raiz/tests/leitor/fala_da_orca.py" "$pasta" ||
    { echo "Orca said nothing (see $pasta/orca-debug.txt)" >&2; exit 2; }
  if [ -s "$temporario/fala.raw" ]; then
    sox -t raw -r 22050 -e signed -b 16 -c 1 "$temporario/fala.raw" "$pasta/orca.wav"
  fi
fi
/usr/bin/python3 "$raiz/tests/leitor/verifica.py" "$pasta"
