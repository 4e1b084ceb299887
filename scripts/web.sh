#!/usr/bin/env bash
# Builds the web page: the core compiled to WebAssembly with Emscripten, and
# the page's folder (index.html, simulador.js with the module inside it,
# estilo.css), which works from a web server or opened from disk. Prints the
# folder's path.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/dependencias.sh" web
# Debian's Emscripten finds its JavaScript tools (acorn) among Debian's node modules.
export NODE_PATH=/usr/share/nodejs
construcao="$raiz/build/web"
registro="$raiz/build/web.log"
mkdir -p "$construcao"
if ! { emcmake cmake -S "$raiz" -B "$construcao" -DCMAKE_BUILD_TYPE=Release \
         -DSIMULADOR_UI=OFF -DSIMULADOR_TESTS=OFF &&
       cmake --build "$construcao" -j"${SIMULADOR_NUCLEOS:-$(nproc)}"; } > "$registro" 2>&1; then
  cat "$registro" >&2
  exit 1
fi
pagina="$construcao/pagina"
rm -rf "$pagina"
mkdir -p "$pagina"
cp "$raiz/web/index.html" "$raiz/web/estilo.css" "$pagina/"
cat "$construcao/web/simulador_modulo.js" "$raiz/web/pagina.js" > "$pagina/simulador.js"
echo "$pagina"
