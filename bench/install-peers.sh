#!/usr/bin/env bash
# Installs the programs the start-up benchmark compares Tavlo with (NeoChat,
# and Nheko with --nheko) from Debian's packages. Only for benchmarking: Tavlo
# neither builds nor runs with them.
set -euo pipefail
peers=(neochat)
if [ "${1:-}" = "--nheko" ]; then
  peers+=(nheko)
fi
apt-get update
DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${peers[@]}"
