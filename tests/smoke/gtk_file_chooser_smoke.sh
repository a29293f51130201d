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

# The viewable window titled "Save As", if any.
chooser_window() { xdotool search --onlyvisible --name "^Save As$" 2>/dev/null | head -n 1; }
has_chooser() { [ -n "$(chooser_window)" ]; }

check() {
  local pid=$1 main prompt menu chooser WIDTH HEIGHT
  main=$(await_main_window) || return 1
  # The demonstration's update prompt comes first; Escape declines it.
  prompt=$(await_secondary "$pid" "$main") || { echo "the update prompt did not appear"; return 1; }
  xdotool key Escape
  await_gone "$prompt" || { echo "the update prompt did not close on Escape"; return 1; }

  xdotool mousemove --window "$main" 367 178 click 3
  menu=$(await_secondary "$pid" "$main") || { echo "no context menu appeared on a right click"; return 1; }
  xdotool key Down Down Down Return
  if ! eventually has_chooser; then
    echo "no window titled 'Save As' appeared"
    return 1
  fi
  chooser=$(chooser_window)
  eval "$(xdotool getwindowgeometry --shell "$chooser" | grep -E '^(WIDTH|HEIGHT)=')"
  if [ "$WIDTH" -gt "$screen_width" ] || [ "$HEIGHT" -gt "$screen_height" ]; then
    echo "the Save As dialog (${WIDTH}x${HEIGHT}) does not fit the ${screen_width}x${screen_height} screen"
    return 1
  fi

  xdotool key Escape
  if ! await_gone "$chooser"; then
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
  SMOKE_INSIDE_XVFB=1 exec "$(dirname "$0")/virtual_screen.sh" "${screen_width}x${screen_height}x24" "$0" "$@"
fi
. "$(dirname "$0")/scratch_program.sh"
run
