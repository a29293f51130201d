#!/usr/bin/env bash
# Fuzzes the parsers of outside input (fuzz/): builds build-fuzz with clang,
# AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer, runs every
# target asked for (default all) side by side for N seconds (default 600)
# over a working copy of its kept corpus, merges what found new coverage back
# into fuzz/corpus/<target>/ (minimised), and prints for each target the
# executions run, the corpus size, libFuzzer's coverage (cov/ft) and any
# crash file. BUILD_DIR chooses another build folder.
#   scripts/fuzz.sh [--seconds N] [target ...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=600
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi

bash scripts/deps.sh
build="${BUILD_DIR:-build-fuzz}"
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DVARLO_SANITIZE=ON -DVARLO_FUZZ=ON -DVARLO_WERROR=ON >/dev/null
cmake --build "$build" --target "${targets[@]/#/fuzz-}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
work="$build/fuzz-work"
pids=()
for target in "${targets[@]}"; do
  rm -rf "${work:?}/$target"
  mkdir -p "$work/$target/corpus" "$work/$target/artifacts" "fuzz/corpus/$target"
  cp -R "fuzz/corpus/$target/." "$work/$target/corpus/"
  "$build/fuzz/fuzz-$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/$target/artifacts/" "$work/$target/corpus" >"$work/$target/log" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done

for target in "${targets[@]}"; do
  # The kept corpus again, minimised over what it held and what was found:
  # the fewest files that reach every edge (hit counts left out, which would
  # keep hundreds).
  merged="$work/$target/merged"
  mkdir -p "$merged"
  "$build/fuzz/fuzz-$target" -merge=1 -use_counters=0 "$merged" "fuzz/corpus/$target" "$work/$target/corpus" \
    >"$work/$target/merge.log" 2>&1 || status=1
  rm -rf "fuzz/corpus/$target"
  mv "$merged" "fuzz/corpus/$target"

  log="$work/$target/log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  coverage=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -n 1 || true)
  files=$(find "fuzz/corpus/$target" -type f | wc -l)
  crashes=$(find "$work/$target/artifacts" -type f | tr '\n' ' ')
  printf '%-22s runs %-12s corpus %-4s %-22s %s\n' "$target" "${runs:-?}" "$files" "${coverage:-cov: ?}" \
    "${crashes:+crash: $crashes}"
  [ -z "$crashes" ] || status=1
done
exit $status
