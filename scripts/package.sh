#!/usr/bin/env bash
# Builds the Debian package of the programs (no tests) into build-package/ and prints its path.
# Install it with: sudo apt-get install ./build-package/vorlan_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
folder=build-package
rm -f "$folder"/vorlan_*.deb
cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=Release -DVORLAN_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build "$folder" -j "$(nproc)" >/dev/null
(cd "$folder" && cpack -G DEB >/dev/null)
ls "$PWD/$folder"/vorlan_*.deb
