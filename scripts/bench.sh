#!/usr/bin/env bash
# Builds the benchmarks optimized (Release, in build-release/) and runs them.
#   scripts/bench.sh                 every benchmark program
#   scripts/bench.sh solver [args]   one program (bench_solver), with Google Benchmark's options
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
# The window backend is not needed; batches keep the optimized build short.
cmake -G Ninja -B build-release -DCMAKE_BUILD_TYPE=Release -DRUREVUV_BUILD_QT=OFF \
  -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 -DCMAKE_CXX_FLAGS=-Wno-subobject-linkage
if [ $# -gt 0 ]; then
  topic="$1"
  shift
  cmake --build build-release --target "bench_$topic"
  "build-release/bin/bench_$topic" "$@"
  exit 0
fi
cmake --build build-release
for program in build-release/bin/bench_*; do
  echo "== $(basename "$program")"
  "$program"
done
