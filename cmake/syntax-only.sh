#!/bin/sh
# Compiler launcher of the header check: runs the compile command given as arguments with
# -fsyntax-only (parsed and checked, no code made) and leaves an empty file as its object file, so
# that the build sees the unit as up to date until its sources change.
out=
prev=
for arg in "$@"; do
  [ "$prev" = -o ] && out=$arg
  prev=$arg
done
"$@" -fsyntax-only || exit $?
if [ -n "$out" ]; then : >"$out"; fi
