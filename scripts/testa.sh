#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/dependencias.sh" web web-testes leitor
# The web page and its test tools (axe-core, pinned by tests/web's lock file),
# tested with the rest.
"$raiz/scripts/web.sh" > /dev/null
ferramentas="$raiz/build/web/ferramentas"
if ! cmp -s "$raiz/tests/web/package-lock.json" "$ferramentas/package-lock.json" ||
   [ ! -d "$ferramentas/node_modules" ]; then
  mkdir -p "$ferramentas"
  cp "$raiz/tests/web/package.json" "$raiz/tests/web/package-lock.json" "$ferramentas/"
  npm ci --prefix "$ferramentas" --ignore-scripts --no-audit --no-fund > /dev/null ||
    { rm -rf "$ferramentas"; exit 1; }
fi
# The benchmarks are built too, so they cannot rot, but not run.
cmake -S "$raiz" -B "$raiz/build/testes" -DSIMULADOR_TESTS=ON -DSIMULADOR_UI=ON -DSIMULADOR_BENCH=ON \
  -DSIMULADOR_WEB="$raiz/build/web"
cmake --build "$raiz/build/testes" -j"${SIMULADOR_NUCLEOS:-$(nproc)}"
cd "$raiz/build/testes"
ctest --output-on-failure -j"${SIMULADOR_NUCLEOS:-$(nproc)}"
