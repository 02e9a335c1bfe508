#!/usr/bin/env bash
# Installs what is missing, builds Tavlo and installs it for the current user
# (under PREFIX when given), then registers it as the desktop's handler of its
# links, so `xdg-open fluttertavlo://x-callback-url/compose` and the widget
# reach the running Tavlo.
#   scripts/install.sh [PREFIX]     PREFIX defaults to ~/.local
set -euo pipefail
cd "$(dirname "$0")/.."
prefix="${1:-$HOME/.local}"
scripts/install-deps.sh
scripts/build.sh
cmake --install "${TAVLO_BUILD_DIR:-build}" --prefix "$prefix"
scripts/register-link-handler.sh "$prefix"
