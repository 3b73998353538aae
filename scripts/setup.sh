#!/usr/bin/env bash
# Installs the build dependencies with apt, only what is missing. Safe to run again.
#   scripts/setup.sh        the build dependencies
#   scripts/setup.sh peer   also Node.js, for the side-by-side solver benchmark (scripts/bench.sh)
#   scripts/setup.sh desktop   also a virtual screen with a window manager, a screen picture
#                              tool and the X tools that drive and query them, for looking at the
#                              windows (scripts/desktop.sh) and for the window checks under the
#                              window manager (scripts/desktop-checks.sh, run by CI)
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config lld lld-16
  libgtest-dev libgmock-dev libbenchmark-dev
  libeigen3-dev libnlopt-cxx-dev libmuparser-dev
  libzip-dev zlib1g-dev libpugixml-dev libfreexl-dev
  qt6-base-dev libgl-dev fonts-dejavu-core
  clang-14 libclang-rt-14-dev
)
if [ "${1:-}" = peer ]; then
  packages+=(nodejs)
  command -v npm >/dev/null || packages+=(npm)
fi
if [ "${1:-}" = desktop ]; then
  packages+=(xvfb openbox scrot xdotool x11-utils)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
