#!/usr/bin/env bash
# Runs the demonstration with its helmet (reached through the persistent
# store) under a virtual X server: once NEXT has recognised it, DEVICE
# SETTING shows the helmet's fixed rows; a click on a free Disable button
# makes SAVE usable, and SAVE writes it: after the device is recognised
# again the page shows it.
set -u
program=$1
shots=$2  # a folder for the captures
. "$(dirname "$0")/screen_checks.sh"

check() {
  local pid=$1 main=""
  main=$(await_main_window) || return 1
  recognise_declining_offer "$pid" "$main" helmet || return 1
  open_device_setting "$main" || return 1
  # Five rows of labels and Enable/Disable pairs (firmware 4.2).
  expect_dark "$main" before 230 135 560 145 1500 "the helmet's rows are not drawn" || return 1

  # VOX Phone: Enable is chosen; Disable is free.
  xdotool mousemove --window "$main" 700 145 click 1
  expect_compare "$main" before changed $save_button differ "SAVE did not become usable after a change" || return 1

  # SAVE: the device is recognised again and DEVICE SETTING shows the change:
  # the two radio circles of VOX Phone (the focus frame around a caption aside).
  save_and_recognise_again "$main" 5 || return 1
  local circle
  for circle in 543 673; do
    expect_compare "$main" changed saved "$circle" 138 16 14 same "the saved VOX Phone setting did not come back" || return 1
  done
}

if [ -z "${SMOKE_INSIDE_XVFB:-}" ]; then
  SMOKE_INSIDE_XVFB=1 exec "$(dirname "$0")/virtual_screen.sh" 1280x1024x24 "$0" "$@"
fi
. "$(dirname "$0")/scratch_program.sh"
run_traced --device 4D10 --time-scale 4 2> >(grep -v "XGetInputFocus" >&2)
