#!/usr/bin/env bash
# The window checks under a real window manager: the every-window check, the first run, the main
# window's start, the Workspace's drag, Print Preview, the child windows and the desktop's use
# (submenus, edit keys, the menu keys over the Workspace, dialogs over their confirmations, reopened
# windows) run in the window test program of a built tree on a virtual 1280x1024 screen with
# openbox (scripts/desktop.sh), where windows are framed, placed and sized by the window manager a
# moment after the program asks. The test runs use the offscreen platform, where all of that happens at once. CI runs this after the
# tests; run it by hand after changing how windows are placed, sized or framed. Needs the packages
# of `scripts/setup.sh desktop`; takes one to two minutes (longer on a busy machine).
#   scripts/desktop-checks.sh [tree] [extra GoogleTest patterns, joined with ':']
# The checks' window pictures go to <tree>/test-output/desktop (apart from those of the offscreen
# runs) and stay there; a failure names the failed checks and adds a picture of the whole screen as
# it was when the checks ended. The screen and openbox are started for the run and ended with it.
# DESKTOP_CHECKS_LIMIT (seconds, 300 by default) ends a run that hangs. Exits 0 when every check
# passed, 1 when one failed and 3 when no screen could be started to run them on.
set -euo pipefail
cd "$(dirname "$0")/.."

tree="${1:-build}"
program="$tree/bin/test_ui_qt"
checks="EveryWindow.*:FirstRunUnderQt.*:MainWindowUnderQt.*:WorkspaceQt.*:PrintPreviewUnderQt.*:QtMdi.*"
[ -n "${2:-}" ] && checks="$checks:$2"
# The desktop's use runs in a process of its own: its file dialogs and previews leave Qt's dialog
# state behind, and the first-run check's open dialog, run after them in one process, then hung.
use_checks="DesktopUseUnderQt.*"
limit="${DESKTOP_CHECKS_LIMIT:-300}"
[ -x "$program" ] || { echo "desktop checks: $program is not built" >&2; exit 1; }
for tool in Xvfb openbox xprop scrot; do
  command -v "$tool" >/dev/null || { echo "desktop checks: $tool is missing (scripts/setup.sh desktop)" >&2; exit 1; }
done

out="$(cd "$tree" && pwd)/test-output/desktop"
rm -rf "$out"
mkdir -p "$out"
log="$out/checks.log"

display=""
checks_pid=""
finish() {
  if [ -n "$checks_pid" ] && kill -0 "$checks_pid" 2>/dev/null; then
    kill "$checks_pid" 2>/dev/null || true
    wait "$checks_pid" 2>/dev/null || true
  fi
  if [ -n "$display" ]; then scripts/desktop.sh stop "$display"; fi
}
trap finish EXIT
trap 'exit 130' INT TERM

# Runs the checks of the filter on the screen; 0 when every one passed. Their output goes to the
# given log.
run_checks() {
  local filter="$1" runlog="$2" start=$SECONDS status=0
  DISPLAY="$display" QT_QPA_PLATFORM=xcb RUREVUV_TEST_OUTPUT="$out" \
    "$program" --gtest_filter="$filter" >"$runlog" 2>&1 &
  checks_pid=$!
  while kill -0 "$checks_pid" 2>/dev/null; do
    if [ $((SECONDS - start)) -ge "$limit" ]; then
      scripts/desktop.sh shot "$display" "$out/screen-when-stopped.png" || true
      echo "desktop checks: still running after $limit s, stopped" >>"$runlog"
      kill "$checks_pid" 2>/dev/null || true
      break
    fi
    sleep 1
  done
  wait "$checks_pid" || status=$?
  checks_pid=""
  [ "$status" -eq 0 ] && ! grep -q "^\[  FAILED  \]" "$runlog"
}

# A machine on which no virtual screen with openbox comes up in three tries cannot run these checks
# at all: that ends the run with status 3 and says so, apart from a check that failed (status 1).
if ! display=$(scripts/desktop.sh start); then
  echo "desktop checks: NOT RUN: no virtual screen with openbox could be started here" >&2
  exit 3
fi
# Runs one set of checks, and the ones that failed once more; 0 when each passed in one of the runs.
run_set() {
  local checks="$1" log="$2" start=$SECONDS elapsed failed
  if run_checks "$checks" "$log"; then
    echo "desktop checks: passed under openbox in $((SECONDS - start)) s (pictures in $out)"
    return 0
  fi
  elapsed=$((SECONDS - start))

  # A window manager places and frames windows on its own time, and on a busy machine a check can
  # miss a window it waited for. The checks that failed run once more, and only a failure that comes
  # back fails the run; the first failures are printed either way.
  scripts/desktop.sh shot "$display" "$out/screen-at-first-failure.png" || true
  cp "$log" "${log%.log}-first-run.log"
  failed=$(grep "^\[  FAILED  \] [^ ]*\.[^ ]*" "$log" | awk '{print $4}' | sort -u | paste -sd: - || true)
  {
    echo "desktop checks: first run FAILED under openbox after $elapsed s; running the failed checks again"
    grep -e "^\[  FAILED  \]" -e "Failure" -e "never showed" -e "still running" "$log" || true
  } >&2
  if run_checks "${failed:-$checks}" "$log"; then
    echo "desktop checks: passed under openbox on the second run of ${failed:-every check} (first run's log: ${log%.log}-first-run.log)"
    return 0
  fi
  scripts/desktop.sh shot "$display" "$out/screen-at-end.png" || true
  {
    echo "desktop checks: FAILED under openbox twice"
    # The failures as the test program reported them, and the check that was running when it
    # stopped, without the passed checks and the start-up notes of Qt and the program.
    grep -v -e "^\[       OK \]" -e "^\[----------\]" -e "^QStandardPaths:" -e "Chempak" -e "^$" \
      -e "This plugin does not support" "$log" || true
    echo "desktop checks: the window pictures and the screen are in $out"
  } >&2
  return 1
}

status=0
run_set "$checks" "$log" || status=1
run_set "$use_checks" "$out/use-checks.log" || status=1
exit "$status"
