#!/usr/bin/env bash
# Installs what is needed, builds, and generates the demo database's source tree into ./out.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
scripts/build.sh normal
build/generator/cli/vorlan-gen --snapshot examples/demo.json --out out
