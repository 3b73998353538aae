#!/usr/bin/env bash
# Builds the program (the optimized tree) and starts it, passing on a model file if given.
# With --convert it builds and starts the file converter instead.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
if [ "${1:-}" = "--convert" ]; then
  bash scripts/release-tree.sh convert
  exec build-release/bin/convert
fi
bash scripts/release-tree.sh rurevuv
exec build-release/bin/rurevuv "$@"
