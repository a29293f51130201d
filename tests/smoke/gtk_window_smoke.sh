#!/usr/bin/env bash
# Starts the program on a virtual X server, finds its window by title once it
# is on the screen, captures it, then presses its "X" button and expects the
# program to end, having saved its settings in its own (scratch) program
# folder.
set -u
program=$1
shot=$2
. "$(dirname "$0")/screen_checks.sh"
build_settings="$(dirname "$program")/IMG/VARLOHelmetsDeviceManager.kvtprconf"

running() { kill -0 "$1" 2>/dev/null; }
# Presses the "X" button of window $1 and gives program $2 a second to end.
# The button sits at the top right (400,1 dialog units: 800,1 pixels, 28 x
# 24); it is disabled while the start-up update check runs, so it may take
# several presses.
press_x_and_end() {
  xdotool mousemove --window "$1" 814 13 click 1 2>/dev/null
  for _ in 1 2 3 4 5; do
    running "$2" || return 0
    sleep 0.2
  done
  return 1
}

run() {
  "$program" &
  local pid=$! wid
  wid=$(await_main_window) || { kill "$pid"; return 1; }
  xdotool getwindowgeometry "$wid"
  # Only a viewable window can be captured.
  xwd -silent -id "$wid" -out "$shot" || { kill "$pid"; return 1; }
  [ -s "$shot" ] || { echo "empty screenshot"; kill "$pid"; return 1; }
  if ! eventually press_x_and_end "$wid" "$pid"; then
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
  SMOKE_INSIDE_XVFB=1 exec "$(dirname "$0")/virtual_screen.sh" 1280x1024x24 "$0" "$@"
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
