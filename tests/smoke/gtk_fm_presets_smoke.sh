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
  expect_trace "recognition ends: ok" 20 "the headset was not recognised" || return 1
  sleep 1
  open_device_setting "$main" || return 1
  # The second sub-page button: FM Radio.
  xdotool mousemove --window "$main" 754 84 click 1
  expect_trace "job: page 6" 10 "the FM Radio sub-page did not open" || return 1
  sleep 1
  # Ten rows of check box, frequency, spin and "MHz" in two columns.
  expect_dark "$main" rows 215 160 520 125 1500 "the preset rows are not drawn" || return 1

  local X Y same
  eval "$(xdotool getwindowgeometry --shell "$main" | grep -E '^(X|Y)=')"
  # The first preset's up arrow: 87.5 MHz becomes 87.6 MHz.
  xdotool mousemove --window "$main" 381 168 click 1
  sleep 1
  xwd -silent -root -out "$shots/changed.xwd" || return 1
  same=$(alike "$shots/rows.xwd" "$shots/changed.xwd" $((X + 272)) $((Y + 162)) 98 20)
  [ "$same" -lt 100 ] || { echo "the spin did not change the first preset"; return 1; }
  [ "$(save_alike "$main" "$shots/rows.xwd" "$shots/changed.xwd")" -lt 100 ] || {
    echo "SAVE did not become usable after a change"
    return 1
  }

  # SAVE: the device is recognised again and the page shows the saved preset.
  save_and_recognise_again "$main" 6 || return 1
  same=$(alike "$shots/changed.xwd" "$shots/saved.xwd" $((X + 272)) $((Y + 162)) 98 20)
  [ "$same" -eq 100 ] || { echo "the saved preset did not come back ($same% alike)"; return 1; }
  [ "$(save_alike "$main" "$shots/rows.xwd" "$shots/saved.xwd")" -eq 100 ] || {
    echo "SAVE is still usable after the save"
    return 1
  }
}

if [ -z "${SMOKE_INSIDE_XVFB:-}" ]; then
  SMOKE_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
. "$(dirname "$0")/scratch_program.sh"
run_traced --device 4D15 --time-scale 4 2> >(grep -v "XGetInputFocus" >&2)
