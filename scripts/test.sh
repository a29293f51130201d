#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Extra arguments go to
# CMake (for instance -DVARLO_WERROR=ON or -DVARLO_SANITIZE=ON); BUILD_DIR
# chooses the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh "$@"
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure
