#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh -DVARLO_BENCHMARKS=OFF
program="${BUILD_DIR:-build}/varlo-device-manager"
if [ ! -x "$program" ]; then
  echo "The program's window is not built yet: this stage has the platform layer and its tests only."
  echo "Run scripts/test.sh to build and test it."
  exit 0
fi
exec "$program" "$@"
