#!/usr/bin/env bash
# Runs the demonstration's restore under a virtual X server: the simulated
# headset starts as an earlier update left it, with the settings archive of
# that update. Once NEXT has recognised it, the demonstration enters FIRMWARE
# RESTORE, which must find the archived version on the server and show the
# archive's details; RESTORE must then write the archived firmware back.
set -u
program=$1
shots=$2  # a folder for the captures
. "$(dirname "$0")/screen_checks.sh"

check() {
  local pid=$1 main=""
  main=$(await_main_window) || return 1
  decline_update_and_recognise "$pid" "$main" || return 1
  expect_trace "restore offer: firmware/Kelvo-12-v1.6-en.img" \
    "FIRMWARE RESTORE did not offer the archived version" || return 1

  # The title, version, voice-prompt and date lines show in the panel.
  expect_dark "$main" restore 196 96 620 100 300 "the restore panel shows no archive details" || return 1
  # The side bar marks FIRMWARE RESTORE, in the place below DEVICE SETTING.
  local marked=0 X Y
  window_geometry "$main"
  side_bar_marked() {
    capture marked || return 1
    marked=$(measure selected "$shots/marked.xwd" $((X + 20)) $((Y + 395)) 160 45)
    [ "$marked" -ge 50 ]
  }
  eventually side_bar_marked || {
    echo "the side bar marks no page on FIRMWARE RESTORE ($marked% marked)"
    return 1
  }
  # The Speed Dial sub-page shows the archived numbers' rows, not an empty frame.
  xdotool mousemove --window "$main" 754 84 click 1
  expect_compare "$main" restore speed-dial 330 190 300 60 differ "the Speed Dial sub-page did not open" || return 1
  expect_dark "$main" speed-dial 330 190 300 60 150 "the Speed Dial sub-page shows nothing" || return 1

  xdotool mousemove --window "$main" 506 368 click 1
  patience=$((patience * 2)) expect_trace "firmware job ends: progress 100" \
    "the restore of the simulated headset did not end as a success" || return 1
}

if [ -z "${SMOKE_INSIDE_XVFB:-}" ]; then
  SMOKE_INSIDE_XVFB=1 exec "$(dirname "$0")/virtual_screen.sh" 1280x1024x24 "$0" "$@"
fi
. "$(dirname "$0")/scratch_program.sh"
# The program's clock runs four times faster: the restore's deliberate waits
# take a quarter of the time, the windows and input stay real.
run_traced --device 6042 --restore --time-scale 4 2> >(grep -v "XGetInputFocus" >&2)
