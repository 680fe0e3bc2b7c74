#!/usr/bin/env bash
# Installs what is needed, then builds and runs every test twice: a normal build and an
# AddressSanitizer + UndefinedBehaviorSanitizer build; then builds and checks the Debian package and
# runs each fuzz target briefly. Fails when any test fails or a fuzzer finds a fault.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh tests
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
# The tests of passwords in the credential store fail here, instead of skipping, when none answers.
export VORLAN_REQUIRE_KEYRING=1

# Runs a command on a session bus of its own with a Secret Service (gnome-keyring) whose keyring
# lives in a temporary folder; both end with the command.
with_keyring() {
  dbus-run-session -- bash -c '
    set -euo pipefail
    keyring=$(mktemp -d)
    mkdir -m 700 "$keyring/data" "$keyring/run"
    printf "%s" vorlan-tests |
      XDG_DATA_HOME="$keyring/data" XDG_RUNTIME_DIR="$keyring/run" \
        gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null &
    daemon=$!
    trap "kill $daemon 2>/dev/null; wait $daemon 2>/dev/null || true; rm -rf \"$keyring\"" EXIT
    # Until the daemon owns its name, a call would have the bus start another one, without a keyring.
    for _ in $(seq 100); do
      owned=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null || true)
      [[ $owned == *"boolean true"* ]] && break
      sleep 0.1
    done
    "$@"
  ' bash "$@"
}

for kind in normal sanitize; do
  echo "== $kind build"
  scripts/build.sh "$kind" tests
  folder=build
  [ "$kind" = sanitize ] && folder=build-sanitize
  with_keyring ctest --test-dir "$folder" --output-on-failure -j 2
done

echo "== package"
tests/package/check-package.sh

echo "== fuzz targets"
scripts/fuzz.sh 30
