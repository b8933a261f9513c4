#!/usr/bin/env bash
# Installs what the browser build and its tests need on top of scripts/setup.sh: Debian's emscripten, node
# and npm, chromium for the browser tests, and a deb-src entry so `apt-get source` can fetch the libraries
# we build with emcc. Safe to run again; works as root or through sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

packages=(emscripten binaryen nodejs chromium dpkg-dev xz-utils)
command -v npm >/dev/null || packages+=(npm)

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
apt=("${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600)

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

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# nodesource's nodejs carries npm itself.
if [ ${#missing[@]} -gt 0 ] || [ $added_src -eq 1 ]; then
  "${apt[@]}" update -qq
fi
[ ${#missing[@]} -eq 0 ] || "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
