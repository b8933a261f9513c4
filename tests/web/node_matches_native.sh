#!/usr/bin/env bash
# The browser build under node plays the whole game by autoplay from a fresh installation and ends on the
# very dump the native program ends on: the same game, frame for frame. Paths differ (the asset folder is
# /assets in the browser's file system) and are compared as ASSETS.
# usage: node_matches_native.sh NATIVE_SANDBAG WEB_SANDBAG_JS NATIVE_ASSET_DIR [SEED]
set -euo pipefail
native=$1 web=$2 assets=$3 seed=${4:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$native" --headless --autoplay --seed "$seed" --settings "$work/settings.json" --dump "$work/native.jsonl"
# The browser build keeps its progress in its own (fresh, in-memory) file system; its dump goes to a file
# there, printed on stdout.
node --no-experimental-fetch "$web" --headless --autoplay --seed "$seed" --dump /dev/stdout >"$work/web.out"

tail -n 1 "$work/native.jsonl" | sed "s#$assets/#ASSETS/#g" >"$work/native.end"
grep '^{' "$work/web.out" | tail -n 1 | sed "s#/assets/#ASSETS/#g" >"$work/web.end"
if ! cmp -s "$work/native.end" "$work/web.end"; then
  echo "the browser build's final dump differs from the native one:" >&2
  diff <(tr ',' '\n' <"$work/native.end") <(tr ',' '\n' <"$work/web.end") | head -40 >&2
  exit 1
fi
frames=$(grep -o '"frame":[0-9]*' "$work/web.end" | head -1)
echo "same final dump ($frames, scene $(grep -o '"scene":"[a-z]*"' "$work/web.end"))"
