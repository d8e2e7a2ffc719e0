#!/usr/bin/env bash
# Runs inside dbus-run-session: starts an unlocked private keyring, then the given command.
set -euo pipefail
if command -v gnome-keyring-daemon >/dev/null; then
  eval "$(echo -n tavix-test | gnome-keyring-daemon --daemonize --unlock --components=secrets 2>/dev/null)" || true
  export GNOME_KEYRING_CONTROL SSH_AUTH_SOCK 2>/dev/null || true
fi
exec "$@"
