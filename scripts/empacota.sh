#!/usr/bin/env bash
# Installs what is missing, builds the program with Debian's hardening flags
# and makes the Debian package simulador_<version>_<arch>.deb with CPack.
# It also builds the web page (scripts/web.sh), which the package installs
# under /usr/share/simulador/web, and packs it as simulador-web-<version>.zip
# beside the package. Prints the package's path, then the zip's, on standard
# output; the build's own output goes to standard error.
#
#   ./scripts/empacota.sh             builds the package
#   ./scripts/empacota.sh --verifica  also prints its control data and
#                                     contents and checks it with lintian
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
verifica=0
case "${1:-}" in
  "") ;;
  --verifica) verifica=1 ;;
  *) echo "Uso: $0 [--verifica]" >&2; exit 2 ;;
esac

{
  if [ $verifica -eq 1 ]; then "$raiz/scripts/dependencias.sh" pacote verificacao-pacote
  else "$raiz/scripts/dependencias.sh" pacote; fi
} >&2

construcao="$raiz/build/pacote"
saida="$construcao/pacotes"
web="$raiz/build/web"
"$raiz/scripts/web.sh" >&2
# The flags dpkg-buildpackage would give a Debian package, all hardening on;
# CMake's build type "None" adds none of its own, as Debian's CMake helper does.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(cd "$raiz" && dpkg-buildflags --get CPPFLAGS) $(cd "$raiz" && dpkg-buildflags --get CXXFLAGS)"
ldflags="$(cd "$raiz" && dpkg-buildflags --get LDFLAGS)"
{
  # Installed under /usr, where the module of SVG files and printing goes to
  # the architecture's folder of libraries, as Debian's CMake helper installs.
  cmake -S "$raiz" -B "$construcao" -DCMAKE_BUILD_TYPE=None -DSIMULADOR_TESTS=OFF -DSIMULADOR_UI=ON \
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
    -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" -DSIMULADOR_WEB="$web"
  cmake --build "$construcao" -j"$(nproc)"
  rm -rf "$saida"
  (cd "$construcao" && cpack -G DEB -B "$saida")
} >&2

pacotes=("$saida"/simulador_*.deb)
if [ ${#pacotes[@]} -ne 1 ] || [ ! -f "${pacotes[0]}" ]; then
  echo "CPack made no single simulador_*.deb in $saida" >&2
  exit 1
fi
pacote="${pacotes[0]}"

# The page's folder as a zip, one folder inside it named as the zip.
versao="$(dpkg-deb --field "$pacote" Version)"
nome="simulador-web-$versao"
rm -rf "${construcao:?}/$nome"
cp -r "$web/pagina" "$construcao/$nome"
(cd "$construcao" && cmake -E tar cf "$saida/$nome.zip" --format=zip "$nome")

if [ $verifica -eq 1 ]; then
  {
    dpkg-deb --info "$pacote"
    dpkg-deb --contents "$pacote"
    # Depends is read off the program's libraries; the window's is among them.
    if ! dpkg-deb --field "$pacote" Depends | grep -q 'libqt6widgets6'; then
      echo "Depends names no Qt Widgets library: dpkg-shlibdeps did not run" >&2
      exit 1
    fi
    # Qt's translations, which no library shows, come with it.
    if ! dpkg-deb --field "$pacote" Depends | grep -q 'qt6-translations-l10n'; then
      echo "Depends names no qt6-translations-l10n: Qt's dialogs would be English" >&2
      exit 1
    fi
    # Every warning or error fails the check; informational tags are shown.
    lintian --fail-on error,warning --display-info "$pacote"
    echo "lintian: no error, no warning"
    unzip -l "$saida/$nome.zip"
  } >&2
fi
echo "$pacote"
echo "$saida/$nome.zip"
