#!/usr/bin/env bash
# Configures and builds the optimized tree, build-release/, that the run command and the
# benchmarks share (the same batches as the test tree), with the given targets:
#   scripts/release-tree.sh rurevuv benchmarks
# Expects the packages of scripts/setup.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
# Paths below the checkout are hashed relative to it, so that every clone shares the cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(pwd)}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"

cmake -G Ninja -B build-release -DCMAKE_BUILD_TYPE=Release -DRUREVUV_WERROR=ON >/dev/null
for target in "$@"; do
  cmake --build build-release --target "$target"
done
