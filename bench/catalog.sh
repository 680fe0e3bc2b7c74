#!/usr/bin/env bash
# Loads a database from the TDS fixture server with a delay on every request, the bulk way and the
# table-by-table way, and prints the requests served and the time of each.
# Usage: bench/catalog.sh [TABLES] [COLUMNS] [DELAY_MS]   (default 1000 x 30, 5 ms); VORLAN_BUILD names
# another build folder.
set -euo pipefail
cd "$(dirname "$0")/.."

tables=${1:-1000}
columns=${2:-30}
delay=${3:-5}
work=bench/work/catalog
build=${VORLAN_BUILD:-build}
generator=$build/generator/cli/vorlan-gen
server=$build/tests/tds/vorlan-tds-fixture

[ -x "$generator" ] && [ -x "$server" ] || { scripts/setup.sh; scripts/build.sh normal; }
rm -rf "$work" && mkdir -p "$work"
python3 bench/make_fixture.py "$tables" "$columns" "$delay" >"$work/fixture.json"

now() { date +%s.%N; }

for way in bulk table-by-table; do
  coproc SERVER { exec "$server" --fixture "$work/fixture.json" 2>"$work/server-$way.txt"; }
  read -r port <&"${SERVER[0]}"
  options=()
  [ "$way" = table-by-table ] && options=(--table-by-table)
  start=$(now)
  VORLAN_CONNECTION="Provider=SQLOLEDB.1;User ID=bench;Password=bench;Data Source=127.0.0.1,$port" \
    "$generator" --database Bench --out "$work/out-$way" --layers model "${options[@]}" >/dev/null 2>"$work/gen-$way.txt" ||
    { cat "$work/gen-$way.txt" >&2; kill "$SERVER_PID"; exit 1; }
  seconds=$(awk -v a="$(now)" -v b="$start" 'BEGIN { printf "%.2f", a - b }')
  kill -TERM "$SERVER_PID"
  wait "$SERVER_PID" || true
  printf '%-15s %d tables x %d columns, %d ms a request: %s, %.2f s\n' "$way" "$tables" "$columns" "$delay" \
    "$(grep -o 'requests served: [0-9]*' "$work/server-$way.txt")" "$seconds"
done
diff -r "$work/out-bulk" "$work/out-table-by-table" >/dev/null && echo "both ways wrote the same files"
