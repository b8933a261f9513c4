#!/usr/bin/env bash
# The monkey's long run under AddressSanitizer and UndefinedBehaviorSanitizer: several seeds side by side, the
# events shared out between them, every other worker on a new install (--fresh), each drawing every Nth frame
# offscreen. Arguments: events in all (default 1000000), workers (default 4), first seed (default 11), frames
# between two drawn (default 200). Each worker's report and peak memory land in build-asan/monkey/.
set -euo pipefail
cd "$(dirname "$0")/.."
events=${1:-1000000}
workers=${2:-4}
first=${3:-11}
draw=${4:-200}
bash scripts/setup.sh
cmake --preset asan >/dev/null
cmake --build --preset asan -j4 --target sandbag_monkey
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
out=build-asan/monkey
mkdir -p "$out"
pids=()
for ((w = 0; w < workers; ++w)); do
  seed=$((first + w))
  share=$((events / workers + (w < events % workers ? 1 : 0)))
  fresh=()
  ((w % 2 == 0)) || fresh=(--fresh)
  /usr/bin/time -f "peak memory %M KB, %e s" -o "$out/time$seed.txt" \
    build-asan/tools/monkey/sandbag_monkey --seed "$seed" --events "$share" --draw-every "$draw" "${fresh[@]}" \
    >"$out/seed$seed.txt" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
for ((w = 0; w < workers; ++w)); do
  seed=$((first + w))
  # The report, or what broke, without the progress lines.
  grep -v ' frames in ' "$out/seed$seed.txt" || true
  echo "  [$(cat "$out/time$seed.txt")]"
done
exit $status
