#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh -DVARLO_BENCHMARKS=OFF
program="${BUILD_DIR:-build}/varlo-device-manager"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "There is no graphical display here (neither DISPLAY nor WAYLAND_DISPLAY is set)."
  echo "Start this from a desktop session, or under a virtual X server: xvfb-run -a scripts/run.sh"
  exit 1
fi
exec "$program" "$@"
