#!/usr/bin/env bash
# Installs what is missing, builds the program and opens its window.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/dependencias.sh"
cmake -S "$raiz" -B "$raiz/build/programa" -DSIMULADOR_TESTS=OFF -DSIMULADOR_UI=ON
cmake --build "$raiz/build/programa" -j"$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset): the window needs a desktop session." >&2
  exit 1
fi
exec "$raiz/build/programa/app/simulador"
