#!/usr/bin/env bash
# Opens the Save As dialog of the diagnostic log (context menu, third item)
# under a virtual X server of 1024x768: the dialog has its standard title,
# fits the screen, and Escape closes it without GTK complaining; the program
# stays open.
set -u
program=$1
screen_width=1024
screen_height=768
. "$(dirname "$0")/screen_checks.sh"

check() {
  local pid=$1 main="" chooser="" WIDTH HEIGHT
  main=$(await_main_window) || return 1
  # The demonstration's update prompt comes first; Escape declines it.
  for _ in $(seq 1 150); do
    [ "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)" -gt 1 ] && break
    sleep 0.1
  done
  xdotool key Escape
  sleep 0.5

  xdotool mousemove --window "$main" 367 178 click 3
  sleep 0.5
  xdotool key Down Down Down Return
  for _ in $(seq 1 50); do
    chooser=$(xdotool search --onlyvisible --name "^Save As$" 2>/dev/null | head -n 1)
    [ -n "$chooser" ] && break
    sleep 0.1
  done
  [ -n "$chooser" ] || { echo "no window titled 'Save As' appeared"; return 1; }
  eval "$(xdotool getwindowgeometry --shell "$chooser" | grep -E '^(WIDTH|HEIGHT)=')"
  if [ "$WIDTH" -gt "$screen_width" ] || [ "$HEIGHT" -gt "$screen_height" ]; then
    echo "the Save As dialog (${WIDTH}x${HEIGHT}) does not fit the ${screen_width}x${screen_height} screen"
    return 1
  fi

  xdotool key Escape
  for _ in $(seq 1 50); do
    xdotool search --onlyvisible --name "^Save As$" >/dev/null 2>&1 || break
    sleep 0.1
  done
  if xdotool search --onlyvisible --name "^Save As$" >/dev/null 2>&1; then
    echo "the Save As dialog did not close on Escape"
    return 1
  fi
  kill -0 "$pid" 2>/dev/null || { echo "the program ended with the dialog"; return 1; }
}

run() {
  local errors="$scratch_folder/stderr.txt" status
  GSETTINGS_BACKEND=memory "$program" 2>"$errors" &
  local pid=$!
  check "$pid"
  status=$?
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  if grep -q "Gtk-CRITICAL" "$errors"; then
    echo "GTK complained:"
    cat "$errors"
    status=1
  fi
  return $status
}

if [ -z "${SMOKE_INSIDE_XVFB:-}" ]; then
  SMOKE_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 ${screen_width}x${screen_height}x24" "$0" "$@"
fi
. "$(dirname "$0")/scratch_program.sh"
run
