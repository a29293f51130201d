#!/usr/bin/env bash
# Runs the demonstration with its FM radio headset (reached through the
# persistent store) under a virtual X server: once NEXT has recognised it,
# the FM Radio sub-page of DEVICE SETTING shows the device's presets; one
# step of the first preset's spin makes SAVE usable, and SAVE writes it:
# after the device is recognised again the page shows the new preset. Then by
# keys: the Region list takes the highlighted region with the keypad's Enter
# and with Enter; a frequency typed and not left is asked about on Alt+F4,
# kept by Escape and saved by YES, which then ends the program.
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

  # CANCEL, then Tab to the Region list; Alt+Down opens it, Down highlights
  # the next region and Enter takes it, the list closed.
  local cancel="744 110" region="350 134 170 16" list="432 156 90 88" before=saved key
  xdotool mousemove --window "$main" $cancel click 1
  xdotool key Tab
  for key in KP_Enter Return; do
    xdotool key alt+Down Down "$key"
    expect_compare "$main" "$before" "$key" $region differ "$key did not take the highlighted region" || return 1
    expect_compare "$main" saved "$key" $list same "the Region list stayed open after $key" || return 1
    before=$key
  done

  # CANCEL again, Tab to the first preset's field, a frequency typed there.
  xdotool mousemove --window "$main" $cancel click 1
  expect_compare "$main" saved cancelled $preset same "CANCEL did not bring the first preset back" || return 1
  xdotool key Tab Tab Tab
  xdotool type "93.3"
  expect_compare "$main" cancelled typed $preset differ "the typed frequency does not show" || return 1
  local question
  xdotool key alt+F4
  expect_trace "save DEVICE SETTING changes" "Alt+F4 did not ask about the typed frequency" || return 1
  question=$(await_secondary "$pid" "$main") || { echo "the question did not show"; return 1; }
  xdotool key Escape
  await_gone "$question" || { echo "the question did not close on Escape"; return 1; }
  kill -0 "$pid" 2>/dev/null || { echo "Escape on the question ended the program"; return 1; }
  # The field has the focus again, its text selected; YES saves what it holds.
  xdotool key alt+F4
  expect_trace "save DEVICE SETTING changes" "Alt+F4 did not ask again" 2 || return 1
  question=$(await_secondary "$pid" "$main") || { echo "the question did not show again"; return 1; }
  xdotool key Return
  # 93.3 MHz in 10 kHz units (0x2472) in the FM block, before 89.1 MHz.
  expect_trace "72 24 ce 22" "YES did not save the typed frequency" || return 1
  eventually program_ended "$pid" || { echo "the program did not end after the save"; return 1; }
}

program_ended() { ! kill -0 "$1" 2>/dev/null; }

if [ -z "${SMOKE_INSIDE_XVFB:-}" ]; then
  SMOKE_INSIDE_XVFB=1 exec "$(dirname "$0")/virtual_screen.sh" 1280x1024x24 "$0" "$@"
fi
. "$(dirname "$0")/scratch_program.sh"
run_traced --device 4D15 --time-scale 4 2> >(grep -v "XGetInputFocus" >&2)
