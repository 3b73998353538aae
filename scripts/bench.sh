#!/usr/bin/env bash
# Builds the benchmarks optimized (in build-release/, the tree the run command builds) and runs them.
#   scripts/bench.sh                 every benchmark program
#   scripts/bench.sh solver [args]   one program (bench_solver), with Google Benchmark's options
#   scripts/bench.sh solver --peer   the networks' solutions side by side with the reference network
#                                    solver (its WebAssembly build from npm, installed into
#                                    build-release/peer-js/), both timed in CPU time on one core,
#                                    round about (see scripts/bench_peer.cjs)
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = solver ] && [ "${2:-}" = --peer ]; then
  shift 2
  bash scripts/setup.sh peer
  bash scripts/release-tree.sh bench_solver
  peer_dir=build-release/peer-networks
  peer_js=build-release/peer-js
  rm -rf "$peer_dir"
  mkdir -p "$peer_dir" "$peer_js"
  if ! [ -f "$peer_js/node_modules/epanet-js/package.json" ] ||
     ! grep -q '"version": "0.9.0"' "$peer_js/node_modules/epanet-js/package.json"; then
    [ -f "$peer_js/package.json" ] || echo '{ "private": true }' > "$peer_js/package.json"
    if ! npm install --prefix "$peer_js" --no-audit --no-fund --silent epanet-js@0.9.0; then
      echo "bench.sh: the reference solver's package (epanet-js 0.9.0) could not be installed from npm;" >&2
      echo "  no side-by-side figures were taken." >&2
      exit 1
    fi
  fi
  build-release/bin/bench_solver --write-networks "$peer_dir"
  # One pinned CPU for both solvers (BENCH_CPU, default 5): the program runs as the server of the
  # peer's script, which it inherits.
  cpu=(taskset -c "${BENCH_CPU:-5}")
  command -v taskset >/dev/null || cpu=()
  "${cpu[@]}" node scripts/bench_peer.cjs "$peer_js" "$peer_dir" build-release/bin/bench_solver
  exit 0
fi
bash scripts/setup.sh
if [ $# -gt 0 ]; then
  topic="$1"
  shift
  bash scripts/release-tree.sh "bench_$topic"
  "build-release/bin/bench_$topic" "$@"
  exit 0
fi
bash scripts/release-tree.sh benchmarks
for program in build-release/bin/bench_*; do
  echo "== $(basename "$program")"
  "$program"
done
