#!/usr/bin/env bash
# Installs what is missing, builds the test configuration and runs every test.
#   scripts/test.sh             the plain test build in build/ (what CI runs)
#   scripts/test.sh --sanitize  a separate tree, build-sanitize/, with AddressSanitizer and
#                               UndefinedBehaviorSanitizer; any finding fails the test
# CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL set the numbers of build and test jobs.
set -euo pipefail
cd "$(dirname "$0")/.."

sanitize=0
for arg in "$@"; do
  case "$arg" in
    --sanitize) sanitize=1 ;;
    *) echo "unknown option: $arg" >&2; exit 2 ;;
  esac
done

bash scripts/setup.sh

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
# Paths below the checkout are hashed relative to it, so that every clone shares the cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(pwd)}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
# Precompiled headers are cached only when ccache may ignore their time stamps.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"

if [ "$sanitize" = 1 ]; then
  # float-cast-overflow (a number out of the range of the integer it is converted to) is not part
  # of gcc's "undefined" group.
  checks="address,undefined,float-cast-overflow"
  flags="-fsanitize=$checks -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer"
  cmake -G Ninja -B build-sanitize -DCMAKE_BUILD_TYPE=Test -DRUREVUV_WERROR=ON \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=$checks"
  cmake --build build-sanitize
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
  export LSAN_OPTIONS="suppressions=$(pwd)/scripts/sanitize/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  ctest --test-dir build-sanitize --output-on-failure -j"${CTEST_PARALLEL_LEVEL:-$(nproc)}"
  exit 0
fi

# Each step prints its time (CI's log shows where the time goes).
timed() {
  local start=$SECONDS
  "$@"
  echo "test.sh: '$*' took $((SECONDS - start)) s"
}
cmake -G Ninja -B build -DCMAKE_BUILD_TYPE=Test -DRUREVUV_WERROR=ON
# The programs, every test and every benchmark.
timed cmake --build build
# Every header compiles on its own (outside the batches).
timed cmake --build build --target header_check
timed ctest --test-dir build --output-on-failure -j"${CTEST_PARALLEL_LEVEL:-$(nproc)}"
# CTest runs every test in a process of its own; each test program runs once more as one process,
# so that a test leaving state behind that a later test trips over fails here.
timed bash scripts/one-process.sh build
