#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target sandbag
exec build/sandbag "$@"
