#!/usr/bin/env bash
# Runs the demonstration under a virtual X server and checks that its secondary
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

# Waits up to 5 s for the window's rectangle on the root capture to be mostly lit.
expect_shown() {
  local name=$1 wid=$2 X Y WIDTH HEIGHT percent=0 deadline=$((SECONDS + 5))
  eval "$(xdotool getwindowgeometry --shell "$wid" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
  while :; do
    xwd -silent -root -out "$shots/$name.xwd" || return 1
    percent=$(measure lit "$shots/$name.xwd" "$X" "$Y" "$WIDTH" "$HEIGHT")
    [ "$percent" -ge 50 ] && return 0
    [ "$SECONDS" -ge "$deadline" ] && break
    sleep 0.2
  done
  echo "the $name (${WIDTH}x${HEIGHT}+$X+$Y) is black on the screen: $percent% of it is lit"
  return 1
}

check() {
  local pid=$1 main="" prompt menu
  main=$(await_main_window) || return 1

  prompt=$(await_secondary "$pid" "$main" 150) || { echo "the update prompt did not appear"; return 1; }
  expect_shown "update prompt" "$prompt" || return 1
  expect_shown "main window" "$main" || return 1

  xdotool key Escape
  for _ in $(seq 1 50); do
    xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -qx "$prompt" || break
    sleep 0.1
  done
  if xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -qx "$prompt"; then
    echo "the update prompt did not close on Escape"
    return 1
  fi

  xdotool mousemove --window "$main" 367 178 click 3
  menu=$(await_secondary "$pid" "$main" 50) || { echo "no context menu appeared on a right click"; return 1; }
  expect_shown "context menu" "$menu" || return 1
  xdotool key Escape
  sleep 0.3

  # NEXT leads to DEVICE RECOGNITION, whose instructions show in the page.
  xdotool mousemove --window "$main" 738 367 click 1
  sleep 1
  expect_dark "$main" recognition 196 94 600 50 200 "the recognition page shows no instructions" || return 1

  # NEXT recognises the simulated headset; FIRMWARE UPDATE becomes the selected
  # navigation button.
  local X Y selected=0 deadline=$((SECONDS + 10))
  eval "$(xdotool getwindowgeometry --shell "$main" | grep -E '^(X|Y)=')"
  xdotool mousemove --window "$main" 738 367 click 1
  while [ "$SECONDS" -lt "$deadline" ]; do
    sleep 0.5
    xwd -silent -root -out "$shots/recognised.xwd" || return 1
    selected=$(measure selected "$shots/recognised.xwd" $((X + 16)) $((Y + 236)) 160 50)
    [ "$selected" -ge 50 ] && break
  done
  if [ "$selected" -lt 50 ]; then
    echo "the simulated headset was not recognised: FIRMWARE UPDATE is not selected ($selected% of it)"
    return 1
  fi

  # The server offers newer firmware: YES (Enter) on the prompt, Enter again
  # in the Save As dialog (IMG, the offered name), and the download starts
  # the update of the simulated headset by itself; it comes back with its
  # new version.
  local prompt_window save_dialog
  prompt_window=$(await_secondary "$pid" "$main" 100) || { echo "no new-firmware prompt appeared"; return 1; }
  sleep 0.5
  xdotool key Return
  save_dialog=""
  for _ in $(seq 1 100); do
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
      [ "$w" != "$main" ] && [ "$w" != "$prompt_window" ] && save_dialog=$w
    done
    [ -n "$save_dialog" ] && break
    sleep 0.1
  done
  [ -n "$save_dialog" ] || { echo "YES on the prompt opened no Save As dialog"; return 1; }
  sleep 1
  xdotool key Return
  expect_trace "firmware job ends: progress 100" 90 \
    "the firmware update of the simulated headset did not end as a success" || return 1
}

if [ -z "${SMOKE_INSIDE_XVFB:-}" ]; then
  SMOKE_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
. "$(dirname "$0")/scratch_program.sh"
# The program's clock runs four times faster: the update's deliberate waits
# take a quarter of the time, the windows and input stay real.
run_traced --time-scale 4 2> >(grep -v "XGetInputFocus" >&2)
