#!/usr/bin/env bash
# Installs the Debian packages Vorlan needs to build, test and run. Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake pkg-config python3 time
  qt6-base-dev qt6-translations-l10n libicu-dev libgtest-dev libdtl-dev
  libsimdjson-dev
  unixodbc-dev tdsodbc freetds-bin
  xvfb xauth fonts-wqy-zenhei
  fp-compiler fp-units-fcl fp-units-db
  clang libclang-rt-14-dev
  libsodium-dev minisign
  libgit2-dev
  qtkeychain-qt6-dev libsecret-1-0 gnome-keyring dbus
)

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
