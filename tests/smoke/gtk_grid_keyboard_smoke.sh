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

capture() { xwd -silent -id "$1" -out "$shots/$2.xwd"; }
root() { xwd -silent -root -out "$shots/$1.xwd"; }

check() {
  local wid
  wid=$(await_main_window) || return 1
  sleep 0.5

  # Row 0's two-option check box (x 180 to 380): a click on its free half.
  # The mark's top line lies 2 pixels inside the cell, clear of its images.
  local line="204 2 70 1" help="4 29 22 1" dark
  xdotool mousemove --window "$wid" 230 13 click 1
  sleep 0.5
  capture "$wid" clicked || return 1
  dark=$(measure dark "$shots/clicked.xwd" $line)
  [ "$dark" -ge 20 ] || { echo "no focus mark on the cell clicked ($dark dark pixels)"; return 1; }

  # Tab: on to row 1's help button.
  xdotool key Tab
  sleep 0.5
  capture "$wid" tabbed || return 1
  dark=$(measure dark "$shots/tabbed.xwd" $line)
  [ "$dark" -eq 0 ] || { echo "the mark stayed on the cell left by Tab"; return 1; }
  local before after
  before=$(measure dark "$shots/clicked.xwd" $help)
  after=$(measure dark "$shots/tabbed.xwd" $help)
  [ "$after" -gt "$before" ] || { echo "Tab did not take the mark to the next cell"; return 1; }

  # Another control takes the focus: no mark in the grid.
  xdotool mousemove --window "$wid" 350 184 click 1
  sleep 0.5
  capture "$wid" elsewhere || return 1
  after=$(measure dark "$shots/elsewhere.xwd" $help)
  [ "$after" -eq "$before" ] || { echo "the mark stayed without the focus"; return 1; }

  # The wheel over the grid turns it, though the button has the focus.
  xdotool mousemove --window "$wid" 100 60 click 5
  sleep 0.5
  capture "$wid" wheeled || return 1
  local same
  same=$(alike "$shots/elsewhere.xwd" "$shots/wheeled.xwd" 0 0 380 160)
  [ "$same" -lt 100 ] || { echo "the wheel did not turn the grid under the pointer"; return 1; }
  xdotool click 4 click 4 click 4
  sleep 0.5

  # Row 3's combo box (y 81 to 108), its list below it: opened by a click
  # and closed with Escape, the focus stays on it.
  list="180 110 200 40" cell="180 81 200 27"
  xdotool mousemove --window "$wid" 280 94 click 1 sleep 0.5 key Escape
  sleep 0.5
  root base || return 1
  xdotool key alt+Down
  sleep 0.5
  root open || return 1
  same=$(alike "$shots/base.xwd" "$shots/open.xwd" $list)
  [ "$same" -lt 100 ] || { echo "Alt+Down did not open the list"; return 1; }

  # Medium is highlighted; Down, then the keypad's Enter takes High.
  xdotool key Down KP_Enter
  picked Enter high -lt || return 1
  # F4 opens it again on High; Up, then Space takes Medium back (the cell as
  # it was, focus mark included).
  xdotool key F4
  sleep 0.5
  xdotool key Up space
  picked Space medium -eq
}

# After the key $1: the list closed, and the cell ($3) -lt: changed, -eq: as
# it was before the list opened; the screen kept as $shots/$2.xwd.
picked() {
  local same
  sleep 0.5
  root "$2" || return 1
  same=$(alike "$shots/base.xwd" "$shots/$2.xwd" $list)
  [ "$same" -eq 100 ] || { echo "the list stayed open after $1 ($same% alike)"; return 1; }
  same=$(alike "$shots/base.xwd" "$shots/$2.xwd" $cell)
  [ "$same" "$3" 100 ] || { echo "$1 did not take the option wanted ($same% alike)"; return 1; }
}

if [ -z "${SMOKE_INSIDE_XVFB:-}" ]; then
  SMOKE_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
mkdir -p "$shots"
"$program" 2> >(grep -v "XGetInputFocus" >&2) &
pid=$!
check
status=$?
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
exit $status
