#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test, then prints how long
# the build and the tests took. Extra arguments go to CMake (for instance
# -DVARLO_WERROR=ON or -DVARLO_SANITIZE=ON); BUILD_DIR chooses the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${BUILD_DIR:-build}"
minutes() { printf '%d min %02d s' $(($1 / 60)) $(($1 % 60)); }
scripts/deps.sh
start=$SECONDS
scripts/build.sh "$@"
built=$SECONDS
rm -rf "$build_dir/test-results"
status=0
ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" || status=$?
python3 scripts/test_summary.py "$build_dir"
echo "build: $(minutes $((built - start))), tests: $(minutes $((SECONDS - built)))"
exit "$status"
