#!/usr/bin/env bash
# Builds a benchmark that starts Tavlo itself and runs it under Xvfb, where Qt
# Quick draws with Mesa as on a desktop, in a private D-Bus session with its
# own secret store and home (scripts/private-session.sh). Arguments: the
# benchmark's target, then its own arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${TAVLO_BUILD_DIR:-build}"
if [ "${1:-}" != "--in-session" ]; then
  scripts/build.sh --target "$1" -j2
  exec xvfb-run -a -s "-screen 0 1280x800x24" dbus-run-session -- "$0" --in-session "$@"
fi
shift
target="$1"
shift
source scripts/private-session.sh
"$build_dir/bin/$target" "$@"
