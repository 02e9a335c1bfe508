#!/usr/bin/env bash
# Runs a test on a session bus of its own that can start no service, so no
# Secret Service runs there.
set -euo pipefail
exec dbus-run-session --config-file="$(dirname "$0")/bus-without-services.conf" -- "$@"
