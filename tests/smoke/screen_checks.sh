# Sourced by the window tests. With $shots set, the captures and the
# program's trace go to that folder.
#
# A test waits for what it expects to see (a window, a trace line, a change
# on the screen), never for a fixed time: a busy machine makes it slower, not
# wrong. Each wait gives up after $patience seconds.

title="VARLO Helmets Device Manager"
patience=${SMOKE_PATIENCE:-180}
if [ -n "${shots:-}" ]; then
  mkdir -p "$shots"
  rm -f "$shots/trace.txt"
fi
# The system's interpreter where there is one: the checks call it dozens of
# times, and a version manager's python3 shim costs seconds a call on a busy
# machine.
python=python3
[ -x /usr/bin/python3 ] && python=/usr/bin/python3

# Runs the command every fifth of a second until it succeeds; fails when
# $patience seconds have passed first.
eventually() {
  local deadline=$((SECONDS + patience))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}

# Measures a rectangle of an XWD capture of the root window: "lit" prints the
# share (0-100) of pixels that are not black, sampled every 4 pixels; "dark"
# prints how many pixels are dark (text); "selected" prints the share (0-100)
# of pixels in the selected navigation button's blue.
measure() {
  "$python" - "$@" <<'PY'
import struct, sys
mode, path, x0, y0, w, h = sys.argv[1], sys.argv[2], *map(int, sys.argv[3:7])
data = open(path, "rb").read()
head = struct.unpack(">25I", data[:100])
header_size, width, height = head[0], head[4], head[5]
byte_order, bits_per_pixel, bytes_per_line, ncolors = head[7], head[11], head[12], head[19]
step = bits_per_pixel // 8
pixels = data[header_size + 12 * ncolors:]
order = "little" if byte_order == 0 else "big"
stride = 1 if mode == "dark" else 4
selected_blue = 0x0075A8
total = hits = 0
for y in range(max(0, y0), min(height, y0 + h), stride):
    for x in range(max(0, x0), min(width, x0 + w), stride):
        at = y * bytes_per_line + x * step
        v = int.from_bytes(pixels[at:at + step], order) & 0xFFFFFF
        total += 1
        if mode == "lit":
            hits += v != 0
        elif mode == "selected":
            hits += v == selected_blue
        else:
            hits += sum((v >> s) & 0xFF for s in (0, 8, 16)) < 200
print(hits if mode == "dark" else (100 * hits // total if total else 0))
PY
}

# The share (percent) of pixels two captures have alike in a rectangle.
alike() {
  "$python" - "$@" <<'PY'
import struct, sys
a_path, b_path, x0, y0, w, h = sys.argv[1], sys.argv[2], *map(int, sys.argv[3:7])
def load(path):
    data = open(path, "rb").read()
    head = struct.unpack(">25I", data[:100])
    return data[head[0] + 12 * head[19]:], head[12], head[11] // 8
(a, stride, step), (b, _, _) = load(a_path), load(b_path)
total = same = 0
for y in range(y0, y0 + h, 2):
    for x in range(x0, x0 + w, 2):
        at = y * stride + x * step
        total += 1
        same += a[at:at + step] == b[at:at + step]
print(100 * same // total if total else 0)
PY
}

# Captures the whole screen as $shots/$1.xwd, as screenshot tools and
# screen sharing see it.
capture() { xwd -silent -root -out "$shots/$1.xwd"; }

# Sets X and Y to where window $1 lies on the screen (and WIDTH, HEIGHT).
window_geometry() {
  eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
}

# True while window $1 is mapped and viewable.
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q "Map State: IsViewable"; }
not_viewable() { ! viewable "$1"; }
# Waits until window $1 is gone from the screen.
await_gone() { eventually not_viewable "$1"; }

# The viewable windows of process $1 other than its main window $2 (and any
# further windows named), one a line.
secondary_windows() {
  local pid=$1 skip=() w
  shift
  for w in "$@"; do skip+=(-e "$w"); done
  xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "${skip[@]}"
}
has_secondary() { [ -n "$(secondary_windows "$@")" ]; }
# Prints the first viewable window of process $1 other than its main window
# $2 (and any further windows named), once there is one.
await_secondary() {
  eventually has_secondary "$@" || return 1
  secondary_windows "$@" | head -n 1
}

# Prints the program's main window (titled $title) once it is viewable.
main_window() { xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1; }
has_main_window() { [ -n "$(main_window)" ]; }
await_main_window() {
  if ! eventually has_main_window; then
    echo "no window titled '$title' appeared" >&2
    return 1
  fi
  main_window
}

# Runs $program with the given arguments, its trace in $shots/trace.txt, and
# check(pid) on it; ends the program and returns what check returned.
run_traced() {
  VARLO_TRACE="$shots/trace.txt" "$program" "$@" &
  local pid=$! status
  check "$pid"
  status=$?
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  return $status
}

# True when the trace holds the text $1 at least $2 times (1 when not given).
trace_holds() { [ "$(grep -cF "$1" "$shots/trace.txt" 2>/dev/null)" -ge "${2:-1}" ]; }

# Waits until the trace holds the text $1 (at least $3 times, when given);
# otherwise says $2 with the trace's last job steps.
expect_trace() {
  eventually trace_holds "$1" "${3:-1}" && return 0
  echo "$2:"
  grep "job" "$shots/trace.txt" 2>/dev/null | tail -n 5
  return 1
}

# Captures the screen as $shots/$2.xwd until the rectangle x y w h ($3 to
# $6) of window $1 holds at least $7 dark (text) pixels; otherwise says $8.
expect_dark() { expect_dark_count "$1" "$2" "$3" "$4" "$5" "$6" -ge "$7" "$8"; }

# Captures the screen as $shots/$2.xwd until the count of dark pixels in the
# rectangle x y w h ($3 to $6) of window $1 compares with $8 as the test
# operator $7 (-ge, -gt, -eq, ...) asks; otherwise says $9.
expect_dark_count() {
  local wid=$1 name=$2 x=$3 y=$4 w=$5 h=$6 op=$7 count=$8 dark=0 X Y
  window_geometry "$wid"
  dark_enough() {
    capture "$name" || return 1
    dark=$(measure dark "$shots/$name.xwd" $((X + x)) $((Y + y)) "$w" "$h")
    [ "$dark" "$op" "$count" ]
  }
  eventually dark_enough && return 0
  echo "$9 ($dark dark pixels)"
  return 1
}

# Captures the screen as $shots/$3.xwd until the rectangle x y w h ($4 to $7)
# of window $1 there and in the capture $shots/$2.xwd compare as $8 asks
# ("differ": not alike; "same": all alike; a number: at least that share
# alike); otherwise says $9 with the share alike.
expect_compare() {
  local wid=$1 before=$2 after=$3 x=$4 y=$5 w=$6 h=$7 want=$8 same=0 X Y
  window_geometry "$wid"
  compares() {
    capture "$after" || return 1
    same=$(alike "$shots/$before.xwd" "$shots/$after.xwd" $((X + x)) $((Y + y)) "$w" "$h")
    case "$want" in
      differ) [ "$same" -lt 100 ] ;;
      same) [ "$same" -eq 100 ] ;;
      *) [ "$same" -ge "$want" ] ;;
    esac
  }
  eventually compares && return 0
  echo "$9 ($same% alike)"
  return 1
}

