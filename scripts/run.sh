#!/usr/bin/env bash
# Sets up, builds and starts the application. Extra arguments are passed on (project files to open).
# Only what the program needs is built: the program and the module of its 3D views (the texts, the
# pictures and the catalogues are built into the program); the test command builds the rest.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
TAVIX_BUILD_TARGETS="tavix-tools tavix_scene3d" bash "$root/scripts/build.sh"
exec "${TAVIX_BUILD_DIR:-$root/build}/tavix-tools" "$@"
