#!/usr/bin/env bash
# Builds the benchmarks optimized (in build-release/, the tree the run command builds) and runs them.
#   scripts/bench.sh                 every benchmark program
#   scripts/bench.sh solver [args]   one program (bench_solver), with Google Benchmark's options
set -euo pipefail
cd "$(dirname "$0")/.."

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
