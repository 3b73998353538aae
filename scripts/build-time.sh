#!/usr/bin/env bash
# Measures the build: clones the committed tree into a temporary folder, builds the test
# configuration there with ccache off, and prints the wall and CPU time and the ten slowest
# translation units. Extra arguments go to the configure step (-DRUREVUV_UNITY=OFF compares the
# plain build); JOBS sets the parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

git clone -q "$top" "$work/src"
cmake -G Ninja -S "$work/src" -B "$work/build" -DCMAKE_BUILD_TYPE=Test -DRUREVUV_WERROR=ON "$@" >/dev/null

export CCACHE_DISABLE=1
TIMEFORMAT='%R %U %S'
if ! { time cmake --build "$work/build" -j"${JOBS:-$(nproc)}" >"$work/build.log" 2>&1; } 2>"$work/time"; then
  tail -n 40 "$work/build.log"
  echo "build failed" >&2
  exit 1
fi
read -r wall user sys <"$work/time"
awk -v w="$wall" -v u="$user" -v s="$sys" -v j="${JOBS:-$(nproc)}" 'BEGIN {
  printf "wall %.0f s, CPU %.0f s (%.1f CPU-minutes), %s jobs\n", w, u + s, (u + s) / 60, j }'
echo "slowest translation units (seconds):"
awk 'NR > 1 && $4 ~ /\.o$/ { printf "%8.1f  %s\n", ($2 - $1) / 1000, $4 }' "$work/build/.ninja_log" |
  sort -rn | head -n 10
