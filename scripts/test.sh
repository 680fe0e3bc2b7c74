#!/usr/bin/env bash
# Installs what is needed, then builds and runs every test twice: a normal build and an
# AddressSanitizer + UndefinedBehaviorSanitizer build; then runs each fuzz target briefly. Fails
# when any test fails or a fuzzer finds a fault.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp

for kind in normal sanitize; do
  echo "== $kind build"
  scripts/build.sh "$kind"
  folder=build
  [ "$kind" = sanitize ] && folder=build-sanitize
  ctest --test-dir "$folder" --output-on-failure -j 2
done

echo "== fuzz targets"
scripts/fuzz.sh 30
