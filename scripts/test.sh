#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Optional argument: a preset
# (default, debug, asan).
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
bash scripts/setup.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset"
