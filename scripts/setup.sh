#!/usr/bin/env bash
# Installs the Debian packages Vorlan needs: to build and run the programs (default), or with
# "tests" also to build and run the tests, the fuzz targets, the benchmarks and the package check.
# Safe to run again.
# Usage: scripts/setup.sh [programs|tests]
set -euo pipefail

packages=(
  build-essential cmake pkg-config file
  qt6-base-dev qt6-translations-l10n libicu-dev libdtl-dev libsimdjson-dev
  unixodbc-dev tdsodbc
  libsodium-dev libgit2-dev zlib1g-dev
  qtkeychain-qt6-dev libsecret-1-0
)
case "${1:-programs}" in
  programs) ;;
  tests)
    packages+=(
      python3 time libgtest-dev freetds-bin
      xvfb xauth fonts-wqy-zenhei
      fp-compiler fp-units-fcl fp-units-db
      clang libclang-rt-14-dev
      minisign gnome-keyring dbus
      desktop-file-utils
    ) ;;
  *) echo "usage: $0 [programs|tests]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
