#!/usr/bin/env bash
# Runs the demonstration with its default headset (0x6042, whose DEVICE
# SETTING page is a grid) under a virtual X server: a click on a switch's
# free option makes SAVE usable and leaves the focus, marked, on that cell;
# Space then presses that switch and nothing else (with the focus on DEFAULT
# it would put the factory values back).
set -u
program=$1
shots=$2  # a folder for the captures
. "$(dirname "$0")/screen_checks.sh"

check() {
  local pid=$1 main=""
  main=$(await_main_window) || return 1
  recognise_declining_offer "$pid" "$main" headset || return 1
  open_device_setting "$main" || return 1
  # The grid: columns from x 203, 233 and 543; rows of 27 pixels from y 123.
  expect_dark "$main" grid 233 123 310 135 800 "the grid's rows are not drawn" || return 1

  # VOX Phone (row 1): a click on the half of its switch that is free.
  local X Y half same
  eval "$(xdotool getwindowgeometry --shell "$main" | grep -E '^(X|Y)=')"
  for half in 584 669; do
    xdotool mousemove --window "$main" "$half" 162 click 1
    sleep 1
    xwd -silent -root -out "$shots/changed.xwd" || return 1
    [ "$(save_alike "$main" "$shots/grid.xwd" "$shots/changed.xwd")" -lt 100 ] && break
  done
  [ "$(save_alike "$main" "$shots/grid.xwd" "$shots/changed.xwd")" -lt 100 ] || {
    echo "SAVE did not become usable after a change"
    return 1
  }
  # The focus mark along the cell's top, 2 pixels in, clear of the images.
  local dark
  dark=$(measure dark "$shots/changed.xwd" $((X + 567)) $((Y + 152)) 54 1)
  [ "$dark" -ge 15 ] || { echo "no focus mark on the switch clicked ($dark dark pixels)"; return 1; }

  # Space presses the switch that has the focus: its other option again, so
  # SAVE has nothing to write; a second Space brings the change back, the
  # grid as it was after the click (DEFAULT would not).
  xdotool key space
  sleep 1
  xwd -silent -root -out "$shots/spaced.xwd" || return 1
  [ "$(save_alike "$main" "$shots/grid.xwd" "$shots/spaced.xwd")" -eq 100 ] || {
    echo "Space did not take the switch back"
    return 1
  }
  xdotool key space
  sleep 1
  xwd -silent -root -out "$shots/spaced_again.xwd" || return 1
  same=$(alike "$shots/changed.xwd" "$shots/spaced_again.xwd" $((X + 203)) $((Y + 123)) 510 229)
  [ "$same" -eq 100 ] || { echo "Space acted on more than the switch ($same% alike)"; return 1; }
  [ "$(save_alike "$main" "$shots/changed.xwd" "$shots/spaced_again.xwd")" -eq 100 ] || {
    echo "Space changed what SAVE would write"
    return 1
  }
}

if [ -z "${SMOKE_INSIDE_XVFB:-}" ]; then
  SMOKE_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
. "$(dirname "$0")/scratch_program.sh"
run_traced --time-scale 4 2> >(grep -v "XGetInputFocus" >&2)
