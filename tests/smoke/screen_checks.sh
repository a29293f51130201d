# Sourced by the smoke tests that look at the screen. With $shots set, the
# captures and the program's trace go to that folder.

title="VARLO Helmets Device Manager"
if [ -n "${shots:-}" ]; then
  mkdir -p "$shots"
  rm -f "$shots/trace.txt"
fi

# Measures a rectangle of an XWD capture of the root window: "lit" prints the
# share (0-100) of pixels that are not black, sampled every 4 pixels; "dark"
# prints how many pixels are dark (text); "selected" prints the share (0-100)
# of pixels in the selected navigation button's blue.
measure() {
  python3 - "$@" <<'PY'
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

# Prints the first visible window of the program other than its main window,
# waiting up to the given tenths of a second.
await_secondary() {
  local pid=$1 main=$2 tenths=$3 w
  for _ in $(seq 1 "$tenths"); do
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
      [ "$w" != "$main" ] && { echo "$w"; return 0; }
    done
    sleep 0.1
  done
  return 1
}


# In the demonstration: declines the program's update prompt with Escape,
# then presses NEXT twice (to the recognition page, and to recognise).
decline_update_and_recognise() {
  local pid=$1 main=$2
  await_secondary "$pid" "$main" 150 >/dev/null || { echo "the update prompt did not appear"; return 1; }
  xdotool key Escape
  sleep 0.5
  xdotool mousemove --window "$main" 738 367 click 1
  sleep 1
  xdotool mousemove --window "$main" 738 367 click 1
}

# Recognises the demonstration's device (named $3 in the failure text) and
# declines the firmware offer that follows.
recognise_declining_offer() {
  local pid=$1 main=$2 what=$3
  decline_update_and_recognise "$pid" "$main" || return 1
  expect_trace "recognition ends: ok" 20 "the $what was not recognised" || return 1
  await_secondary "$pid" "$main" 150 >/dev/null || { echo "the firmware offer did not appear"; return 1; }
  xdotool key Escape
  sleep 0.5
}

# Opens DEVICE SETTING from the recognised device's page.
open_device_setting() {
  local main=$1
  xdotool mousemove --window "$main" 101 341 click 1
  expect_trace "job: page 5" 10 "DEVICE SETTING did not open" || return 1
  sleep 1
}

# Prints the program's main window (titled $title), waiting up to 10 s.
await_main_window() {
  local main
  for _ in $(seq 1 100); do
    main=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n 1)
    [ -n "$main" ] && { echo "$main"; return 0; }
    sleep 0.1
  done
  echo "no window titled '$title' appeared" >&2
  return 1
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

# Waits up to $2 seconds for the trace to hold the text $1; otherwise says $3
# with the trace's last job steps.
expect_trace() {
  local deadline=$((SECONDS + $2))
  until grep -qF "$1" "$shots/trace.txt" 2>/dev/null; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "$3:"
      grep "job" "$shots/trace.txt" 2>/dev/null | tail -n 5
      return 1
    fi
    sleep 0.2
  done
}

# Waits up to $3 tenths of a second for the trace to hold the text $1 at
# least $2 times.
await_trace_count() {
  for _ in $(seq 1 "$3"); do
    [ "$(grep -cF "$1" "$shots/trace.txt" 2>/dev/null)" -ge "$2" ] && return 0
    sleep 0.1
  done
  return 1
}

# Clicks SAVE in window $1 and waits until the device has been recognised
# again and page $2 is shown once more; then captures the screen as
# $shots/saved.xwd.
save_and_recognise_again() {
  xdotool mousemove --window "$1" 506 368 click 1
  await_trace_count "recognition ends: ok" 2 200 || { echo "SAVE did not recognise the device again"; return 1; }
  await_trace_count "job: page $2" 2 50 || { echo "the save did not come back to page $2"; return 1; }
  sleep 1.5
  xwd -silent -root -out "$shots/saved.xwd"
}

# The share of SAVE's rectangle in window $1 two captures have alike (100
# when it looks the same: usable in both or in neither).
save_alike() {
  local X Y
  eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y)=')"
  alike "$2" "$3" $((X + 420)) $((Y + 358)) 180 22
}

# Captures the screen as $shots/$2.xwd and checks that the rectangle x y w h
# ($3 to $6) of window $1 holds at least $7 dark (text) pixels; otherwise
# says $8.
expect_dark() {
  local X Y dark
  eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y)=')"
  xwd -silent -root -out "$shots/$2.xwd" || return 1
  dark=$(measure dark "$shots/$2.xwd" $((X + $3)) $((Y + $4)) "$5" "$6")
  [ "$dark" -ge "$7" ] && return 0
  echo "$8 ($dark dark pixels)"
  return 1
}

# The share (percent) of pixels two captures have alike in a rectangle.
alike() {
  python3 - "$@" <<'PY'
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
