#!/usr/bin/env bash
# Runs a test program in a desktop session whose keyring cannot keep
# anything, the way a kiosk or a session started without a keyring password
# is: KAVELO_KEYRING_SCENARIO tells the program which one.
#   no-bus         no D-Bus session bus at all
#   no-service     a session bus on which no secrets service can start
#   no-collection  a secrets service with no keyring to write into
#   locked         a keyring that is locked, with no way to unlock it
# Usage: keyring-scenario.sh SCENARIO PROGRAM [ARGS...]
set -euo pipefail
scenario=$1
shift

# Everything the bus and the keyring daemon write stays in a throw-away folder.
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
export HOME="$root/home" XDG_DATA_HOME="$root/data" XDG_CONFIG_HOME="$root/config" XDG_CACHE_HOME="$root/cache"
export XDG_RUNTIME_DIR="$root/run"
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY
export KAVELO_KEYRING_SCENARIO="$scenario"

case "$scenario" in
  no-bus)
    env -u DBUS_SESSION_BUS_ADDRESS "$@"
    ;;
  no-service)
    # The standard session bus without its service folders: nothing can be
    # started on demand, the secrets service included.
    sed '/standard_session_servicedirs/d' /usr/share/dbus-1/session.conf > "$root/session.conf"
    dbus-run-session --config-file="$root/session.conf" -- "$@"
    ;;
  no-collection)
    # The keyring daemon starts on demand, without a keyring password, so it
    # has no login keyring.
    dbus-run-session -- "$@"
    ;;
  locked)
    dbus-run-session -- bash -c '
      echo -n kavelo-test | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1
      dbus-send --session --dest=org.freedesktop.secrets --type=method_call --print-reply \
        /org/freedesktop/secrets org.freedesktop.Secret.Service.Lock \
        array:objpath:/org/freedesktop/secrets/collection/login >/dev/null
      "$@"' bash "$@"
    ;;
  *)
    echo "unknown scenario: $scenario" >&2
    exit 2
    ;;
esac
