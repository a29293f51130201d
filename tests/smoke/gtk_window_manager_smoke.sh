#!/usr/bin/env bash
# The demonstration under a window manager (openbox, placing new windows in
# the middle of the screen) on a virtual X server:
# - the update prompt raised at start-up opens centred over the main window,
#   wherever the window manager put that;
# - after a click on NEXT, Enter presses NEXT again and the program stays;
# - the window manager's close (Alt+F4) ends the idle program, as its "X" does.
set -u
program=$1
shots=$2
. "$(dirname "$0")/screen_checks.sh"

# The prompt $1 lies centred over the main window, as last measured in dx, dy.
centred() {
  local X Y WIDTH HEIGHT
  window_geometry "$1"
  prompt_at="${WIDTH}x${HEIGHT}+$X+$Y"
  dx=$(( (X + WIDTH / 2) - (main_x + main_w / 2) ))
  dy=$(( (Y + HEIGHT / 2) - (main_y + main_h / 2) ))
  [ "${dx#-}" -le 8 ] && [ "${dy#-}" -le 8 ]
}
ended() { ! kill -0 "$1" 2>/dev/null; }

check() {
  local pid=$1 main prompt offer X Y WIDTH HEIGHT dx=0 dy=0 prompt_at=""
  main=$(await_main_window) || return 1
  window_geometry "$main"
  local main_x=$X main_y=$Y main_w=$WIDTH main_h=$HEIGHT
  if [ "$main_x" -le 0 ] && [ "$main_y" -le 0 ]; then
    echo "the window manager left the main window at $main_x,$main_y: the test shows nothing"
    return 1
  fi

  prompt=$(await_secondary "$pid" "$main") || { echo "the update prompt did not appear"; return 1; }
  if ! eventually centred "$prompt"; then
    echo "the update prompt ($prompt_at) is not centred over the main window" \
         "(${main_w}x${main_h}+$main_x+$main_y): off by $dx,$dy"
    return 1
  fi
  xdotool key Escape
  await_gone "$prompt" || { echo "the update prompt did not close on Escape"; return 1; }

  # NEXT, then Enter: the focus is on NEXT, which Enter presses; the program stays.
  xdotool mousemove --window "$main" 738 367 click 1
  expect_trace "job: page 2" "NEXT did not open DEVICE RECOGNITION" || return 1
  xdotool key Return
  expect_trace "recognition starts" "Enter on NEXT did not start a recognition" || return 1
  expect_trace "recognition ends" "the recognition did not end" || return 1
  kill -0 "$pid" 2>/dev/null || { echo "the program ended on Enter"; return 1; }
  # The recognised headset is offered newer firmware; Escape declines it.
  expect_trace "server check: offered" "the server offered no firmware" || return 1
  offer=$(await_secondary "$pid" "$main") || { echo "the firmware offer did not appear"; return 1; }
  xdotool key Escape
  await_gone "$offer" || { echo "the firmware offer did not close on Escape"; return 1; }

  # The window manager's close ends the idle program.
  xdotool windowactivate --sync "$main" 2>/dev/null
  xdotool key alt+F4
  eventually ended "$pid" && return 0
  echo "the program did not end on the window manager's close"
  return 1
}

if [ -z "${SMOKE_INSIDE_XVFB:-}" ]; then
  SMOKE_INSIDE_XVFB=1 exec "$(dirname "$0")/virtual_screen.sh" 1280x1024x24 "$0" "$@"
fi
. "$(dirname "$0")/scratch_program.sh"
cat > "$scratch_folder/openbox.xml" <<'XML'
<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <placement><policy>Smart</policy><center>yes</center></placement>
  <keyboard><keybind key="A-F4"><action name="Close"/></keybind></keyboard>
</openbox_config>
XML
openbox --config-file "$scratch_folder/openbox.xml" >/dev/null 2>&1 &
wm=$!
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
eventually wm_ready || echo "the window manager did not start"
run_traced 2> >(grep -v "XGetInputFocus" >&2)
status=$?
kill "$wm" 2>/dev/null
exit $status
