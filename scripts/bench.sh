#!/usr/bin/env bash
# Builds the benchmarks and runs the frame-time benchmark in one run, every figure side by side: the title,
# the mission select and the busiest battle frames on each renderer (OpenGL on an X server of Xvfb's), the
# engine against a bare SDL loop of the same quads, each frame kind against its floor (the game and a minimal
# pixman program writing as many pixels, side by side in windows of the default size), start-up, battle
# creation, peak memory and autoplay headless. Prints the machine, then a table of median and 99th percentile
# against each target.
# Optional argument: where Google Benchmark's JSON goes (default build/bench/results.json).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/bench/results.json}
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j4 --target sandbag_bench sandbag_floor >/dev/null

filter='^(TitleFrame|MissionSelectFrame)/|^BossLaunchDraw/|^BM_BossLaunchFrame|^BM_OpenGlEmptyFrame'
filter+='|^FloorRatio/|^BM_BattleSceneCreation|^BM_TitleStartup(Window|ProgramHeadless)|^BM_BattlePeakMemory|^BM_AutoplayPeakMemoryWindow|^BM_AutoplayHeadless'

echo "$(date -u '+%F %H:%M UTC'), commit $(git rev-parse --short HEAD 2>/dev/null || echo unknown)"
echo "machine: $(nproc) cores, $(lscpu | sed -n 's/^Model name: *//p'), shared with other work;" \
  "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
xvfb-run -a -s '-screen 0 1280x1280x24' build/bench/sandbag_bench --benchmark_filter="$filter" \
  --benchmark_out="$out" --benchmark_out_format=json --benchmark_counters_tabular=true >&2
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"

jq -r -f /dev/stdin "$out" <<'JQ'
def run($name): [.benchmarks[] | select(.name | startswith($name))] | first // {};
# Two decimals, three below a tenth.
def ms: if . == null then "–" elif . < 0.1 then (. * 1000 | round / 1000 | tostring)
  else (. * 100 | round / 100 | tostring) end;
def frame($what; $name; $target):
  run($name) as $r
  | if $r.error_occurred then "| \($what) | skipped: \($r.error_message) | | \($target) |"
    else "| \($what) | \($r.median_ms | ms) | \($r.p99_ms | ms) | \($target) |" end;
# Mesa draws on worker threads: the main thread's CPU and the whole process's beside the wall time.
def gl($what; $name; $target):
  run($name) as $r
  | if $r.error_occurred then "| \($what) | skipped: \($r.error_message) | | \($target) |"
    else "| \($what) | \($r.median_ms | ms) (CPU \($r.cpu_median_ms | ms), process \($r.process_median_ms | ms)) | \($r.p99_ms | ms) (CPU \($r.cpu_p99_ms | ms), process \($r.process_p99_ms | ms)) | \($target) |" end;
def times: if . == null then "–" else (. * 100 | round / 100 | tostring) + " ×" end;
# The median of the frames' ratios, engine over bare, each frame drawn both ways in turn.
def ratio($what; $name):
  run($name) as $r
  | if $r.error_occurred then "| \($what) | skipped: \($r.error_message) | | ≤ 1.2 × |"
    else "| \($what) | \($r.ratio | times) | | ≤ 1.2 × |" end;
# OpenGL's wall time waits on Mesa's worker threads; the main thread's CPU is the steadier figure, the whole
# process's counts the workers too.
def glratio($what; $name):
  run($name) as $r
  | if $r.error_occurred then "| \($what) | skipped: \($r.error_message) | | ≤ 1.2 × |"
    else "| \($what) | \($r.ratio | times) (CPU \($r.cpu_ratio | times), process \($r.process_ratio | times)) | | ≤ 1.2 × |" end;
# Whole-process CPU a frame in a window, the game's and its floor's, side by side.
def againstFloor($what; $name):
  run($name) as $r
  | if $r.error_occurred then "| \($what) | skipped: \($r.error_message) | | ≤ 1.5 × |"
    else "| \($what) | \($r.ratio | times) (game \($r.game_ms | ms), floor \($r.floor_ms | ms); pairs \($r.ratio_min | times) to \($r.ratio_max | times)) | | ≤ 1.5 × |" end;
def figure($what; $name; $counter; $unit; $target):
  run($name) as $r
  | if $r.error_occurred then "| \($what) | skipped: \($r.error_message) | | \($target) |"
    elif $r[$counter] == null then "| \($what) | – | | \($target) |"
    else "| \($what) | \($r[$counter] | ms) \($unit) | | \($target) |" end;
