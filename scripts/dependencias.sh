#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, when missing.
# With the argument "verificacao", also clang and its sanitizer and libFuzzer
# runtimes, for the sanitizer build and the fuzzing.
set -euo pipefail

pacotes=(cmake g++ make qt6-base-dev qt6-svg-dev libgtest-dev libbenchmark-dev fonts-liberation locales)
if [ "${1:-}" = verificacao ]; then
  pacotes+=(clang libclang-rt-14-dev)
fi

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
