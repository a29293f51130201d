#!/usr/bin/env bash
# A settings grid of live cells in a real window on a virtual X server: its
# cells are drawn (help buttons, check boxes), a click on the free half of a
# two-option check box moves its dot there, a click on a disabled one
# changes nothing, and the combo box opens its list below it, takes a
# choice from it by mouse and drops it with F4 and Escape.
set -u
program=$1
shots=$2
. "$(dirname "$0")/screen_checks.sh"
title="Grid window test"

check() {
  local pid=$1 wid
  wid=$(await_main_window) || return 1
  # The cells are drawn: the check boxes' images and labels.
  expect_dark "$wid" before 180 0 200 81 1 "the check boxes are not drawn" || return 1

  # Row 0, column 2 (x 180 to 380): "On" is chosen, "Off" (the left half) is free.
  xdotool mousemove --window "$wid" 230 13 click 1
  expect_compare "$wid" before clicked 180 0 200 27 differ "the click on the free option changed nothing" || return 1

  # Row 2 is disabled: a click there changes nothing in it (inside the focus
  # mark the row may get, 2 pixels in from its edges). Row 3 holds the combo
  # box (y 81 to 108), whose list a click opens below it; once the list
  # shows, the click before it has been handled too.
  local list="180 110 200 40" cell="180 81 200 27"
  xdotool mousemove --window "$wid" 230 67 click 1
  xdotool mousemove --window "$wid" 280 94 click 1
  expect_compare "$wid" clicked open $list differ "no list opened below the combo box" || return 1
  expect_dark "$wid" open $list 1 "the list shows no options" || return 1
  patience=0 expect_compare "$wid" clicked open 184 58 192 19 same "a click changed the disabled check box" || return 1

  # Its third row (High) is chosen with the mouse: the list goes, the cell changes.
  xdotool mousemove --window "$wid" 280 142 click 1
  expect_compare "$wid" clicked picked $list same "the list stayed after a choice" || return 1
  expect_compare "$wid" clicked picked $cell differ "the choice did not reach the cell" || return 1

  # F4 opens it again from the keyboard; Escape closes it without a choice.
  xdotool key F4
  expect_compare "$wid" picked reopened $list differ "F4 did not open the list" || return 1
  xdotool key Up Escape
  expect_compare "$wid" picked cancelled $list same "Escape left the list open" || return 1
  patience=0 expect_compare "$wid" picked cancelled $cell same "Escape changed the cell" || return 1
}

if [ -z "${SMOKE_INSIDE_XVFB:-}" ]; then
  SMOKE_INSIDE_XVFB=1 exec "$(dirname "$0")/virtual_screen.sh" 1280x1024x24 "$0" "$@"
fi
mkdir -p "$shots"
"$program" 2> >(grep -v "XGetInputFocus" >&2) &
pid=$!
check "$pid"
status=$?
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
exit $status
