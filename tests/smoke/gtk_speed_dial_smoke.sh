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

check() {
  local pid=$1 main=""
  main=$(await_main_window) || return 1
  recognise_declining_offer "$pid" "$main" headset || return 1
  open_device_setting "$main" || return 1
  # The second sub-page button: Speed Dial.
  xdotool mousemove --window "$main" 754 84 click 1
  expect_trace "job: page 7" 10 "the Speed Dial sub-page did not open" || return 1
  sleep 1
  # Two numbers in their fields, the third empty.
  expect_dark "$main" numbers 486 150 120 60 100 "the numbers are not shown" || return 1

  local X Y same
  eval "$(xdotool getwindowgeometry --shell "$main" | grep -E '^(X|Y)=')"
  xdotool mousemove --window "$main" 635 243 click 1
  sleep 0.3
  xdotool type --delay 50 "0800a77"
  sleep 1
  xwd -silent -root -out "$shots/typed.xwd" || return 1
  same=$(alike "$shots/numbers.xwd" "$shots/typed.xwd" $((X + 486)) $((Y + 234)) 120 18)
  [ "$same" -lt 100 ] || { echo "the typed number does not show"; return 1; }
  [ "$(save_alike "$main" "$shots/numbers.xwd" "$shots/typed.xwd")" -lt 100 ] || {
    echo "SAVE did not become usable after a change"
    return 1
  }

  # SAVE: the device is recognised again and the field shows the saved number.
  save_and_recognise_again "$main" 7 || return 1
  # The number without its caret: the field's text up to the caret's column.
  same=$(alike "$shots/typed.xwd" "$shots/saved.xwd" $((X + 488)) $((Y + 236)) 40 14)
  [ "$same" -eq 100 ] || { echo "the saved number did not come back ($same% alike)"; return 1; }
  [ "$(save_alike "$main" "$shots/numbers.xwd" "$shots/saved.xwd")" -eq 100 ] || {
    echo "SAVE is still usable after the save"
    return 1
  }
}

if [ -z "${SMOKE_INSIDE_XVFB:-}" ]; then
  SMOKE_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
. "$(dirname "$0")/scratch_program.sh"
run_traced --time-scale 4 2> >(grep -v "XGetInputFocus" >&2)
