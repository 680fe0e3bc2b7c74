#!/usr/bin/env bash
# Remakes the README's pictures in docs/: the real windows of the desktop program under Xvfb with
# CJK fonts, a server on the TDS fixture server added through the connection dialog.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh tests
scripts/build.sh normal tests >/dev/null
mkdir -p docs
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1000x620x24" build/tests/app/vorlan-screenshots docs
