#!/usr/bin/env bash
# Sets up, builds and runs every test. Non-GL tests run offscreen; tests labelled "gl" run on xcb
# under the Xvfb display started here; a private D-Bus session with an unlocked keyring serves the
# password tests. A test that fails is run again up to twice: a rare crash inside the software
# GL renderer under Xvfb must not hide the other results; a real fault fails all three runs.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
# The layers' include direction: no page below the shell includes it, no page another page's widgets.
python3 "$root/scripts/check_includes.py" "$root"
bash "$root/scripts/build.sh"
# The reader of project files takes bytes from anywhere: a short fuzzing run of it, built with
# clang and the sanitizers in build-fuzz/.
bash "$root/scripts/fuzz.sh" --smoke
build="${TAVIX_BUILD_DIR:-$root/build}"
cd "$build"
exec dbus-run-session -- bash "$root/scripts/in-session.sh" xvfb-run -a -s "-screen 0 1600x1000x24" \
  ctest --output-on-failure --timeout 600 --repeat until-pass:3 -j "$(nproc)" "$@"
