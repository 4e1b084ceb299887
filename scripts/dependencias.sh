#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, when missing.
# Further groups, by argument:
#   verificacao         clang and its sanitizer and libFuzzer runtimes, for
#                       the sanitizer build and the fuzzing;
#   pacote              what CPack needs to make the .deb (dpkg-shlibdeps,
#                       file);
#   verificacao-pacote  lintian, to check the .deb, and unzip, to list the
#                       web page's zip;
#   partida             Xvfb, for the start-up measurement, and valgrind, for
#                       the list of the functions that run at start;
#   web                 Emscripten, for the web page's module;
#   web-testes          Chromium with its WebDriver and Selenium, Firefox ESR
#                       (driven through its Marionette port), and npm,
#                       for the page's tests;
#   leitor              Xvfb, xdotool, a D-Bus session bus, the AT-SPI buses
#                       and Debian's pyatspi, for the screen reader's walk
#                       through the windows (scripts/leitor_de_tela.sh);
#   orca                Orca with speech-dispatcher, espeak-ng and sox, for
#                       that walk's --orca.
set -euo pipefail

pacotes=(cmake g++ make qt6-base-dev qt6-base-private-dev qt6-svg-dev libfontconfig-dev libgtest-dev libbenchmark-dev fonts-liberation locales
         desktop-file-utils appstream librsvg2-bin poppler-utils qt6-translations-l10n libxml2-utils lld)
for grupo in "$@"; do
  case "$grupo" in
    verificacao) pacotes+=(clang libclang-rt-14-dev) ;;
    pacote) pacotes+=(dpkg-dev file) ;;
    verificacao-pacote) pacotes+=(lintian unzip) ;;
    partida) pacotes+=(xvfb valgrind) ;;
    web) pacotes+=(emscripten) ;;
    leitor) pacotes+=(xvfb xdotool procps dbus-daemon dbus-bin at-spi2-core python3-pyatspi) ;;
    orca) pacotes+=(orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng sox) ;;
    web-testes)
      pacotes+=(chromium chromium-driver python3-selenium firefox-esr)
      # A node from elsewhere may bring its own npm, which Debian's would clash with.
      command -v npm > /dev/null || pacotes+=(npm) ;;
    *) echo "Unknown group: $grupo" >&2; exit 2 ;;
  esac
done

faltando=()
for p in "${pacotes[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    faltando+=("$p")
  fi
done
[ ${#faltando[@]} -eq 0 ] && exit 0

echo "Installing: ${faltando[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${faltando[@]}"
