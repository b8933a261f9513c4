#!/usr/bin/env bash
# Makes the Debian package from the build as the README says and checks it: its file list, its control fields,
# lintian finding no error, and the program starting from the package's layout (/usr/games beside /usr/share).
# Usage: debian_package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "debian_package: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$tmp/out" >"$tmp/cpack" 2>&1) || { cat "$tmp/cpack" >&2; fail "cpack failed"; }
debs=("$tmp"/out/sandbag_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single sandbag_*.deb"
deb=${debs[0]}

dpkg-deb -c "$deb" >"$tmp/list"
sizes=(16 24 32 48 64 128 256 512)
expected=(usr/games/sandbag usr/share/applications/sandbag.desktop usr/share/doc/sandbag/changelog.gz
  usr/share/doc/sandbag/copyright usr/share/man/man6/sandbag.6.gz
  usr/share/metainfo/io.github.sandbag_game.Sandbag.metainfo.xml)
for s in "${sizes[@]}"; do expected+=("usr/share/icons/hicolor/${s}x${s}/apps/sandbag.png"); done
diff <(printf '%s\n' "${expected[@]}" | sort) \
     <(awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' "$tmp/list" | grep -v '^usr/share/sandbag/assets/' | sort) ||
  fail "the package's files differ from the list above (< expected, > packed)"
grep -q ' \./usr/share/sandbag/assets/.*\.png$' "$tmp/list" || fail "the package holds no assets"
awk '$2 != "root/root" { bad = 1 } END { exit bad }' "$tmp/list" || fail "a file in the package is not root's"

[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package's section is not games"
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "the package names no maintainer"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libpng16-16 libpixman-1-0; do
  [[ $depends == *"$lib "* ]] || fail "the package does not depend on $lib (Depends: $depends)"
done

lintian --fail-on error "$deb" >"$tmp/lintian" 2>&1 || { cat "$tmp/lintian" >&2; fail "lintian found errors"; }
grep '^W:' "$tmp/lintian" >&2 || true

# The package's own layout, unpacked: the program in games finds the assets in share.
dpkg-deb -x "$deb" "$tmp/root"
mkdir "$tmp/home"
HOME=$tmp/home XDG_DATA_HOME=$tmp/home/data "$tmp/root/usr/games/sandbag" --headless --frames 5 --strict-assets \
  >"$tmp/run" 2>&1 || { cat "$tmp/run" >&2; fail "the packed program did not start from /usr/games"; }
