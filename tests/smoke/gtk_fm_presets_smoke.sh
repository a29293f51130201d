#!/usr/bin/env bash
# Runs the demonstration with its FM radio headset (reached through the
# persistent store) under a virtual X server: once NEXT has recognised it,
# the FM Radio sub-page of DEVICE SETTING shows the device's presets; one
# step of the first preset's spin makes SAVE usable, and SAVE writes it:
# after the device is recognised again the page shows the new preset.
set -u
program=$1
shots=$2  # a folder for the captures
. "$(dirname "$0")/screen_checks.sh"

check() {
  local pid=$1 main=""
  main=$(await_main_window) || return 1
  decline_update_and_recognise "$pid" "$main" || return 1
  expect_trace "recognition ends: ok" "the headset was not recognised" || return 1
  open_device_setting "$main" || return 1
  # The second sub-page button: FM Radio.
  xdotool mousemove --window "$main" 754 84 click 1
  expect_trace "job: page 6" "the FM Radio sub-page did not open" || return 1
  # Ten rows of check box, frequency, spin and "MHz" in two columns.
  expect_dark "$main" rows 215 160 520 125 1500 "the preset rows are not drawn" || return 1

  # The first preset's up arrow: 87.5 MHz becomes 87.6 MHz, and SAVE usable.
  local preset="272 162 98 20"
  xdotool mousemove --window "$main" 381 168 click 1
  expect_compare "$main" rows changed $preset differ "the spin did not change the first preset" || return 1
  expect_compare "$main" rows changed $save_button differ "SAVE did not become usable after a change" || return 1

  # SAVE: the device is recognised again and the page shows the saved preset.
  save_and_recognise_again "$main" 6 || return 1
  expect_compare "$main" changed saved $preset same "the saved preset did not come back" || return 1
  expect_compare "$main" rows saved $save_button same "SAVE is still usable after the save" || return 1
}

if [ -z "${SMOKE_INSIDE_XVFB:-}" ]; then
  SMOKE_INSIDE_XVFB=1 exec "$(dirname "$0")/virtual_screen.sh" 1280x1024x24 "$0" "$@"
fi
. "$(dirname "$0")/scratch_program.sh"
run_traced --device 4D15 --time-scale 4 2> >(grep -v "XGetInputFocus" >&2)
