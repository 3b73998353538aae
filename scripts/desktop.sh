#!/usr/bin/env bash
# A virtual 1280x1024 screen with a window manager (openbox), to look at the program's windows as
# a user meets them, and pictures of that screen:
#   scripts/desktop.sh start                      starts a screen on a free display and openbox,
#                                                 waits until openbox manages it, and prints the
#                                                 display (for example :3); tries up to three
#                                                 times, saying what failed each time
#   scripts/desktop.sh shot display file.png      a picture of the whole screen
#   scripts/desktop.sh stop display               ends both and waits until they are gone
# Run the program on it with DISPLAY set, for example
#   DISPLAY=:3 QT_QPA_PLATFORM=xcb build-release/bin/rurevuv "data/examples/Gravity Fed Network.qrl"
# and drive it with xdotool. Needs the packages of `scripts/setup.sh desktop`.
set -euo pipefail

usage() {
  echo "usage: scripts/desktop.sh start | shot display file.png | stop display" >&2
  exit 2
}
state_of() { echo "$(dirname "$(mktemp -u)")/rurevuv-desktop${1#:}"; }

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
  local tenths=$1
  shift
  for _ in $(seq 1 "$tenths"); do
    "$@" && return 0
    sleep 0.1
  done
  "$@"
}

# Ends a process and waits until it is gone (killed outright after five seconds).
end_process() {
  local pid=$1
  kill "$pid" 2>/dev/null || return 0
  wait_for 50 sh -c "! kill -0 $pid 2>/dev/null" && return 0
  kill -9 "$pid" 2>/dev/null || true
}

# True once a window manager has announced itself on the display's root window.
managed() {
  local answer
  answer=$(DISPLAY="$1" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) || return 1
  grep -q "window id" <<<"$answer"
}

# True once openbox manages the display, or once the given openbox process has ended.
managed_or_ended() { managed "$1" || ! kill -0 "$2" 2>/dev/null; }

# True once the display answers as the 1280x1024 screen this script starts. (The answer is read
# whole: grep -q ending the pipe early would fail it under pipefail.)
own_screen() {
  local info
  info=$(DISPLAY="$1" xdpyinfo 2>/dev/null) || return 1
  grep -q "dimensions: *1280x1024 pixels" <<<"$info"
}

# Starts a screen and openbox on it once; prints the display when openbox manages it. On a failure
# it ends both, says what each printed and returns 1.
start_once() {
  local numbers number display state server
  numbers=$(mktemp)
  # The server picks a display no other server uses and writes its number once it accepts
  # connections.
  exec 3>"$numbers"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$numbers.log" 2>&1 &
  server=$!
  exec 3>&-
  wait_for 300 test -s "$numbers" || true
  number=$(tr -d '[:space:]' <"$numbers")
  rm -f "$numbers"
  if [ -z "$number" ]; then
    end_process "$server"
    echo "desktop: the virtual screen did not start:" >&2
    cat "$numbers.log" >&2
    rm -f "$numbers.log"
    return 1
  fi
  display=":$number"
  state=$(state_of "$display")
  mkdir -p "$state"
  mv "$numbers.log" "$state/xvfb.log"
  echo "$server" >"$state/xvfb.pid"
  # The display must be this server's own screen before openbox is started on it.
  if ! wait_for 100 own_screen "$display"; then
    end_process "$server"
    echo "desktop: the virtual screen on $display did not answer as a 1280x1024 screen:" >&2
    cat "$state/xvfb.log" >&2
    rm -rf "$state"
    return 1
  fi
  DISPLAY="$display" openbox >"$state/openbox.log" 2>&1 &
  echo $! >"$state/openbox.pid"
  # Windows shown before openbox manages the screen would stay unframed and unplaced.
  wait_for 300 managed_or_ended "$display" "$(cat "$state/openbox.pid")" || true
  if ! managed "$display"; then
    end_process "$(cat "$state/openbox.pid")"
    kill -0 "$server" 2>/dev/null || echo "desktop: the virtual screen on $display had ended" >&2
    end_process "$server"
    echo "desktop: openbox did not start on $display:" >&2
    cat "$state/openbox.log" >&2
    echo "desktop: the virtual screen printed:" >&2
    cat "$state/xvfb.log" >&2
    rm -rf "$state"
    return 1
  fi
  echo "$display"
}

case "${1:-}" in
  start)
    # A screen or window manager that fails to come up on a busy machine is started once more, up
    # to three times, each on a display no other server holds.
    for attempt in 1 2 3; do
      start_once && exit 0
      [ "$attempt" -lt 3 ] && echo "desktop: starting the screen again (attempt $((attempt + 1)) of 3)" >&2
    done
    exit 1
    ;;
  shot)
    [ $# -eq 3 ] || usage
    DISPLAY="$2" scrot --overwrite "$3"
    ;;
  stop)
    [ $# -eq 2 ] || usage
    state=$(state_of "$2")
    for name in openbox xvfb; do
      [ -f "$state/$name.pid" ] && end_process "$(cat "$state/$name.pid")"
    done
    rm -rf "$state"
    ;;
  *) usage ;;
esac
