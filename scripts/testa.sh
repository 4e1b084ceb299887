#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/dependencias.sh"
# The benchmarks are built too, so they cannot rot, but not run.
cmake -S "$raiz" -B "$raiz/build/testes" -DSIMULADOR_TESTS=ON -DSIMULADOR_UI=ON -DSIMULADOR_BENCH=ON
cmake --build "$raiz/build/testes" -j"$(nproc)"
cd "$raiz/build/testes"
ctest --output-on-failure -j"$(nproc)"
