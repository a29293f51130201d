#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
#   scripts/run.sh          the program, with the real devices and servers
#   scripts/run.sh --demo   the demonstration: simulated devices, a local server
set -euo pipefail
cd "$(dirname "$0")/.."
program_name=varlo-device-manager
if [ "${1:-}" = "--demo" ]; then
  program_name=varlo-device-manager-demo
  shift
fi
scripts/deps.sh
scripts/build.sh -DVARLO_BENCHMARKS=OFF
program="${BUILD_DIR:-build}/$program_name"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "There is no graphical display here (neither DISPLAY nor WAYLAND_DISPLAY is set)."
  echo "Start this from a desktop session, or under a virtual X server: xvfb-run -a scripts/run.sh $*"
  exit 1
fi
exec "$program" "$@"
