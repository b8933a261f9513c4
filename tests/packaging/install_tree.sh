#!/usr/bin/env bash
# Installs the build into a new prefix and checks what a desktop finds there: every file in its place and
# nothing else, the menu entry and AppStream data valid, the manual page rendering without a warning, the icons
# at their sizes, and the installed program starting from its menu entry's command with the assets it finds.
# Usage: install_tree.sh BUILD_DIR
set -euo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "install_tree: $*" >&2; exit 1; }

prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

sizes=(16 24 32 48 64 128 256 512)
expected=(bin/sandbag share/applications/sandbag.desktop share/doc/sandbag/changelog.gz
  share/doc/sandbag/copyright share/man/man6/sandbag.6.gz share/metainfo/io.github.sandbag_game.Sandbag.metainfo.xml)
for s in "${sizes[@]}"; do expected+=("share/icons/hicolor/${s}x${s}/apps/sandbag.png"); done
diff <(printf '%s\n' "${expected[@]}" | sort) \
     <(cd "$prefix" && find . -path ./share/sandbag/assets -prune -o ! -type d -printf '%P\n' | sort) ||
  fail "the installed files differ from the list above (< expected, > installed)"
[ -n "$(ls -A "$prefix/share/sandbag/assets")" ] || fail "no assets installed"

desktop=$prefix/share/applications/sandbag.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate found faults in sandbag.desktop"
grep -qx 'Categories=Game;.*' "$desktop" || fail "the menu entry is not in the Game category"
appstreamcli validate --no-net "$prefix/share/metainfo/io.github.sandbag_game.Sandbag.metainfo.xml" >"$tmp/as" ||
  { cat "$tmp/as" >&2; fail "appstreamcli found faults in the metainfo file"; }

# groff's warnings (-ww through man) go to stderr: there must be none.
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man6/sandbag.6.gz" >"$tmp/man" 2>"$tmp/man.err"
[ ! -s "$tmp/man.err" ] || { cat "$tmp/man.err" >&2; fail "the manual page renders with warnings"; }
for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES 'EXIT STATUS'; do
  grep -qx "$section" "$tmp/man" || fail "the manual page has no $section section"
done
grep -q 'settings.json' "$tmp/man" || fail "the manual page does not name the settings file"
for option in $("$prefix/bin/sandbag" --help | grep -o '^  --[a-z-]*'); do
  grep -q -- "^       $option" "$tmp/man" || fail "the manual page does not describe $option"
done

# A PNG's IHDR holds its width and height, big-endian, from byte 16.
for s in "${sizes[@]}"; do
  png=$prefix/share/icons/hicolor/${s}x${s}/apps/sandbag.png
  [ "$(od -An -tx1 -N8 "$png" | tr -d ' ')" = 89504e470d0a1a0a ] || fail "$png is not a PNG"
  read -r w h < <(od -An -tu4 --endian=big -j16 -N8 "$png")
  [ "$w" = "$s" ] && [ "$h" = "$s" ] || fail "$png is $w x $h, not $s x $s"
done

# The menu entry's command, from the installed folder, with a settings file of its own.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
mkdir "$tmp/home"
HOME=$tmp/home XDG_DATA_HOME=$tmp/home/data PATH=$prefix/bin:$PATH \
  $exec_line --headless --frames 5 --strict-assets >"$tmp/run" 2>&1 ||
  { cat "$tmp/run" >&2; fail "the installed program did not run from its menu entry's command"; }
[ -f "$tmp/home/data/sandbag/sandbag/settings.json" ] || fail "the installed program kept no progress"
