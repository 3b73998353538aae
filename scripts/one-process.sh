#!/usr/bin/env bash
# Runs each test program of a built tree (default build/) once as one process, all its tests in
# turn, CTEST_PARALLEL_LEVEL programs at a time; extra arguments go to every program (for example
# --gtest_shuffle). Fails when any program fails; the output of a failed program is shown.
#   scripts/one-process.sh [tree] [gtest options]
set -euo pipefail
cd "$(dirname "$0")/.."

tree="${1:-build}"
shift || true
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

run() {
  local program=$1 logs=$2
  shift 2
  local name start=$SECONDS
  name=$(basename "$program")
  if QT_QPA_PLATFORM=offscreen "$program" --gtest_brief=1 "$@" >"$logs/$name.log" 2>&1; then
    echo "one process: $name passed in $((SECONDS - start)) s"
  else
    echo "one process: $name FAILED after $((SECONDS - start)) s" >&2
    cat "$logs/$name.log" >&2
    return 1
  fi
}
export -f run

find "$tree/bin" -maxdepth 1 -type f -name 'test_*' -perm -u+x | sort |
  xargs -P "${CTEST_PARALLEL_LEVEL:-$(nproc)}" -I{} bash -c 'run "$@"' _ {} "$logs" "$@"
