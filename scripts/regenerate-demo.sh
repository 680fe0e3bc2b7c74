#!/usr/bin/env bash
# Rewrites tests/cases/demo/expected from the generator's output for examples/demo.json. Only the
# demo tree is taken from output; read the change through before committing it. The other cases
# are written by hand (see tests/cases/README.md).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh normal tests
rm -rf tests/cases/demo/expected
build/generator/cli/vorlan-gen --snapshot examples/demo.json --out tests/cases/demo/expected
# The run's record is no part of the expected tree.
rm -rf tests/cases/demo/expected/.vorlan
git status --short tests/cases/demo
