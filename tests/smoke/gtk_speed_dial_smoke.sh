#!/usr/bin/env bash
# Runs the demonstration with its headset that answers over HID under a
# virtual X server: once NEXT has recognised it, the Speed Dial sub-page of
# DEVICE SETTING shows its numbers; a number typed into the empty third
# field (a letter among the digits is dropped) makes SAVE usable, and SAVE
# writes it: after the device is recognised again the field shows it.
set -u
program=$1
shots=$2  # a folder for the captures
. "$(dirname "$0")/screen_checks.sh"

# Types the text $2 into the field under the caret of window $1 a key at a
# time, each waiting until the field shows it; a key the field drops (a
# letter) is typed with the next one, which shows that both were handled.
type_into_field() {
  local wid=$1 text=$2 held="" key
  local field="486 234 120 18"
  capture typed || return 1
  for ((i = 0; i < ${#text}; ++i)); do
    key=${text:i:1}
    held+=$key
    [[ $key == [0-9] ]] || continue
    mv "$shots/typed.xwd" "$shots/typing.xwd"
    xdotool type "$held"
    held=""
    expect_compare "$wid" typing typed $field differ "the typed $key does not show" || return 1
  done
}

check() {
  local pid=$1 main=""
  main=$(await_main_window) || return 1
  recognise_declining_offer "$pid" "$main" headset || return 1
  open_device_setting "$main" || return 1
  # The second sub-page button: Speed Dial.
  xdotool mousemove --window "$main" 754 84 click 1
  expect_trace "job: page 7" "the Speed Dial sub-page did not open" || return 1
  # Two numbers in their fields, the third empty.
  expect_dark "$main" numbers 486 150 120 60 100 "the numbers are not shown" || return 1

  # A number typed into the third field, a letter among its digits dropped,
  # shows and makes SAVE usable.
  xdotool mousemove --window "$main" 635 243 click 1
  type_into_field "$main" "0800a77" || return 1
  expect_compare "$main" numbers typed $save_button differ "SAVE did not become usable after a change" || return 1

  # SAVE: the device is recognised again and the field shows the saved number
  # (without its caret: the field's text up to the caret's column).
  save_and_recognise_again "$main" 7 || return 1
  expect_compare "$main" typed saved 488 236 40 14 same "the saved number did not come back" || return 1
  expect_compare "$main" numbers saved $save_button same "SAVE is still usable after the save" || return 1
}

if [ -z "${SMOKE_INSIDE_XVFB:-}" ]; then
  SMOKE_INSIDE_XVFB=1 exec "$(dirname "$0")/virtual_screen.sh" 1280x1024x24 "$0" "$@"
fi
. "$(dirname "$0")/scratch_program.sh"
run_traced --time-scale 4 2> >(grep -v "XGetInputFocus" >&2)
