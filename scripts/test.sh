#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: CTest on the
# offscreen platform, inside a private D-Bus session with an unlocked
# gnome-keyring so secret-store tests talk to a real Secret Service. Then the
# checks: qmllint over the QML, and clang-tidy for exceptions that can escape.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
scripts/lint-qml.sh
dbus-run-session -- scripts/ctest-in-session.sh "$@"
scripts/lint-exceptions.sh
