#!/usr/bin/env bash
# Runs a generated project as a user would, table by table, against the TDS fixture server: the
# fixture is made from the snapshot, the project generated, compiled with Free Pascal and run in a
# comma-decimal, day-first locale. Prints one line per table and "N of M tables round-trip"; exits 0
# when every table tried passes.
# Usage: scripts/round-trip.sh SNAPSHOT.json [--work DIR]
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 SNAPSHOT.json [--work DIR]" >&2; exit 2; }
snapshot=$(realpath "$1")
shift
cd "$(dirname "$0")/.."

scripts/setup.sh tests
scripts/build.sh normal tests >/dev/null
exec build/tests/roundtrip/vorlan-round-trip --snapshot "$snapshot" "$@"
