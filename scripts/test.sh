#!/usr/bin/env bash
# Sets up, builds and runs every test. Non-GL tests run offscreen; tests labelled "gl" run on xcb
# under the Xvfb display started here; a private D-Bus session with an unlocked keyring serves the
# password tests. Extra arguments go to both runs of ctest (e.g. -R scene).
#
# Every test runs once, and one that fails fails the run: a test that fails now and then is a fault
# to find, never one to run again. The GL tests alone may run up to three times, since the software
# GL renderer under Xvfb may crash on its own; each that passed only on a later run is named at the
# end of the log, so a renderer that starts failing more often is seen in every run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
# The layers' include direction: no page below the shell includes it, no page another page's folder.
python3 "$root/scripts/check_includes.py" "$root"
# One writer to the console: nothing past platform/console.h prints on stdout or stderr.
python3 "$root/scripts/check_console.py" "$root"
# One door for the disk: nothing past platform/diskDoor.cpp writes, renames, chmods or removes by name.
python3 "$root/scripts/check_disk_writes.py" "$root"
# One spelling of a text lookup: a literal key as it is, textKey only where the key stands apart.
python3 "$root/scripts/check_text_lookups.py" "$root"
# The house style of .clang-format, kept by the tool rather than by hand.
bash "$root/scripts/check_format.sh"
bash "$root/scripts/build.sh"
# The reader of project files takes bytes from anywhere: a short fuzzing run of it, built with
# clang and the sanitizers in build-fuzz/.
bash "$root/scripts/fuzz.sh" --smoke
build="${TAVIX_BUILD_DIR:-$root/build}"
cd "$build"

in_session() {
  dbus-run-session -- bash "$root/scripts/in-session.sh" xvfb-run -a -s "-screen 0 1600x1000x24" \
    ctest --output-on-failure --timeout 600 -j "$(nproc)" "$@"
}
status=0
in_session -LE gl "$@" || status=1
in_session -L gl --repeat until-pass:3 "$@" || status=1

# ctest's log of the GL run holds an entry per attempt of a test, each ending with its verdict.
retried="$(awk '
  /^[0-9]+\/[0-9]+ Testing: / { name = $0; sub(/^[^:]*: /, "", name); runs[name]++ }
  /^Test Passed\./ { passed[name] = 1 }
  /^Test Failed\./ { passed[name] = 0 }
  END { for (n in runs) if (runs[n] > 1 && passed[n]) printf "  %s (passed on attempt %d)\n", n, runs[n] }
' Testing/Temporary/LastTest.log 2>/dev/null | sort)" || true
if [ -n "$retried" ]; then
  printf 'GL tests that passed only on a retry:\n%s\n' "$retried"
else
  echo "No GL test needed a retry."
fi
exit "$status"
