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
# The window's help text, one source for both: its body under the page's own
# "Ajuda" heading (headings one level down, anchors named apart from the
# page's ids, the page's own table and code styles, no empty header cell).
sed -n '/<body>/,/<\/body>/p' "$raiz/ui/ajuda/ajuda.html" | sed -e '1d;$d' -e '/<h1>/d' \
  -e 's/<\(\/\?\)h3>/<\1h4>/g' -e 's/<\(\/\?\)h2>/<\1h3>/g' \
  -e 's/<a name="\([a-z]*\)"><\/a>/<a id="ajuda-\1"><\/a>/g' -e 's/href="#\([a-z]*\)"/href="#ajuda-\1"/g' \
  -e 's/<table [^>]*>/<table class="ajuda">/g' -e 's/<\(\/\?\)tt>/<\1code>/g' \
  -e 's/<th><\/th>/<td><\/td>/g' > "$construcao/ajuda.html"
sed -e "/<!-- ajuda -->/{r $construcao/ajuda.html" -e 'd}' "$raiz/web/index.html" > "$pagina/index.html"
cp "$raiz/web/estilo.css" "$pagina/"
# One script: the module's bytes in base64 (BinarioDoSimulador, which the page
# decodes and hands to the module: a page opened from disk can fetch no file),
# the module's script, then the page's own.
{
  printf 'var BinarioDoSimulador = "'
  base64 -w0 "$construcao/web/simulador_modulo.wasm"
  printf '";\n'
  cat "$construcao/web/simulador_modulo.js" "$raiz/web/pagina.js" "$raiz/web/pratica.js" \
      "$raiz/web/comparacao.js" "$raiz/web/ajuda.js"
} > "$pagina/simulador.js"
echo "$pagina"
