#!/usr/bin/env bash
# Installs what the browser build and its tests need on top of scripts/setup.sh's packages (through it):
# Debian's emscripten, node and npm, chromium for the browser tests, and a deb-src entry so `apt-get source`
# can fetch the libraries we build with emcc. Safe to run again; works as root or through sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
packages=(emscripten binaryen nodejs chromium dpkg-dev xz-utils)
command -v npm >/dev/null || packages+=(npm)  # nodesource's nodejs carries npm itself

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

# A deb-src twin of the machine's own Debian entries (same mirror, suites and components).
src_list=/etc/apt/sources.list.d/sandbag-src.sources
added_src=0
if ! grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  entries=$(awk '
    /^Types:/ { types = $0 }
    /^URIs:/ { uris = $0 }
    /^Suites:/ { suites = $0 }
    /^Components:/ { comps = $0 }
    /^Signed-By:/ { signed = $0 }
    /^$/ { if (uris ~ /debian/ && types ~ /deb/) print "Types: deb-src\n" uris "\n" suites "\n" comps "\n" signed "\n"; uris = "" }
    END { if (uris ~ /debian/ && types ~ /deb/) print "Types: deb-src\n" uris "\n" suites "\n" comps "\n" signed "\n" }
  ' /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
  if [ -z "$entries" ] && [ -f /etc/apt/sources.list ]; then
    entries=$(sed -n 's/^deb \(.*debian.*\)$/deb-src \1/p' /etc/apt/sources.list)
    src_list=/etc/apt/sources.list.d/sandbag-src.list
  fi
  [ -n "$entries" ] || { echo "setup_web: no Debian source entry to mirror for deb-src" >&2; exit 1; }
  printf '%s\n' "$entries" | "${sudo_cmd[@]}" tee "$src_list" >/dev/null
  added_src=1
fi

# setup.sh installs what is missing, reading the package lists again when a source entry was just added.
update=()
[ $added_src -eq 0 ] || update=(--update)
bash scripts/setup.sh "${update[@]}" "${packages[@]}"
