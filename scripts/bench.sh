#!/usr/bin/env bash
# Builds optimised and runs the benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
BUILD_DIR=build-bench scripts/build.sh -DCMAKE_BUILD_TYPE=Release -DVARLO_BENCHMARKS=ON
build-bench/bench/platform_bench --benchmark_min_time=0.2 "$@"
