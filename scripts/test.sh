#!/usr/bin/env bash
# Installs what is missing, builds the test configuration and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"

cmake -G Ninja -B build -DCMAKE_BUILD_TYPE=Test -DRUREVUV_WERROR=ON
cmake --build build
ctest --test-dir build --output-on-failure -j"$(nproc)"
