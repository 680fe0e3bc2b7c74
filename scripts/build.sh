#!/usr/bin/env bash
# Builds Vorlan. "normal" (default) into build/, "sanitize" (AddressSanitizer +
# UndefinedBehaviorSanitizer) into build-sanitize/; the programs alone (default), or with "tests"
# the test programs and the TDS fixture server too.
# Usage: scripts/build.sh [normal|sanitize] [programs|tests]
set -euo pipefail
cd "$(dirname "$0")/.."

usage() { echo "usage: $0 [normal|sanitize] [programs|tests]" >&2; exit 2; }
kind=${1:-normal}
case "$kind" in
  normal)   folder=build;          options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  sanitize) folder=build-sanitize; options=(-DCMAKE_BUILD_TYPE=Debug -DVORLAN_SANITIZE=ON) ;;
  *) usage ;;
esac
case "${2:-programs}" in
  programs) options+=(-DVORLAN_TESTS=OFF) ;;
  tests)    options+=(-DVORLAN_TESTS=ON) ;;
  *) usage ;;
esac

cmake -S . -B "$folder" "${options[@]}" >/dev/null
cmake --build "$folder" -j "$(nproc)"
