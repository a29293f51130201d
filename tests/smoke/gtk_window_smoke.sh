#!/usr/bin/env bash
# Starts the program under a virtual X server, finds its window by title,
# takes a screenshot, closes it with Alt+F4 and expects the program to end.
set -u
program=$1
shot=$2
title="VARLO Helmets Device Manager"

run() {
  "$program" &
  local pid=$! wid=""
  for _ in $(seq 1 100); do
    wid=$(xdotool search --name "$title" 2>/dev/null | head -n 1)
    [ -n "$wid" ] && break
    sleep 0.1
  done
  if [ -z "$wid" ]; then
    echo "no window titled '$title' appeared"
    kill "$pid" 2>/dev/null
    return 1
  fi
  sleep 0.5
  xdotool getwindowgeometry "$wid"
  xwd -silent -id "$wid" -out "$shot" || { kill "$pid"; return 1; }
  [ -s "$shot" ] || { echo "empty screenshot"; kill "$pid"; return 1; }
  xdotool windowfocus --sync "$wid" 2>/dev/null
  xdotool key alt+F4
  for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "the program did not end after Alt+F4"
    kill "$pid"
    return 1
  fi
  wait "$pid"
}

if [ -z "${SMOKE_INSIDE_XVFB:-}" ]; then
  SMOKE_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
run 2> >(grep -v "XGetInputFocus" >&2)
