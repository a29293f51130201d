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

capture() { xwd -silent -id "$1" -out "$shots/$2.xwd"; }

check() {
  local pid=$1 wid
  wid=$(await_main_window) || return 1
  sleep 0.5
  capture "$wid" before || return 1
  # The cells are drawn: the check boxes' images and labels.
  local drawn
  drawn=$(measure dark "$shots/before.xwd" 180 0 200 81)
  [ "$drawn" -gt 0 ] || { echo "the check boxes are not drawn"; return 1; }

  # Row 0, column 2 (x 180 to 380): "On" is chosen, "Off" (the left half) is free.
  xdotool mousemove --window "$wid" 230 13 click 1
  sleep 0.5
  capture "$wid" clicked || return 1
  local same
  same=$(alike "$shots/before.xwd" "$shots/clicked.xwd" 180 0 200 27)
  [ "$same" -lt 100 ] || { echo "the click on the free option changed nothing"; return 1; }

  # Row 2 is disabled: a click there changes nothing in it (inside the
  # focus mark the row then gets, 2 pixels in from its edges).
  xdotool mousemove --window "$wid" 230 67 click 1
  sleep 0.5
  capture "$wid" disabled || return 1
  same=$(alike "$shots/clicked.xwd" "$shots/disabled.xwd" 184 58 192 19)
  [ "$same" -eq 100 ] || { echo "a click changed the disabled check box ($same% alike)"; return 1; }

  # Row 3 holds the combo box (y 81 to 108); its list opens below it.
  local list="180 110 200 40" cell="180 81 200 27"
  xwd -silent -root -out "$shots/closed.xwd" || return 1
  xdotool mousemove --window "$wid" 280 94 click 1
  sleep 0.5
  xwd -silent -root -out "$shots/open.xwd" || return 1
  same=$(alike "$shots/closed.xwd" "$shots/open.xwd" $list)
  [ "$same" -lt 100 ] || { echo "no list opened below the combo box"; return 1; }
  drawn=$(measure dark "$shots/open.xwd" $list)
  [ "$drawn" -gt 0 ] || { echo "the list shows no options"; return 1; }

  # Its third row (High) is chosen with the mouse: the list goes, the cell changes.
  xdotool mousemove --window "$wid" 280 142 sleep 0.2 click 1
  sleep 0.5
  xwd -silent -root -out "$shots/picked.xwd" || return 1
  same=$(alike "$shots/closed.xwd" "$shots/picked.xwd" $list)
  [ "$same" -eq 100 ] || { echo "the list stayed after a choice ($same% alike)"; return 1; }
  same=$(alike "$shots/closed.xwd" "$shots/picked.xwd" $cell)
  [ "$same" -lt 100 ] || { echo "the choice did not reach the cell"; return 1; }

  # F4 opens it again from the keyboard; Escape closes it without a choice.
  xdotool key F4
  sleep 0.5
  xwd -silent -root -out "$shots/reopened.xwd" || return 1
  same=$(alike "$shots/picked.xwd" "$shots/reopened.xwd" $list)
  [ "$same" -lt 100 ] || { echo "F4 did not open the list"; return 1; }
  xdotool key Up Escape
  sleep 0.5
  xwd -silent -root -out "$shots/cancelled.xwd" || return 1
  same=$(alike "$shots/picked.xwd" "$shots/cancelled.xwd" $list)
  [ "$same" -eq 100 ] || { echo "Escape left the list open ($same% alike)"; return 1; }
  same=$(alike "$shots/picked.xwd" "$shots/cancelled.xwd" $cell)
  [ "$same" -eq 100 ] || { echo "Escape changed the cell ($same% alike)"; return 1; }
}

if [ -z "${SMOKE_INSIDE_XVFB:-}" ]; then
  SMOKE_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
mkdir -p "$shots"
"$program" 2> >(grep -v "XGetInputFocus" >&2) &
pid=$!
check "$pid"
status=$?
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
exit $status
