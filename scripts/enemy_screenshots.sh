#!/usr/bin/env bash
# Draws every enemy kind on a battlefield at four moments of its behaviour, each cut out around the enemy,
# one kind a row: docs/screenshots/enemies.png. Run after a build (./scripts/test.sh or cmake --build build).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# armature level tag x crop-bottom, then movement:frame four times. Riflemen stand at a far-row cover of
# the desert, the troops on the snow's lanes, the vehicles on the docks'.
rows=(
  "npc01 1 100 330 610 npc01_cover:20 npc01_scout:30 npc01_fire:2 npc01_hit_+2:12"
  "npc02 1 100 330 610 npc02_cover:20 npc02_scout:30 npc02_fire:2 npc02_hit_+1:12"
  "npc03 1 100 330 610 npc03_scout:30 npc03_fire_left:2 npc03_fire_right:2 npc03_hit:4"
  "npc04 1 100 330 610 npc04_scout:30 npc04_fire:2 npc04_fire_interval:20 npc04_hit_+2:12"
  "npc05 1 100 330 610 npc05_scout:30 npc05_fire_left:2 npc05_fire_middle:2 npc05_hit_-2:12"
  "npc10 1 100 330 610 npc10_scout:30 npc10_fire01:2 npc10_surrender:40 npc10_hit_-4:14"
  "npc11 1 100 330 610 npc11_cover:20 npc11_donotshoot:40 npc11_canbeshoot:30 npc11_hit_saved:20"
  "npc06 3 110 320 400 npc06_right_move_cover:20 npc06_right_stop_coveroff:30 npc06_right_stop_fire:2 npc06_left_dead_-10:14"
  "npc07 3 120 320 535 npc07_right_move_scout:10 npc07_left_stop_holdfireM:40 npc07_left_stop_fire_left:2 npc07_right_dead:14"
  "npc12 3 150 320 400 npc12_right_move_scout:10 npc12_left_move_fire:2 npc12_right_hit:3 npc12_right_dead:14"
  "npc08 5 130 320 535 npc08_move_scout_right:10 npc08_stop_holdfireR:40 npc08_stop_launch_right:2 npc08_dead:14"
  "npc09 5 140 320 535 npc09_move_scout_left:10 npc09_move_launcher_left:2 npc09_stop_fire_middle:2 npc09_dead:14"
)
shots=()
n=0
for row in "${rows[@]}"; do
  read -r armature level tag x bottom moments <<<"$row"
  for moment in $moments; do
    n=$((n + 1))
    shot="$out/$(printf %02d $n).png"
    "$build/tools/battlefields/battlefields" --headless --assets "$build/assets" --screenshot "$shot" --level "$level" \
      --enemy "$armature" "${moment%%:*}" "$tag" "$x" --frame "${moment##*:}" --crop $((x - 140)) "$bottom" 280 270
    shots+=("$shot")
  done
done
"$build/engine/examples/contact_sheet" docs/screenshots/enemies.png 8 0.6 "${shots[@]}"
echo "docs/screenshots/enemies.png"
