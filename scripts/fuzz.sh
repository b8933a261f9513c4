#!/usr/bin/env bash
# Runs the fuzz targets as one campaign, one worker each, side by side, then reports the line coverage of
# the reader each target aims at. Arguments: seconds per target (default 600), then the targets (default all).
# The growing corpora stay in build-fuzz/corpus/<target> so that a later campaign goes on from them; crashes
# land in build-fuzz/crashes/<target>.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(armature layout settings script png)

declare -A dict=([armature]=armature.dict [layout]=json.dict [settings]=json.dict [script]=script.dict
  [png]=png.dict)
declare -A source=([armature]=engine/anim/armature_data.cpp [layout]=engine/io/layout_data.cpp
  [settings]=engine/io/settings_store.cpp [script]=engine/run/script.cpp [png]=engine/render/png_reader.cpp)

bash scripts/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j4
cmake -S . -B build-fuzz-cov -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DSANDBAG_FUZZ=ON -DSANDBAG_FUZZ_COVERAGE=ON -DSANDBAG_TESTS=OFF -DSANDBAG_BENCH=OFF -DSANDBAG_WERROR=ON >/dev/null
cmake --build build-fuzz-cov -j4 --target "${targets[@]/#/fuzz_}"

pids=()
for t in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$t crashes=build-fuzz/crashes/$t
  mkdir -p "$corpus" "$crashes"
  build-fuzz/tests/fuzz/fuzz_$t -dict=tests/fuzz/${dict[$t]} -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$crashes/" -close_fd_mask=3 "$corpus" tests/fuzz/corpus/$t >build-fuzz/fuzz_$t.log 2>&1 &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  wait "${pids[$i]}" || { status=1; echo "fuzz_${targets[$i]}: stopped with a finding, see build-fuzz/fuzz_${targets[$i]}.log"; }
done

for t in "${targets[@]}"; do
  log=build-fuzz/fuzz_$t.log
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
  edges=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || echo '?')
  files=$(ls build-fuzz/corpus/$t | wc -l)
  profile=build-fuzz-cov/$t.profraw
  LLVM_PROFILE_FILE=$profile build-fuzz-cov/tests/fuzz/fuzz_$t -runs=0 -close_fd_mask=3 \
    build-fuzz/corpus/$t tests/fuzz/corpus/$t >/dev/null 2>&1 || true
  llvm-profdata merge -sparse "$profile" -o build-fuzz-cov/$t.profdata
  lines=$(llvm-cov report build-fuzz-cov/tests/fuzz/fuzz_$t -instr-profile=build-fuzz-cov/$t.profdata \
    -show-region-summary=false -show-branch-summary=false "${source[$t]}" |
    awk '$1 ~ /\.cpp$/ {print $NF " of " $(NF-2) " lines"}')
  echo "fuzz_$t: $runs executions, corpus $files files, $edges edges; ${source[$t]}: $lines"
done
exit $status
