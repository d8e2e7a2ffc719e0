#!/usr/bin/env bash
# Runs a command on a session bus of its own whose Secret Service holds no keyring yet and cannot
# show a prompt: the bus starts the keyring on demand, in data and runtime folders of its own and
# without a display. A write then asks for the prompt that makes the login keyring, the prompt
# fails, and the keyring answers as it answers a user who cancels that prompt.
set -euo pipefail
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/data" "$home/run"
env -u DISPLAY -u WAYLAND_DISPLAY -u GNOME_KEYRING_CONTROL XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run" \
  dbus-run-session -- "$@"
