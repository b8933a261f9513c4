#!/usr/bin/env bash
# Each boss on its mission's battlefield, where the battle stands it, in a moment with its armour shut (top
# row) and one with its armour open as it fires (bottom row; boss 1 has no armour and is shown walking and
# firing): docs/screenshots/bosses.png. Run after a build (./scripts/test.sh or cmake --build build).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# level armature movement frame, shut moments then open ones.
moments=(
  "2 npc13 boss01_move_right_scout 10" "3 npc14 boss02_move_right_scout 10" "4 npc15 boss03_move_ballroll 10"
  "5 npc16 boss04_move_right 10" "6 npc17 boss05_move_left 10"
  "2 npc13 boss01_stop_fire_twoside 2" "3 npc14 boss02_stop_merger_fireleft 2"
  "4 npc15 boss03_move_robotfireall_middle 2" "5 npc16 boss04_stop_launchone 7" "6 npc17 boss05_stop_launchall 7"
)
# The boss's spawn tag in missions 2 to 6; the boss is shown at its point moved to mid-screen.
tags=([2]=170 [3]=180 [4]=190 [5]=191 [6]=192)
shots=()
for i in "${!moments[@]}"; do
  read -r level armature movement frame <<<"${moments[$i]}"
  "$build/tools/battlefields/battlefields" --headless --assets "$build/assets" --level "$level" \
    --enemy "$armature" "$movement" "${tags[$level]}" 320 --frame "$frame" --screenshot "$out/boss$i.png"
  shots+=("$out/boss$i.png")
done
"$build/engine/examples/contact_sheet" docs/screenshots/bosses.png 5 0.5 "${shots[@]}"
echo "docs/screenshots/bosses.png"
