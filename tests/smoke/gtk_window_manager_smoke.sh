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

# X, Y, WIDTH and HEIGHT of a window, as the screen shows it.
geometry() { xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)='; }

check() {
  local pid=$1 main prompt
  main=$(await_main_window) || return 1
  local X Y WIDTH HEIGHT
  eval "$(geometry "$main")"
  local main_x=$X main_y=$Y main_w=$WIDTH main_h=$HEIGHT
  if [ "$main_x" -le 0 ] && [ "$main_y" -le 0 ]; then
    echo "the window manager left the main window at $main_x,$main_y: the test shows nothing"
    return 1
  fi

  prompt=$(await_secondary "$pid" "$main" 150) || { echo "the update prompt did not appear"; return 1; }
  sleep 0.3
  eval "$(geometry "$prompt")"
  local dx=$(( (X + WIDTH / 2) - (main_x + main_w / 2) )) dy=$(( (Y + HEIGHT / 2) - (main_y + main_h / 2) ))
  if [ "${dx#-}" -gt 8 ] || [ "${dy#-}" -gt 8 ]; then
    echo "the update prompt (${WIDTH}x${HEIGHT}+$X+$Y) is not centred over the main window" \
         "(${main_w}x${main_h}+$main_x+$main_y): off by $dx,$dy"
    return 1
  fi
  xdotool key Escape
  sleep 0.5

  # NEXT, then Enter: the focus is on NEXT, which Enter presses; the program stays.
  xdotool mousemove --window "$main" 738 367 click 1
  sleep 1
  xdotool key Return
  sleep 1
  kill -0 "$pid" 2>/dev/null || { echo "the program ended on Enter"; return 1; }
  expect_trace "recognition" 10 "Enter on NEXT did not start a recognition" || return 1
  # The recognition's own messages, if any, are closed by Escape.
  for _ in 1 2 3; do
    xdotool key Escape
    sleep 0.3
  done

  # The window manager's close ends the idle program.
  xdotool windowactivate --sync "$main" 2>/dev/null
  xdotool key alt+F4
  for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  echo "the program did not end on the window manager's close"
  return 1
}

if [ -z "${SMOKE_INSIDE_XVFB:-}" ]; then
  SMOKE_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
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
for _ in $(seq 1 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done
run_traced 2> >(grep -v "XGetInputFocus" >&2)
status=$?
kill "$wm" 2>/dev/null
exit $status