# The rectangle of SAVE on the settings pages (window coordinates).
save_button="420 358 180 22"

# In the demonstration: declines the program's update prompt with Escape,
# then presses NEXT (to the recognition page) and NEXT again (to recognise).
decline_update_and_recognise() {
  local pid=$1 main=$2 prompt
  prompt=$(await_secondary "$pid" "$main") || { echo "the update prompt did not appear"; return 1; }
  xdotool key Escape
  await_gone "$prompt" || { echo "the update prompt did not close on Escape"; return 1; }
  xdotool mousemove --window "$main" 738 367 click 1
  expect_trace "job: page 2" "NEXT did not open DEVICE RECOGNITION" || return 1
  xdotool mousemove --window "$main" 738 367 click 1
}

# Recognises the demonstration's device (named $3 in the failure text) and
# declines the firmware offer that follows.
recognise_declining_offer() {
  local pid=$1 main=$2 what=$3 offer
  decline_update_and_recognise "$pid" "$main" || return 1
  expect_trace "recognition ends: ok" "the $what was not recognised" || return 1
  offer=$(await_secondary "$pid" "$main") || { echo "the firmware offer did not appear"; return 1; }
  xdotool key Escape
  await_gone "$offer" || { echo "the firmware offer did not close on Escape"; return 1; }
}

# Opens DEVICE SETTING from the recognised device's page, once that page has
# checked the server (the page buttons take no click while it checks).
open_device_setting() {
  expect_trace "server check:" "FIRMWARE UPDATE did not check the server" || return 1
  xdotool mousemove --window "$1" 101 341 click 1
  expect_trace "job: page 5" "DEVICE SETTING did not open"
}

# Clicks SAVE in window $1 and waits until the device has been recognised
# again and page $2 is shown once more.
save_and_recognise_again() {
  xdotool mousemove --window "$1" 506 368 click 1
  expect_trace "recognition ends: ok" "SAVE did not recognise the device again" 2 || return 1
  expect_trace "job: page $2" "the save did not come back to page $2" 2
}
