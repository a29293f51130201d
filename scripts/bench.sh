#!/usr/bin/env bash
# Builds optimised and runs the benchmarks: the in-process figures (Google
# Benchmark; arguments go to it), then whole processes against their
# yardsticks (hyperfine): the container check against `openssl dgst -md5` on
# the same 1, 16 and 64 MB files, and the program's start to its first
# painted window against a minimal GTK 3 window and against itself after
# scripts/run.sh's checks (under a virtual screen when there is no display).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
if ! command -v hyperfine >/dev/null 2>&1; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get install -y -qq --no-install-recommends hyperfine
fi
BUILD_DIR=build-bench scripts/build.sh -DCMAKE_BUILD_TYPE=Release -DVARLO_BENCHMARKS=ON
build-bench/bench/platform_bench --benchmark_min_time=0.2 "$@"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
check=build-bench/bench/container-check
for megabytes in 1 16 64; do
  file="$scratch/container-$megabytes.img"
  "$check" --write "$file" "$megabytes"
  hyperfine -N --warmup 3 --min-runs 20 -n "container check, $megabytes MB" "$check $file 4310" \
    -n "openssl dgst -md5, $megabytes MB" "openssl dgst -md5 $file"
done

bench=build-bench/bench
startup=(hyperfine -N --warmup 3 --min-runs 20
  -n "program, start to first paint" "$bench/first-paint"
  -n "scripts/run.sh's checks (built already), then the same" \
  "bash -c 'scripts/prepare.sh varlo-device-manager && $bench/first-paint'"
  -n "minimal GTK 3 window" "$bench/minimal-gtk-window"
  -n "minimal GTK 3 window without OpenGL set-up" "env GDK_GL=disable $bench/minimal-gtk-window")
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  "${startup[@]}"
else
  xvfb-run -a -s "-screen 0 1280x1024x24" "${startup[@]}"
fi
