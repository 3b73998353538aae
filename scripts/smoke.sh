#!/usr/bin/env bash
# Starts the program without a screen on an example model, waits until its start-up has finished
# with the model open, and closes it. Fails when the program stops
# early or does not finish starting within the time limit (a start-up error waits in a message
# box). The start-up is followed through the program's own trace: a control file in a fresh user
# folder sets the start-up trace level, and its settings file turns off the tip of the day (a
# window that waits for the user before start-up ends).
#   scripts/smoke.sh [--tree build] [model file]
# The program is the optimized one of build-release/ unless --tree names another built tree (CI
# starts the test tree's program, build/).
set -euo pipefail
cd "$(dirname "$0")/.."

tree=build-release
if [ "${1:-}" = --tree ]; then
  tree="${2:?usage: scripts/smoke.sh [--tree build] [model file]}"
  shift 2
fi
model="${1:-data/examples/Pumped Loop With Valves.qrl}"
program="$tree/bin/rurevuv"
limit="${SMOKE_SECONDS:-60}"
[ -x "$program" ] || { echo "smoke: $program is not built" >&2; exit 1; }
[ -f "$model" ] || { echo "smoke: no model file $model" >&2; exit 1; }

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
printf '[CONTROL FLAGS]\r\nGeneralDebugFlag=4\r\n' >"$home/Control.vud"
printf '[General Preferences]\r\nTipAtStartUp= 0\r\n' >"$home/Rurevuv7.ini"
trace="$home/GeneralDebugFile.txt"

RUREVUV_HOME="$home" QT_QPA_PLATFORM=offscreen "$program" "$model" >"$home/output.txt" 2>&1 &
pid=$!
started=0
for _ in $(seq 1 $((limit * 4))); do
  if ! kill -0 "$pid" 2>/dev/null; then
    break
  fi
  if [ -f "$trace" ] && grep -q "Unloading Start Form" "$trace"; then
    started=1
    break
  fi
  sleep 0.25
done

if [ "$started" = 1 ]; then
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if ! grep -qF "Reading project file: $model" "$trace"; then
    echo "smoke: the program started without reading $model" >&2
    cat "$trace" >&2
    exit 1
  fi
  echo "smoke: the program started offscreen with $(basename "$model") and was closed"
  exit 0
fi

if kill -0 "$pid" 2>/dev/null; then
  echo "smoke: start-up did not finish within $limit seconds" >&2
  kill "$pid" 2>/dev/null || true
else
  wait "$pid" && code=0 || code=$?
  echo "smoke: the program stopped during start-up (exit code $code)" >&2
fi
[ -f "$trace" ] && { echo "-- start-up trace:" >&2; cat "$trace" >&2; }
echo "-- program output:" >&2
cat "$home/output.txt" >&2
exit 1
