#!/usr/bin/env bash
# Installs what is missing, builds the browser build into build/web and serves it on 127.0.0.1, printing the
# address to open. `./scripts/web.sh build` only builds; `./scripts/web.sh serve [PORT]` only serves.
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-all}
jobs=${SANDBAG_JOBS:-6}

build() {
  bash scripts/setup_web.sh
  export NODE_PATH=/usr/share/nodejs
  local prefix
  prefix=$(SANDBAG_JOBS=$jobs bash scripts/web_deps.sh)
  # The assets come from the native generator; the node test compares with the native program.
  cmake --preset default >/dev/null
  cmake --build --preset default --target assetgen sandbag -j"$jobs"
  cmake --preset web -DSANDBAG_WEB_PREFIX="$prefix" >/dev/null
  cmake --build --preset web -j"$jobs"
}

serve() {
  echo "Sandbag in a browser, served from build/web (Ctrl-C stops the server); open:"
  exec node scripts/web_server.js build/web "${1:-8080}"
}

case $what in
  build) build ;;
  serve) serve "${2:-8080}" ;;
  all) build && serve "${2:-8080}" ;;
  *) echo "usage: $0 [build | serve [PORT]]" >&2; exit 2 ;;
esac
