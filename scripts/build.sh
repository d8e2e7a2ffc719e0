#!/usr/bin/env bash
# Configures and builds into build/ (Release with debug info) with Ninja. Extra arguments go to the
# configuration; TAVIX_BUILD_TARGETS, when set, names the targets to build (by default all of them).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TAVIX_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${TAVIX_BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
targets=()
if [ -n "${TAVIX_BUILD_TARGETS:-}" ]; then
  read -r -a names <<<"$TAVIX_BUILD_TARGETS"
  targets=(--target "${names[@]}")
fi
cmake --build "$build" --parallel "$(nproc)" "${targets[@]}"