"| figure | median | p99 | target |",
"|---|---|---|---|",
frame("title frame, pixman"; "TitleFrame/pixman/engine"; "≤ 2 ms"),
frame("title frame, pixman at 0.75 (the default window)"; "TitleFrame/pixman_0.75/engine"; "≤ 2 ms"),
gl("title frame, OpenGL"; "TitleFrame/opengl/engine"; "≤ 2 ms"),
frame("mission select frame, pixman"; "MissionSelectFrame/pixman/engine"; "≤ 2 ms"),
frame("mission select frame, pixman at 0.75"; "MissionSelectFrame/pixman_0.75/engine"; "≤ 2 ms"),
gl("mission select frame, OpenGL"; "MissionSelectFrame/opengl/engine"; "≤ 2 ms"),
frame("busiest battle frame drawn, pixman"; "BossLaunchDraw/pixman/engine"; "≤ 6 ms"),
frame("busiest battle frame drawn, pixman at 0.75"; "BossLaunchDraw/pixman_0.75/engine"; "≤ 6 ms"),
gl("busiest battle frame drawn, OpenGL"; "BossLaunchDraw/opengl/engine"; "≤ 3 ms"),
gl("an empty OpenGL frame (clear and present)"; "BM_OpenGlEmptyFrame"; "–"),
frame("busiest battle frame drawn, SDL's software renderer"; "BossLaunchDraw/sdl_software/engine"; "(not used)"),
frame("busiest battle frame, update alone"; "BM_BossLaunchFrameUpdate"; "≤ 0.17 ms"),
frame("busiest battle frame, update and drawing, pixman"; "BM_BossLaunchFrameDrawn/1/"; "≤ 6 ms + 0.17 ms"),
gl("busiest battle frame, update and drawing, OpenGL"; "BM_BossLaunchFrameDrawn/3/"; "≤ 3 ms + 0.17 ms"),
glratio("engine ÷ bare SDL, title, OpenGL"; "TitleFrame/opengl/engine_vs_bare_sdl"),
ratio("engine ÷ bare SDL, title, SDL software"; "TitleFrame/sdl_software/engine_vs_bare_sdl"),
ratio("engine (pixman) ÷ bare SDL software, title"; "TitleFrame/pixman/engine_vs_bare_sdl"),
glratio("engine ÷ bare SDL, mission select, OpenGL"; "MissionSelectFrame/opengl/engine_vs_bare_sdl"),
ratio("engine ÷ bare SDL, mission select, SDL software"; "MissionSelectFrame/sdl_software/engine_vs_bare_sdl"),
ratio("engine (pixman) ÷ bare SDL software, mission select"; "MissionSelectFrame/pixman/engine_vs_bare_sdl"),
glratio("engine ÷ bare SDL, busiest battle frame, OpenGL"; "BossLaunchDraw/opengl/engine_vs_bare_sdl"),
ratio("engine ÷ bare SDL, busiest battle frame, SDL software"; "BossLaunchDraw/sdl_software/engine_vs_bare_sdl"),
ratio("engine (pixman) ÷ bare SDL software, busiest battle frame"; "BossLaunchDraw/pixman/engine_vs_bare_sdl"),
againstFloor("game ÷ floor, title, whole process in the 0.75 window"; "FloorRatio/title"),
againstFloor("game ÷ floor, mission select"; "FloorRatio/mission_select"),
againstFloor("game ÷ floor, mission 1 fight"; "FloorRatio/mission1_fight"),
againstFloor("game ÷ floor, boss 5 fight"; "FloorRatio/boss5_fight"),
frame("start to the title's first frame, window (the renderer the program picks)"; "BM_TitleStartupWindow/0/"; "≤ 50 ms"),
frame("start to the title's first frame, window, OpenGL forced"; "BM_TitleStartupWindow/1/"; "≤ 50 ms"),
frame("start to the title's first frame, headless"; "BM_TitleStartupProgramHeadless"; "≤ 100 ms"),
frame("battle creation with every preload (in the bench process)"; "BM_BattleSceneCreation"; "≤ 100 ms"),
figure("peak memory, window (title, mission 1, a while of fire; the renderer the program picks)"; "BM_BattlePeakMemoryWindow/0/"; "peakMB"; "MB"; "≤ 80 MB"),
figure("peak memory, window, OpenGL forced"; "BM_BattlePeakMemoryWindow/1/"; "peakMB"; "MB"; "≤ 80 MB"),
figure("peak memory, headless (the same)"; "BM_BattlePeakMemoryHeadless"; "peakMB"; "MB"; "≤ 100 MB"),
figure("peak memory, window, attract mode (--autoplay: mission 1 with the help read, won, mission 2 begun)"; "BM_AutoplayPeakMemoryWindow"; "peakMB"; "MB"; "≤ 80 MB"),
figure("autoplay headless, the whole game from a fresh install"; "BM_AutoplayHeadless"; "x_real_time"; "× real time"; "≥ 5000 ×"),
figure("… the game time it played"; "BM_AutoplayHeadless"; "game_s"; "s"; "–"),
figure("… the missions it won"; "BM_AutoplayHeadless"; "missions_won"; ""; "6"),
figure("… its peak memory"; "BM_AutoplayHeadless"; "peakMB"; "MB"; "≤ 100 MB")
JQ
