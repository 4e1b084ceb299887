#!/usr/bin/env bash
# Compares the window's chart and legend swatches, pixel for pixel, between a
# commit (the first argument, main by default) and the working tree: builds
# the grabbing tool scripts/compara_grafico/ beside each tree (in
# build/compara), grabs Frame1 and the six swatches after ten runs at every
# zoom from 100 % to 300 % on Qt's offscreen platform (QT_SCALE_FACTOR, if set,
# applies to both), and prints each image that differs. Exit status 0 when all
# are identical.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/dependencias.sh"
ref="${1:-main}"
base="$raiz/build/compara"
rm -rf "$base/antes/fonte" "$base/antes/imagens" "$base/depois/imagens"
mkdir -p "$base/antes/fonte"
git -C "$raiz" archive "$ref" | tar -x -C "$base/antes/fonte"
for lado in antes depois; do
  fonte="$base/antes/fonte"
  [ "$lado" = depois ] && fonte="$raiz"
  cmake -S "$raiz/scripts/compara_grafico" -B "$base/$lado/construcao" -DFONTE="$fonte" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$base/$lado/construcao" -j"${SIMULADOR_NUCLEOS:-$(nproc)}" --target grava_grafico >/dev/null
  QT_QPA_PLATFORM=offscreen "$base/$lado/construcao/grava_grafico" "$base/$lado/imagens" 2>/dev/null
done
echo "$ref against the working tree:"
QT_QPA_PLATFORM=offscreen "$base/depois/construcao/grava_grafico" compara "$base/antes/imagens" \
  "$base/depois/imagens" 2>/dev/null
