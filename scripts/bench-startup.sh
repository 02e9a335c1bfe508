#!/usr/bin/env bash
# Builds and runs the start-up benchmark (bench/startup) under Xvfb, where Qt
# Quick draws with Mesa as on a desktop, in a private D-Bus session with its
# own secret store and home (scripts/private-session.sh). Arguments: the
# number of runs per program (7).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${TAVLO_BUILD_DIR:-build}"
if [ "${1:-}" != "--in-session" ]; then
  scripts/build.sh --target bench_startup -j2
  exec xvfb-run -a -s "-screen 0 1280x800x24" dbus-run-session -- "$0" --in-session "$@"
fi
shift
source scripts/private-session.sh
"$build_dir/bin/bench_startup" "$@"
