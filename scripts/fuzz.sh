#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer with the address and undefined-behaviour
# sanitizers) into build-fuzz/ and runs them from their seed corpus in fuzz/corpus/<target>.
#   scripts/fuzz.sh --smoke                 every target, a short run (the test command does this)
#   scripts/fuzz.sh <target> [options...]   one target with libFuzzer's options, e.g. -runs=1000000
# New inputs the fuzzer finds go to build-fuzz/corpus/<target>, never into the sources.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TAVIX_FUZZ_BUILD_DIR:-$root/build-fuzz}"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTAVIX_BUILD_FUZZ=ON -DTAVIX_BUILD_TESTS=OFF -DTAVIX_BUILD_BENCH=OFF >/dev/null
mapfile -t targets < <(cd "$root/fuzz" && ls ./*_fuzz.cpp | sed 's|^\./||; s|\.cpp$||')

run() {
  local target="$1"; shift
  cmake --build "$build" --target "$target" --parallel "$(nproc)"
  mkdir -p "$build/corpus/$target"
  local seeds=()
  if [ -d "$root/fuzz/corpus/$target" ]; then seeds=("$root/fuzz/corpus/$target"); fi
  local dict=()
  if [ -f "$root/fuzz/$target.dict" ]; then dict=("-dict=$root/fuzz/$target.dict"); fi
  # The readers print a line for every value they repair; stderr stays closed (-close_fd_mask=2)
  # while libFuzzer and the sanitizers report through their own copy of it. Settings go to a
  # folder of the fuzz build, never the user's.
  ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$build/config" \
    "$build/fuzz/$target" -close_fd_mask=2 "${dict[@]}" "$build/corpus/$target" "${seeds[@]}" "$@"
}

if [ "${1:-}" = "--smoke" ]; then
  for t in "${targets[@]}"; do
    echo "fuzz smoke: $t"
    log="$build/$t-smoke.log"
    if run "$t" -runs=20000 -max_len=65536 >"$log" 2>&1; then
      grep -E '^Done|^#[0-9]+ *DONE' "$log" || tail -n 3 "$log"
    else
      cat "$log"
      exit 1
    fi
  done
else
  target="${1:?usage: fuzz.sh --smoke | fuzz.sh <target> [libFuzzer options...]}"; shift
  run "$target" "$@"
fi
