#!/usr/bin/env bash
# Loads a database from the TDS fixture server with a delay on every request, the bulk way and the
# table-by-table way, and prints the requests served and the time of each.
# Usage: bench/catalog.sh [TABLES] [COLUMNS] [DELAY_MS] [SCHEMAS]   (default 1000 x 30, 5 ms, all tables
# in dbo); without arguments it runs that case and then the same with the tables spread over 10
# schemas. VORLAN_BUILD names another build folder.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${VORLAN_BUILD:-build}
generator=$build/generator/cli/vorlan-gen
server=$build/tests/tds/vorlan-tds-fixture

[ -x "$generator" ] && [ -x "$server" ] || { scripts/setup.sh tests; scripts/build.sh normal tests; }

now() { date +%s.%N; }

# run TABLES COLUMNS DELAY_MS SCHEMAS
run() {
  local tables=$1 columns=$2 delay=$3 schemas=$4
  local work=bench/work/catalog/schemas-$schemas spread="in $schemas schemas"
  [ "$schemas" -eq 1 ] && spread="in 1 schema"
  rm -rf "$work" && mkdir -p "$work"
  python3 bench/make_fixture.py "$tables" "$columns" "$delay" "$schemas" >"$work/fixture.json"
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
    printf '%-15s %d tables x %d columns %s, %d ms a request: %s, %.2f s\n' "$way" "$tables" "$columns" "$spread" \
      "$delay" "$(grep -o 'requests served: [0-9]*' "$work/server-$way.txt")" "$seconds"
  done
  # A difference fails the whole run, even when another run follows.
  # Each run's record (.vorlan) names its way of reading and its files' times.
  diff -r --exclude=.vorlan "$work/out-bulk" "$work/out-table-by-table" >/dev/null ||
    { echo "$spread: the two ways wrote different files" >&2; exit 1; }
  echo "$spread: both ways wrote the same files"
}

if [ $# -eq 0 ]; then
  run 1000 30 5 1
  run 1000 30 5 10
else
  run "${1:-1000}" "${2:-30}" "${3:-5}" "${4:-1}"
fi
