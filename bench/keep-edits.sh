#!/usr/bin/env bash
# Times regenerating a synthetic schema's tree with --keep-edits, over a tree with 10 edited files,
# against a plain run over the same tree that replaces them (--force), and reports the size of the
# record a run leaves in the tree's .vorlan.
# Usage: bench/keep-edits.sh [TABLES] [COLUMNS]   (default 1000 x 30); VORLAN_GEN names another build.
set -euo pipefail
cd "$(dirname "$0")/.."

tables=${1:-1000}
columns=${2:-30}
runs=3
work=bench/work-keep
generator=${VORLAN_GEN:-build/generator/cli/vorlan-gen}

[ -x "$generator" ] || { scripts/setup.sh tests; scripts/build.sh normal; }
rm -rf "$work" && mkdir -p "$work"
python3 bench/make_snapshot.py "$tables" "$columns" >"$work/snapshot.json"

# The tree a run keeping edits left, with a line added near the top of 10 entity units.
"$generator" --snapshot "$work/snapshot.json" --out "$work/tree" --keep-edits >/dev/null 2>&1
for unit in $(find "$work/tree/Model" -name 'DZModel*.pas' | sort | head -n 10); do
  sed -i '1a // kept by the user\r' "$unit"
done

now() { date +%s.%N; }
best() { sort -g | head -n 1; }

# One run over a fresh copy of the tree: its time in seconds.
timed() {
  rm -rf "$work/out" && cp -r "$work/tree" "$work/out" && sync
  local start
  start=$(now)
  "$generator" --snapshot "$work/snapshot.json" --out "$work/out" "$@" >/dev/null 2>"$work/stderr.txt" ||
    { cat "$work/stderr.txt" >&2; exit 1; }
  awk -v a="$(now)" -v b="$start" 'BEGIN { print a - b }'
}

plain=()
keep=()
for run in $(seq "$runs"); do
  plain+=("$(timed --force)")
  keep+=("$(timed --keep-edits)")
done
grep -q '// kept by the user' "$work/out/Model/"DZModel*.pas || { echo "the edits were lost" >&2; exit 1; }

plain_time=$(printf '%s\n' "${plain[@]}" | best)
keep_time=$(printf '%s\n' "${keep[@]}" | best)
files=$(find "$work/tree" -path "$work/tree/.vorlan" -prune -o -type f -print | wc -l)
printf 'schema:      %d tables x %d columns -> %d files, 10 edited\n' "$tables" "$columns" "$files"
printf 'plain run:   %.3f s (best of %d)\n' "$plain_time" "$runs"
printf 'keep-edits:  %.3f s (best of %d)\n' "$keep_time" "$runs"
printf 'record:      %s in .vorlan\n' "$(du -sh "$work/out/.vorlan" | cut -f1)"
printf 'ratio:       %.2f\n' "$(awk -v a="$keep_time" -v b="$plain_time" 'BEGIN { print a / b }')"
