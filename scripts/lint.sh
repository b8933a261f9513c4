#!/usr/bin/env bash
# Fails on any C++ file the repo's .clang-format would change, and on any clang-tidy finding (.clang-tidy)
# in a translation unit of the default build. Optional argument: how many clang-tidy processes (default: one
# a core).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-$(nproc)}
bash scripts/setup.sh
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
cmake --preset default >/dev/null  # compile_commands.json, as the default build compiles each file
run-clang-tidy -p build -j "$jobs" -quiet >build/clang-tidy.log 2>&1 || {
  sed 's/\x1b\[[0-9;]*m//g' build/clang-tidy.log | grep -E '(warning|error): ' | sort -u >&2 || cat build/clang-tidy.log >&2
  echo "lint: clang-tidy found the above (the whole log is build/clang-tidy.log)" >&2
  exit 1
}
echo "lint: format and clang-tidy clean"
