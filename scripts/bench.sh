#!/usr/bin/env bash
# Builds optimised and runs the benchmarks, each figure as a ratio against its
# yardstick (bench/bench_ratios.py): the in-process figures (Google
# Benchmark, the median of five repetitions; arguments go to it), then whole
# processes run in turns with their yardsticks, each pinned to one processor:
# the container check against `openssl dgst -md5` on the same 1, 16 and 64 MB
# files, and the program and the demonstration from their start to their
# first painted window (time and peak memory) against a minimal GTK 3 window
# with a label and two buttons, without GTK's OpenGL set-up as the program
# opens its display, and with it, and the program against itself after
# scripts/run.sh's checks (under a virtual screen when there is no display);
# the settings rules through scripts/rules.sh, for one product in one context
# against the view started directly, and for every product in every context
# against its goal.
#
# The load average is printed before the measuring and after it: ratios of
# whole processes come nearer 1 as the load grows (both sides wait alike for
# the processors), so a run at a load above half the processors is flagged.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
BUILD_DIR=build-bench scripts/build.sh -DCMAKE_BUILD_TYPE=Release -DVARLO_BENCHMARKS=ON
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

bench=build-bench/bench
ratios=(python3 bench/bench_ratios.py)

# The load average (1, 5 and 15 minutes), and a warning when the last
# minute's is above half the processors.
print_load() {
  local one five fifteen
  read -r one five fifteen _ < /proc/loadavg
  echo "Load average $1: $one $five $fifteen (1, 5 and 15 minutes) on $(nproc) processors"
  if awk -v load="$one" -v cores="$(nproc)" 'BEGIN { exit !(load > cores / 2) }'; then
    echo "warning: the load is above half the processors: ratios of whole processes come out nearer 1 than on a quiet machine"
  fi
}
print_load "at the start"
echo
cpu=$(($(nproc) - 1))
runs=${VARLO_BENCH_RUNS:-30}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

taskset -c "$cpu" "$bench/platform_bench" --benchmark_repetitions=5 --benchmark_min_time=0.2 \
  --benchmark_out="$scratch/benchmarks.json" --benchmark_out_format=json "$@"
echo
"${ratios[@]}" benchmarks "$scratch/benchmarks.json"
echo

processes=("${ratios[@]}" processes --runs "$runs" --cpu "$cpu")
for megabytes in 1 16 64; do
  file="$scratch/container-$megabytes.img"
  "$bench/container-check" --write "$file" "$megabytes"
  "${processes[@]}" "Checking a $megabytes MB firmware container" "$bench/container-check $file 4310" \
    "openssl dgst -md5 on the same file" "openssl dgst -md5 $file"
done

"${processes[@]}" --env GDK_GL=disable "Start to the first painted window" "$bench/first-paint" \
  "a minimal GTK 3 window with a label and two buttons, without GTK's OpenGL set-up (goal: time 1.2, memory 1.4)" \
  "$bench/minimal-gtk-window"
"${processes[@]}" "The same" "$bench/first-paint" \
  "the same window with GTK's OpenGL set-up" "$bench/minimal-gtk-window"
"${processes[@]}" --env GDK_GL=disable "The demonstration's start to its first painted window (its simulator and local server)" \
  "$bench/first-paint-demo" "the window without GTK's OpenGL set-up (no goal)" "$bench/minimal-gtk-window"
"${processes[@]}" "scripts/run.sh's checks (built already), then the same start" \
  "bash -c 'scripts/prepare.sh varlo-device-manager && $bench/first-paint'" \
  "the program started directly" "$bench/first-paint"

rules=build-bench/varlo-rules-view
context=(4210 --firmware 2.2 --variant 0 --state 4 --state2 6)
"${processes[@]}" "scripts/rules.sh's checks (built already), then one product in one context" \
  "bash -c 'BUILD_DIR=build-bench scripts/rules.sh ${context[*]}'" \
  "the view started directly" "$rules ${context[*]}"
"${ratios[@]}" goal --runs 5 --cpu "$cpu" "scripts/rules.sh, every product in every context (built already)" \
  "bash -c 'BUILD_DIR=build-bench scripts/rules.sh --all-products --all-contexts'" 20

echo
print_load "at the end"
