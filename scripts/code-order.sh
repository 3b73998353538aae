#!/usr/bin/env bash
# Writes cmake/code-order.txt: the functions the optimized programs run when the program starts
# (with no model, then with an example model, as far as the end of start-up) and on the memory benchmark's road (open the
# 9,999-pipe grid, solve it, show the Output window's tables), each once, in that order. The
# optimized build lays these functions out side by side at the front of the code, so that the
# pages the kernel maps around them hold little else. Run it again after large changes to what
# start-up, opening, solving or the Output window run; a stale list only costs resident pages,
# never behaviour.
#   scripts/code-order.sh
# Expects build-release/ with rurevuv and bench_solver (scripts/release-tree.sh rurevuv
# bench_solver) and valgrind (apt-get install valgrind). Takes a few minutes.
set -euo pipefail
cd "$(dirname "$0")/.."

tree=build-release
for program in rurevuv bench_solver; do
  [ -x "$tree/bin/$program" ] || { echo "code-order: $tree/bin/$program is not built" >&2; exit 1; }
done
command -v valgrind >/dev/null || { echo "code-order: valgrind is not installed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
# run <name> <program> <arguments>: the program under callgrind, replacing the calling shell.
run() {
  exec valgrind --tool=callgrind --demangle=no --dump-line=no --compress-strings=no \
    --compress-pos=no --callgrind-out-file="$work/$1.%p" "${@:2}" >"$work/$1.log" 2>&1
}

# The program runs until its start-up is over, followed through its own trace as
# scripts/smoke.sh does (a fresh user folder, the start-up trace on, the tip of the day off), and
# is then ended.
started() {
  local name=$1 pid
  shift
  mkdir -p "$work/home-$name"
  printf '[CONTROL FLAGS]\r\nGeneralDebugFlag=4\r\n' >"$work/home-$name/Control.vud"
  printf '[General Preferences]\r\nTipAtStartUp= 0\r\n' >"$work/home-$name/Rurevuv7.ini"
  (RUREVUV_HOME="$work/home-$name" run "$name" "$@") &
  pid=$!
  for _ in $(seq 1 600); do
    sleep 1
    kill -0 "$pid" 2>/dev/null || break
    grep -qs "Unloading Start Form" "$work/home-$name/GeneralDebugFile.txt" && break
  done
  sleep 5
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  profiles+=("$work/$name.$pid")
}
profiles=()
started 1-start "$tree/bin/rurevuv"
started 2-open "$tree/bin/rurevuv" "data/examples/Pumped Loop With Valves.qrl"
# The benchmark's own process (the grid's model file is written by a child of it, not profiled).
(run 3-bench "$tree/bin/bench_solver" --benchmark_filter=BM_MemoryByStage) &
pid=$!
wait "$pid"
profiles+=("$work/3-bench.$pid")

# The functions each run spent time in, as the programs name them (symbols of the two
# programs only), first seen first.
nm --defined-only "$tree/bin/rurevuv" "$tree/bin/bench_solver" 2>/dev/null |
  awk 'NF == 3 && $2 ~ /^[tTwW]$/ { print $3 }' | sort -u >"$work/defined"
for profile in "${profiles[@]}"; do
  [ -s "$profile" ] || { echo "code-order: no profile $profile" >&2; exit 1; }
  awk '/^ob=/ { ours = ($0 ~ /\/(rurevuv|bench_solver)$/) }
       /^fn=/ && ours { name = substr($0, 4); sub(/'"'"'.*/, "", name); print name }' "$profile"
done | awk 'NR == FNR { defined[$0] = 1; next } ($0 in defined) && !seen[$0]++' "$work/defined" - \
  >cmake/code-order.txt
echo "code-order: $(wc -l <cmake/code-order.txt) functions in cmake/code-order.txt"
