#!/usr/bin/env bash
# Configures and builds the fuzz targets of tests/fuzz in their own tree, build-fuzz/, with
# clang 14:
#   scripts/fuzz-tree.sh          for fuzzing: optimized, with libFuzzer's coverage and the address
#                                 and undefined-behaviour checks (scripts/fuzz.sh runs them)
#   scripts/fuzz-tree.sh --check  what CI builds: every unit of the targets and the libraries they
#                                 stand on compiled to object code by that clang, unoptimized and
#                                 without the coverage and the checks, and nothing linked (the test
#                                 tree links the targets, tests/fuzz), so that the code keeps
#                                 compiling with that clang, its back end included (a construct
#                                 that only gcc's back end takes fails here)
# Switching between the two rebuilds the tree. Expects the packages of scripts/setup.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

level=-O1
checks=ON
compile_only=OFF
for arg in "$@"; do
  case "$arg" in
    --check) level=-O0; checks=OFF; compile_only=ON ;;
    *) echo "unknown option: $arg" >&2; exit 2 ;;
  esac
done

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
# Paths below the checkout are hashed relative to it, so that every clone shares the cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(pwd)}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"

CC=clang-14 CXX=clang++-14 cmake -G Ninja -B build-fuzz -DRUREVUV_FUZZ=ON -DCMAKE_BUILD_TYPE=Test \
  -DCMAKE_CXX_FLAGS_TEST="$level" -DCMAKE_C_FLAGS_TEST="$level" -DRUREVUV_FUZZ_CHECKS="$checks" \
  -DRUREVUV_FUZZ_COMPILE_ONLY="$compile_only" >/dev/null
cmake --build build-fuzz --target fuzz_targets
