#!/usr/bin/env bash
# Configures and builds the fuzz targets of tests/fuzz in their own tree, build-fuzz/, with
# clang 14 (libFuzzer's coverage and the address and undefined-behaviour checks). CI only builds
# them, so that the code keeps compiling with that clang; fuzzing runs are started by hand (README).
# Expects the packages of scripts/setup.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
# Paths below the checkout are hashed relative to it, so that every clone shares the cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(pwd)}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"

CC=clang-14 CXX=clang++-14 cmake -G Ninja -B build-fuzz -DRUREVUV_FUZZ=ON >/dev/null
cmake --build build-fuzz --target fuzz_targets
