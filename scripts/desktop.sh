#!/usr/bin/env bash
# A virtual 1280x1024 screen with a window manager (openbox), to look at the program's windows as
# a user meets them, and pictures of that screen:
#   scripts/desktop.sh start                      starts a screen on a free display and openbox,
#                                                 and prints the display (for example :3)
#   scripts/desktop.sh shot display file.png      a picture of the whole screen
#   scripts/desktop.sh stop display               ends both
# Run the program on it with DISPLAY set, for example
#   DISPLAY=:3 QT_QPA_PLATFORM=xcb build-release/bin/rurevuv "data/examples/Gravity Fed Network.qrl"
# and drive it with xdotool. Needs the packages of `scripts/setup.sh desktop`.
set -euo pipefail

usage() {
  echo "usage: scripts/desktop.sh start | shot display file.png | stop display" >&2
  exit 2
}
state_of() { echo "$(dirname "$(mktemp -u)")/rurevuv-desktop${1#:}"; }

case "${1:-}" in
  start)
    numbers=$(mktemp)
    # The server picks a display no other server uses and writes its number.
    exec 3>"$numbers"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    server=$!
    exec 3>&-
    for _ in $(seq 1 50); do
      [ -s "$numbers" ] && break
      sleep 0.1
    done
    number=$(tr -d '[:space:]' <"$numbers")
    rm -f "$numbers"
    if [ -z "$number" ]; then
      kill "$server" 2>/dev/null || true
      echo "desktop: the virtual screen did not start" >&2
      exit 1
    fi
    display=":$number"
    state=$(state_of "$display")
    mkdir -p "$state"
    echo "$server" >"$state/xvfb.pid"
    DISPLAY="$display" openbox >"$state/openbox.log" 2>&1 &
    echo $! >"$state/openbox.pid"
    sleep 0.5
    echo "$display"
    ;;
  shot)
    [ $# -eq 3 ] || usage
    DISPLAY="$2" scrot --overwrite "$3"
    ;;
  stop)
    [ $# -eq 2 ] || usage
    state=$(state_of "$2")
    for name in openbox xvfb; do
      [ -f "$state/$name.pid" ] && kill "$(cat "$state/$name.pid")" 2>/dev/null || true
    done
    rm -rf "$state"
    ;;
  *) usage ;;
esac
