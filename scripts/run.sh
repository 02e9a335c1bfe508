#!/usr/bin/env bash
# Installs what is missing, builds Tavlo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec "${TAVLO_BUILD_DIR:-build}/bin/Tavlo" "$@"
