#!/usr/bin/env bash
# Builds the program (the optimized tree) and starts it, passing on a model file if given.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
bash scripts/release-tree.sh rurevuv
exec build-release/bin/rurevuv "$@"
