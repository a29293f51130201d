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
title="VARLO Helmets Device Manager"
mkdir -p "$shots"
rm -f "$shots/trace.txt"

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

check() {
  local pid=$1 main="" prompt menu
  for _ in $(seq 1 100); do
    main=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n 1)
    [ -n "$main" ] && break
    sleep 0.1
  done
  [ -n "$main" ] || { echo "no window titled '$title' appeared"; return 1; }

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
  local X Y dark
  xdotool mousemove --window "$main" 738 367 click 1
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$main" | grep -E '^(X|Y)=')"
  xwd -silent -root -out "$shots/recognition.xwd" || return 1
  dark=$(measure dark "$shots/recognition.xwd" $((X + 196)) $((Y + 94)) 600 50)
  if [ "$dark" -lt 200 ]; then
    echo "the recognition page shows no instructions ($dark dark pixels)"
    return 1
  fi

  # NEXT recognises the simulated headset; FIRMWARE UPDATE becomes the selected
  # navigation button.
  local selected=0 deadline=$((SECONDS + 10))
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
  local deadline_update=$((SECONDS + 90))
  until grep -q "firmware job ends: progress 100" "$shots/trace.txt" 2>/dev/null; do
    if [ "$SECONDS" -ge "$deadline_update" ]; then
      echo "the firmware update of the simulated headset did not end as a success:"
      grep "job" "$shots/trace.txt" 2>/dev/null | tail -n 5
      return 1
    fi
    sleep 0.5
  done
}

run() {
  VARLO_TRACE="$shots/trace.txt" "$program" &
  local pid=$! status
  check "$pid"
  status=$?
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  return $status
}

if [ -z "${SMOKE_INSIDE_XVFB:-}" ]; then
  SMOKE_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
. "$(dirname "$0")/scratch_program.sh"
run 2> >(grep -v "XGetInputFocus" >&2)
