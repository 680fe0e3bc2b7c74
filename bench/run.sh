#!/usr/bin/env bash
# Times vorlan-gen on a synthetic schema (all layers) against copying the tree it produced, and
# reports its peak memory. Targets: generation at most twice the copy time, peak under 150 MB.
# Usage: bench/run.sh [TABLES] [COLUMNS]   (default 1000 x 30); VORLAN_GEN names another build to time.
set -euo pipefail
cd "$(dirname "$0")/.."

tables=${1:-1000}
columns=${2:-30}
runs=3
work=bench/work
generator=${VORLAN_GEN:-build/generator/cli/vorlan-gen}

[ -x "$generator" ] || { scripts/setup.sh tests; scripts/build.sh normal; }
rm -rf "$work" && mkdir -p "$work"
python3 bench/make_snapshot.py "$tables" "$columns" >"$work/snapshot.json"

now() { date +%s.%N; }
best() { sort -g | head -n 1; }

generation=()
copy=()
for run in $(seq "$runs"); do
  rm -rf "$work/out" "$work/copy"
  # Both steps start with nothing left to write back.
  sync
  start=$(now)
  /usr/bin/time -v -o "$work/time.txt" "$generator" --snapshot "$work/snapshot.json" --out "$work/out" >/dev/null 2>"$work/stderr.txt" ||
    { cat "$work/stderr.txt" >&2; exit 1; }
  generation+=("$(awk -v a="$(now)" -v b="$start" 'BEGIN { print a - b }')")
  sync
  start=$(now)
  cp -r "$work/out" "$work/copy"
  copy+=("$(awk -v a="$(now)" -v b="$start" 'BEGIN { print a - b }')")
done

gen=$(printf '%s\n' "${generation[@]}" | best)
cp_time=$(printf '%s\n' "${copy[@]}" | best)
ratio=$(awk -v a="$gen" -v b="$cp_time" 'BEGIN { print a / b }')
peak_kb=$(awk -F: '/Maximum resident set size/ {gsub(/ /, "", $2); print $2}' "$work/time.txt")
files=$(find "$work/out" -type f | wc -l)
size=$(du -sh "$work/out" | cut -f1)

printf 'schema:      %d tables x %d columns -> %d files, %s\n' "$tables" "$columns" "$files" "$size"
printf 'generation:  %.3f s (best of %d)\n' "$gen" "$runs"
printf 'copy:        %.3f s (cp -r, best of %d)\n' "$cp_time" "$runs"
printf 'ratio:       %.2f (target <= 2)\n' "$ratio"
printf 'peak memory: %.1f MB (target < 150)\n' "$(awk -v k="$peak_kb" 'BEGIN { print k / 1024 }')"
