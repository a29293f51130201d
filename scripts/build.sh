#!/usr/bin/env bash
# Configures and builds into $BUILD_DIR (default build/). Arguments before
# --target go to CMake; --target NAME... builds only those targets.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${BUILD_DIR:-build}"
configure=()
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --target) shift; targets+=("$@"); break ;;
    *) configure+=("$1"); shift ;;
  esac
done
# A configured build folder reconfigures itself when its inputs change
# (Ninja runs CMake again), so CMake runs here only for a new folder or new
# options.
if [ ${#configure[@]} -gt 0 ] || [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja "${configure[@]}" >/dev/null
fi
if [ ${#targets[@]} -gt 0 ]; then
  cmake --build "$build_dir" --target "${targets[@]}"
else
  cmake --build "$build_dir"
fi
