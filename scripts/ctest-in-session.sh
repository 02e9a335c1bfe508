#!/usr/bin/env bash
# Runs inside dbus-run-session (see scripts/test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/private-session.sh
export QT_QPA_PLATFORM=offscreen
cd "${TAVLO_BUILD_DIR:-build}"
ctest --output-on-failure -j"$(nproc)" "$@"
