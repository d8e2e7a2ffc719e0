#!/usr/bin/env bash
# Checks that the C++ sources keep the house style of .clang-format: prints every place that
# clang-format would change and exits non-zero when there is one. Changes nothing.
#   scripts/check_format.sh            Tavix_Tools/, tests/, bench/ and fuzz/
#   scripts/check_format.sh <files...> only the files given
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# The style file is written for Debian 12's clang-format (14).
format="$(command -v clang-format-14 || command -v clang-format)"
if [ "$#" -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(find "$root/Tavix_Tools" "$root/tests" "$root/bench" "$root/fuzz" -type f \
    \( -name '*.cpp' -o -name '*.h' \) | sort)
fi
"$format" --style=file --dry-run -Werror "${files[@]}"
