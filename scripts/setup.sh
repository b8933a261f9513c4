#!/usr/bin/env bash
# Installs every Debian package the game, its tests, tools and benchmarks need, and any named on the command
# line (scripts/setup_web.sh names the browser build's). --update first refreshes the package lists even when
# nothing is missing (after a new source entry). Safe to run again; works as root or through sudo.
set -euo pipefail
update=0
if [ "${1:-}" = --update ]; then
  update=1
  shift
fi

packages=(
  build-essential cmake ninja-build pkg-config git
  clang libclang-rt-dev clang-format clang-tidy
  libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev libpng-dev libdeflate-dev
  nlohmann-json3-dev libcairo2-dev libpixman-1-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth jq time
  desktop-file-utils appstream lintian dpkg-dev fakeroot file man-db groff-base
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && [ $update -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
# A machine that has just booted often runs its own apt-get: wait for it (up to ten minutes) instead of failing.
lock_wait=600
apt=("${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=$lock_wait)

# apt-get waits for the dpkg lock by itself; the package lists' lock of `update` is waited for here.
waited=0
until output=$("${apt[@]}" update -qq 2>&1); do
  if ! grep -q 'Could not get lock' <<<"$output" || [ $waited -ge $lock_wait ]; then
    printf '%s\n' "$output" >&2
    exit 1
  fi
  [ $waited -eq 0 ] && echo "setup: another package manager holds the lock; waiting for it" >&2
  sleep 5
  waited=$((waited + 5))
done
[ -z "$output" ] || printf '%s\n' "$output"
[ ${#missing[@]} -eq 0 ] || "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
