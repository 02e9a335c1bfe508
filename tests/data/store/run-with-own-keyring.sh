#!/usr/bin/env bash
# Runs a test in a D-Bus session of its own with a gnome-keyring of its own, so
# that a test may lock the keyring without touching any other test's.
set -euo pipefail
if [ -z "${TAVLO_OWN_KEYRING_SESSION:-}" ]; then
  exec env TAVLO_OWN_KEYRING_SESSION=1 dbus-run-session -- "$0" "$@"
fi
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export HOME="$home"
export XDG_DATA_HOME="$home/.local/share"
export XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# With an empty password gnome-keyring creates no login keyring.
eval "$(printf 'tavlo-test-keyring' | gnome-keyring-daemon --unlock --components=secrets 2>/dev/null)"
export GNOME_KEYRING_CONTROL
"$@"
