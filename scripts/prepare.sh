#!/usr/bin/env bash
# What scripts/run.sh and scripts/rules.sh do before they start a program:
# install what is missing, and build the program (varlo-device-manager,
# varlo-device-manager-demo or varlo-rules-view) unless it is built already
# and no source is newer than it. Quick when there is nothing to do.
set -euo pipefail
cd "$(dirname "$0")/.."
program_name=$1
scripts/deps.sh
program="${BUILD_DIR:-build}/$program_name"
sources=(app text model device firmware pages grid net res platform platform_gtk sim tools cmake CMakeLists.txt)
if [ ! -x "$program" ] || [ -n "$(find "${sources[@]}" -newer "$program" -print -quit 2>/dev/null)" ]; then
  # Only the program; scripts/test.sh builds the tests.
  scripts/build.sh --target "$program_name"
  # A source change that did not alter the program (a build file's comment,
  # another layer's file) leaves it as old as it was: it is up to date now.
  touch "$program"
fi
