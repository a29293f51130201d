#!/usr/bin/env bash
# Runs the demonstration on a virtual X server and checks that its secondary
# windows show their content on the screen, not only in their own window: the
# update prompt the demonstration raises at start-up, then (after Escape closes
# the prompt) the context menu a right click opens. Each is captured from the
# root window, as screenshot tools and screen sharing see it, and must not be
# black. The main window is checked the same way. Then NEXT must show the
# recognition page with its instructions, and NEXT again must recognise the
# simulated headset, select FIRMWARE UPDATE and show that page; the offer of
# newer firmware, accepted, then updates the headset.
set -u
program=$1
shots=$2  # a folder for the captures
. "$(dirname "$0")/screen_checks.sh"

# Waits until the window's rectangle on the root capture is mostly lit.
expect_shown() {
  local name=$1 wid=$2 X Y WIDTH HEIGHT percent=0
  window_geometry "$wid"
  mostly_lit() {
    capture "$name" || return 1
    percent=$(measure lit "$shots/$name.xwd" "$X" "$Y" "$WIDTH" "$HEIGHT")
    [ "$percent" -ge 50 ]
  }
  eventually mostly_lit && return 0
  echo "the $name (${WIDTH}x${HEIGHT}+$X+$Y) is black on the screen: $percent% of it is lit"
  return 1
}

# FIRMWARE UPDATE is the selected navigation button in window $1.
update_selected() {
  local X Y
  window_geometry "$1"
  capture recognised || return 1
  selected=$(measure selected "$shots/recognised.xwd" $((X + 16)) $((Y + 236)) 160 50)
  [ "$selected" -ge 50 ]
}

check() {
  local pid=$1 main="" prompt menu
  main=$(await_main_window) || return 1

  prompt=$(await_secondary "$pid" "$main") || { echo "the update prompt did not appear"; return 1; }
  expect_shown "update prompt" "$prompt" || return 1
  expect_shown "main window" "$main" || return 1

  xdotool key Escape
  await_gone "$prompt" || { echo "the update prompt did not close on Escape"; return 1; }

  xdotool mousemove --window "$main" 367 178 click 3
  menu=$(await_secondary "$pid" "$main") || { echo "no context menu appeared on a right click"; return 1; }
  expect_shown "context menu" "$menu" || return 1
  xdotool key Escape
  await_gone "$menu" || { echo "the context menu did not close on Escape"; return 1; }

  # NEXT leads to DEVICE RECOGNITION, whose instructions show in the page.
  xdotool mousemove --window "$main" 738 367 click 1
  expect_trace "job: page 2" "NEXT did not open DEVICE RECOGNITION" || return 1
  expect_dark "$main" recognition 196 94 600 50 200 "the recognition page shows no instructions" || return 1

  # NEXT recognises the simulated headset; FIRMWARE UPDATE becomes the selected
  # navigation button.
  local selected=0
  xdotool mousemove --window "$main" 738 367 click 1
  if ! eventually update_selected "$main"; then
    echo "the simulated headset was not recognised: FIRMWARE UPDATE is not selected ($selected% of it)"
    return 1
  fi

  # The server offers newer firmware: YES (Enter) on the prompt, Enter again
  # in the Save As dialog (IMG, the offered name), and the download starts
  # the update of the simulated headset by itself; it comes back with its
  # new version.
  local offer save_dialog
  offer=$(await_secondary "$pid" "$main") || { echo "no new-firmware prompt appeared"; return 1; }
  xdotool key Return
  save_dialog=$(await_secondary "$pid" "$main" "$offer") || { echo "YES on the prompt opened no Save As dialog"; return 1; }
  xdotool key Return
  await_gone "$save_dialog" || { echo "Enter did not close the Save As dialog"; return 1; }
  patience=$((patience * 2)) expect_trace "firmware job ends: progress 100" \
    "the firmware update of the simulated headset did not end as a success" || return 1
}

if [ -z "${SMOKE_INSIDE_XVFB:-}" ]; then
  SMOKE_INSIDE_XVFB=1 exec "$(dirname "$0")/virtual_screen.sh" 1280x1024x24 "$0" "$@"
fi
. "$(dirname "$0")/scratch_program.sh"
# The program's clock runs four times faster: the update's deliberate waits
# take a quarter of the time, the windows and input stay real.
run_traced --time-scale 4 2> >(grep -v "XGetInputFocus" >&2)
