#!/usr/bin/env bash
# The demonstration with a slow firmware server on a virtual X server: the
# FIRMWARE UPDATE page fetches the catalogue on its UI thread, and while that
# takes seconds the window must still repaint. Another window is put over the
# main window and taken away during the fetch; the main window must show again
# what it showed before, not what covered it.
set -u
program=$1
shots=$2
. "$(dirname "$0")/screen_checks.sh"

check() {
  local pid=$1 main X Y WIDTH HEIGHT logo percent
  main=$(await_main_window) || return 1
  # Recognised, FIRMWARE UPDATE opens and fetches the catalogue, which takes
  # eight seconds.
  decline_update_and_recognise "$pid" "$main" || return 1
  expect_trace "job: page 3" 10 "FIRMWARE UPDATE did not open" || return 1
  sleep 1.5
  eval "$(xdotool getwindowgeometry --shell "$main" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
  xwd -silent -root -out "$shots/before.xwd" || return 1
  xlogo -geometry "${WIDTH}x${HEIGHT}+${X}+${Y}" &
  logo=$!
  sleep 1
  kill "$logo"
  wait "$logo" 2>/dev/null
  sleep 1
  xwd -silent -root -out "$shots/after.xwd" || return 1
  if grep -qF "server check: offered" "$shots/trace.txt"; then
    echo "the catalogue arrived before the check ended: the test shows nothing"
    return 1
  fi
  percent=$(alike "$shots/before.xwd" "$shots/after.xwd" "$X" "$Y" "$WIDTH" "$HEIGHT")
  if [ "$percent" -lt 95 ]; then
    echo "the window did not repaint during the slow download: $percent% of it is as before"
    return 1
  fi
}

if [ -z "${SMOKE_INSIDE_XVFB:-}" ]; then
  SMOKE_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
. "$(dirname "$0")/scratch_program.sh"
run_traced --slow-server 8 2> >(grep -v "XGetInputFocus" >&2)
