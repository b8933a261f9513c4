#!/usr/bin/env bash
# The long soak: the bot plays the whole game round after round in one process under AddressSanitizer and
# LeakSanitizer, resident memory sampled as each battle begins. Argument: rounds (default 10).
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-10}
bash scripts/setup.sh
cmake --preset asan >/dev/null
cmake --build --preset asan --target sandbag_soak
# A small quarantine: freed blocks held back by ASan would read as growth.
ASAN_OPTIONS=quarantine_size_mb=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
  build-asan/tools/soak/sandbag_soak --rounds "$rounds"
