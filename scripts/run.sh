#!/usr/bin/env bash
# Builds the program (release configuration) and starts it, passing on a model file if given.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -G Ninja -B build-release -DCMAKE_BUILD_TYPE=Release
cmake --build build-release --target rurevuv
exec build-release/bin/rurevuv "$@"
