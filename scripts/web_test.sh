#!/usr/bin/env bash
# Builds the browser build (installing what is missing) and runs its tests: under node (CTest's web preset:
# the whole game against the native program, the recorder's numbers) and in headless Chromium (tests/web).
# Screenshots of the browser tests go to build/web/test-output.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web.sh build
ctest --preset web
(cd tests/web && npm ci --no-audit --no-fund --silent)
rm -rf build/web/test-output
node --test tests/web/browser.test.js
