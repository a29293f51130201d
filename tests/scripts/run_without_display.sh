#!/usr/bin/env bash
# scripts/run.sh on a machine without a display says so at once, before it
# installs or builds anything.
set -u
root=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
start=$SECONDS
output=$(env -u DISPLAY -u WAYLAND_DISPLAY BUILD_DIR="$scratch/build" timeout 20 "$root/scripts/run.sh" 2>&1)
status=$?
if [ "$status" -ne 1 ]; then
  echo "expected exit status 1, got $status: $output"
  exit 1
fi
case "$output" in
  "There is no graphical display here"*) ;;
  *) echo "unexpected output: $output"; exit 1 ;;
esac
if [ -e "$scratch/build" ]; then
  echo "the script configured or built before it looked for a display"
  exit 1
fi
if [ $((SECONDS - start)) -gt 5 ]; then
  echo "the message took $((SECONDS - start)) s"
  exit 1
fi
