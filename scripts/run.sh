#!/usr/bin/env bash
# Sets up, builds and starts the application. Extra arguments are passed on (project files to open).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
exec "${TAVIX_BUILD_DIR:-$root/build}/tavix-tools" "$@"
