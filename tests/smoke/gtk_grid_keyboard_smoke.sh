#!/usr/bin/env bash
# The settings grid from the keyboard in a real window on a virtual X
# server: the dotted focus mark shows on the cell used and moves with Tab,
# and goes when another control takes the focus; Alt+Down opens a combo
# box's list, the keypad's Enter and Space take the highlighted option; the
# wheel turns the grid under the pointer while the focus is elsewhere.
set -u
program=$1
shots=$2
. "$(dirname "$0")/screen_checks.sh"
title="Grid window test"

check() {
  local wid
  wid=$(await_main_window) || return 1
  expect_dark "$wid" before 180 0 200 81 1 "the check boxes are not drawn" || return 1

  # Row 0's two-option check box (x 180 to 380): a click on its free half.
  # The mark's top line lies 2 pixels inside the cell, clear of its images.
  local line="204 2 70 1" help="4 29 22 1" before
  xdotool mousemove --window "$wid" 230 13 click 1
  expect_dark "$wid" clicked $line 20 "no focus mark on the cell clicked" || return 1

  # Tab: on to row 1's help button.
  window_geometry "$wid"
  before=$(measure dark "$shots/clicked.xwd" $((X + 4)) $((Y + 29)) 22 1)
  xdotool key Tab
  expect_dark_count "$wid" tabbed $help -gt "$before" "Tab did not take the mark to the next cell" || return 1
  expect_dark_count "$wid" tabbed $line -eq 0 "the mark stayed on the cell left by Tab" || return 1

  # Another control takes the focus: no mark in the grid.
  xdotool mousemove --window "$wid" 350 184 click 1
  expect_dark_count "$wid" elsewhere $help -eq "$before" "the mark stayed without the focus" || return 1

  # The wheel over the grid turns it, though the button has the focus; it
  # turns back to the top.
  xdotool mousemove --window "$wid" 100 60 click 5
  expect_compare "$wid" elsewhere wheeled 0 0 380 160 differ "the wheel did not turn the grid under the pointer" || return 1
  xdotool click 4 click 4 click 4
  expect_compare "$wid" elsewhere top 0 0 380 160 same "the wheel did not turn the grid back" || return 1

  # Row 3's combo box (y 81 to 108), its list below it: opened by a click
  # and closed with Escape, the focus stays on it.
  list="180 110 200 40" cell="180 81 200 27"
  xdotool mousemove --window "$wid" 280 94 click 1
  expect_compare "$wid" top opened $list differ "a click did not open the list" || return 1
  xdotool key Escape
  expect_compare "$wid" top base $list same "Escape did not close the list" || return 1
  xdotool key alt+Down
  expect_compare "$wid" base open $list differ "Alt+Down did not open the list" || return 1

  # Medium is highlighted; Down, then the keypad's Enter takes High.
  xdotool key Down KP_Enter
  picked Enter high differ || return 1
  # F4 opens it again on High; Up, then Space takes Medium back (the cell as
  # it was, focus mark included).
  xdotool key F4
  expect_compare "$wid" high reopened $list differ "F4 did not open the list" || return 1
  xdotool key Up space
  picked Space medium same
}

# After the key $1: the list closed, and the cell $3 ("differ": changed,
# "same": as it was before the list opened); the screen kept as
# $shots/$2.xwd.
picked() {
  expect_compare "$wid" base "$2" $list same "the list stayed open after $1" || return 1
  expect_compare "$wid" base "$2" $cell "$3" "$1 did not take the option wanted"
}

if [ -z "${SMOKE_INSIDE_XVFB:-}" ]; then
  SMOKE_INSIDE_XVFB=1 exec "$(dirname "$0")/virtual_screen.sh" 1280x1024x24 "$0" "$@"
fi
mkdir -p "$shots"
"$program" 2> >(grep -v "XGetInputFocus" >&2) &
pid=$!
check
status=$?
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
exit $status
