#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer + UndefinedBehaviorSanitizer) into
# build-fuzz/ and runs each for SECONDS (default 60), starting from its seed corpus in fuzz/corpus/.
# New inputs go to build-fuzz/corpus/; a finding stops the run with the input saved in build-fuzz/.
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
scripts/setup.sh tests
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLAN_FUZZ=ON -DVORLAN_TESTS=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target snapshot_fuzz table_files_fuzz dbtree_fuzz update_xml_fuzz manifest_fuzz write_record_fuzz >/dev/null

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for target in snapshot_fuzz table_files_fuzz dbtree_fuzz update_xml_fuzz manifest_fuzz write_record_fuzz; do
  seeds=fuzz/corpus/${target%_fuzz}
  corpus=build-fuzz/corpus/$target
  mkdir -p "$corpus" "$seeds"
  echo "== $target, $seconds s"
  dictionary=()
  [ -f "fuzz/${target%_fuzz}.dict" ] && dictionary=(-dict="fuzz/${target%_fuzz}.dict")
  status=0
  "build-fuzz/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix=build-fuzz/ \
    "${dictionary[@]}" "$corpus" "$seeds" >"build-fuzz/$target.log" 2>&1 || status=$?
  grep -E "stat::number_of_executed_units|stat::new_units_added|ERROR|SUMMARY|Test unit written" \
    "build-fuzz/$target.log" || true
  [ "$status" -eq 0 ] || { echo "$target found a fault; see build-fuzz/$target.log" >&2; exit 1; }
done
