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

  # VOX Phone (row 1): the left half of its switch is chosen; a click on the
  # right half, which is free.
  xdotool mousemove --window "$main" 669 162 click 1
  expect_compare "$main" grid changed $save_button differ "SAVE did not become usable after a change" || return 1
  # The focus mark along the cell's top, 2 pixels in, clear of the images.
  expect_dark "$main" changed 567 152 54 1 15 "no focus mark on the switch clicked" || return 1

  # Space presses the switch that has the focus: its other option again, so
  # SAVE has nothing to write; a second Space brings the change back, the
  # grid as it was after the click (DEFAULT would not).
  xdotool key space
  expect_compare "$main" grid spaced $save_button same "Space did not take the switch back" || return 1
  xdotool key space
  expect_compare "$main" changed spaced_again 203 123 510 229 same "Space acted on more than the switch" || return 1
  patience=0 expect_compare "$main" changed spaced_again $save_button same "Space changed what SAVE would write"
}

if [ -z "${SMOKE_INSIDE_XVFB:-}" ]; then
  SMOKE_INSIDE_XVFB=1 exec "$(dirname "$0")/virtual_screen.sh" 1280x1024x24 "$0" "$@"
fi
. "$(dirname "$0")/scratch_program.sh"
run_traced --time-scale 4 2> >(grep -v "XGetInputFocus" >&2)
