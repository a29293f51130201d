#!/usr/bin/env bash
# Starts the program under a virtual X server, finds its window by title,
# takes a screenshot, then presses its "X" button and expects the program to
# end, having saved its settings in its own (scratch) program folder.
set -u
program=$1
shot=$2
title="VARLO Helmets Device Manager"
build_settings="$(dirname "$program")/IMG/VARLOHelmetsDeviceManager.kvtprconf"

run() {
  "$program" &
  local pid=$! wid=""
  for _ in $(seq 1 100); do
    wid=$(xdotool search --name "$title" 2>/dev/null | head -n 1)
    [ -n "$wid" ] && break
    sleep 0.1
  done
  if [ -z "$wid" ]; then
    echo "no window titled '$title' appeared"
    kill "$pid" 2>/dev/null
    return 1
  fi
  sleep 0.5
  xdotool getwindowgeometry "$wid"
  xwd -silent -id "$wid" -out "$shot" || { kill "$pid"; return 1; }
  [ -s "$shot" ] || { echo "empty screenshot"; kill "$pid"; return 1; }
  # The "X" button sits at the top right (400,1 dialog units: 800,1 pixels,
  # 28 x 24). It is disabled while the start-up update check runs, so press
  # it until the program ends.
  for _ in $(seq 1 60); do
    xdotool mousemove --window "$wid" 814 13 click 1 2>/dev/null
    for _ in $(seq 1 10); do
      kill -0 "$pid" 2>/dev/null || break 2
      sleep 0.1
    done
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "the program did not end after its X button was pressed"
    kill "$pid"
    return 1
  fi
  wait "$pid"
  if [ ! -s "$scratch_folder/IMG/VARLOHelmetsDeviceManager.kvtprconf" ]; then
    echo "the program saved no settings file in its program folder"
    return 1
  fi
}

if [ -z "${SMOKE_INSIDE_XVFB:-}" ]; then
  SMOKE_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
before=$(stat -c %Y "$build_settings" 2>/dev/null || echo none)
. "$(dirname "$0")/scratch_program.sh"
run 2> >(grep -v "XGetInputFocus" >&2)
status=$?
if [ "$(stat -c %Y "$build_settings" 2>/dev/null || echo none)" != "$before" ]; then
  echo "the test changed the build's own settings file"
  status=1
fi
exit $status
