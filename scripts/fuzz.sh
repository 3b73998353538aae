#!/usr/bin/env bash
# Builds the fuzz targets (scripts/fuzz-tree.sh) and fuzzes one reader of tests/fuzz for a time:
#   scripts/fuzz.sh <name> [seconds] [libFuzzer options]
# runs build-fuzz/bin/fuzz_<name> on a working corpus, build-fuzz/corpus/<name>/, started from the
# seeds of tests/fuzz/corpus/<name>/; inputs grow to 1 MiB, so that a reader meets counts and
# sections far larger than the seeds' (a finding is written to build-fuzz/found/).
# While fuzzing, the address checks record no stack for each allocation (a tenth to a fifth of every run is
# that bookkeeping): a fault is still caught and its own stack shown. To see where the memory of
# a finding was allocated and freed, run it again with full records:
#   ASAN_OPTIONS=malloc_context_size=30 build-fuzz/bin/fuzz_<name> build-fuzz/found/<file>
# An ASAN_OPTIONS of the caller's own replaces this default.
set -euo pipefail
cd "$(dirname "$0")/.."

name="${1:?usage: scripts/fuzz.sh <name> [seconds] [libFuzzer options]}"
seconds="${2:-60}"
shift $(($# < 2 ? $# : 2))
bash scripts/fuzz-tree.sh
export ASAN_OPTIONS="${ASAN_OPTIONS:-malloc_context_size=0}"
mkdir -p "build-fuzz/corpus/$name" build-fuzz/found
"build-fuzz/bin/fuzz_$name" "build-fuzz/corpus/$name" "tests/fuzz/corpus/$name" \
  -max_len=1048576 -max_total_time="$seconds" -artifact_prefix=build-fuzz/found/ "$@"
