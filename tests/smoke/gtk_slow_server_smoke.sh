#!/usr/bin/env bash
# The demonstration with a slow firmware server on a virtual X server: the
# FIRMWARE UPDATE page fetches the catalogue on its UI thread, and while that
# takes its time the window must still repaint. Another window is put over
# the main window and taken away during the fetch; the main window must show
# again what it showed before, not what covered it. The server holds the
# catalogue back until the test has looked (SIGUSR1), then it arrives.
set -u
program=$1
shots=$2
. "$(dirname "$0")/screen_checks.sh"

# The main window's rectangle looks as it did a moment ago: its page is
# painted and stays so.
settled() {
  capture before || return 1
  [ -f "$shots/earlier.xwd" ] && [ "$(alike "$shots/earlier.xwd" "$shots/before.xwd" "$X" "$Y" "$WIDTH" "$HEIGHT")" -eq 100 ] && return 0
  mv "$shots/before.xwd" "$shots/earlier.xwd"
  return 1
}

check() {
  local pid=$1 main X Y WIDTH HEIGHT logo
  main=$(await_main_window) || return 1
  # Recognised, FIRMWARE UPDATE opens and asks for the catalogue, which the
  # server holds back.
  decline_update_and_recognise "$pid" "$main" || return 1
  expect_trace "job: page 3" "FIRMWARE UPDATE did not open" || return 1
  expect_trace "zoltabluetoothmanager/Firmware" "FIRMWARE UPDATE did not ask for the catalogue" || return 1
  window_geometry "$main"
  rm -f "$shots/earlier.xwd"
  eventually settled || { echo "the window never settled while the catalogue was on its way"; return 1; }

  xlogo -geometry "${WIDTH}x${HEIGHT}+${X}+${Y}" &
  logo=$!
  expect_compare "$main" before covered 0 0 "$WIDTH" "$HEIGHT" differ "the covering window does not show" || {
    kill "$logo"
    return 1
  }
  kill "$logo"
  wait "$logo" 2>/dev/null
  expect_compare "$main" before after 0 0 "$WIDTH" "$HEIGHT" 95 \
    "the window did not repaint during the slow download" || return 1
  if trace_holds "server check: offered"; then
    echo "the catalogue arrived before the check ended: the test shows nothing"
    return 1
  fi
  # Looked: the catalogue may come.
  kill -USR1 "$pid"
  expect_trace "server check: offered" "the held catalogue did not arrive once let go"
}

if [ -z "${SMOKE_INSIDE_XVFB:-}" ]; then
  SMOKE_INSIDE_XVFB=1 exec "$(dirname "$0")/virtual_screen.sh" 1280x1024x24 "$0" "$@"
fi
. "$(dirname "$0")/scratch_program.sh"
# The catalogue would take a minute to arrive; the test lets it go sooner.
run_traced --slow-server 60 2> >(grep -v "XGetInputFocus" >&2)
