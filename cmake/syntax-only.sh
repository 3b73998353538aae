#!/bin/sh
# Compiler launcher of the checks that need the compiler's judgement, not its code (the header
# check, the fuzz tree's compile check): runs the compile command given as arguments with
# -fsyntax-only (parsed and checked, no code made) and leaves an empty file as its object file, so
# that the build sees the unit as up to date until its sources change. A precompiled header is
# made as asked: the units that use it need it whole.
out=
prev=
for arg in "$@"; do
  case "$arg" in
    -emit-pch | c++-header | c-header) exec "$@" ;;
  esac
  [ "$prev" = -o ] && out=$arg
  prev=$arg
done
"$@" -fsyntax-only || exit $?
if [ -n "$out" ]; then : >"$out"; fi
