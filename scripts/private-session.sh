# Sourced inside a private D-Bus session (dbus-run-session): a throwaway home
# so nothing touches the user's settings, keyring or data, and an unlocked
# gnome-keyring there so secret-store code talks to a real Secret Service.
private_home="$(mktemp -d)"
trap 'rm -rf "$private_home"' EXIT
export HOME="$private_home"
export XDG_DATA_HOME="$private_home/.local/share"
export XDG_CONFIG_HOME="$private_home/.config"
export XDG_CACHE_HOME="$private_home/.cache"
export XDG_RUNTIME_DIR="$private_home/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# A throwaway password: with an empty one gnome-keyring creates no login
# keyring, and the first write then waits for a prompt that cannot show.
eval "$(printf 'tavlo-private-keyring' | gnome-keyring-daemon --unlock --components=secrets 2>/dev/null)"
export GNOME_KEYRING_CONTROL
