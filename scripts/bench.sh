#!/usr/bin/env bash
# Builds optimised and runs the benchmarks: the in-process figures (Google
# Benchmark; arguments go to it), then whole processes against their
# yardsticks (hyperfine): the container check against `openssl dgst -md5` on
# the same 1, 16 and 64 MB files.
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
