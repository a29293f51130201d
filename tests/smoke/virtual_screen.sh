#!/usr/bin/env bash
# Runs a command on a virtual X server of its own and returns its status:
#   virtual_screen.sh WIDTHxHEIGHTxDEPTH COMMAND [ARGUMENT...]
# Xvfb chooses a free display number itself and says which once it accepts
# clients (-displayfd), so window tests started side by side never race for
# a number, as xvfb-run -a does. Only clients with the server's cookie get in.
set -u
geometry=$1
shift
folder=$(mktemp -d)
server=""
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
  fi
  rm -rf "$folder"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# The server takes every cookie of its file whatever display it names; the
# clients look one up by the display's number, known once it has started.
cookie=$(mcookie)
touch "$folder/auth"
xauth -q -f "$folder/auth" add :0 MIT-MAGIC-COOKIE-1 "$cookie"
mkfifo "$folder/display"
Xvfb -displayfd 3 -auth "$folder/auth" -screen 0 "$geometry" -nolisten tcp \
  3>"$folder/display" 2>"$folder/server.log" &
server=$!
# A server that fails closes the pipe: the read ends at once.
if ! read -r -t 120 number <"$folder/display" || [ -z "$number" ]; then
  echo "the virtual X server did not start:"
  cat "$folder/server.log"
  exit 1
fi
xauth -q -f "$folder/auth" add ":$number" MIT-MAGIC-COOKIE-1 "$cookie"
export DISPLAY=":$number" XAUTHORITY="$folder/auth"
"$@"
