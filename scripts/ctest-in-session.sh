#!/usr/bin/env bash
# Runs inside dbus-run-session (see scripts/test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
# A throwaway home so tests never touch the user's settings, keyring or data.
test_home="$(mktemp -d)"
trap 'rm -rf "$test_home"' EXIT
export HOME="$test_home"
export XDG_DATA_HOME="$test_home/.local/share"
export XDG_CONFIG_HOME="$test_home/.config"
export XDG_CACHE_HOME="$test_home/.cache"
export XDG_RUNTIME_DIR="$test_home/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen
# A throwaway password: with an empty one gnome-keyring creates no login
# keyring, and the first write then waits for a prompt that cannot show.
eval "$(printf 'tavlo-test-keyring' | gnome-keyring-daemon --unlock --components=secrets 2>/dev/null)"
export GNOME_KEYRING_CONTROL
cd "${TAVLO_BUILD_DIR:-build}"
ctest --output-on-failure -j"$(nproc)" "$@"
