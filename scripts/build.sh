#!/usr/bin/env bash
# Builds Vorlan. "normal" (default) into build/, "sanitize" (AddressSanitizer +
# UndefinedBehaviorSanitizer) into build-sanitize/.
set -euo pipefail
cd "$(dirname "$0")/.."

kind=${1:-normal}
case "$kind" in
  normal)   folder=build;          options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  sanitize) folder=build-sanitize; options=(-DCMAKE_BUILD_TYPE=Debug -DVORLAN_SANITIZE=ON) ;;
  *) echo "usage: $0 [normal|sanitize]" >&2; exit 2 ;;
esac

cmake -S . -B "$folder" "${options[@]}" >/dev/null
cmake --build "$folder" -j "$(nproc)"
