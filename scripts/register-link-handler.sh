#!/usr/bin/env bash
# Makes the desktop entry installed under PREFIX the handler of "fluttertavlo:"
# links for the current user ($XDG_CONFIG_HOME/mimeapps.list). The entry must
# lie where the desktop looks for entries: ~/.local/share/applications for
# the default prefix ~/.local, or a folder of $XDG_DATA_DIRS.
#   scripts/register-link-handler.sh PREFIX
set -euo pipefail
applications="$1/share/applications"
entry=me.orvane.FlutterTavlo.desktop
if [ ! -f "$applications/$entry" ]; then
  echo "register-link-handler: $applications/$entry is not installed" >&2
  exit 1
fi
# The MIME cache of that folder, for desktops that read it.
update-desktop-database "$applications" 2>/dev/null || true
xdg-mime default "$entry" x-scheme-handler/fluttertavlo
