#!/usr/bin/env bash
# Installs what is missing, builds the program, and starts it.
#   scripts/run.sh          the program, with the real devices and servers
#   scripts/run.sh --demo   the demonstration: simulated devices, a local server
set -euo pipefail
cd "$(dirname "$0")/.."
program_name=varlo-device-manager
if [ "${1:-}" = "--demo" ]; then
  program_name=varlo-device-manager-demo
  shift
fi
# Said before anything is installed or built: without a display there is
# nothing to show.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "There is no graphical display here (neither DISPLAY nor WAYLAND_DISPLAY is set)."
  echo "Start scripts/run.sh from a desktop session, or from another machine's desktop"
  echo "over X forwarding (ssh -X) or a remote desktop. scripts/test.sh needs no display."
  exit 1
fi
scripts/prepare.sh "$program_name"
exec "${BUILD_DIR:-build}/$program_name" "$@"
