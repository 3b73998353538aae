#!/usr/bin/env bash
# The window checks under a real window manager: the every-window check, the first run, the main
# window's start, the Workspace's drag, Print Preview and the child windows run in the window test
# program of a built tree on a virtual 1280x1024 screen with openbox (scripts/desktop.sh), where
# windows are framed, placed and sized by the window manager a moment after the program asks. The
# test runs use the offscreen platform, where all of that happens at once; run this after changing
# how windows are placed, sized or framed. Needs the packages of `scripts/setup.sh desktop`; takes
# about a minute and a half.
#   scripts/desktop-checks.sh [tree] [extra GoogleTest patterns, joined with ':']
set -euo pipefail
cd "$(dirname "$0")/.."

tree="${1:-build}"
program="$tree/bin/test_ui_qt"
checks="EveryWindow.*:FirstRunUnderQt.*:MainWindowUnderQt.*:WorkspaceQt.*:PrintPreviewUnderQt.*:QtMdi.*"
[ -n "${2:-}" ] && checks="$checks:$2"
[ -x "$program" ] || { echo "desktop checks: $program is not built" >&2; exit 1; }
for tool in Xvfb openbox; do
  command -v "$tool" >/dev/null || { echo "desktop checks: $tool is missing (scripts/setup.sh desktop)" >&2; exit 1; }
done

display=$(scripts/desktop.sh start)
trap 'scripts/desktop.sh stop "$display"' EXIT
start=$SECONDS
if DISPLAY="$display" QT_QPA_PLATFORM=xcb "$program" --gtest_brief=1 --gtest_filter="$checks"; then
  echo "desktop checks: passed under openbox in $((SECONDS - start)) s"
else
  echo "desktop checks: FAILED under openbox" >&2
  exit 1
fi
