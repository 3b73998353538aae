#!/usr/bin/env bash
# Builds the benchmarks optimized (in build-release/, the tree the run command builds) and runs them.
#   scripts/bench.sh                 every benchmark program
#   scripts/bench.sh solver [args]   one program (bench_solver), with Google Benchmark's options
#   scripts/bench.sh solver --peer   the grid solutions side by side with the reference network
#                                    solver (its Python toolkit, installed into build-release/)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
if [ "${1:-}" = solver ] && [ "${2:-}" = --peer ]; then
  shift 2
  bash scripts/release-tree.sh bench_solver
  peer_dir=build-release/peer-networks
  rm -rf "$peer_dir"
  mkdir -p "$peer_dir"
  # One pinned CPU for both solvers; the lowest of several rounds counts.
  cpu=(taskset -c 0)
  command -v taskset >/dev/null || cpu=()
  RUREVUV_PEER_DIR="$peer_dir" "${cpu[@]}" build-release/bin/bench_solver \
    --benchmark_filter=BM_GridSolve --benchmark_repetitions=3 "$@"
  venv=build-release/peer-venv
  if ! { [ -x "$venv/bin/python" ] && "$venv/bin/python" -c "import epanet.toolkit" 2>/dev/null; }; then
    python3 -m venv "$venv"
    if ! "$venv/bin/python" -m pip install --quiet "owa-epanet==2.3.5"; then
      echo "bench.sh: the reference solver's toolkit (owa-epanet 2.3.5) could not be installed:" >&2
      echo "  the Python package registry (pypi.org) is not reachable from this machine." >&2
      echo "  The networks are written in $peer_dir (model files and the peer's input files);" >&2
      echo "  no side-by-side figures were taken." >&2
      exit 1
    fi
  fi
  "${cpu[@]}" "$venv/bin/python" scripts/bench_peer.py "$peer_dir"
  exit 0
fi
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
